#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Fakes.h"
#include "tests/support/Pattern.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/SoundWatch.h"
#include "ui/Application.h"
#include "ui/Events.h"
#include "ui/Files.h"
#include "ui/MessageBox.h"
#include "ui/Picture.h"
#include "ui/Process.h"
#include "ui/Random.h"
#include "ui/Sound.h"
#include "ui/qt/QtBridge.h"

namespace {

// Runs a test inside a fresh folder of its own as the current folder. The folder is named
// after the test, so that a death test's child process works in the same folder.
class InFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QDir folder(QCoreApplication::applicationDirPath() + "/folders/" + test->test_suite_name() +
                "." + test->name());
    folder.removeRecursively();
    ASSERT_TRUE(folder.mkpath("."));
    previous_ = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  static void WriteBmp(const QString& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(10, 200, 30));
    ASSERT_TRUE(image.save(name, "BMP"));
  }

  QString previous_;
};

using Pictures = InFolder;

TEST_F(Pictures, LoadsBmpWhateverTheLetterCase) {
  WriteBmp("eve05.bmp", 160, 120);
  const ui::Picture picture = ui::LoadPicture("EVE05.BMP");
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.Width(), 160);
  EXPECT_EQ(picture.Height(), 120);
  EXPECT_EQ(picture.Source(), "EVE05.BMP");
  EXPECT_EQ(picture.Image()->pixelColor(5, 5), QColor(10, 200, 30));
}

TEST_F(Pictures, AnExactNameWinsOverOneInAnotherCase) {
  WriteBmp("end1.bmp", 10, 10);
  WriteBmp("END1.BMP", 20, 20);
  if (ui::detail::FileNamesIgnoreCase()) {
    // A folder there holds one file whatever the case of its name: the second picture went
    // into the first one's file, which either name finds.
    ASSERT_EQ(QDir().entryList(QDir::Files), QStringList{"end1.bmp"});
    EXPECT_EQ(ui::LoadPicture("END1.BMP").Width(), 20);
    EXPECT_EQ(ui::LoadPicture("end1.bmp").Width(), 20);
  } else {
    EXPECT_EQ(ui::LoadPicture("END1.BMP").Width(), 20);
    EXPECT_EQ(ui::LoadPicture("end1.bmp").Width(), 10);
  }
}

TEST_F(Pictures, EmptyNameGivesTheEmptyPicture) {
  EXPECT_TRUE(ui::LoadPicture("").IsEmpty());
}

TEST_F(Pictures, MissingFileReportsFileAndFolderAndEndsWithStatusOne) {
  const std::string folder = ui::CurrentFolder();
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped use(boxes);
        ui::LoadPicture("EVE13.BMP");
      },
      ::testing::ExitedWithCode(1), "EVE13.BMP.*" + folder);
}

TEST_F(Pictures, UnreadableFileEndsWithStatusOne) {
  QFile broken("EVE13.BMP");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped use(boxes);
        ui::LoadPicture("EVE13.BMP");
      },
      ::testing::ExitedWithCode(1), "EVE13.BMP");
}

TEST_F(Pictures, DamagedBmpIsAsUnreadableAsAMissingOne) {
  WriteBmp("good.bmp", 160, 120);
  QFile good("good.bmp");
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"header cut", bytes.left(20)},
      {"pixels cut", bytes.left(60)},
      {"last row cut", bytes.left(bytes.size() - 1)},
      {"empty", QByteArray()},
  };
  const QString folder = QDir::currentPath();
  for (const auto& c : cases) {
    // Each death test's child runs the test afresh in a new folder of the same name.
    QDir::setCurrent(folder);
    QFile damaged("EVE07.BMP");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(c.content);
    damaged.close();
    EXPECT_EXIT(
        {
          testing_support::FakeMessageBoxes boxes;
          ui::MessageBoxSeam::Scoped use(boxes);
          ui::LoadPicture("EVE07.BMP");
        },
        ::testing::ExitedWithCode(1), "EVE07.BMP")
        << c.name;
  }
  QDir::setCurrent(folder);
  QDir().mkdir("EVE08.BMP");
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped use(boxes);
        ui::LoadPicture("EVE08.BMP");
      },
      ::testing::ExitedWithCode(1), "EVE08.BMP")
      << "a folder of that name";
}

// Writes each box to standard error, where a death test can read it after the exit.
class PrintingBoxes final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest& request) override {
    std::fprintf(stderr, "[box icon=%d title=%s text=%s]\n", static_cast<int>(request.icon),
                 request.title.c_str(), request.text.c_str());
    return ui::Answer::Ok;
  }
};

