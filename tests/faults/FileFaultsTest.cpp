// Each file the programs read, spoiled in each way, read by the routine that reads it in the
// programs: a picture gives the error box naming the file and the folder at the moment it is
// read, then the end with status 1; a bad sound gives the alert or silence; a bad album
// program is not offered.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <cstdio>

#include "album/Form1.h"
#include "game/endings/Ending.h"
#include "game/endings/Form5.h"
#include "game/school/Form1.h"
#include "game/school/Module1.h"
#include "game/school/StartGame.h"
#include "tests/support/Fakes.h"
#include "tests/support/FileFaults.h"
#include "ui/Application.h"
#include "ui/BmpCheck.h"
#include "ui/Files.h"
#include "ui/Picture.h"
#include "ui/Process.h"
#include "ui/Sound.h"
#include "ui/WavCheck.h"

namespace {

using testing_support::FakeClock;
using testing_support::FileFault;
using testing_support::kAllFileFaults;

constexpr int kCritical = static_cast<int>(ui::MsgIcon::Critical);

// Each way of spoiling a picture, with what its error box says first: what is not there as a
// file is not found; what is there but cannot be read or decoded is unreadable.
constexpr struct {
  FileFault fault;
  const char* message;
} kPictureFaults[] = {
    {FileFault::Missing, "ファイルが見つかりません"},
    {FileFault::Empty, "画像を読み込めません"},
    {FileFault::HeaderCut, "画像を読み込めません"},
    {FileFault::ContentCut, "画像を読み込めません"},
    {FileFault::NotAFile, "画像を読み込めません"},
    {FileFault::Folder, "ファイルが見つかりません"},
    {FileFault::HugeSize, "画像を読み込めません"},
    {FileFault::Unreadable, "画像を読み込めません"},
};
static_assert(std::size(kPictureFaults) == std::size(kAllFileFaults), "a message for each fault");

// A game folder of its own for each test, as the current folder: the 26 event pictures, the
// five staff-roll pictures and both sounds. Named after the test, so that a death test's child
// works in the same folder.
class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QDir folder(testing_support::TestFoldersRoot() + "/" + test->test_suite_name() + "." +
                test->name());
    previous_ = QDir::currentPath();
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
      QDir::setCurrent(folder.path());
      return;
    }
    testing_support::ShareBuildWithUnprivilegedUser(QStringLiteral(POTEPERIA_GAME_DIR));
    folder.removeRecursively();
    ASSERT_TRUE(folder.mkpath("."));
    // Readable by the unprivileged user that the unreadable cases run as.
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | QFile::ExeOther | QFile::ReadOther);
    QDir::setCurrent(folder.path());
    for (int n = 0; n < 26; ++n) {
      WritePicture(EventFile(n), 160, 120, QColor::fromHsv(n * 13, 200, 220));
    }
    for (int n = 0; n <= 4; ++n) {
      WritePicture(QStringLiteral("end%1.bmp").arg(n), 200, 88, QColor(40 * n, 0, 0));
    }
    for (const char* sound : {"PLDEMO.WAV", "Dummy.wav"}) {
      QFile file(sound);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(testing_support::WavFile());
    }
  }
  void TearDown() override { QDir::setCurrent(previous_); }

  static QString EventFile(int n) { return QStringLiteral("EVE%1.BMP").arg(n, 2, 10, QChar('0')); }

  static void WritePicture(const QString& name, int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    ASSERT_TRUE(image.save(name, "BMP"));
  }

  static QByteArray Content(const QString& name) {
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  }

  // Runs `read` in a death test's child, as the unprivileged user for the unreadable case.
  // The child ends with status 0 and "[read it all]" if the read did not end the program.
  static void InChild(FileFault fault, const std::function<void()>& read) {
    if (fault == FileFault::Unreadable) {
      if (!testing_support::RunAsUnprivilegedUser()) {
        std::fprintf(stderr, "[cannot drop privileges: the test cannot be made here]\n");
        ui::End(2);
      }
      if (!testing_support::ReachesWhatTheTestReads()) {
        ui::End(2);
      }
      ui::SetSoundModuleFolder(testing_support::SharedModuleFolder().toStdString());
    }
    read();
    std::fprintf(stderr, "[read it all]\n");
    ui::End(0);
  }

  QString previous_;
};

