// The logo window and the opening windows, tick by tick, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "game/start/Demoform.h"
#include "game/start/ppdemo1.h"
#include "game/start/ppdemo2.h"
#include "game/start/ppdemo4.h"
#include "game/start/ppm97.h"
#include "tests/support/Fakes.h"

namespace {

using testing_support::FakeSound;

// One tick of the window's timer, as the toolkit delivers it; the real timer is stopped so
// that only the test's ticks count.
template <class T>
void Tick(T& form) {
  // Without this, a real timeout during event handling could slip in a tick that the test has not
  // counted.
  form.Timer1.SetEnabled(false);
  form.Dispatch([&form] { form.Timer1.onTick(); });
}

// For scenes that may unload themselves in a tick. Using an empty slot would load a new form and
// tick that instead, so the slot is checked first. A failed ASSERT leaves only this helper, and
// the calling test goes on.
template <class T>
void TickSlot(ui::FormHandle<T>& slot) {
  ASSERT_TRUE(slot.IsLoaded());
  Tick(*slot);
}

class OpeningScenes : public ::testing::Test {
 protected:
  // A test loads only the windows it uses, so some of these slots are already empty. This runs
  // before the members are destroyed, so the fake sound is still in place while the windows close.
  void TearDown() override {
    forms::Demoform.Unload();
    forms::ppdemo1.Unload();
    forms::ppdemo2.Unload();
    forms::ppdemo4.Unload();
    ui::DoEvents();
  }
  FakeSound sound;
  // Declared after the sound it is given, and so destroyed before it.
  ui::SoundSeam::Scoped useSound{sound};
};

int VisibleLines(start::Demoform& logo) {
  int count = 0;
  for (auto [n, line] : logo.Line1) {
    count += line->Visible() ? 1 : 0;
  }
  return count;
}

TEST_F(OpeningScenes, LogoShowFollowsItsTickTable) {
  start::Demoform& logo = *forms::Demoform;
  EXPECT_EQ(logo.Width(), 3765) << "borderless: outer size is the client area";
  // Both halves are rounded down separately: 3765 / 2 is 1882. On a screen 12000 wide this gives
  // 6000 - 1882 = 4118, while (12000 - 3765) / 2 would give 4117, so the two forms cannot be
  // exchanged.
  EXPECT_EQ(logo.Left(), ui::ScreenWidth() / 2 - 3765 / 2);
  EXPECT_EQ(logo.Top(), ui::ScreenHeight() / 2 - 1380 / 2);
  EXPECT_EQ(logo.Timer1.Interval(), 200);
  forms::Demoform.Show();

  // After the tick with LogoTicks = v: lines shown, the figure's place and picture, the year.
  const struct {
    // The value the counter has while the tick is handled. The first tick handles 0, so row v
    // describes the window after v + 1 ticks.
    int logoTicks;
    int lines;
    int left, top;
    std::string picture;
    bool year;
  } rows[] = {
      {0, 0, 120, 800, "Demoform/Image2.png", false},
      {3, 0, 120, 800, "Demoform/Image2.png", false},
      {4, 2, 50, 800, "Demoform/Image3.png", false},
      {5, 6, 120, 800, "Demoform/Image2.png", false},
      {6, 9, 120, 50, "Demoform/Image4.png", false},
      {7, 13, 120, 800, "Demoform/Image2.png", false},
      {8, 17, 120, 50, "Demoform/Image4.png", false},
      {9, 19, 140, 50, "Demoform/Image5.png", false},
      {12, 19, 140, 50, "Demoform/Image5.png", false},
      {13, 19, 140, 50, "Demoform/Image5.png", true},
      {22, 19, 140, 50, "Demoform/Image5.png", true},
  };
  // Before the first tick the figure already has its place, but neither the lettering nor the year
  // shows.
  EXPECT_EQ(VisibleLines(logo), 0);
  EXPECT_FALSE(logo.Label1.Visible());
  EXPECT_EQ(logo.Image1.Left(), 120);
  EXPECT_EQ(logo.Image1.Top(), 800);
  int ticked = 0;
  for (const auto& row : rows) {
    // Runs the ticks since the previous row, including the one of this row: one tick for row 0,
    // then three more, for 1, 2 and 3, to reach row 3.
    while (ticked <= row.logoTicks) {
      Tick(logo);
      ++ticked;
    }
    EXPECT_EQ(VisibleLines(logo), row.lines) << "LogoTicks " << row.logoTicks;
    EXPECT_TRUE(logo.Image1.Visible());
    EXPECT_EQ(logo.Image1.Left(), row.left) << "LogoTicks " << row.logoTicks;
    EXPECT_EQ(logo.Image1.Top(), row.top) << "LogoTicks " << row.logoTicks;
    EXPECT_EQ(logo.Image1.Picture().Source(), row.picture) << "LogoTicks " << row.logoTicks;
    // The pictures differ from step to step, so the control has to be resized with each change;
    // the width is converted because controls are measured in twips.
    EXPECT_EQ(logo.Image1.Width(), ui::PixelsToTwips(logo.Image1.Picture().Width()))
        << "the figure takes its picture's size";
    EXPECT_EQ(logo.Label1.Visible(), row.year) << "LogoTicks " << row.logoTicks;
    EXPECT_TRUE(forms::Demoform.Visible());
  }
  Tick(logo);  // LogoTicks 23, 4.8 s
  EXPECT_FALSE(forms::Demoform.Visible());
  EXPECT_TRUE(forms::Demoform.IsLoaded()) << "the logo never unloads itself";
  EXPECT_FALSE(logo.Timer1.Running());
  // Tick has stopped the real timer before calling the handler, so the interval, 200 until now, is
  // what shows that the handler itself has ended the show.
  EXPECT_EQ(logo.Timer1.Interval(), 0);
  EXPECT_EQ(logo.LogoTicks, 24);
}

TEST_F(OpeningScenes, LetteringGroupsHaveTheirColoursAndStayInTheirRegion) {
  start::Demoform& logo = *forms::Demoform;
  const struct {
    int first, last;
    ui::Rgb colour;
  } groups[] = {{1, 2, {0, 255, 255}}, {3, 6, {0, 255, 0}},     {7, 9, {255, 255, 255}},
                {10, 13, {255, 0, 0}}, {14, 17, {255, 0, 255}}, {18, 19, {255, 255, 0}}};
  // Checked first, because the loop addresses the lines by number.
  ASSERT_EQ(logo.Line1.size(), 19u);
  for (const auto& group : groups) {
    for (int n = group.first; n <= group.last; ++n) {
      const ui::Line& line = logo.Line1[n];
      EXPECT_EQ(line.Colour(), group.colour) << "Line1 " << n;
      // The region is a rectangle, so a straight line with both ends inside it lies inside it as a
      // whole.
      for (auto [x, y] : {std::pair{line.X1(), line.Y1()}, std::pair{line.X2(), line.Y2()}}) {
        EXPECT_TRUE(x >= 840 && x <= 3600 && y >= 240 && y <= 1200)
            << "Line1 " << n << " ends at " << x << ", " << y;
      }
    }
  }
}

TEST_F(OpeningScenes, ModifierKeysMuteTheJingle) {
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // A tick is 200 ms and the jingle starts on the second one. A modifier pressed after one tick
    // therefore keeps it from starting, while after two ticks it has begun and the dummy follows
    // it.
    int ticksBefore;  // ticks handled before the key
    // A key with a modifier presses the modifier first: both key presses play the dummy.
    std::vector<std::string> played;
  } cases[] = {
      {"Shift before 0.4 s", Qt::Key_Shift, Qt::NoModifier, 1, {"Dummy.wav"}},
      {"Shift after 0.4 s", Qt::Key_Shift, Qt::NoModifier, 2, {"PLDEMO.WAV", "Dummy.wav"}},
      {"Ctrl at once", Qt::Key_Control, Qt::NoModifier, 0, {"Dummy.wav"}},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, 1, {"Dummy.wav", "Dummy.wav"}},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, 1, {"Dummy.wav", "Dummy.wav"}},
      {"Alt+A", Qt::Key_A, Qt::AltModifier, 1, {"Dummy.wav", "Dummy.wav"}},
      {"A alone", Qt::Key_A, Qt::NoModifier, 1, {"PLDEMO.WAV"}},
      {"Return alone", Qt::Key_Return, Qt::NoModifier, 1, {"PLDEMO.WAV"}},
  };
  for (const auto& c : cases) {
    // The fake is shared by all rows, so the files of the previous row are dropped. The logo
    // itself is new in each row, since the row before ended by unloading it.
    sound.played.clear();
    start::Demoform& logo = *forms::Demoform;
    forms::Demoform.Show();
    for (int t = 0; t < c.ticksBefore; ++t) {
      Tick(logo);
    }
    QTest::keyClick(logo.Widget(), c.key, c.modifiers);
    // Plays the rest of the 24 ticks, so a jingle that was merely delayed by the key, not muted,
    // would still be caught.
    for (int t = c.ticksBefore; t < 24; ++t) {
      Tick(logo);
    }
    std::vector<std::string> files;
    for (const auto& played : sound.played) {
      files.push_back(played.file);
      // The flag must be set for the dummy and must not be set for the jingle.
      EXPECT_EQ(played.noDefaultSound, played.file == "Dummy.wav") << c.what;
    }
    EXPECT_EQ(files, c.played) << c.what;
    forms::Demoform.Unload();
  }
}

