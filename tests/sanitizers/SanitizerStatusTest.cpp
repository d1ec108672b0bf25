// The statuses with which the sanitizers end a program of the sanitizer build: each fault is
// made in a child program, run once with the variables of the test preset and once without
// any, as a program run directly from the shell.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <string>

namespace {

enum class Variables { Preset, None };

// The child's environment: the preset's sanitizer variables, or none of them; `lsanExtra` is
// appended to LSAN_OPTIONS (a later option overrides an earlier one).
QProcessEnvironment EnvironmentWith(Variables variables, const QString& lsanExtra) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    env.remove(QString::fromLatin1(name));
  }
  QString lsan;
  if (variables == Variables::Preset) {
    env.insert("ASAN_OPTIONS", "detect_leaks=1:exitcode=41");
    env.insert("UBSAN_OPTIONS", "print_stacktrace=1:exitcode=42");
    lsan = QStringLiteral("suppressions=" POTEPERIA_LSAN_SUPPRESSIONS
                          ":print_suppressions=0:exitcode=43");
  }
  if (!lsanExtra.isEmpty()) {
    lsan += (lsan.isEmpty() ? "" : ":") + lsanExtra;
  }
  if (!lsan.isEmpty()) {
    env.insert("LSAN_OPTIONS", lsan);
  }
  return env;
}

struct Case {
  const char* fault;
  const char* lsanExtra;
  int status;
  const char* report;  // what the child's error output must hold; nullptr: no report at all
  const char* absent;  // what it must not hold
};

TEST(SanitizerStatus, EachCheckerEndsTheProgramWithItsOwnStatus) {
  // A death by the leak checker's own error (here its suppressions file cannot be read) shares
  // the leak's status in the runtime; it has a status of its own, 44. The checker reads that
  // file only once it has found leaks, so only a leaking program dies of it.
  const char* unreadable = "suppressions=/nonexistent/poteperia-lsan.supp";
  const Case cases[] = {
      {"use-after-free", "", 41, "ERROR: AddressSanitizer: heap-use-after-free", "LeakSanitizer"},
      {"signed-overflow", "", 42, "runtime error: signed integer overflow", "AddressSanitizer"},
      {"leak", "", 43, "ERROR: LeakSanitizer: detected memory leaks", "heap-use-after-free"},
      {"leak", unreadable, 44, "failed to read suppressions file", "detected memory leaks"},
      {"own-error", "", 1, nullptr, nullptr},
      {"own-error", unreadable, 1, nullptr, nullptr},
  };
  for (const Variables variables : {Variables::Preset, Variables::None}) {
    for (const Case& c : cases) {
      const std::string where = std::string(c.fault) + (*c.lsanExtra ? " with " : "") +
                                c.lsanExtra +
                                (variables == Variables::Preset ? ", with the preset's variables"
                                                                : ", without sanitizer variables");
      QProcess child;
      child.setProcessEnvironment(EnvironmentWith(variables, QString::fromLatin1(c.lsanExtra)));
      child.start(QStringLiteral(POTEPERIA_SANITIZER_FAULTS), {QString::fromLatin1(c.fault)});
      ASSERT_TRUE(child.waitForFinished(120000))
          << where << ": " << child.errorString().toStdString();
      const std::string errors = child.readAllStandardError().toStdString();
      EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << where;
      EXPECT_EQ(child.exitCode(), c.status) << where << "\n" << errors;
      if (c.report != nullptr) {
        EXPECT_NE(errors.find(c.report), std::string::npos) << where << "\n" << errors;
        EXPECT_EQ(errors.find(c.absent), std::string::npos) << where << "\n" << errors;
      } else {
        for (const char* word : {"Sanitizer", "runtime error"}) {
          EXPECT_EQ(errors.find(word), std::string::npos) << where << "\n" << errors;
        }
        EXPECT_NE(errors.find("the program's own error"), std::string::npos) << where;
      }
    }
  }
}

}  // namespace
