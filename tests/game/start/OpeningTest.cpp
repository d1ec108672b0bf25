// The start routine's opening loop: the logo, the passes of the opening and their captions,
// the replays, and what the title window's choices lead to. A driver stands in for time: at
// every wait it ticks whichever scene is on screen and acts on the title window.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "game/start/Demoform.h"
#include "game/start/ppdemo1.h"
#include "game/start/ppdemo2.h"
#include "game/start/ppdemo3.h"
#include "game/start/ppdemo4.h"
#include "game/start/ppm97.h"
#include "tests/support/Fakes.h"

namespace {

using testing_support::FakeClock;
using testing_support::FakeSound;

// Thrown by the first briefing box, to leave the start routine once it has begun the game.
struct GameStarted {
  bool stripLoaded;
};

class BriefingStops final : public ui::MessageBoxes {
 public:
  ui::Answer Show(const ui::MessageRequest&) override {
    throw GameStarted{forms::ppdemo3.IsLoaded()};
  }
};

// What was on screen at one wait: the windows shown and the strip's caption.
std::string Screen() {
  std::string state;
  const std::pair<const char*, ui::FormSlot*> windows[] = {
      {"logo", &forms::Demoform}, {"run", &forms::ppdemo1},   {"turn", &forms::ppdemo2},
      {"title", &forms::ppdemo4}, {"strip", &forms::ppdemo3},
  };
  for (auto [name, slot] : windows) {
    if (slot->Visible()) {
      state += state.empty() ? "" : "+";
      state += name;
    }
  }
  if (forms::ppdemo3.IsLoaded()) {
    state += " ";
    state += forms::ppdemo3->Label1.Caption();
  }
  return state;
}

template <class T>
void Tick(ui::FormHandle<T>& slot) {
  if (slot.Visible()) {
    T& form = *slot;
    form.Timer1.SetEnabled(false);
    form.Dispatch([&form] { form.Timer1.onTick(); });
  }
}

class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    start::TitleChoice = 0;
    start::OpeningVerse = 0;
    clock.afterAwait = [this] { Drive(); };
  }
  void TearDown() override {
    for (ui::FormSlot* slot :
         std::initializer_list<ui::FormSlot*>{&forms::Demoform, &forms::ppdemo1, &forms::ppdemo2,
                                              &forms::ppdemo3, &forms::ppdemo4}) {
      slot->Unload();
    }
    ui::DoEvents();
  }

  // Runs the start routine until it begins the game; true if it did.
  bool RunMain() {
    try {
      start::Main();
    } catch (const GameStarted& started) {
      EXPECT_FALSE(started.stripLoaded) << "the strip goes before the game starts";
      return true;
    }
    return false;
  }

  void Drive() {
    const std::string now = Screen();
    if (screens.empty() || screens.back() != now) {
      screens.push_back(now);
      // The screen changed after the previous wait ended, with the clock where it stood then.
      seenAt.push_back(lastDrive);
    }
    lastDrive = clock.Elapsed();
    if (forms::ppdemo1.Visible()) {
      ++runTicks;
      if (closeRunnerAfter > 0 && runTicks == closeRunnerAfter) {
        forms::ppdemo1->Widget()->close();  // as the window manager's close would
        return;
      }
    }
    const bool logo = forms::Demoform.Visible();
    Tick(forms::Demoform);
    if (logoEndsOnAWholeSecond && logo && !forms::Demoform.Visible()) {
      clock.Set(std::floor(clock.Now()) + 1.0);
    }
    Tick(forms::ppdemo1);
    Tick(forms::ppdemo2);
    if (forms::ppdemo4.Visible() && !presses.empty()) {
      stripWidgets.push_back(forms::ppdemo3->Widget());
      QTest::mousePress(forms::ppdemo4->Widget(), presses.front(), {}, QPoint(100, 100));
      presses.pop_front();
    }
  }

  FakeClock clock{36000.3};
  ui::ClockSeam::Scoped useClock{clock};
  FakeSound sound;
  ui::SoundSeam::Scoped useSound{sound};
  BriefingStops boxes;
  ui::MessageBoxSeam::Scoped useBoxes{boxes};

  std::deque<Qt::MouseButton> presses;
  std::vector<std::string> screens;
  std::vector<double> seenAt;  // when each of the screens came, in elapsed seconds
  double lastDrive = 0.0;
  bool logoEndsOnAWholeSecond = false;
  std::vector<QWidget*> stripWidgets;
  int runTicks = 0;
  int closeRunnerAfter = 0;
};

// The screens of one pass, every caption of every verse written out as the song goes.
std::vector<std::string> Pass(int verse) {
  struct Verse {
    const char* line1;
    const char* line2;
  };
  static const Verse kVerses[] = {
      {"♪遅刻遅刻と　パンくわえ～", "♪くるりと回って　ぽてぺんぺん"},
      {"♪犬に追われて　すってんころりん", "♪振り向きゃあの子が　笑ってる"},
      {"♪えーと、それから…", "（すまん、もうネタがないっす）"},
  };
  const Verse& song = kVerses[verse - 1];
  const std::string strip = "strip ";
  return {
      strip + "さぁ！「あのフシ」でいっしょに歌おう！",
      strip + "♪ちゃららら～　ちゃっちゃっちゃ～ん",
      "run+" + strip + song.line1,
      "turn+" + strip + song.line2,
      "title+" + strip + "♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～",
  };
}