// The good folder first: the tables below would prove nothing if that failed too.
using GameFiles = GameFolder;

TEST_F(GameFiles, AGoodFolderIsReadWithoutAnyBox) {
  EXPECT_EXIT(InChild(FileFault::Missing,
                      [] {
                        testing_support::PrintingMessageBoxes boxes;
                        ui::MessageBoxSeam::Scoped use(boxes);
                        forms::Form1.Load();
                        school::LoadEventPictures();
                      }),
              ::testing::ExitedWithCode(0), "\\[read it all\\]\n$");
  EXPECT_EQ(ui::ChooseSoundAction("PLDEMO.WAV", false), ui::SoundAction::Play);
  EXPECT_EQ(ui::ChooseSoundAction("Dummy.wav", true), ui::SoundAction::Play);
}

// The game reads all 26 event pictures before the school years. The box, written to standard
// error, tells how many holders were filled when it came: exactly those before the bad file.
TEST_F(GameFiles, EveryEventPictureSpoiledEveryWayEndsTheGameWhenItIsRead) {
  const std::string folder = ui::CurrentFolder();
  for (int n = 0; n < 26; ++n) {
    const QString name = EventFile(n);
    const QByteArray good = Content(name);
    for (const auto [fault, message] : kPictureFaults) {
      testing_support::Spoil(name, good, fault);
      EXPECT_EXIT(
          InChild(fault,
                  [] {
                    struct Boxes final : ui::MessageBoxes {
                      ui::Answer Show(const ui::MessageRequest& request) override {
                        int filled = 0;
                        while (filled < 26 && !forms::Form1->Image1[filled].Picture().IsEmpty()) {
                          ++filled;
                        }
                        std::fprintf(stderr, "[box %d after %d|%s]\n",
                                     static_cast<int>(request.icon), filled, request.text.c_str());
                        return ui::Answer::Ok;
                      }
                    } boxes;
                    ui::MessageBoxSeam::Scoped use(boxes);
                    forms::Form1.Load();
                    school::LoadEventPictures();
                  }),
          ::testing::ExitedWithCode(1),
          "\\[box " + std::to_string(kCritical) + " after " + std::to_string(n) + "\\|" + message +
              "(\n|<LF>)[^]]*" + name.toStdString() + "[^]]*" + folder)
          << name.toStdString() << " " << testing_support::FaultName(fault);
      testing_support::Restore(name, good);
    }
  }
}

// The staff roll of heroine 1 reads end0, end4, end3, end2, end1 at ticks 1, 31, 61, 91, 121.
TEST_F(GameFiles, EveryStaffRollPictureSpoiledEveryWayEndsTheGameAtItsTick) {
  const std::string folder = ui::CurrentFolder();
  const std::array<std::string, 5> order = endings::RollOrder(1);
  for (int slot = 0; slot < 5; ++slot) {
    const QString name = QString::fromStdString(order[slot]);
    const QByteArray good = Content(name);
    const int tick = slot * 30 + 1;
    for (const auto [fault, message] : kPictureFaults) {
      testing_support::Spoil(name, good, fault);
      EXPECT_EXIT(InChild(fault,
                          [tick] {
                            testing_support::PrintingMessageBoxes boxes;
                            ui::MessageBoxSeam::Scoped use(boxes);
                            school::CurrentEvent = 1;
                            endings::Form5& roll = *forms::Form5;
                            roll.Timer1.SetEnabled(false);
                            roll.Show();
                            for (int t = 1; t < tick; ++t) {
                              roll.Dispatch([&] { roll.Timer1Tick(); });
                            }
                            std::fprintf(stderr, "[before tick %d]\n", tick);
                            roll.Dispatch([&] { roll.Timer1Tick(); });
                          }),
                  ::testing::ExitedWithCode(1),
                  "\\[before tick " + std::to_string(tick) + "\\]\n[^[]*\\[box " +
                      std::to_string(kCritical) + " [^]|]*\\|" + message + "(\n|<LF>)[^]]*" +
                      order[slot] + "[^]]*" + folder)
          << order[slot] << " " << testing_support::FaultName(fault);
      testing_support::Restore(name, good);
    }
  }
}