TEST_F(OpeningScenes, RunnerSlidesDownTheDogComesInAndTheRunnerFalls) {
  start::ppdemo1& scene = *forms::ppdemo1;
  EXPECT_EQ(scene.Timer1.Interval(), 400);
  EXPECT_EQ(scene.Demo1Pos, 0);
  EXPECT_EQ(scene.Demo1Flip, -1);
  EXPECT_EQ(scene.Left(), (ui::ScreenWidth() - 1785) / 2);
  EXPECT_EQ(scene.Top(), (ui::ScreenHeight() - 3600) / 2 - 1000);
  // The window is 1785 wide, so a left edge at or beyond that lies past its right border.
  EXPECT_GE(scene.Image1[3].Left(), 1785) << "the dog waits out of sight";

  // tick, frame shown (index), its top, the dog's left and top (-1: out of sight)
  const struct {
    // The runner moves down 300 a tick from -3600: -3600 + 300 × 9 = -900 at tick 9, and 0 at tick
    // 12, where it stays. Until then odd ticks show frame 1 and even ticks frame 0.
    int tick;
    int frame;
    int top;
    int dogLeft, dogTop;
  } rows[] = {
      {1, 1, -3300, -1, -1}, {2, 0, -3000, -1, -1}, {8, 0, -1200, -1, -1},
      {9, 1, -900, 1, 0},    {10, 0, -600, 200, 0}, {11, 1, -300, 200, 0},
      {12, 0, 0, 500, 0},    {13, 0, 0, 500, 0},    {15, 0, 0, 500, 0},
  };
  int ticked = 0;
  for (const auto& row : rows) {
    while (ticked < row.tick) {
      TickSlot(forms::ppdemo1);
      ++ticked;
    }
    const ui::Image& shown = scene.Image1[row.frame];
    // The runner's two frames are controls 0 and 1, so 1 - frame is the one that must be hidden.
    const ui::Image& other = scene.Image1[1 - row.frame];
    EXPECT_TRUE(shown.Visible()) << "tick " << row.tick;
    EXPECT_FALSE(other.Visible()) << "tick " << row.tick;
    EXPECT_EQ(shown.Left(), 550) << "tick " << row.tick;
    EXPECT_EQ(shown.Top(), row.top) << "tick " << row.tick;
    // From tick 12 on the same control holds the picture of the fall, which is why the frame index
    // alone does not tell what is seen.
    const std::string frameA = row.tick >= 12 ? "ppdemo1/Image1_2.png" : "ppdemo1/Image1_0.png";
    EXPECT_EQ(scene.Image1[0].Picture().Source(), frameA) << "tick " << row.tick;
    // -1 only marks a dog out of sight; its real position is still to the right of the window.
    if (row.dogLeft < 0) {
      EXPECT_GE(scene.Image1[3].Left(), 1785) << "tick " << row.tick;
    } else {
      EXPECT_EQ(scene.Image1[3].Left(), row.dogLeft) << "tick " << row.tick;
      EXPECT_EQ(scene.Image1[3].Top(), row.dogTop) << "tick " << row.tick;
    }
  }
  // The form is gone after this tick, so scene must not be used below it.
  TickSlot(forms::ppdemo1);  // 16: 6.4 s
  EXPECT_FALSE(forms::ppdemo1.IsLoaded()) << "the scene unloads itself on its 16th tick";

  // A replay creates the scene afresh: frame A again, from the top.
  start::ppdemo1& again = *forms::ppdemo1;
  EXPECT_EQ(again.Image1[0].Picture().Source(), "ppdemo1/Image1_0.png");
  TickSlot(forms::ppdemo1);
  TickSlot(forms::ppdemo1);
  // The same top as in the row for tick 2, so the count has started again with the new form.
  EXPECT_EQ(again.Image1[0].Top(), -3000);
  EXPECT_TRUE(again.Image1[0].Visible());
  EXPECT_EQ(again.Image1[0].Picture().Source(), "ppdemo1/Image1_0.png");
}