TEST_F(Opening, LogoThenOnePassThenTheGame) {
  presses = {Qt::LeftButton};
  ASSERT_TRUE(RunMain());
  std::vector<std::string> expected = {"logo"};
  for (const std::string& s : Pass(1)) {
    expected.push_back(s);
  }
  EXPECT_EQ(screens, expected);
  EXPECT_FALSE(forms::Demoform.IsLoaded());
  EXPECT_FALSE(forms::ppdemo4.IsLoaded());
  EXPECT_EQ(start::TitleChoice, 1);
  ASSERT_FALSE(sound.played.empty());
  EXPECT_EQ(sound.played.front().file, "PLDEMO.WAV");
}

// With the lead-in shown on a whole second of the clock, the intro comes exactly 1 s after it
// and the first verse, with the running scene, exactly 2 s after it.
TEST_F(Opening, IntroAndFirstVerseComeOneAndTwoSecondsAfterTheLeadIn) {
  presses = {Qt::LeftButton};
  clock.SetMaxStep(0.05);
  logoEndsOnAWholeSecond = true;
  ASSERT_TRUE(RunMain());
  ASSERT_GE(screens.size(), 4u);
  const std::vector<std::string> pass = Pass(1);
  ASSERT_EQ(std::vector<std::string>(screens.begin() + 1, screens.begin() + 4),
            std::vector<std::string>(pass.begin(), pass.begin() + 3));
  EXPECT_NEAR(seenAt[2] - seenAt[1], 1.0, 1e-6) << "the intro after the lead-in";
  EXPECT_NEAR(seenAt[3] - seenAt[1], 2.0, 1e-6) << "the first verse after the lead-in";
}

TEST_F(Opening, RightClicksReplayTheNextVersesAndTheStripStays) {
  presses = {Qt::RightButton, Qt::RightButton, Qt::RightButton, Qt::MiddleButton};
  ASSERT_TRUE(RunMain());
  std::vector<std::string> expected = {"logo"};
  for (int verse : {1, 2, 3, 1}) {
    for (const std::string& s : Pass(verse)) {
      expected.push_back(s);
    }
  }
  EXPECT_EQ(screens, expected);
  ASSERT_EQ(stripWidgets.size(), 4u);
  for (QWidget* widget : stripWidgets) {
    EXPECT_EQ(widget, stripWidgets.front()) << "the strip is not loaded again on a replay";
  }
  EXPECT_EQ(runTicks, 4 * 16) << "every pass plays the whole running scene";
}

TEST_F(Opening, SceneClosedEarlyLetsTheOpeningGoOnAtOnce) {
  presses = {Qt::LeftButton};
  closeRunnerAfter = 5;
  ASSERT_TRUE(RunMain());
  EXPECT_EQ(runTicks, 5);
  std::vector<std::string> expected = {"logo"};
  for (const std::string& s : Pass(1)) {
    expected.push_back(s);
  }
  EXPECT_EQ(screens, expected);
}

TEST_F(Opening, ClosingTheTitleEndsTheProgramWithoutTheGame) {
  struct BriefingFails final : ui::MessageBoxes {
    ui::Answer Show(const ui::MessageRequest&) override { std::_Exit(7); }
  };
  EXPECT_EXIT(
      {
        BriefingFails fail;
        ui::MessageBoxSeam::Scoped useFail(fail);
        clock.afterAwait = [this] {
          Drive();
          if (forms::ppdemo4.Visible()) {
            forms::ppdemo4->Widget()->close();
          }
        };
        start::Main();
        std::_Exit(8);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(OpeningSong, SongLinesBeginWithTheNoteAndFitTheStrip) {
  std::vector<std::string_view> lines = {start::kIntro, start::kRefrain};
  lines.insert(lines.end(), start::kVerseLine1.begin(), start::kVerseLine1.end());
  lines.insert(lines.end(), start::kVerseLine2.begin(), start::kVerseLine2.begin() + 2);
  for (std::string_view line : lines) {
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    EXPECT_TRUE(text.startsWith(u'♪')) << line;
    EXPECT_LE(text.toUcs4().size(), 21) << line;
  }
  EXPECT_TRUE(QString::fromUtf8(start::kVerseLine1[2].data()).endsWith(u'…'));

  // Every caption, drawn in the strip's font, fits the strip.
  lines.push_back(start::kLeadIn);
  lines.push_back(start::kVerseLine2[2]);
  for (std::string_view line : lines) {
    start::ShowCaption(line);
    EXPECT_EQ(forms::ppdemo3->ClippedTexts(), std::vector<std::string>{}) << line;
  }
  forms::ppdemo3.Unload();
  ui::DoEvents();
}

}  // namespace
