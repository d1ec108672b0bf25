/*
 * Checks the game's ending screens, from the picture order and credit text as plain values up to
 * the staff roll as a live form. The StaffRoll fixture gives a test its own game folder and makes
 * it the current one; HandTicked then shows the form with its timer off, and Tick plays the timer.
 * The program ends at the roll's 200th tick, so the tests that go that far run in a child process
 * through EXPECT_EXIT. They judge it by its exit code and by what the fake message boxes and
 * processes write to standard error.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "game/endings/Ending.h"
#include "game/endings/Form2.h"
#include "game/endings/Form5.h"
#include "game/school/Module1.h"
#include "tests/support/Fakes.h"
#include "tests/support/Pattern.h"
#include "ui/Files.h"
#include "ui/Process.h"

namespace {

using school::CurrentEvent;

// The album program's file on this platform, as the game asks for it and in capitals.
const QString kAlbumFile = QString::fromStdString(ui::ExecutableName("ppAlbum.exe"));
// Must stay below kAlbumFile: globals in one source file are initialised from top to bottom.
const QString kAlbumFileInCapitals = kAlbumFile.toUpper();

TEST(RollOrder, ConfessingHeroinesPictureComesLast) {
  // The lists differ from heroine 4's by one swap: the heroine's own picture changes places with
  // end4.bmp. The picture number is not always the heroine number: heroine 2 ends on end3.bmp and
  // heroine 3 on end2.bmp.
  const struct {
    std::int16_t heroine;
    std::array<std::string, 5> pictures;
  } cases[] = {
      {1, {"end0.bmp", "end4.bmp", "end3.bmp", "end2.bmp", "end1.bmp"}},
      {2, {"end0.bmp", "end1.bmp", "end4.bmp", "end2.bmp", "end3.bmp"}},
      {3, {"end0.bmp", "end1.bmp", "end3.bmp", "end4.bmp", "end2.bmp"}},
      {4, {"end0.bmp", "end1.bmp", "end3.bmp", "end2.bmp", "end4.bmp"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(endings::RollOrder(c.heroine), c.pictures) << "heroine " << c.heroine;
  }
}

TEST(CreditText, EntriesWithTheirGaps) {
  // A gap is "\r\n\n", a carriage return with two line feeds, and the comparison is exact, so an
  // evened-out line ending fails here. Three gaps in a row set "Presented by" apart from the
  // names.
  EXPECT_EQ(endings::CreditText(),
            "ぽてぺりあ\r\n\n螺子野沙希\r\n\n板角ゆかり\r\n\n湯出田タ子\r\n\n謎野恩菜\r\n\n"
            "伝説の木下\u2161\r\n\nzazave\r\n\n\r\n\n\r\n\nPresented by\r\n\n"
            "\uff30\uff45\uff4c\uff4b\uff41\uff4e\uff4f");
}

// A game folder with the five staff-roll pictures, each of its own colour, as the current
// folder.
class StaffRoll : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = QDir(QCoreApplication::applicationDirPath() + "/folders/" + test->name());
    // Clears what an earlier run left behind, such as an album file or a damaged end2.bmp, which
    // would change the outcome.
    folder_.removeRecursively();
    ASSERT_TRUE(folder_.mkpath("."));
    for (int n = 0; n <= 4; ++n) {
      QImage image(200, 88, QImage::Format_RGB888);
      // Red is 40 times the picture number, so one pixel tells which file was loaded: end3.bmp
      // gives 120.
      image.fill(QColor(40 * n, 0, 0));
      ASSERT_TRUE(image.save(folder_.filePath(QStringLiteral("end%1.bmp").arg(n)), "BMP"));
    }
    previous_ = QDir::currentPath();
    // Relative names in the tests, such as "end2.bmp", resolve against this folder from here on.
    QDir::setCurrent(folder_.path());
    // Heroine 1 is the default. A test that wants another sets CurrentEvent before it first
    // touches a form, because the form takes its picture order from it.
    CurrentEvent = 1;
  }
  void TearDown() override {
    // The forms go, and their pending events are handled, while the test's folder is still
    // current; no form is left loaded for the next test.
    forms::Form5.Unload();
    forms::Form2.Unload();
    ui::DoEvents();
    QDir::setCurrent(previous_);
  }

  // Puts an album program into the folder: a script that does nothing.
  void AddAlbum(const QString& name = kAlbumFile) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  // Shows the staff roll with its timer stopped, so that the test gives the ticks.
  static endings::Form5& HandTicked() {
    // Loading the form already starts the timer, as LayoutCreditsAndTimer checks, so it is stopped
    // before the form is shown. A single tick from the real timer would shift the tick numbers
    // that the tests rely on.
    endings::Form5& roll = *forms::Form5;
    roll.Timer1.SetEnabled(false);
    roll.Show();
    return roll;
  }
  static void Tick(endings::Form5& roll, int times = 1) {
    // The ticks run back to back without waiting for the timer's interval of 100, so a whole roll
    // takes no real waiting time.
    for (int i = 0; i < times; ++i) {
      roll.Dispatch([&] { roll.Timer1Tick(); });
    }
  }

  QDir folder_;
  QString previous_;
};

TEST_F(StaffRoll, LayoutCreditsAndTimer) {
  CurrentEvent = 3;
  endings::Form5& roll = *forms::Form5;
  EXPECT_EQ(roll.Widget()->windowTitle(), QStringLiteral("Ending"));
  EXPECT_EQ(roll.Widget()->size(), QSize(199, 88));
  EXPECT_EQ(roll.Left(), (ui::ScreenWidth() - roll.Width()) / 2);
  EXPECT_EQ(roll.Top(), (ui::ScreenHeight() - roll.Height()) / 2);
  EXPECT_FALSE(roll.HasControlBox());
  // Until the first tick the form shows this built-in picture and none of the five from the game
  // folder.
  EXPECT_EQ(roll.Picture().Source(), "Form5/Picture.png");
  EXPECT_EQ(roll.Label1.Caption(), endings::CreditText());
  EXPECT_EQ(roll.Label1.Top(), 1320);
  EXPECT_EQ(roll.Line1[0].Y1(), 1200);
  EXPECT_EQ(roll.Line1[1].Y1(), 1260);
  EXPECT_EQ(roll.Line1[1].X2(), 3000);
  EXPECT_EQ(roll.Line1[0].Colour(), (ui::Rgb{255, 136, 0}));
  EXPECT_EQ(roll.RollPictures, endings::RollOrder(3));
  EXPECT_EQ(roll.Timer1.Interval(), 100);
  EXPECT_TRUE(roll.Timer1.Running());
}

TEST_F(StaffRoll, PicturesChangeAndTheCreditsRiseThenStop) {
  CurrentEvent = 2;
  endings::Form5& roll = HandTicked();
  const std::array<std::string, 5> order = endings::RollOrder(2);
  // Starts from the picture shown before the roll, so the switch to the first roll picture on tick
  // 1 is recorded as a change too.
  std::string shown = roll.Picture().Source();
  std::vector<std::pair<int, std::string>> changes;
  // Stops at 199 because tick 200 ends the program, and this test runs in the test process itself.
  for (int tick = 1; tick <= 199; ++tick) {
    Tick(roll);
    if (roll.Picture().Source() != shown) {
      shown = roll.Picture().Source();
      changes.emplace_back(tick, shown);
    }
    if (tick == 1) {
      EXPECT_EQ(roll.Label1.Top(), 1290);
    }
    if (tick >= 140) {
      // The credits rise 30 a tick from 1320 and stop after 140 ticks, at 1320 - 4200 = -2880.
      // Ticks 140 to 199 must all find them there.
      EXPECT_EQ(roll.Label1.Top(), 1320 - 140 * 30) << "tick " << tick;
    }
  }
  // A picture stays for 30 ticks, so picture k, counted from 0, appears on tick 1 + 30k; the last
  // comes on tick 121.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, order[0]}, {31, order[1]}, {61, order[2]}, {91, order[3]}, {121, order[4]}};
  EXPECT_EQ(changes, expected);
  EXPECT_TRUE(roll.Visible());
  EXPECT_EQ(roll.Picture().Image()->pixelColor(0, 0), QColor(40 * 3, 0, 0))
      << "the last picture is heroine 2's own, end3.bmp";
}

TEST_F(StaffRoll, ConfessionClickOpensTheStaffRoll) {
  CurrentEvent = 4;
  // The image and the label cover parts of the form and receive clicks of their own, so all three
  // must lead to the staff roll.
  const std::function<QWidget*(endings::Form2&)> targets[] = {
      [](endings::Form2& w) { return w.Widget(); },
      [](endings::Form2& w) { return w.Image1.Widget(); },
      [](endings::Form2& w) { return w.Label1.Widget(); },
  };
  for (const auto& target : targets) {
    // The click unloads Form2, so it is shown afresh for the next target.
    forms::Form2.Show();
    QTest::mouseClick(target(*forms::Form2), Qt::LeftButton, {}, QPoint(5, 5));
    ui::DoEvents();
    EXPECT_FALSE(forms::Form2.IsLoaded());
    EXPECT_TRUE(forms::Form5.Visible());
    // Without this, the roll left from one target would satisfy the visibility check for the next.
    forms::Form5.Unload();
    ui::DoEvents();
  }
}

// Death tests: the staff roll ends the program. What happens is written to standard error:
// message boxes by PrintingMessageBoxes, started programs by this fake.
class PrintingProcesses final : public ui::Processes {
 public:
  explicit PrintingProcesses(bool succeed = true) : succeed_(succeed) {}
  bool Start(const std::string& path) override {
    // Standard error is the channel EXPECT_EXIT can match; anything the fake stored in memory
    // would be lost with the child process.
    std::fprintf(stderr, "[start %s]\n", path.c_str());
    return succeed_;
  }

 private:
  bool succeed_;
};

// Answers every Yes/No box with No.
class NoBoxes final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest& request) override {
    // The format differs from that of PrintingMessageBoxes, whose lines have a number after "box",
    // so the patterns for the two fakes are not interchangeable.
    std::fprintf(stderr, "[box %s|%s]\n", request.title.c_str(), request.text.c_str());
    return request.buttons == ui::MsgButtons::YesNo ? ui::Answer::No : ui::Answer::Ok;
  }
};

TEST_F(StaffRoll, GagEndingEndsAtTheConfessionClick) {
  // The lines after the click are reached only if the program survives it; ui::End(3) then gives
  // an exit code other than the expected 0.
  EXPECT_EXIT(
      {
        CurrentEvent = endings::kGagEnding;
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        forms::Form2.Show();
        QTest::mouseClick(forms::Form2->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        std::fprintf(stderr, "[still running]\n");
        ui::End(3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(StaffRoll, NoAlbumNoQuestion) {
  // The pattern ends right after "[tick 199]", so a question box or a started program on tick 200
  // would fail the test. The exit code 0 shows that tick 200 itself ended the program, before
  // ui::End(3).
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        PrintingProcesses processes;
        ui::ProcessSeam::Scoped useProcesses(processes);
        endings::Form5& roll = HandTicked();
        Tick(roll, 199);
        std::fprintf(stderr, "[tick 199]\n");
        Tick(roll);
        ui::End(3);
      },
      ::testing::ExitedWithCode(0), "\\[tick 199\\]\n$");
}

TEST_F(StaffRoll, YesStartsTheAlbumByFullPathFromTheCurrentFolder) {
  AddAlbum();
  const std::string path = folder_.absoluteFilePath(kAlbumFile).toStdString();
  // The pattern fixes the order as well: nothing appears between tick 199 and the question, and
  // the start is the last thing written.
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        PrintingProcesses processes;
        ui::ProcessSeam::Scoped useProcesses(processes);
        endings::Form5& roll = HandTicked();
        Tick(roll, 199);
        std::fprintf(stderr, "[tick 199]\n");
        Tick(roll);
        ui::End(3);
      },
      ::testing::ExitedWithCode(0),
      "\\[tick 199\\]\n\\[box 2 凝るねー\\|アルバムを見ますか？\\]\n\\[start " + path + "\\]\n$");
}

TEST_F(StaffRoll, AlbumNameMatchesWithoutRegardToCase) {
  AddAlbum(kAlbumFileInCapitals);
  const std::string path = folder_.absoluteFilePath(kAlbumFileInCapitals).toStdString();
  // The expected path has the name as it is on disk, not as the game asks for it. OfferAlbum is
  // called directly and must end the program itself; if it returned, EXPECT_EXIT would fail.
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        PrintingProcesses processes;
        ui::ProcessSeam::Scoped useProcesses(processes);
        endings::OfferAlbum();
      },
      ::testing::ExitedWithCode(0), "\\[start " + path + "\\]\n$");
}

TEST_F(StaffRoll, NoStartsNothing) {
  AddAlbum();
  // The question is the last output, so no "[start" line follows it, and answering No still ends
  // the program with code 0.
  EXPECT_EXIT(
      {
        NoBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        PrintingProcesses processes;
        ui::ProcessSeam::Scoped useProcesses(processes);
        endings::OfferAlbum();
      },
      ::testing::ExitedWithCode(0), "\\[box 凝るねー\\|アルバムを見ますか？\\]\n$");
}

TEST_F(StaffRoll, AlbumThatCannotStartIsReported) {
  AddAlbum();
  // The fake refuses the start, which must lead to an error box and exit code 1. In the pattern,
  // "[^]]*" cannot cross a closing bracket, so the file name and the folder must stand in the same
  // box.
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        PrintingProcesses processes(false);
        ui::ProcessSeam::Scoped useProcesses(processes);
        endings::OfferAlbum();
      },
      ::testing::ExitedWithCode(1),
      testing_support::ContainsPattern("\\[box 4 テスト\\|[^]]*" + kAlbumFile.toStdString() +
                                       "[^]]*" + folder_.absolutePath().toStdString()));
}

TEST_F(StaffRoll, MissingPictureIsReportedAtTheTickThatReadsIt) {
  // The file goes before the form is loaded, yet the roll must still reach "[tick 90]": pictures
  // are read when their turn comes, not in advance.
  ASSERT_TRUE(QFile::remove("end2.bmp"));
  // Heroine 1's roll reads end2.bmp fourth, on tick 91.
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        endings::Form5& roll = HandTicked();
        Tick(roll, 90);
        std::fprintf(stderr, "[tick 90]\n");
        Tick(roll);
        ui::End(3);
      },
      ::testing::ExitedWithCode(1),
      testing_support::ContainsPattern("\\[tick 90\\]\n.*\\[box 4 テスト\\|[^]]*end2\\.bmp[^]]*" +
                                       folder_.absolutePath().toStdString()));
}

TEST_F(StaffRoll, UnreadablePictureIsReportedToo) {
  QFile broken(QStringLiteral("end2.bmp"));
  // Truncate drops the valid bitmap but leaves the file in place, so this covers failed decoding
  // and not a failed search.
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a picture");
  broken.close();
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        endings::Form5& roll = HandTicked();
        Tick(roll, 91);
        ui::End(3);
      },
      ::testing::ExitedWithCode(1),
      testing_support::ContainsPattern("\\[box 4 テスト\\|[^]]*end2\\.bmp"));
}

}  // namespace
