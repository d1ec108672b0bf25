/*
 * Spoils and restores files for tests, and prepares a process without root rights to read them.
 * The parent copies what its children need into a folder open to other users, whose path and
 * suppressions file travel through the environment. Sharing belongs before RunAsUnprivilegedUser,
 * since the build may be out of reach afterwards; ReachesWhatTheTestReads then tells whether the
 * copies can be read.
 */
#include "tests/support/FileFaults.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

namespace testing_support {
namespace {

void Write(const QString& name, const QByteArray& content) {
  QFile file(name);
  // An earlier Unreadable fault leaves the file without read permission; this undoes it. For a
  // file that does not exist yet it has no effect.
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qFatal("cannot write %s", qPrintable(name));
  }
  file.write(content);
}

// Writes the lowest byte first: 60000, which is 0xEA60, becomes 60 EA 00 00. The array must
// already reach past at + 3.
void Put32(QByteArray& bytes, int at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<char>(value >> (8 * i));
  }
}

bool IsWav(const QByteArray& good) {
  return good.startsWith("RIFF");
}

}  // namespace

const char* FaultName(FileFault fault) {
  switch (fault) {
    case FileFault::Missing:
      return "missing";
    case FileFault::Empty:
      return "empty";
    case FileFault::HeaderCut:
      return "cut in the header";
    case FileFault::ContentCut:
      return "cut in the data";
    case FileFault::NotAFile:
      return "not a picture or sound";
    case FileFault::Folder:
      return "a folder";
    case FileFault::HugeSize:
      return "huge declared size";
    case FileFault::Unreadable:
      return "unreadable";
  }
  return "?";
}

void Spoil(const QString& name, const QByteArray& good, FileFault fault) {
  switch (fault) {
    case FileFault::Missing:
      QFile::remove(name);
      break;
    case FileFault::Empty:
      Write(name, {});
      break;
    case FileFault::HeaderCut:
      // Twenty bytes end inside the 44-byte header that WavFile makes.
      Write(name, good.left(20));
      break;
    case FileFault::ContentCut:
      // For WavFile's default of 4454 bytes, half is 2227, well past the header.
      Write(name, good.left(good.size() / 2));
      break;
    case FileFault::NotAFile:
      Write(name, "This is a note, not a picture and not a sound.\n");
      break;
    case FileFault::Folder:
      // A folder cannot be made while a file holds the name.
      QFile::remove(name);
      QDir().mkdir(name);
      break;
    case FileFault::HugeSize: {
      QByteArray huge = good;
      if (IsWav(good)) {
        Put32(huge, 40, 0x7fffffff);  // the data chunk's size
      } else {
        Put32(huge, 18, 60000);  // width and height in the information header
        Put32(huge, 22, 60000);
      }
      Write(name, huge);
      break;
    }
    case FileFault::Unreadable:
      // The content goes in first, and the owner keeps write permission so that the file can be
      // written again.
      Write(name, good);
      QFile::setPermissions(name, QFile::WriteOwner);
      break;
  }
}

void Restore(const QString& name, const QByteArray& good) {
  // Undoes the Folder fault; on an ordinary file rmdir merely fails, and the next line removes it.
  QDir().rmdir(name);
  QFile::remove(name);
  Write(name, good);
}

bool RunAsUnprivilegedUser() {
  if (geteuid() != 0) {
    return true;
  }
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) {
    return false;
  }
  // The order matters: once setuid has given up root, the process may no longer change its groups.
  return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

QString TestFoldersRoot() {
  static const QString root = [] {
    static constexpr char kVariable[] = "POTEPERIA_TEST_FOLDERS";
    // A child returns here before any QTemporaryDir exists, so it neither makes a second folder
    // nor removes its parent's.
    const QByteArray inherited = qgetenv(kVariable);
    if (!inherited.isEmpty()) {
      return QString::fromLocal8Bit(inherited);
    }
    // Static, so that the folder lasts until the program ends rather than until this lambda
    // returns.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/poteperia-tests-XXXXXX"));
    if (!folder.isValid()) {
      qFatal("cannot make a folder for the tests: %s", qPrintable(folder.errorString()));
    }
    // QTemporaryDir makes the folder for its owner alone; other users need read and enter
    // permission.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
    qputenv(kVariable, folder.path().toLocal8Bit());
    return folder.path();
  }();
  return root;
}