TEST_F(Pictures, ErrorBoxIsCriticalAndNamesFileAndFolder) {
  const std::string folder = ui::CurrentFolder();
  const std::string critical = std::to_string(static_cast<int>(ui::MsgIcon::Critical));
  EXPECT_EXIT(
      {
        PrintingBoxes boxes;
        ui::MessageBoxSeam::Scoped use(boxes);
        ui::LoadPicture("EVE02.BMP");
      },
      ::testing::ExitedWithCode(1),
      testing_support::ContainsPattern("\\[box icon=" + critical +
                                       " title=テスト text=ファイルが見つかりません\n\n"
                                       "ファイル: EVE02\\.BMP\nフォルダ: " +
                                       folder + "\\]"));
}

using Sounds = InFolder;

TEST_F(Sounds, RealPlayerStartsTheFileFoundWithoutWaitingAndAMissingOneStopsIt) {
  // Half a minute of silence in PCM, so that the sound is still playing, and would still hold a
  // player that waited for it, however long a busy machine takes to start it. The machines that
  // run the tests have no sound device.
  constexpr int kSeconds = 30;
  QFile wav("PLDEMO.WAV");
  ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
  const int samples = 22050 * kSeconds;
  QByteArray data(samples * 2, '\0');
  QByteArray header("RIFF");
  const auto put32 = [&](quint32 v) { header.append(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](quint16 v) { header.append(reinterpret_cast<const char*>(&v), 2); };
  put32(36 + data.size());
  header.append("WAVEfmt ");
  put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
  header.append("data");
  put32(data.size());
  wav.write(header + data);
  wav.close();

  // What the real player plays, seen from outside.
  const testing_support::SoundWatch watch;
  QElapsedTimer timer;
  timer.start();
  ui::PlaySound("pldemo.wav");
  EXPECT_LT(timer.elapsed(), kSeconds * 1000) << "playing waited for the sound to end";
  EXPECT_EQ(watch.Playing(), std::vector<std::string>{"PLDEMO.WAV"}) << "the file found is played";
  ui::PlaySound("Dummy.wav", true);  // missing, and asked not to alert
  EXPECT_EQ(watch.Playing(), std::vector<std::string>{}) << "a missing sound stops the one playing";
  // The sound library goes on reading the file on a thread of its own; let it finish, as it
  // does in the programs, so that the test program does not end in the middle of it.
  QTest::qWait(1000);
}

TEST(Files, FindFileStaysInTheCurrentFolder) {
  for (const char* name : {"../etc/passwd", "/etc/passwd", "a/b.bmp", "..", ""}) {
    EXPECT_EQ(ui::FindFile(name), "") << name;
  }
}

using Programs = InFolder;

TEST_F(Programs, StartsTheProgramByFullPathFromTheCurrentFolder) {
  // The album program's file on this platform.
  const std::string albumFile = ui::ExecutableName("ppAlbum.exe");
  QFile program(QString::fromStdString(albumFile));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  EXPECT_EQ(ui::FindProgram("ppalbum.exe"), "") << "an empty file is no program";
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
  program.close();
  if (albumFile == "ppAlbum") {
    // Where a program is not known by its ".exe", it needs the right to run.
    EXPECT_EQ(ui::FindProgram("ppalbum.exe"), "") << "not executable yet";
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
  }

  const std::string path = ui::CurrentFolder() + "/" + albumFile;
  EXPECT_EQ(ui::FindProgram("ppalbum.exe"), path) << "found by its name as stored";
  testing_support::FakeProcesses processes;
  ui::ProcessSeam::Scoped use(processes);
  ui::StartProgram(ui::FindProgram("ppalbum.exe"));
  EXPECT_EQ(processes.started, std::vector<std::string>{path});
}

TEST_F(Programs, AProgramThatCannotBeStartedIsReportedAndEndsWithStatusOne) {
  const std::string folder = ui::CurrentFolder();
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped use(boxes);
        testing_support::FakeProcesses processes;
        processes.succeed = false;
        ui::ProcessSeam::Scoped useProcesses(processes);
        ui::StartProgram(folder + "/ppAlbum");
      },
      ::testing::ExitedWithCode(1), "ppAlbum.*" + folder);
}