// The album reads each heroine's pictures as her button plays them. The box tells which
// picture was due in the middle when it came. "EVE23.BMP" is also the album's sign that it
// runs in the game's folder: without a file of that name only the album's own box appears.
TEST_F(GameFiles, EveryEventPictureSpoiledEveryWayEndsTheAlbumWhenItIsRead) {
  ui::SetApplicationTitle(album::kAppTitle);
  const std::string folder = ui::CurrentFolder();
  const int heroineOf[26] = {1, 2, 3, 4, 4, 1, 2, 3, 2, 3, 1, 2, 3,
                             1, 1, 3, 2, 3, 1, 2, 1, 3, 2, 1, 3, 2};
  for (int n = 0; n < 26; ++n) {
    const QString name = EventFile(n);
    const QByteArray good = Content(name);
    for (const auto [fault, message] : kPictureFaults) {
      testing_support::Spoil(name, good, fault);
      const bool noMarker = n == 23 && (fault == FileFault::Missing || fault == FileFault::Folder);
      const std::string expected =
          noMarker ? "\\[box 3 ぽてぺんアルバム\\|このプログラムは「ぽてぺりあ」と同じフォルダ"
                   : "\\[box " + std::to_string(kCritical) + " due " + name.toStdString() + "\\|" +
                         message + "(\n|<LF>)[^]]*" + name.toStdString() + "[^]]*" + folder;
      const int heroine = heroineOf[n];
      EXPECT_EXIT(
          InChild(fault,
                  [heroine] {
                    struct Boxes final : ui::MessageBoxes {
                      album::Form1* form = nullptr;
                      ui::Answer Show(const ui::MessageRequest& request) override {
                        std::fprintf(
                            stderr, "[box %d %s|%s]\n", static_cast<int>(request.icon),
                            form ? ("due " + form->PictFile).c_str() : request.title.c_str(),
                            request.text.c_str());
                        return ui::Answer::Ok;
                      }
                    } boxes;
                    ui::MessageBoxSeam::Scoped use(boxes);
                    FakeClock clock(100.0);
                    ui::ClockSeam::Scoped useClock(clock);
                    auto form = std::make_unique<album::Form1>();
                    form->Dispatch([&] { form->Load(); });
                    boxes.form = form.get();
                    form->Show();
                    void (album::Form1::*play[])() = {&album::Form1::Nejino, &album::Form1::Tako,
                                                      &album::Form1::Yukari, &album::Form1::Nazo};
                    form->Dispatch([&] { ((*form).*play[heroine - 1])(); });
                  }),
          ::testing::ExitedWithCode(1), expected)
          << name.toStdString() << " " << testing_support::FaultName(fault);
      testing_support::Restore(name, good);
    }
  }
}

// The jingle that cannot be played gives the alert sound in its place; the sound that cuts it
// off, asked for without the alert, gives silence. Nothing ends the program.
TEST_F(GameFiles, EverySoundSpoiledEveryWayGivesTheAlertOrSilence) {
  const struct {
    const char* file;
    bool noDefaultSound;
    ui::SoundAction instead;
  } sounds[] = {
      {"PLDEMO.WAV", false, ui::SoundAction::Alert},
      {"Dummy.wav", true, ui::SoundAction::Nothing},
  };
  for (const auto& sound : sounds) {
    const QString name = QString::fromUtf8(sound.file);
    const QByteArray good = Content(name);
    for (FileFault fault : kAllFileFaults) {
      testing_support::Spoil(name, good, fault);
      EXPECT_EXIT(InChild(fault,
                          [&sound] {
                            std::fprintf(stderr, "[action %d]\n",
                                         static_cast<int>(ui::ChooseSoundAction(
                                             sound.file, sound.noDefaultSound)));
                            // The real player too: no crash and no end of the program.
                            ui::PlaySound(sound.file, sound.noDefaultSound);
                            ui::DoEvents();
                          }),
                  ::testing::ExitedWithCode(0),
                  "\\[action " + std::to_string(static_cast<int>(sound.instead)) +
                      "\\]\n\\[read it all\\]\n$")
          << sound.file << " " << testing_support::FaultName(fault);
      testing_support::Restore(name, good);
    }
  }
}