namespace {

constexpr char kSuppressionsOption[] = "suppressions=";

// The suppressions file named in the leak checker's options, or empty.
QString SuppressionsFile() {
  for (const QByteArray& option : qgetenv("LSAN_OPTIONS").split(':')) {
    if (option.startsWith(kSuppressionsOption)) {
      // sizeof counts the closing null, hence the minus one: 13 characters are skipped.
      return QString::fromLocal8Bit(option.mid(sizeof kSuppressionsOption - 1));
    }
  }
  return {};
}

void CopyReadable(const QString& from, const QString& to) {
  // QFile::copy refuses to overwrite an existing file.
  QFile::remove(to);
  if (!QFile::copy(from, to)) {
    qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(to));
  }
  QFile::setPermissions(
      to, QFile::permissions(to) | QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// access() judges by the real user, which setuid changes along with the effective one when root
// calls it.
bool Reaches(const QString& path, int mode) {
  const QByteArray name = path.toLocal8Bit();
  if (access(name.constData(), mode) == 0) {
    return true;
  }
  std::fprintf(stderr,
               "[user %u cannot reach %s: the test cannot be made in this place; this says "
               "nothing about the game]\n",
               static_cast<unsigned>(geteuid()), name.constData());
  return false;
}

}  // namespace

QString SharedModuleFolder() {
  return TestFoldersRoot() + QStringLiteral("/module");
}

void ShareBuildWithUnprivilegedUser(const QString& moduleFolder) {
  // The static makes this run once; a later call with another folder copies nothing.
  static const bool shared = [&] {
    const QString target = SharedModuleFolder();
    QDir().mkpath(target);
    const QDir from(moduleFolder);
    for (const QString& name : from.entryList({"*poteperia_sound*"}, QDir::Files)) {
      if (QLibrary::isLibrary(name)) {
        CopyReadable(from.filePath(name), target + "/" + name);
      }
    }
    const QString suppressions = SuppressionsFile();
    if (!suppressions.isEmpty()) {
      // The checker reads the file when the process ends, long after the child has become
      // the unprivileged user.
      const QString copy = TestFoldersRoot() + QStringLiteral("/lsan.supp");
      CopyReadable(suppressions, copy);
      QByteArray options = qgetenv("LSAN_OPTIONS");
      // Swaps only the path, so options such as exitcode stay as they were.
      options.replace(kSuppressionsOption + suppressions.toLocal8Bit(),
                      kSuppressionsOption + copy.toLocal8Bit());
      qputenv("LSAN_OPTIONS", options);
    }
    return true;
  }();
  (void)shared;
}

bool ReachesWhatTheTestReads() {
  bool reaches = Reaches(QDir::currentPath(), R_OK | X_OK);
  const QDir module(SharedModuleFolder());
  // The call stands before && so that each unreachable path is reported, not just the first.
  reaches = Reaches(module.path(), R_OK | X_OK) && reaches;
  for (const QString& name : module.entryList(QDir::Files)) {
    reaches = Reaches(module.filePath(name), R_OK) && reaches;
  }
  const QString suppressions = SuppressionsFile();
  if (!suppressions.isEmpty()) {
    reaches = Reaches(suppressions, R_OK) && reaches;
  }
  return reaches;
}

// Makes silence in 16-bit mono at 22050 samples a second; the default 2205 samples last 0.1 s. The
// numbers are copied in the machine's own byte order, which must be little-endian for a RIFF file.
QByteArray WavFile(int samples) {
  QByteArray data(samples * 2, '\0');
  QByteArray header("RIFF");
  const auto put32 = [&](quint32 v) { header.append(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](quint16 v) { header.append(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out the first 8 bytes: 36 + 4410 = 4446 in a file of 4454.
  put32(36 + data.size());
  header.append("WAVEfmt ");
  put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
  header.append("data");
  put32(data.size());
  return header + data;
}

}  // namespace testing_support