TEST(End, EndsAtOnceWithTheStatusGiven) {
  EXPECT_EXIT(ui::End(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(ui::End(3), ::testing::ExitedWithCode(3), "");
}

TEST(End, EndsFromInsideAModalMessageBox) {
  EXPECT_EXIT(
      {
        QTimer::singleShot(50, [] { ui::End(7); });
        ui::MsgBox("待つ", ui::MsgButtons::Ok, ui::MsgIcon::Information, "題");
        std::_Exit(99);
      },
      ::testing::ExitedWithCode(7), "");
}

TEST(MessageBoxes, DefaultTitleIsTheApplicationTitle) {
  testing_support::FakeMessageBoxes boxes;
  ui::MessageBoxSeam::Scoped use(boxes);
  boxes.Answer(ui::Answer::No);
  EXPECT_EQ(ui::MsgBox("質問", ui::MsgButtons::YesNo, ui::MsgIcon::Question, {}, ui::Answer::No),
            ui::Answer::No);
  EXPECT_EQ(ui::MsgBox("お知らせ", ui::MsgButtons::Ok, ui::MsgIcon::Information, "題"),
            ui::Answer::Ok);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].title, "テスト");
  EXPECT_EQ(boxes.shown[0].defaultAnswer, ui::Answer::No);
  EXPECT_EQ(boxes.shown[1].title, "題");
}

// Finds the message box that is open and hands it to `act`.
void WithOpenBox(std::function<void(QMessageBox&)> act) {
  QTimer::singleShot(100, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(*box);
  });
}

TEST(MessageBoxes, RealBoxSpeaksJapaneseAndEnterPressesTheDefault) {
  QString yes;
  QString no;
  QString text;
  WithOpenBox([&](QMessageBox& box) {
    yes = box.button(QMessageBox::Yes)->text();
    no = box.button(QMessageBox::No)->text();
    text = box.text();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  const ui::Answer answer = ui::MsgBox("一行目\n\r二行目", ui::MsgButtons::YesNo,
                                       ui::MsgIcon::Information, "卒業式", ui::Answer::No);
  EXPECT_EQ(answer, ui::Answer::No);
  EXPECT_TRUE(yes.startsWith(QStringLiteral("はい"))) << yes.toStdString();
  EXPECT_TRUE(no.startsWith(QStringLiteral("いいえ"))) << no.toStdString();
  EXPECT_EQ(text, QStringLiteral("一行目\n二行目"));
}

TEST(MessageBoxes, RealBoxIsWideEnoughForItsTitle) {
  int width = 0;
  int titleWidth = 0;
  WithOpenBox([&](QMessageBox& box) {
    width = box.width();
    titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle());
    QTest::keyClick(&box, Qt::Key_Return);
  });
  ui::MsgBox("中略", ui::MsgButtons::Ok, ui::MsgIcon::None, "ぽてぺん、ぽてぺん、ぽてぺん");
  EXPECT_GT(width, titleWidth + 60);
}

TEST(MessageBoxes, RealBoxKeepsTheYKey) {
  WithOpenBox([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Y); });
  EXPECT_EQ(ui::MsgBox("質問", ui::MsgButtons::YesNo, ui::MsgIcon::Question, "題", ui::Answer::No),
            ui::Answer::Yes);
}

TEST(DisplayText, WrittenOutLineBreaksBecomeNewlines) {
  const struct {
    const char* in;
    const char* shown;
  } cases[] = {
      {"a\n\rb", "a\nb"},      // LF CR: one break
      {"a\r\nb", "a\nb"},      // CR LF: one break
      {"a\r\n\nb", "a\n\nb"},  // CR LF LF: an empty line between
      {"a\n\nb", "a\n\nb"},    // two LFs are two breaks
      {"a\rb\nc", "a\nb\nc"}, {"無改行", "無改行"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::detail::DisplayText(c.in), QString::fromUtf8(c.shown)) << c.in;
  }
}

TEST(Random, SameSequenceFromEveryFreshStartWithinZeroToOne) {
  ui::LcgRandom first;
  ui::LcgRandom second;
  for (int i = 0; i < 100000; ++i) {
    const float r = first.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_EQ(r, second.Next());
  }
}

// The first draws of every game, whatever else the generator's code becomes: k / 2^24 for the
// states that follow the start state 0x50000.
TEST(Random, FirstValuesOfEveryGame) {
  const std::uint32_t states[] = {11837123, 8949370,  9722709, 4858052,
                                  5065847,  12997982, 235177,  12762824};
  ui::LcgRandom generator;
  for (std::uint32_t state : states) {
    EXPECT_EQ(generator.Next(), static_cast<float>(state) / 16777216.0f) << "state " << state;
  }
  ui::LcgRandom another;
  EXPECT_NEAR(another.Next(), 0.7055475, 1e-7);
}

TEST(Random, SeamReplacesTheSource) {
  testing_support::ScriptedRandom scripted({0.25f, 0.5f});
  EXPECT_EQ(ui::Rnd(), 0.25f);
  EXPECT_EQ(ui::Rnd(), 0.5f);
}

}  // namespace
