#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "game/endings/Ending.h"
#include "game/endings/Form2.h"
#include "game/endings/Form5.h"
#include "game/endings/ending1.h"
#include "game/school/Module1.h"
#include "tests/support/Fakes.h"

namespace {

using school::CurrentEvent;
using school::PotepenDegree;

constexpr const char* kGagText =
    "「なんだ、おまえモテないなぁ。俺っち、伝説の木下ｍｋ２。こう見えても女。つきあってやっても"
    "よろしくてよ。」\n\rぽてぺん！";

class Endings : public ::testing::Test {
 protected:
  // The degrees and the event number are globals that outlive a test, so both are cleared before
  // each one.
  void SetUp() override {
    PotepenDegree = {};
    CurrentEvent = 0;
  }
  // Runs after a failed assertion too, so a window left open cannot reach the next test. Form5 is
  // not unloaded here; the test that opens it does that itself.
  void TearDown() override {
    forms::Form2.Unload();
    forms::ending1.Unload();
    ui::DoEvents();
  }
};

TEST_F(Endings, TheHighestDegreeConfessesAndTenOrBelowIsTheGag) {
  // Indexes 1 to 4 compete and index 0 stays 0. The winner needs more than 10: a 10 gives the gag,
  // an 11 at index 1 gives ending 1. On a tie the lowest index wins, so 30 at both 2 and 3 gives
  // ending 2. The portrait number is the ending less one, or 4 for the gag, whose ending is -100.
  const struct {
    std::array<std::int16_t, 5> degrees;
    std::int16_t ending;
    int portrait;
    std::string text;
  } cases[] = {
      {{0, 0, 0, 0, 0}, -100, 4, kGagText},
      {{0, 10, 10, 10, 10}, -100, 4, kGagText},
      {{0, 11, 0, 0, 0}, 1, 0, "「螺子野　沙希でーす。つきあってチョ。」\n\rぽてぺん！"},
      {{0, 5, 30, 30, 2}, 2, 1, "「湯出田　タ子でーす。つきあってチョ。」\n\rぽてぺん！"},
      {{0, 0, 12, 40, 39}, 3, 2, "「板角　ゆかりでーす。つきあってチョ。」\n\rぽてぺん！"},
      {{0, -5, -3, -20, 40}, 4, 3, "「謎野　恩菜でーす。つきあってチョ。」\n\rぽてぺん！"},
      {{0, -1, -2, -3, -4}, -100, 4, kGagText},
      {{0, -999, -1000, -32768, -999}, -100, 4, kGagText},
      {{0, 32767, 32767, 0, 32767}, 1, 0, "「螺子野　沙希でーす。つきあってチョ。」\n\rぽてぺん！"},
  };
  for (const auto& c : cases) {
    PotepenDegree = c.degrees;
    // No row expects 25, so the check below passes only if ShowConfession itself stores the
    // ending.
    CurrentEvent = 25;
    endings::ShowConfession();
    const std::string label = ::testing::PrintToString(c.degrees);
    endings::Form2& window = *forms::Form2;
    EXPECT_TRUE(window.Visible()) << label;
    EXPECT_EQ(CurrentEvent, c.ending) << label;
    EXPECT_EQ(window.Image1.Picture().Source(),
              "Form2/Image2_" + std::to_string(c.portrait) + ".png")
        << label;
    EXPECT_EQ(window.Label1.Caption(), c.text) << label;
    EXPECT_EQ(window.ClippedTexts(), std::vector<std::string>{}) << label;
    forms::Form2.Unload();
    ui::DoEvents();
  }
}

TEST_F(Endings, ConfessionWindowLayoutAndNoCloseBox) {
  // Centred from its outer size when it loads, before it is shown.
  endings::Form2& window = *forms::Form2;
  EXPECT_EQ(window.Left(), (ui::ScreenWidth() - window.Width()) / 2);
  EXPECT_EQ(window.Top(), (ui::ScreenHeight() - window.Height()) / 2);
  endings::ShowConfession();
  EXPECT_EQ(window.Widget()->windowTitle(), QStringLiteral("告白"));
  EXPECT_EQ(window.Widget()->size(), QSize(249, 154));
  // These sizes are in the form's own units, not pixels: the portrait is 1800 wide in a widget of
  // 249 pixels.
  EXPECT_EQ(window.Image1.Width(), 1800) << "the portrait keeps its own size";
  EXPECT_EQ(window.Image1.Height(), 1200);
  EXPECT_FALSE(window.HasControlBox());
  window.Widget()->close();
  ui::DoEvents();
  EXPECT_TRUE(forms::Form2.Visible()) << "a close request from the window manager is refused";
}

TEST_F(Endings, EnterOrSpaceGoesOnFromTheConfessionAsAClickDoes) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Set again on every pass, because showing the confession overwrites CurrentEvent. The 11 at
    // index 1 selects ending 1.
    PotepenDegree = {0, 11, 0, 0, 0};
    CurrentEvent = 25;
    endings::ShowConfession();
    QWidget* confession = forms::Form2->Widget();
    // Other keys, and ours held with a modifier, leave her be.
    QTest::keyClick(confession, Qt::Key_A);
    QTest::keyClick(confession, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(confession, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_TRUE(forms::Form2.Visible()) << "key " << key;
    EXPECT_FALSE(forms::Form5.IsLoaded()) << "key " << key;
    QTest::keyClick(confession, key);
    ui::DoEvents();
    EXPECT_FALSE(forms::Form2.IsLoaded()) << "key " << key;
    EXPECT_TRUE(forms::Form5.Visible()) << "key " << key << ": no staff roll";
    // The next pass expects the staff roll not to be loaded until its key is pressed.
    forms::Form5.Unload();
    ui::DoEvents();
  }
}

TEST_F(Endings, GraduationQuestionRepeatsUntilYes) {
  testing_support::FakeMessageBoxes boxes;
  ui::MessageBoxSeam::Scoped useBoxes(boxes);
  // The answers are queued before the call, which returns only after a Yes: two refusals and one
  // Yes make three boxes.
  boxes.Answer(ui::Answer::No);
  boxes.Answer(ui::Answer::No);
  boxes.Answer(ui::Answer::Yes);
  endings::AskGraduationQuestion();
  ASSERT_EQ(boxes.shown.size(), 3u);
  for (const ui::MessageRequest& box : boxes.shown) {
    EXPECT_EQ(box.title, "卒業式");
    EXPECT_EQ(
        box.text,
        "さて、松本松本（またかよ）！、いよいよ、卒業式の日だ。伝説の樹の下でチミに告白するため"
        "に待っているのはどの娘かな！？！？");
    EXPECT_EQ(box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(box.defaultAnswer, ui::Answer::No) << "Enter asks again";
  }
}

TEST_F(Endings, ScrollSlidesThePictureThenEndsWithOneBox) {
  testing_support::FakeMessageBoxes boxes;
  ui::MessageBoxSeam::Scoped useBoxes(boxes);
  endings::ending1& window = *forms::ending1;
  window.Timer1.SetEnabled(false);  // ticks by hand
  EXPECT_EQ(window.Image1.Top(), -3400);
  EXPECT_EQ(window.Widget()->size(), QSize(117, 84));
  EXPECT_EQ(window.Widget()->windowTitle(), QStringLiteral("告白"));
  EXPECT_EQ(window.Left(), (ui::ScreenWidth() - window.Width()) / 2);
  EXPECT_FALSE(window.HasControlBox());
  // The picture moves 100 a tick from -3400, reaches -100 at tick 33 and rests there through tick
  // 60.
  for (int tick = 1; tick <= 60; ++tick) {
    window.Dispatch([&] { window.Timer1Tick(); });
    EXPECT_EQ(window.ScrollTicks, tick);
    EXPECT_EQ(window.Image1.Top(), tick <= 33 ? -3400 + 100 * tick : -100) << "tick " << tick;
  }
  EXPECT_TRUE(boxes.shown.empty());
  window.Dispatch([&] { window.Timer1Tick(); });
  ASSERT_EQ(boxes.shown.size(), 1u) << "the box comes on tick 61";
  EXPECT_EQ(boxes.shown[0].text, "中略");
  EXPECT_EQ(boxes.shown[0].title, "ぽてぺん");
  EXPECT_EQ(boxes.shown[0].icon, ui::MsgIcon::None);
  EXPECT_EQ(boxes.shown[0].buttons, ui::MsgButtons::Ok);
  ui::DoEvents();
  EXPECT_FALSE(forms::ending1.IsLoaded()) << "the window unloads itself once the box is closed";
}

// Keeps each box open for a while, handling events meanwhile as a real box does.
class SlowBoxes final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest& request) override {
    // Recorded before the wait, so a second box opened by a tick during it would show up in the
    // list as well.
    shown.push_back(request.text);
    // The wait runs the event loop, so the window's timer can fire while the box is still open.
    QTest::qWait(1200);
    return ui::Answer::Ok;
  }
  std::vector<std::string> shown;
};

TEST_F(Endings, ScrollOnItsOwnTimerShowsOneBoxHoweverLongItStaysOpen) {
  SlowBoxes boxes;
  ui::MessageBoxSeam::Scoped useBoxes(boxes);
  // The timer is left running here, and the call comes back only when the window is gone, so the
  // checks need no event handling first.
  endings::PlayScroll();
  EXPECT_EQ(boxes.shown, std::vector<std::string>{"中略"});
  EXPECT_FALSE(forms::ending1.IsLoaded());
}

}  // namespace