// A picture of another format under the BMP name is decoded as what it is; one that declares a
// size beyond reason is refused before anything is allocated, as a BMP would be.
TEST_F(GameFiles, AnotherFormatDeclaringAHugeSizeIsRefusedToo) {
  QImage small(16, 16, QImage::Format_RGB888);
  small.fill(Qt::red);
  for (const char* format : {"PNG", "JPEG"}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&buffer, format)) << format;
    QByteArray huge = bytes;
    if (std::string_view(format) == "PNG") {
      // Width and height in the IHDR chunk, big-endian (the chunk's CRC no longer fits).
      const char size[] = {0, 0, '\xea', '\x60'};
      huge.replace(16, 4, size, 4).replace(20, 4, size, 4);
    } else {
      const int sof = huge.indexOf("\xff\xc0");
      ASSERT_GT(sof, 0);
      huge[sof + 5] = huge[sof + 7] = '\xea';
      huge[sof + 6] = huge[sof + 8] = '\x60';
    }
    QFile file("EVE09.BMP");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(huge);
    file.close();
    EXPECT_EXIT(
        {
          testing_support::PrintingMessageBoxes boxes;
          ui::MessageBoxSeam::Scoped use(boxes);
          const ui::Picture picture = ui::LoadPicture("EVE09.BMP");
          std::fprintf(stderr, "[loaded %dx%d]\n", picture.Width(), picture.Height());
          ui::End(0);
        },
        ::testing::ExitedWithCode(1), "\\[box 4 [^]|]*\\|画像を読み込めません<LF>[^]]*EVE09.BMP")
        << format;
  }
}

// The checks that refuse spoiled files accept every file the game ships.
TEST(ShippedFiles, PassTheChecksThatRefuseSpoiledOnes) {
  const QDir folder(QStringLiteral(POTEPERIA_GAME_DIR));
  const QStringList files = folder.entryList({"*.BMP", "*.bmp", "*.WAV", "*.wav"}, QDir::Files);
  ASSERT_EQ(files.size(), 26 + 5 + 2) << folder.path().toStdString();
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool sound = name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
    EXPECT_EQ(sound ? ui::WavProblem(content) : ui::BmpProblem(content), "") << name.toStdString();
  }
}

// Writes each started program to standard error.
class PrintingProcesses final : public ui::Processes {
 public:
  bool Start(const std::string& path) override {
    std::fprintf(stderr, "[start %s]\n", path.c_str());
    return true;
  }
};

// An album program that is not there as a program: no question, and the game ends with
// status 0 as it does without one.
TEST_F(GameFiles, AnAlbumProgramThatIsNoProgramIsNotOffered) {
  const QByteArray program("#!/bin/sh\nexit 0\n");
  const auto executable =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
  const struct {
    const char* why;
    std::function<void()> spoil;
  } cases[] = {
      {"missing", [] {}},
      {"not executable",
       [&] {
         QFile file("ppAlbum");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(program);
         file.close();
         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
       }},
      {"a folder", [] { QDir().mkdir("ppAlbum"); }},
      {"empty",
       [&] {
         QFile file("ppAlbum");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.close();
         file.setPermissions(executable);
       }},
  };
  for (const auto& c : cases) {
    c.spoil();
    EXPECT_EXIT(
        {
          testing_support::PrintingMessageBoxes boxes;
          ui::MessageBoxSeam::Scoped useBoxes(boxes);
          PrintingProcesses processes;
          ui::ProcessSeam::Scoped useProcesses(processes);
          std::fprintf(stderr, "[offering]\n");
          endings::OfferAlbum();
        },
        ::testing::ExitedWithCode(0), "\\[offering\\]\n$")
        << c.why;
    QDir().rmdir("ppAlbum");
    QFile::remove("ppAlbum");
  }
  // The control: a real one is offered.
  QFile file("ppAlbum");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(program);
  file.close();
  file.setPermissions(executable);
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        PrintingProcesses processes;
        ui::ProcessSeam::Scoped useProcesses(processes);
        endings::OfferAlbum();
      },
      ::testing::ExitedWithCode(0), "アルバムを見ますか？.*\n\\[start ");
}

}  // namespace