TEST_F(OpeningScenes, FigureTurnsFourTimesThenHoldsAndCloses) {
  start::ppdemo2& scene = *forms::ppdemo2;
  EXPECT_EQ(scene.Timer1.Interval(), 100);
  EXPECT_EQ(scene.Image1.Picture().Source(), "ppdemo2/Image2_0.png");
  EXPECT_EQ(scene.Left(), (ui::ScreenWidth() - 1965) / 2);
  EXPECT_EQ(scene.Top(), (ui::ScreenHeight() - 2040) / 2);
  std::string frames;
  for (int tick = 1; tick <= 29; ++tick) {
    TickSlot(forms::ppdemo2);
    const std::string source = scene.Image1.Picture().Source();
    // The frame number is the fifth character from the end, just before ".png".
    frames += source.substr(source.size() - 5, 1);
  }
  // The first tick shows frame 0, so tick t shows (t - 1) mod 5. Four rounds take 20 ticks, tick
  // 23 reaches frame 2, and that frame is held up to tick 29.
  EXPECT_EQ(frames, "01234012340123401234012222222");
  EXPECT_TRUE(forms::ppdemo2.IsLoaded());
  TickSlot(forms::ppdemo2);  // 30: 3.0 s
  EXPECT_FALSE(forms::ppdemo2.IsLoaded());
  // Using the slot after the scene has unloaded itself loads a new one.
  EXPECT_EQ(forms::ppdemo2->Image1.Picture().Source(), "ppdemo2/Image2_0.png")
      << "a replay starts from the first frame";
}

