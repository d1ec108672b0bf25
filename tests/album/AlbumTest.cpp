/*
 * Drives the album window through its own methods and through mouse clicks, and checks its layout,
 * the picture flights, the waits and the ways the program ends. The fixture gives each of its
 * tests a folder of generated pictures and owns the form. Many tests put a FakeClock in place of
 * the clock, and its afterAwait hook lets them look at the form while a sequence is still running.
 * Where the program is expected to exit, the code runs in a death test's child process, which is
 * judged by its exit status and what it wrote to stderr.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "album/Form1.h"
#include "tests/support/Fakes.h"
#include "ui/Events.h"
#include "ui/Files.h"
#include "ui/MessageBox.h"

namespace {

using testing_support::FakeClock;

// Each test runs in a folder of its own holding the 26 event pictures (160 x 120 pixels, as
// the game's are). The folder is named after the test, so that a death test's child process
// works in the same folder.
class Album : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QDir folder(QCoreApplication::applicationDirPath() + "/folders/" + test->test_suite_name() +
                "." + test->name());
    previous_ = QDir::currentPath();
    ui::SetApplicationTitle(album::kAppTitle);
    // The child must not refill the folder: that would bring back pictures the test removed or
    // spoiled before its death statement.
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
      // A death test's child process: the folder as the test left it.
      QDir::setCurrent(folder.path());
      return;
    }
    folder.removeRecursively();
    ASSERT_TRUE(folder.mkpath("."));
    QDir::setCurrent(folder.path());
    for (int n = 0; n < 26; ++n) {
      QImage image(160, 120, QImage::Format_RGB888);
      // The hues run from 0 to 25 * 13 = 325, below the limit of 359, so no two pictures share a
      // colour.
      image.fill(QColor::fromHsv(n * 13, 200, 220));
      // The number is padded to two digits, which gives EVE00.BMP to EVE25.BMP.
      ASSERT_TRUE(image.save(QStringLiteral("EVE%1.BMP").arg(n, 2, 10, QChar('0')), "BMP"));
    }
  }

  void TearDown() override {
    // Unloading would end the program, as the album's close does: let the window go instead.
    if (form_) {
      ui::DisposeLater(std::move(form_));
    }
    // Pending events are handled before the folder is switched back, so whatever they still run
    // sees the test's own folder.
    ui::DoEvents();
    QDir::setCurrent(previous_);
  }

  // Builds a form and runs its load handler, showing it only on request. The fixture keeps
  // ownership, and a second call destroys the earlier form, so a reference from an earlier call
  // must not be used after it. With `show`, it waits until the window is exposed, so that clicks
  // and paints find it on the screen.
  album::Form1& Open(bool show = false) {
    form_ = std::make_unique<album::Form1>();
    form_->Dispatch([this] { form_->Load(); });
    if (show) {
      form_->Show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->Widget()));
    }
    return *form_;
  }

  // The file names of the pictures in the four frames, in index order; a frame without a picture
  // gives an empty string.
  static std::vector<std::string> Frames(const album::Form1& form) {
    std::vector<std::string> sources;
    for (int i = 0; i < 4; ++i) {
      sources.push_back(form.Image1[i].Picture().Source());
    }
    return sources;
  }

  static bool AnyButtonVisible(const album::Form1& form) {
    return form.Command1.Visible() || form.Command2.Visible() || form.Command3.Visible() ||
           form.Command4.Visible();
  }

  // Owned here rather than by the test body, so that TearDown can let the window go without
  // unloading it.
  std::unique_ptr<album::Form1> form_;
  QString previous_;
};

TEST_F(Album, WindowLayout) {
  album::Form1& form = Open();
  EXPECT_EQ(form.Left(), (ui::ScreenWidth() - form.Width()) / 2);
  EXPECT_EQ(form.Top(), (ui::ScreenHeight() - form.Height()) / 2);
  form.Show();
  EXPECT_EQ(form.Widget()->windowTitle(), QStringLiteral("Poteperia Album Mode"));
  EXPECT_EQ(form.Widget()->size(), QSize(345, 301));
  EXPECT_TRUE(form.HasControlBox());
  const Qt::WindowFlags flags = form.Widget()->windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  const struct {
    ui::CommandButton& button;
    const char* caption;
    QRect pixels;
  } buttons[] = {
      {form.Command1, "螺子野　沙希", {8, 264, 81, 33}},
      {form.Command2, "湯出田　タ子", {88, 264, 81, 33}},
      {form.Command3, "板角　ゆかり", {168, 264, 81, 33}},
      {form.Command4, "謎野　恩菜", {256, 264, 81, 33}},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(b.button.Caption(), b.caption);
    EXPECT_EQ(b.button.Widget()->geometry(), b.pixels) << b.caption;
    EXPECT_TRUE(b.button.Widget()->isVisible()) << b.caption;
  }
  // The four frames in a 2 x 2 grid, in twips and in pixels: top-left, top-right, bottom-left,
  // bottom-right.
  const ui::Rect frameTwips[4] = {{120, 120, 2400, 1800},
                                  {2640, 120, 2400, 1800},
                                  {120, 2040, 2400, 1800},
                                  {2640, 2040, 2400, 1800}};
  // At 15 twips to the pixel this agrees with the table above: 2640 / 15 = 176 and 2040 / 15 =
  // 136.
  const QRect framePixels[4] = {
      {8, 8, 160, 120}, {176, 8, 160, 120}, {8, 136, 160, 120}, {176, 136, 160, 120}};
  for (int i = 0; i < 4; ++i) {
    const ui::Image& frame = form.Image1[i];
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into separate macro arguments.
    EXPECT_EQ((ui::Rect{frame.Left(), frame.Top(), frame.Width(), frame.Height()}), frameTwips[i])
        << "frame " << i;
    EXPECT_EQ(frame.Widget()->geometry(), framePixels[i]) << "frame " << i;
    EXPECT_TRUE(frame.Picture().IsEmpty()) << "frame " << i;
    EXPECT_FALSE(frame.Stretch()) << "frame " << i;
  }
  EXPECT_FALSE(form.Image2.Visible()) << "the load handler hides the centre picture";
  EXPECT_TRUE(form.Image2.Stretch());

  // The centre picture lies in front of a frame that holds a picture.
  form.Image1[0].SetPicture(ui::LoadPicture("EVE00.BMP"));
  form.Image2.Show();
  // The point (50, 50) lies within frame 0, which starts at pixel (8, 8) and is 160 x 120, so
  // childAt tells which of the two overlapping controls is in front.
  EXPECT_EQ(form.Widget()->childAt(QPoint(50, 50)), form.Image2.Widget());
}

// Every paint of the centre picture, with its rectangle at the time and when it happened.
class PaintLog final : public QObject {
 public:
  struct Paint {
    ui::Rect rect;
    double at;  // seconds
  };

  // Watches the widget from construction to destruction, so the log must not outlive the form. The
  // times come from a real timer and are not affected by a FakeClock.
  explicit PaintLog(album::Form1& form) : form_(form) {
    form.Image2.Widget()->installEventFilter(this);
    clock_.start();
  }
  ~PaintLog() override { form_.Image2.Widget()->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == form_.Image2.Widget() && event->type() == QEvent::Paint) {
      const ui::Image& image = form_.Image2;
      // The position is read as the paint event arrives, so it is the one this paint draws, in
      // twips.
      paints.push_back({{image.Left(), image.Top(), image.Width(), image.Height()},
                        clock_.nsecsElapsed() / 1e9});
    }
    // False passes the event on to the widget; true would swallow it and the picture would not be
    // drawn.
    return false;
  }

  std::vector<Paint> paints;

 private:
  album::Form1& form_;
  QElapsedTimer clock_;
};

// The real window on the offscreen platform: every pass of a flight is painted once, in order,
// each in a display frame of its own.
TEST_F(Album, EveryPassOfAFlightIsAFrameOfItsOwn) {
  album::Form1& form = Open(true);
  // The pass counts follow from the left edge: Hidariue goes from 480 to 120 by 30, which is 360 /
  // 30 + 1 = 13 passes, and Migiue from 696 to 2640 by 108, which is 1944 / 108 + 1 = 19.
  // `leftAfter` is one step beyond the last painted edge, 120 - 30 = 90 or 2640 + 108 = 2748. The
  // top has already moved at the first paint: from 360 to 345 for Hidariue.
  const struct {
    const char* name;
    void (album::Form1::*fly)();
    int frame;
    std::size_t passes;
    ui::Rect first;
    ui::Rect last;
    std::int16_t leftAfter;
  } corners[] = {
      {"Hidariue",
       &album::Form1::Hidariue,
       0,
       13,
       {480, 345, 4147, 3110},
       {120, 165, 2540, 1906},
       90},
      {"Migiue",
       &album::Form1::Migiue,
       1,
       19,
       {696, 348, 4195, 3146},
       {2640, 132, 2470, 1853},
       2748},
      {"Hidarishita",
       &album::Form1::Hidarishita,
       2,
       13,
       {480, 486, 4147, 3110},
       {120, 1998, 2540, 1906},
       90},
      {"Migishita",
       &album::Form1::Migishita,
       3,
       19,
       {696, 446, 4195, 3146},
       {2640, 1994, 2470, 1853},
       2748},
  };
  for (const auto& c : corners) {
    // Frames 0 to 3 get EVE05.BMP to EVE08.BMP, a different picture for each corner.
    form.PictFile = "EVE0" + std::to_string(c.frame + 5) + ".BMP";
    {
      // The fake clock goes out of use at the end of this block, before the flight, whose paints
      // are measured in real time.
      FakeClock clock(100.0);  // the two seconds in the middle pass at once
      ui::ClockSeam::Scoped use(clock);
      form.LoadPict();
    }
    // Paints left over from showing the centre picture must be done before the log starts, or they
    // would count as passes.
    ui::DoEvents();
    PaintLog log(form);
    (form.*c.fly)();

    const auto& paints = log.paints;
    // An assertion that stops the test, because front() and back() below need at least one entry.
    ASSERT_EQ(paints.size(), c.passes) << c.name << ": one paint per pass, none skipped";
    EXPECT_EQ(paints.front().rect, c.first) << c.name;
    EXPECT_EQ(paints.back().rect, c.last) << c.name;
    // Passes a display frame apart, never two within half a frame.
    const double refresh = 1.0 / form.Widget()->windowHandle()->screen()->refreshRate();
    for (std::size_t i = 1; i < paints.size(); ++i) {
      EXPECT_NE(paints[i].rect, paints[i - 1].rect) << c.name << " pass " << i;
      // At 60 Hz a display frame lasts 16.7 ms, so two passes must be at least 8.3 ms apart.
      EXPECT_GE(paints[i].at - paints[i - 1].at, 0.5 * refresh) << c.name << " pass " << i;
    }
    std::printf("%s: %zu passes in %.0f ms\n", c.name, paints.size(),
                (paints.back().at - paints.front().at) * 1000.0);

    EXPECT_EQ(form.PictLeft, c.leftAfter) << c.name;
    EXPECT_EQ(form.PictTop, c.last.top) << c.name;
    EXPECT_EQ(form.PictWidth, c.last.width) << c.name;
    EXPECT_EQ(form.PictHeight, c.last.height) << c.name;
    EXPECT_FALSE(form.Image2.Visible()) << c.name;
    const ui::Image& frame = form.Image1[c.frame];
    EXPECT_EQ(frame.Picture().Source(), form.PictFile) << c.name;
    EXPECT_EQ(frame.Width(), 2400) << c.name << ": the frame takes the picture's own size";
    EXPECT_EQ(frame.Height(), 1800) << c.name;
  }

  FakeClock clock(100.0);
  ui::ClockSeam::Scoped use(clock);
  // Loading a picture puts the flight rectangle back to its start, although the last flight left
  // it at 2748. In pixels that is 480 / 15 = 32, 360 / 15 = 24, 4320 / 15 = 288 and 3240 / 15 =
  // 216.
  form.LoadPict();
  EXPECT_EQ(form.PictLeft, 480);
  EXPECT_EQ(form.PictTop, 360);
  EXPECT_EQ(form.PictWidth, 4320);
  EXPECT_EQ(form.PictHeight, 3240);
  EXPECT_EQ(form.Image2.Widget()->geometry(), QRect(32, 24, 288, 216));
  EXPECT_TRUE(form.Image2.Visible());
}

TEST_F(Album, EachHeroineFillsTheFourFrames) {
  const struct {
    const char* name;
    void (album::Form1::*play)();
    std::vector<std::string> shown;  // in the middle, in order; steps 5 to 8 fill the frames
  } heroines[] = {
      {"Nejino",
       &album::Form1::Nejino,
       {"EVE00.BMP", "EVE05.BMP", "EVE10.BMP", "EVE13.BMP", "EVE14.BMP", "EVE18.BMP", "EVE20.BMP",
        "EVE23.BMP"}},
      {"Tako",
       &album::Form1::Tako,
       {"EVE01.BMP", "EVE06.BMP", "EVE08.BMP", "EVE11.BMP", "EVE16.BMP", "EVE19.BMP", "EVE22.BMP",
        "EVE25.BMP"}},
      {"Yukari",
       &album::Form1::Yukari,
       {"EVE02.BMP", "EVE07.BMP", "EVE09.BMP", "EVE12.BMP", "EVE15.BMP", "EVE17.BMP", "EVE21.BMP",
        "EVE24.BMP"}},
  };
  for (const auto& h : heroines) {
    album::Form1& form = Open();
    FakeClock clock(3600.0);
    ui::ClockSeam::Scoped use(clock);
    std::vector<std::string> shown;  // the pictures in the middle, in order
    // The hook runs many times while one picture is up; comparing with the last entry records each
    // stay in the middle once.
    clock.afterAwait = [&] {
      if (form.Image2.Visible() && (shown.empty() || shown.back() != form.PictFile)) {
        shown.push_back(form.PictFile);
      }
    };
    const double start = clock.Elapsed();
    (form.*h.play)();
    EXPECT_EQ(shown, h.shown) << h.name;
    EXPECT_EQ(Frames(form), std::vector<std::string>(h.shown.begin() + 4, h.shown.end())) << h.name;
    // Eight pictures at 2 s and 1 s make 24 s. The tolerance is there because each wait ends on a
    // whole second, not after its exact length.
    EXPECT_NEAR(clock.Elapsed() - start, 24.0, 4.0) << h.name << ": eight times 2 s and 1 s";
    // Open builds the new form before it lets go of the old one; the reset keeps two from being
    // alive at once.
    form_.reset();
  }
}

TEST_F(Album, AButtonHidesAllButtonsWhileItsHeroinePlays) {
  album::Form1& form = Open(true);
  FakeClock clock(50000.0);
  ui::ClockSeam::Scoped use(clock);
  int samples = 0;
  bool buttonSeen = false;
  // The click below returns only after the whole sequence, so the buttons can be seen in their
  // hidden state only from this hook.
  clock.afterAwait = [&] {
    ++samples;
    buttonSeen = buttonSeen || AnyButtonVisible(form);
  };
  QTest::mouseClick(form.Command2.Widget(), Qt::LeftButton);
  // Without a sample, `buttonSeen` would be false for want of looking.
  EXPECT_GT(samples, 0);
  EXPECT_FALSE(buttonSeen);
  EXPECT_TRUE(form.Command1.Visible() && form.Command2.Visible() && form.Command3.Visible() &&
              form.Command4.Visible());
  EXPECT_EQ(Frames(form),
            (std::vector<std::string>{"EVE16.BMP", "EVE19.BMP", "EVE22.BMP", "EVE25.BMP"}));
}

TEST_F(Album, NazoAfterNejinoEmptiesTheBottomFramesOnlyAtTheEnd) {
  album::Form1& form = Open(true);
  FakeClock clock(3600.0);
  ui::ClockSeam::Scoped use(clock);
  // Leaves EVE14, EVE18, EVE20 and EVE23 in the frames. Nazo brings only two pictures, so the
  // lower two must outlast its flights and be emptied afterwards.
  form.Nejino();
  std::vector<std::vector<std::string>> duringFlights;
  clock.afterAwait = [&] {
    // A left edge away from the start means the picture is in flight and not resting in the
    // middle.
    if (form.Image2.Visible() && form.PictLeft != album::kStartLeft) {
      duringFlights.push_back(Frames(form));
    }
  };
  QTest::mouseClick(form.Command4.Widget(), Qt::LeftButton);
  clock.afterAwait = nullptr;
  // The loop below would pass without checking anything if no flight had been sampled.
  ASSERT_FALSE(duringFlights.empty());
  for (const auto& frames : duringFlights) {
    EXPECT_EQ(frames[2], "EVE20.BMP");
    EXPECT_EQ(frames[3], "EVE23.BMP");
  }
  EXPECT_EQ(Frames(form), (std::vector<std::string>{"EVE03.BMP", "EVE04.BMP", "", ""}));
  EXPECT_TRUE(form.Command4.Visible());
}

TEST(TimeWait, EndsOnTheWholeSecondAfterTheRoundedStart) {
  album::Form1 form;
  // Each end is the start rounded, halves to even, plus the seconds: 100.5 rounds to 100 and ends
  // at 101, while 101.5 rounds to 102 and ends at 103. 86399.7 rounds to 86400, and one second
  // later the clock, which starts again at midnight, reads 1.
  const struct {
    double calledAt;
    std::int32_t seconds;
    double endsAt;
  } cases[] = {
      {100.3, 1, 101.0}, {100.7, 1, 102.0}, {100.5, 1, 101.0},
      {101.5, 1, 103.0}, {100.2, 2, 102.0},  // the hold in the middle: 1.8 s
      {86399.7, 1, 1.0},                     // over midnight
      {86399.2, 2, 1.0},
  };
  for (const auto& c : cases) {
    FakeClock clock(c.calledAt);
    clock.SetMaxStep(0.05);
    ui::ClockSeam::Scoped use(clock);
    form.TimeWait(c.seconds);
    EXPECT_NEAR(clock.Now(), c.endsAt, 1e-6) << "called at " << c.calledAt;
  }
}

TEST(TimeWait, AWallClockThatJumpsNeitherStretchesNorCutsIt) {
  album::Form1 form;
  for (double jump : {-3600.0, 7200.0}) {
    FakeClock clock(100.3);
    clock.SetMaxStep(0.1);
    bool jumped = false;
    // Moves the wall clock once, after the first await, so that the jump falls inside the wait.
    clock.afterAwait = [&] {
      if (!jumped) {
        jumped = true;
        clock.Set(clock.Now() + jump);
      }
    };
    ui::ClockSeam::Scoped use(clock);
    const double start = clock.Elapsed();
    form.TimeWait(1);
    // 100.3 rounds to 100, so the wait is due at 101 and lasts 0.7 s. Elapsed is compared rather
    // than Now, which the jump has changed.
    EXPECT_NEAR(clock.Elapsed() - start, 0.7, 1e-6) << "jump " << jump;
  }
}

TEST_F(Album, WithoutTheMarkerPictureOnlyTheBoxAppears) {
  QFile::remove("EVE23.BMP");
  ui::FormHandle<album::Form1> slot;
  // If Show came back, the statement would end without an exit and the test would fail; the
  // printed line then appears in its report.
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped use(boxes);
        slot.Show();
        std::fprintf(stderr, "the window was shown\n");
      },
      ::testing::ExitedWithCode(1),
      "\\[box 3 ぽてぺんアルバム\\|このプログラムは「ぽてぺりあ」と同じフォルダに入れて使用して"
      "ください。\\]");
}

TEST_F(Album, TheMarkerIsFoundWhateverItsLetterCase) {
  ASSERT_TRUE(QFile::rename("EVE23.BMP", "eve23.bmp"));
  // That Open returns is the main check, since a missing marker ends the program during loading.
  // Where file names are case-sensitive, a plain look-up of EVE23.BMP would miss the renamed file.
  album::Form1& form = Open();
  EXPECT_FALSE(form.Image2.Visible());
}

TEST_F(Album, APictureThatCannotBeLoadedEndsTheProgramWithItsName) {
  // The order matters: the first case removes the picture, the second creates a false one by
  // opening it for writing, and the third removes that file to make room for a folder of the same
  // name.
  const struct {
    const char* why;
    void (*spoil)();
  } cases[] = {
      {"missing", [] { QFile::remove("EVE03.BMP"); }},
      {"not a picture",
       [] {
         QFile file("EVE03.BMP");
         file.open(QIODevice::WriteOnly);
         file.write("BM not really");
       }},
      {"a folder",
       [] {
         QFile::remove("EVE03.BMP");
         QDir().mkdir("EVE03.BMP");
       }},
  };
  const std::string folder = ui::CurrentFolder();
  for (const auto& c : cases) {
    c.spoil();
    EXPECT_EXIT(
        {
          testing_support::PrintingMessageBoxes boxes;
          ui::MessageBoxSeam::Scoped use(boxes);
          FakeClock clock(100.0);
          ui::ClockSeam::Scoped useClock(clock);
          album::Form1& form = Open(true);
          QTest::mouseClick(form.Command4.Widget(), Qt::LeftButton);
        },
        ::testing::ExitedWithCode(1), "\\[box 4 .*EVE03.BMP.*" + folder)
        << c.why;
    // Only the last case leaves a folder to remove; on a missing path or a plain file this does
    // nothing.
    QDir().rmdir("EVE03.BMP");
  }
}

TEST_F(Album, AFrameFilledBeforeAFailedLoadKeepsItsPicture) {
  QFile::remove("EVE04.BMP");
  EXPECT_EXIT(
      {
        FakeClock clock(100.0);
        ui::ClockSeam::Scoped useClock(clock);
        album::Form1& form = Open(true);
        // The box of the failed load sees the frames as they were.
        struct Boxes final : ui::MessageBoxes {
          // Must be set before the seam is put to use, because Show reads the form through it.
          album::Form1* form;
          ui::Answer Show(const ui::MessageRequest&) override {
            std::fprintf(stderr, "[frame 0 holds %s]\n",
                         form->Image1[0].Picture().Source().c_str());
            return ui::Answer::Ok;
          }
        } boxes;
        boxes.form = &form;
        ui::MessageBoxSeam::Scoped use(boxes);
        form.Nazo();
      },
      ::testing::ExitedWithCode(1), "\\[frame 0 holds EVE03.BMP\\]");
}

// Closing the window at any moment of a sequence ends the program at once with status 0,
// whatever is still running below; nothing more is loaded or shown.
TEST_F(Album, ClosingEndsTheProgramAtOnceAtAnyMoment) {
  // The left edge tells the moments apart: 480 is the resting place in the middle, and a larger
  // value means the second picture is on its way to the right.
  const struct {
    const char* moment;
    bool (*now)(const album::Form1&);
  } moments[] = {
      {"centre display",
       [](const album::Form1& f) { return f.Image2.Visible() && f.PictLeft == 480; }},
      {"flight", [](const album::Form1& f) { return f.Image2.Visible() && f.PictLeft > 480; }},
      {"pause", [](const album::Form1& f) { return !f.Image2.Visible(); }},
  };
  for (const auto& m : moments) {
    // The pattern ends right after the closing line, so any later output, from the hook or from
    // the end of the sequence, fails the test.
    EXPECT_EXIT(
        {
          album::Form1& form = Open(true);
          FakeClock clock(100.0);
          clock.SetMaxStep(0.1);
          ui::ClockSeam::Scoped use(clock);
          bool closing = false;
          clock.afterAwait = [&] {
            // The second picture, so that a pause has come before.
            if (!closing && form.PictFile == "EVE06.BMP" && m.now(form)) {
              // Set before the close, so that the hook cannot close the window a second time if it
              // is called again meanwhile.
              closing = true;
              std::fprintf(stderr, "[closing]\n");
              form.Widget()->close();
              std::fprintf(stderr, "[went on]\n");
            }
          };
          QTest::mouseClick(form.Command2.Widget(), Qt::LeftButton);
          std::fprintf(stderr, "[sequence ended]\n");
        },
        ::testing::ExitedWithCode(0), "\\[closing\\]\n$")
        << m.moment;
  }
}

}  // namespace