TEST_F(OpeningScenes, TitleButtonsChooseAndTheProgramsOwnUnloadGoesOn) {
  const struct {
    Qt::MouseButton button;
    int choice;
  } cases[] = {{Qt::LeftButton, 1}, {Qt::MiddleButton, 1}, {Qt::RightButton, 2}};
  for (const auto& c : cases) {
    // The choice is a global, so it is cleared to keep the previous row's value from passing for
    // this one's.
    start::TitleChoice = 0;
    forms::ppdemo4.Show();
    EXPECT_EQ(forms::ppdemo4->Caption(), "左クリックでスタート、右クリックで…");
    // Shift is held to show that modifiers do not matter for the mouse, unlike for the keys. A
    // press without release is enough to choose.
    QTest::mousePress(forms::ppdemo4->Widget(), c.button, Qt::ShiftModifier, QPoint(30, 200));
    EXPECT_EQ(start::TitleChoice, c.choice) << "button " << c.button;
    // A user closing the title ends the program, so this unload has to be told apart from that;
    // otherwise the test process would end here.
    forms::ppdemo4.Unload();
    EXPECT_FALSE(forms::ppdemo4.IsLoaded());
  }
  start::TitleChoice = 0;
}

TEST_F(OpeningScenes, TitleKeysStartOrReplayAsTheButtonsDo) {
  const struct {
    Qt::Key key;
    // Qt marks keys of the number pad with KeypadModifier, so Enter has to be accepted with it,
    // while Alt or Ctrl turns a choosing key into one that does nothing.
    Qt::KeyboardModifiers modifiers;
    int choice;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_Space, Qt::NoModifier, 1},  {Qt::Key_R, Qt::NoModifier, 2},
      {Qt::Key_A, Qt::NoModifier, 0},      {Qt::Key_Escape, Qt::NoModifier, 0},
      {Qt::Key_R, Qt::AltModifier, 0},     {Qt::Key_Return, Qt::ControlModifier, 0},
  };
  for (const auto& c : cases) {
    start::TitleChoice = 0;
    forms::ppdemo4.Show();
    QTest::keyClick(forms::ppdemo4->Widget(), c.key, c.modifiers);
    EXPECT_EQ(start::TitleChoice, c.choice) << "key " << c.key << " with " << c.modifiers;
    forms::ppdemo4.Unload();
  }
  start::TitleChoice = 0;
}

TEST_F(OpeningScenes, ClosingTheTitleEndsTheProgram) {
  // Code 3 is reached only if close returns, so it cannot be confused with the expected exit with
  // 0.
  EXPECT_EXIT(
      {
        forms::ppdemo4.Show();
        forms::ppdemo4->Widget()->close();
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
  // Here the program must survive: 5 means the window is still open with nothing chosen, 6 that
  // one of the two failed, and a key that closed the title would end the process with 0.
  EXPECT_EXIT(
      {
        forms::ppdemo4.Show();
        QTest::keyClick(forms::ppdemo4->Widget(), Qt::Key_A);
        QTest::keyClick(forms::ppdemo4->Widget(), Qt::Key_Escape);
        std::_Exit(forms::ppdemo4.Visible() && start::TitleChoice == 0 ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "")
      << "other keys neither close the title window nor choose";
}

}  // namespace
