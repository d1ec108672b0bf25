/*
 * The tests drive the school years as the player meets them: they run events, open the windows,
 * press their controls with simulated clicks and keys, and compare captions, pictures, printed
 * lines and accessible names. Heroines' degrees, the stop flag and the window slots are globals
 * that outlive a single test, so the SchoolYears fixture resets the numbers and unloads two of the
 * windows around each of its tests. The StartGame tests run the opening in a child process
 * instead, since it ends the program, and match what that process prints. Clock, message boxes and
 * random draws are replaced through scoped seams, so a whole game passes without waiting or a
 * person answering.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/endings/Form2.h"
#include "game/school/Calendar.h"
#include "game/school/Form1.h"
#include "game/school/Form3.h"
#include "game/school/Form4.h"
#include "game/school/Module1.h"
#include "game/school/SchoolYears.h"
#include "game/school/StartGame.h"
#include "tests/support/Fakes.h"
#include "tests/support/Pattern.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using school::PotepenDegree;

class SchoolYears : public ::testing::Test {
 protected:
  // Both values are globals. With the degrees at zero, a test can read a degree after an event as
  // the change that event made.
  void SetUp() override {
    PotepenDegree = {};
    school::TimeStopped = 0;
  }
  // Form3 is not unloaded here, so its window and printed text may carry over to the next test in
  // the process. Tests that read its lines therefore run an event of their own first. DoEvents
  // lets events still queued for the unloaded windows run before the next test starts.
  void TearDown() override {
    forms::Form4.Unload();
    forms::Form1.Unload();
    ui::DoEvents();
  }
};

// The whole event table as the message window prints it: event, heroine, change, lines.
// Event 1 tells its first variant, drawn with 0.
TEST_F(SchoolYears, EveryEventPrintsItsLinesAndChangesItsHeroinesDegree) {
  // The heroine is an index into PotepenDegree, 1 to 4. Events 3 and 4 are the odd rows: they
  // raise degree 4 by 7 but print three lines, without a last line telling the change.
  const struct {
    std::int16_t event;
    int heroine;
    int change;
    std::vector<std::string> lines;
  } cases[] = {
      {0,
       1,
       1,
       {"［学校］",
        "螺子野　沙希：「勉強教えてね。宿題みせてね。ついでに、ヤキソバパンかってこい。」",
        "ぽてぺん！", "螺子野　沙希のぽてぺん度が1上がった。"}},
      {1,
       2,
       1,
       {"［学校］", "湯出田　タ子：「ねぇ、帰りに写経していかない？」", "ぺんぽて！",
        "湯出田　タ子のぽてぺん度が1上がった。"}},
      {2,
       3,
       1,
       {"［学校］",
        "板角　ゆかり：「こーーのーーじゅーーぎょーーうーーのーーなーーいーーよーーう…」",
        "ぽてぺん！まどろっこしい！（しかも数学じゃなくて算数だ！）",
        "板角　ゆかりのぽてぺん度が1上がった。"}},
      {3,
       4,
       7,
       {"［学校］", "謎の女：「あっ、ごめんなさーい。」",
        "いてて…　なんで学校内を車が…しかも館林ナンバー。群馬からはるばる…"}},
      {4,
       4,
       7,
       {"［学校］", "謎の女：「あっ、ごめんなさーい。」",
        "いてー！　馬にけられたー。　な、なんで校内に馬が…"}},
      {5,
       1,
       -1,
       {"［ぽてぺ公園］",
        "螺子野　沙希：「公園でデートといえば、ハトにポップコーン。とーととと。」",
        "ポップコーン正一、正二ロボ！それをあんたどこで！",
        "螺子野　沙希のぽてぺん度が1下がった。"}},
      {6,
       2,
       -1,
       {"［コンサート会場（後楽園ホール）］", "湯出田　タ子：「キャー！ぺろ吉ー！もう最高！！」",
        "ちぇっ。笑点の公開録画かよ…", "湯出田　タ子のぽてぺん度が1下がった。"}},
      {7,
       3,
       -1,
       {"［図書館］",
        "板角　ゆかり：「とーーしょーーかーーんーーはーーしーーずーーかーーでーーねーーむーーくー…"
        "」",
        "んごがーー", "板角　ゆかりのぽてぺん度が1下がった。"}},
      {8,
       2,
       1,
       {"［遊園地］", "湯出田　タ子：「キャー！このジェットコースター、長くて最高！」",
        "なに！一周５時間半だって！？すげー。", "湯出田　タ子のぽてぺん度が1上がった。"}},
      {9,
       3,
       1,
       {"［植物園］",
        "板角　ゆかり：「まぁぁぁぁぁぁ｡お花に話し掛けると言葉を理解するって本当なのですねぇぇぇ。"
        "」",
        "そりゃフラワーロックだ！今時それをどこで！？", "板角　ゆかりのぽてぺん度が1上がった。"}},
      {10,
       1,
       1,
       {"［カラオケ］", "螺子野　沙希：「カラオケといえば雅楽よーーー！キャー！」", "厳かだね。",
        "螺子野　沙希のぽてぺん度が1上がった。"}},
      {11,
       2,
       1,
       {"［ゲーセン］", "湯出田　タ子：「やったぁ！またＵＦＯを捕獲よ！！」",
        "ゆ、ＵＦＯキャッチャーって、念波でＵＦＯを捕らえる遊びだったのか！",
        "湯出田　タ子のぽてぺん度が1上がった。"}},
      {12,
       3,
       1,
       {"［プラネタリウム］",
        "板角　ゆかり：「まぁぁぁぁ。くーーらーーくーーてーーねーーむーーくーなーーってー…」",
        "どうでもいいけどこのプラネタリウム、東京の夜空だけ映しておもしろいのか…",
        "板角　ゆかりのぽてぺん度が1上がった。"}},
      {13,
       1,
       1,
       {"［ショッピング］", "螺子野　沙希：「今日は楽しいショッピング！うひょひょ。」", "それはホ…",
        "螺子野　沙希のぽてぺん度が1上がった。"}},
      {14,
       1,
       2,
       {"［スキー］", "螺子野　沙希：「スキーはお得意よ！それー！時速３光年！」",
        "前作に増して速くて長いな。", "螺子野　沙希のぽてぺん度が2上がった。"}},
      {15,
       3,
       2,
       {"［スケート］",
        "板角　ゆかり：「スケーートーーはーーとーーくーーいーーなーーんでーーすーー」",
        "モジモジ君かい！", "板角　ゆかりのぽてぺん度が2上がった。"}},
      {16,
       2,
       2,
       {"［プール］", "湯出田　タ子：「どう！？素敵な水着でしょ！」",
        "その、男性雑誌でよく見るヤツ、消しじゃなくて水着だったのか！！",
        "湯出田　タ子のぽてぺん度が2上がった。"}},
      {17,
       3,
       5,
       {"［文化祭］", "板角　ゆかり：「きょーーうーーはーーしゅーーやーーくーーでーーすーー」",
        "「勧進帳」か…板角さんは歌舞伎が似合うなぁ…", "板角　ゆかりのぽてぺん度が5上がった。"}},
      {18,
       1,
       5,
       {"［文化祭］", "螺子野　沙希：「この学校の伝統よ！へいらっしゃい！」",
        "前作のＣＧ使いまわしたなー！！", "螺子野　沙希のぽてぺん度が5上がった。"}},
      {19,
       2,
       5,
       {"［運動会］", "湯出田　タ子：「私、大玉転がしに出るの！！応援してね！」",
        "わかり辛いけど、それ「土地ころがし」じゃない？…",
        "湯出田　タ子のぽてぺん度が5上がった。"}},
      {20,
       1,
       5,
       {"［運動会］", "螺子野　沙希：「あ、ダンスの相手はあなただったのね！」", "ランバダ！？！？",
        "螺子野　沙希のぽてぺん度が5上がった。"}},
      {21,
       3,
       5,
       {"［テニス部合宿］", "板角　ゆかり：「うをーりゃー！素振り５億回！！」",
        "ば…板角さん…クラブになるとはりきるね…", "板角　ゆかりのぽてぺん度が5上がった。"}},
      {22,
       2,
       5,
       {"［化学部合宿］", "湯出田　タ子：「やったぁ！フロンガス生成成功よ！」",
        "化学部の合宿って山の中でこんなことしてるのか…オゾンが…",
        "湯出田　タ子のぽてぺん度が5上がった。"}},
      {23,
       1,
       10,
       {"［初詣］", "螺子野　沙希：「わーはははは！！初詣と初日の出をいっぺんに！！」", "合理的！",
        "螺子野　沙希のぽてぺん度が10上がった。"}},
      {24,
       3,
       10,
       {"［バレンタインデー］",
        "板角　ゆかり：「のぉぉぉんびりしてたら、チョコレートにまでいたらなかったのですーー…」",
        "カカオ…", "板角　ゆかりのぽてぺん度が10上がった。"}},
      {25,
       2,
       10,
       {"［クリスマス］", "湯出田　タ子：「ニーハオ。」", "そのサンタさん、なんか間違ってますよ…",
        "湯出田　タ子のぽてぺん度が10上がった。"}},
  };
  // Events are numbered 0 to 25, so a row dropped from the table would fail here instead of
  // leaving an event unchecked.
  ASSERT_EQ(std::size(cases), 26u);
  for (const auto& c : cases) {
    PotepenDegree = {};
    // The script answers the draw with 0.0, and its counter shows how many numbers the event took:
    // one for event 1, none for the rest. An extra draw elsewhere would shift the random sequence
    // and with it the fixed order of events that AGameWithoutStopsShowsTheSameEventOnEachDay
    // expects.
    testing_support::ScriptedRandom draws({0.0f});
    school::RunEvent(c.event);
    EXPECT_EQ(draws.draws(), c.event == 1 ? 1u : 0u) << "event " << c.event;
    // The comparison is with the whole printed text, so lines left over from the previous event in
    // the loop would fail it too.
    EXPECT_EQ(forms::Form3->PrintedLines(), c.lines) << "event " << c.event;
    // The degrees of the other heroines are checked as well, along with index 0, which belongs to
    // no row and has to stay 0.
    for (int h = 0; h <= 4; ++h) {
      EXPECT_EQ(PotepenDegree[h], h == c.heroine ? c.change : 0)
          << "event " << c.event << ", heroine " << h;
    }
  }
}

TEST_F(SchoolYears, EveryEventsMessageFitsTheMessageWindow) {
  for (std::int16_t event = 0; event <= 25; ++event) {
    school::RunEvent(event);
    // ClippedTexts lists the texts that do not fit, so comparing it with an empty vector makes a
    // failure print the offending lines instead of a bare count.
    EXPECT_EQ(forms::Form3->ClippedTexts(), std::vector<std::string>{}) << "event " << event;
  }
}

// 26 is the first number past the table and -100 lies well below it. Event 0 runs first so that
// there is a known text which the two calls could wrongly replace.
TEST_F(SchoolYears, NumbersOutsideTheTableTellNothing) {
  school::RunEvent(0);
  const auto before = forms::Form3->PrintedLines();
  // Event 0 has just raised heroine 1 by one, so the degrees are cleared again before the calls
  // that must leave them at zero.
  PotepenDegree = {};
  school::RunEvent(26);
  school::RunEvent(-100);
  EXPECT_EQ(forms::Form3->PrintedLines(), before);
  EXPECT_EQ(PotepenDegree, (std::array<std::int16_t, 5>{}));
}

TEST_F(SchoolYears, EventOneTellsTheDrawnVariant) {
  testing_support::ScriptedRandom draws({0.99f});
  school::RunEvent(1);
  EXPECT_EQ(forms::Form3->PrintedLines().at(1),
            "湯出田　タ子：「ねぇ、無縁仏にクサモチ具えていかない？」");
  EXPECT_EQ(forms::Form3->PrintedLines().at(2), "しぶい！");
}

TEST_F(SchoolYears, MessageWindowSitsBelowTheMainWindowAndStays) {
  school::Form1& main = *forms::Form1;
  school::Form3& message = *forms::Form3;
  // Positions and sizes of a form are in twips, while the size of its Qt widget is in pixels. The
  // gap of 200 below the main window is therefore in twips.
  EXPECT_EQ(message.Top(), main.Top() + main.Height() + 200);
  EXPECT_EQ(message.Left(), (ui::ScreenWidth() - message.Width()) / 2);
  EXPECT_EQ(message.Widget()->size(), QSize(559, 90));
  EXPECT_EQ(message.Widget()->windowTitle(), QStringLiteral("メッセージ"));

  forms::Form3.Show();
  // QWidget::close sends the same close event as the close box, which the window can refuse.
  // Unload is the program's own way, and both are tried before the window is looked at again.
  message.Widget()->close();
  forms::Form3.Unload();
  EXPECT_TRUE(forms::Form3.Visible()) << "neither the close box nor the program closes it";
}

TEST_F(SchoolYears, NextButtonLetsTimeRunOnAndKeepsTheText) {
  school::RunEvent(0);
  // The flag is set by hand, so the button of the message window is tested without the main
  // window's stop button.
  school::TimeStopped = school::kTrue;
  forms::Form3.Show();
  QTest::mouseClick(forms::Form3->Command1.Widget(), Qt::LeftButton);
  EXPECT_EQ(school::TimeStopped, 0);
  // Event 0 prints four lines: place, speech, reply and change of degree. The button must not
  // clear them when it restarts time.
  EXPECT_EQ(forms::Form3->PrintedLines().size(), 4u);
  QTest::mouseClick(forms::Form3->Command1.Widget(), Qt::LeftButton);
  EXPECT_EQ(school::TimeStopped, 0) << "pressed while time runs, it changes nothing";
}

TEST_F(SchoolYears, MainWindowLayoutAndStopButton) {
  school::Form1& main = *forms::Form1;
  EXPECT_EQ(main.Left(), (ui::ScreenWidth() - main.Width()) / 2);
  forms::Form1.Show();
  // The pixel size is read after Show, when the window has its final size.
  EXPECT_EQ(main.Widget()->size(), QSize(300, 138));
  EXPECT_EQ(main.Widget()->windowTitle(), QStringLiteral("ぽてぺりあ　メイン画面"));
  EXPECT_FALSE(main.HasControlBox());
  EXPECT_EQ(main.Command1.Caption(), "時間よ止まれ");
  EXPECT_EQ(main.Command2.Caption(), "女子雄と電話");
  EXPECT_EQ(main.Image1.size(), 26u);

  // The button is no toggle: the second click has to leave time stopped, because only the message
  // window's button starts it again in these tests.
  QTest::mouseClick(main.Command1.Widget(), Qt::LeftButton);
  QTest::mouseClick(main.Command1.Widget(), Qt::LeftButton);
  EXPECT_EQ(school::TimeStopped, school::kTrue);

  // The arguments are year, month and day. Year goes to one label, month and day to the other, so
  // the second call shows that both one-digit and two-digit months are written without padding.
  school::ShowDate(4, 3, 21);
  EXPECT_EQ(main.Label1.Caption(), "4年目");
  EXPECT_EQ(main.Label2.Caption(), "3月21日");
  school::ShowDate(1, 12, 25);
  EXPECT_EQ(main.Label2.Caption(), "12月25日");
}

TEST_F(SchoolYears, TheDaysPictureIsTheHeldOne) {
  school::Form1& main = *forms::Form1;
  // The picture is put into the slot of event 7 directly, so no file is needed. The file name
  // given with it is only a label for the picture.
  auto image = std::make_shared<QImage>(160, 120, QImage::Format_RGB888);
  main.Image1[7].SetPicture(ui::Picture(image, "EVE07.BMP"));
  school::ShowEventPicture(7);
  // Comparing the addresses shows that the day's picture shares the loaded image and is not a copy
  // or a second load.
  EXPECT_EQ(main.Image2.Picture().Image(), image.get()) << "the loaded picture itself";
  // The control takes its picture's size: 160 pixels at 15 twips each make 2400.
  EXPECT_EQ(main.Image2.Width(), 2400);
}

// Numbers below ten get a leading zero, so 5 gives EVE05.BMP, and 10 is the first number that
// fills both digits by itself. The function needs no window, hence no fixture.
TEST(EventPictureFile, TwoDigitNames) {
  const struct {
    std::int16_t n;
    const char* file;
  } cases[] = {{0, "EVE00.BMP"}, {5, "EVE05.BMP"}, {10, "EVE10.BMP"}, {25, "EVE25.BMP"}};
  for (const auto& c : cases) {
    EXPECT_EQ(school::EventPictureFile(c.n), c.file);
  }
}

// Each level is tried at both of its edges: up to 10 is level 0, 11 to 20 level 1, 21 to 30 level
// 2, and from 31 on level 3. Degrees can fall below zero, as events 5 to 7 lower them, and such
// values stay at level 0.
TEST(DegreeLevel, Thresholds) {
  const struct {
    std::int16_t degree;
    int level;
  } cases[] = {{-30, 0}, {0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}, {31, 3}, {500, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(school::DegreeLevel(c.degree), c.level) << c.degree;
  }
}

TEST_F(SchoolYears, PhoneShowsTheThreeHeroinesLevels) {
  // The degrees are set before the slot is first used, because using it loads the window, and the
  // icons are chosen from the degrees as they stand then.
  PotepenDegree = {0, 11, -4, 31, 90};
  school::Form4& phone = *forms::Form4;
  EXPECT_EQ(phone.Widget()->size(), QSize(298, 146));
  EXPECT_EQ(phone.Left(), (ui::ScreenWidth() - phone.Width()) / 2);
  EXPECT_EQ(phone.Label1[0].Caption(), "螺子野　沙希");
  EXPECT_EQ(phone.Label1[1].Caption(), "湯出田　タ子");
  EXPECT_EQ(phone.Label1[2].Caption(), "板角　ゆかり");
  EXPECT_EQ(phone.ClippedTexts(), std::vector<std::string>{}) << "the names and 女子雄's sentence";
  // Rows 0 to 2 stand for heroines 1 to 3: degree 11 gives level 1, -4 gives level 0 and 31 gives
  // level 3. The 90 at index 4 must not show up anywhere.
  const int expected[] = {1, 0, 3};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(phone.Image2[row].Picture().Source(),
              "Form4/Image1_" + std::to_string(expected[row]) + ".png")
        << "row " << row;
  }
  EXPECT_EQ(phone.Image2.size(), 3u) << "the mysterious woman has no row";
}

// What a screen reader reads for a control or window: its name, and its text where it has one.
QString NameOf(QWidget* widget) {
  // Qt creates the interface on request and keeps it in its own cache, so the caller must not
  // delete it.
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST_F(SchoolYears, PhoneRowsReadTheNamesAndLevels) {
  PotepenDegree = {0, 11, -4, 31, 90};
  school::Form4& phone = *forms::Form4;
  const char* expected[][2] = {{"螺子野　沙希", "ぽてぺん度 1"},
                               {"湯出田　タ子", "ぽてぺん度 0"},
                               {"板角　ゆかり", "ぽてぺん度 3"}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(NameOf(phone.Label1[row].Widget()), QString(expected[row][0])) << row;
    // The level is shown only as a picture, so the icon needs a name that says it in words, or a
    // screen reader would have nothing to tell.
    QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(phone.Image2[row].Widget());
    EXPECT_EQ(icon->role(), QAccessible::Graphic);
    EXPECT_EQ(icon->text(QAccessible::Name), QString(expected[row][1])) << row;
  }
  // The stored icons below the client area are never seen, and never read.
  for (const auto& [level, icon] : phone.Image1) {
    EXPECT_EQ(NameOf(icon->Widget()), QString()) << level;
  }
}

// The name is the place without the brackets that the message window prints around it. The last
// row returns to 学校 after two other places, which shows that the name is replaced with each
// picture.
TEST_F(SchoolYears, TheDaysPictureReadsItsPlace) {
  school::Form1& main = *forms::Form1;
  const struct {
    std::int16_t event;
    const char* place;
  } cases[] = {{0, "学校"}, {6, "コンサート会場（後楽園ホール）"}, {25, "クリスマス"}, {1, "学校"}};
  for (const auto& c : cases) {
    school::ShowEventPicture(c.event);
    EXPECT_EQ(NameOf(main.Image2.Widget()), QString(c.place)) << c.event;
  }
}

TEST_F(SchoolYears, TheMessageWindowReadsTheEventAsPrinted) {
  school::RunEvent(5);
  // The interface is asked for once and kept, so the later check after event 3 also shows that it
  // reads the window's present text and not a copy taken at the first request.
  QAccessibleInterface* message = QAccessible::queryAccessibleInterface(forms::Form3->Widget());
  EXPECT_EQ(message->role(), QAccessible::Window);
  EXPECT_EQ(message->text(QAccessible::Name), QString("メッセージ"));
  QAccessibleTextInterface* text = message->textInterface();
  // A widget without readable text gives no text interface. The assertion leaves the test before
  // the pointer is used.
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()),
            QString("［ぽてぺ公園］\n"
                    "螺子野　沙希：「公園でデートといえば、ハトにポップコーン。とーととと。」\n"
                    "ポップコーン正一、正二ロボ！それをあんたどこで！\n"
                    "螺子野　沙希のぽてぺん度が1下がった。"));
  // The next event replaces the text.
  school::RunEvent(3);
  EXPECT_TRUE(text->text(0, text->characterCount()).startsWith("［学校］\n謎の女："));
}

TEST_F(SchoolYears, PhoneReflectsTheDegreesAtEachCall) {
  // The window is loaded once with all degrees at zero and unloaded, so the expected level 2 for
  // degree 21 can only come from the degrees being read anew at the next load.
  forms::Form4.Load();
  forms::Form4.Unload();
  PotepenDegree[1] = 21;
  EXPECT_EQ(forms::Form4->Image2[0].Picture().Source(), "Form4/Image1_2.png");
}

TEST_F(SchoolYears, PhoneIsModalAndClosesWithItsButton) {
  forms::Form1.Show();
  bool phoneWasOpen = false;
  // The click on the phone button below does not return while the phone is open, so the click that
  // closes it has to be queued beforehand. The timer fires inside the event loop that the modal
  // window runs.
  QTimer::singleShot(50, [&] {
    phoneWasOpen = forms::Form4.Visible();
    QTest::mouseClick(forms::Form4->Command1.Widget(), Qt::LeftButton);
  });
  QTest::mouseClick(forms::Form1->Command2.Widget(), Qt::LeftButton);
  // The click returns only when the phone window has closed.
  EXPECT_TRUE(phoneWasOpen);
  // Closing unloads the window instead of hiding it, which is what lets the next call show fresh
  // levels.
  EXPECT_FALSE(forms::Form4.IsLoaded());
}

// While the days run, 時間よ止まれ is given the focus every day: T phones all the same, and does
// not stop time.
TEST_F(SchoolYears, TPhonesWhileTheStopButtonHasTheFocus) {
  school::Form1& main = *forms::Form1;
  forms::Form1.Show();
  main.Widget()->activateWindow();
  // A widget reports the focus only while its window is active, so the test waits for activation
  // before it sets and checks the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.Widget()));
  main.Command1.SetFocus();
  ASSERT_TRUE(main.Command1.Widget()->hasFocus());

  bool phoneWasOpen = false;
  QTimer closer;
  // The timer repeats, since it is not known when the phone opens. Ticks that come before the
  // phone is up do nothing, and later ones press its button.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (forms::Form4.IsLoaded() && forms::Form4.Visible()) {
      phoneWasOpen = true;
      QTest::mouseClick(forms::Form4->Command1.Widget(), Qt::LeftButton);
    }
  });
  // It is started before the key is sent, in case the phone already opens, and blocks, within that
  // call.
  closer.start(20);
  QTest::keyClick(main.Command1.Widget(), Qt::Key_T);
  // The wait covers both cases, a phone that opens during the key press and one that opens
  // afterwards from the event loop. It ends once the phone has been seen and is gone again, or
  // fails after five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return phoneWasOpen && !forms::Form4.IsLoaded(); }, 5000));
  // The focused button received the key event, so this shows that the key did not count as
  // pressing it.
  EXPECT_EQ(school::TimeStopped, 0);

  // A screen reader finds the key as the one of the button's press.
  QAccessibleInterface* phone = QAccessible::queryAccessibleInterface(main.Command2.Widget());
  ASSERT_NE(phone, nullptr);
  ASSERT_NE(phone->actionInterface(), nullptr);
  EXPECT_EQ(
      phone->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
      QStringList{QStringLiteral("T")});
}

// The briefing, the pictures and the whole school years in a folder of event pictures; the
// boxes and the end of the program are read from the child process's standard error.
class StartGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the running test, so the tests do not share pictures: one of them
    // deletes a file. Clearing it first removes what an earlier run left.
    QDir folder(QCoreApplication::applicationDirPath() + "/folders/" + test->name());
    folder.removeRecursively();
    ASSERT_TRUE(folder.mkpath("."));
    // The content of the picture does not matter, only that the 26 files can be loaded, so one
    // blue image is saved under each name.
    QImage image(160, 120, QImage::Format_RGB888);
    image.fill(Qt::blue);
    for (std::int16_t n = 0; n <= 25; ++n) {
      ASSERT_TRUE(
          image.save(folder.filePath(QString::fromStdString(school::EventPictureFile(n))), "BMP"));
    }
    previous_ = QDir::currentPath();
    // The game looks for its pictures in the current directory. That directory belongs to the
    // whole process, so TearDown puts the old one back for the tests that follow.
    QDir::setCurrent(folder.path());
  }
  void TearDown() override { QDir::setCurrent(previous_); }
  QString previous_;
};

// A regular expression for the printed boxes, each with its number, title and text. Brackets,
// parentheses and bars are escaped to match literally, and the boxes follow one another with
// nothing between them. Line breaks inside a text are matched in the spelled-out form <LF><CR>.
constexpr const char* kBriefing =
    "\\[box 1 説明なのねん "
    "\\(1/3\\)\\|このゲームの目的は、前作に増してぽてぺんだから、よく聞け。<LF><CR>"
    "チミは、今日、晴れて（雨でもね）（またか）「聖ポテペ高校」に入学したっす。"
    "これから卒業までの3年間、チミの前に現れる女の子と楽しい高校生活をおくるんす。\\]\n"
    "\\[box 1 説明なのねん "
    "\\(2/3\\)\\|そして卒業式の日、校庭の「伝説の樹」の下で、最高に仲良しこよし"
    "の女の子から愛の告白を受けるのだ。うひょひょ。憎いネ。\\]\n"
    "\\[box 1 説明なのねん "
    "\\(3/3\\)\\|３年間なんて、あっという間だぞ。前作よりは、少し遅くしてあるけんどもね。"
    "それでは、えんぢょい、ポテペンライフｍｋ２！\\]\n"
    "\\[box 1 Here we "
    "GO!\\|そうそう、前作にない機能として（あったかも）、親友の女子雄（「よしお」じゃなく"
    "て、「じょしお」）に電話することが出来るぞ。<LF><CR>"
    "じゃ、ファイル読み込むからしばらく待ちやがり"
    "ませ。んで、いきなりゲームが始まるから驚くな。<LF><CR>"
    "3年間なんて本当に早いからな。一瞬一瞬を大事"
    "に白金台（もうどうでもいいや）！\\]\n";

// The event of each of the 1,079 days of a game in which time is never stopped, from 7 April
// of the first year to 21 March of the fourth: one letter a day, "a" for event 0 to "z" for
// event 25. Every game shows the same events on the same dates.
constexpr std::string_view kEventsOfAGameWithoutStops =
    "bacecbclcnbacbccaacfjjacaabcbaaccabbdccbbaiabaabcbabbaakdbchbacatuagaaccakabbhbcbmab"
    "aaakcbccbbabbbbcbabbchghelfghmfdmmjmflhmimgnegkvwkmmgmjhliilqkiaacccbmccbaabcaacbbba"
    "accbcbaaacabmccagaccakbbabbbhcccackajbaabbbcbbbacbrsbbcmnbcbbhabbaabbcbcacbcobcaceba"
    "pbcamcbbchziiikipxgmolpdcacbbbajaaaabaaccbaabccbbbcbaaabnbadcybcbabbijabaabcbeabcbaa"
    "caabcacccccanlenddkjkijimghfmeaabbababbalcbagcaeacbcbbaacaabcbdcccabbaaicaaibbgbbbcc"
    "bdbbbcacctuccbcabcccabccccabcciacbaababaabcbbaaabaidjhqldmienlikfqjlglgdjdfevwhfjkie"
    "henhqkdmbbbaacbccabbcacabcbabadclccaehbacbcbcabbcaaacacaacbaiaaaabbcmacbcbcbfahrscbb"
    "bacaabbccaacbccbhckaabaacbaajaacccabcbizefnpklxggihfnabacihcbakbbcbcaaabbaccabacaccb"
    "ebfacaybcbbbaccabfabcanbcababccaaicbbbbcadngellmgkljnlkjinaabbjbcangccicabbbcbacccbc"
    "bkcbbbabaacalacakaabbagaabbcbcaablccactuabbniacciaabbccabcbfbcacbacaabcbacccbaclnqfn"
    "qeeiljlnnlffflqnildnnvweinkgkdheiffiqeibbiacnbabcbacblcaccaacabcbccaaakaccbbccanacaa"
    "babambcbbbcccccbbbaaaemcrsbcamfcabacacbbccaaccbcbabacbacdcaocbacbbanzjeifdlxlnkigpna"
    "eeaabmaabcakaaihcacbbaabcccabcabbbcyibbcacfaabbbbbaiaacbcbbbnabcbbbmcmd";

// A clock that notes the event shown at each of the school years' daily sleeps. The sleep comes
// after the date has moved on and before that day's event is picked, so each note holds the day
// before's event. Time does not otherwise pass.
class DailySleeps final : public ui::Clock {
 public:
  // The time of day stands still; only the elapsed time moves.
  double Now() override { return 36000.0; }
  double Elapsed() override { return elapsed_; }
  // Returns at once and adds the requested time, so a sleep of 500 ms moves the elapsed time by
  // 0.5 s and the years run as fast as the machine allows.
  void Sleep(int milliseconds) override {
    elapsed_ += milliseconds / 1000.0;
    notes.push_back(school::CurrentEvent);
  }
  // The time limit is ignored: pending events are handled and the call returns without advancing
  // the clock.
  void AwaitEvents(double) override { QCoreApplication::processEvents(); }
  std::vector<std::int16_t> notes;

 private:
  double elapsed_ = 0.0;
};

// Thrown by the graduation question, to leave the school years once the last day has passed.
struct Graduation {};

TEST_F(SchoolYears, AGameWithoutStopsShowsTheSameEventOnEachDay) {
  // From 7 April to 21 March three years later are 3 × 365 = 1095 days less the 16 from 22 March
  // to 6 April, which makes 1079. There is no leap day in the count.
  ASSERT_EQ(kEventsOfAGameWithoutStops.size(), 1079u);
  testing_support::FreshGenerator generator;  // as at the start of the program
  DailySleeps clock;
  ui::ClockSeam::Scoped useClock(clock);
  struct Boxes final : ui::MessageBoxes {
    // The exception unwinds through RunSchoolYears and is caught by EXPECT_THROW below. It is
    // thrown at the first box, so a box shown before graduation would end the game early and fail
    // the count of days.
    ui::Answer Show(const ui::MessageRequest&) override { throw Graduation{}; }
  } boxes;
  ui::MessageBoxSeam::Scoped useBoxes(boxes);
  EXPECT_THROW(school::RunSchoolYears(), Graduation);
  forms::Form3.Unload();

  std::string events;
  // The first note is taken before any event of this game was picked, so it is skipped. 1079
  // sleeps give notes 0 to 1078, of which 1 to 1078 are the events of days 1 to 1078, and the last
  // day is added from CurrentEvent.
  for (std::size_t day = 1; day < clock.notes.size(); ++day) {
    events += static_cast<char>('a' + clock.notes[day]);
  }
  events += static_cast<char>('a' + school::CurrentEvent);  // the last day's
  // Equal lengths are required before the loop, which uses one index for both strings.
  ASSERT_EQ(events.size(), kEventsOfAGameWithoutStops.size());
  // The date starts one day early because the loop advances it before comparing, so index 0 is 7
  // April.
  std::int16_t year = 1, month = 4, day = 6;
  for (std::size_t i = 0; i < events.size(); ++i) {
    school::AdvanceDate(year, month, day);
    ASSERT_EQ(events[i], kEventsOfAGameWithoutStops[i])
        << "day " << i + 1 << ", " << year << "年目 " << school::DateLabel(month, day) << ": event "
        << events[i] - 'a' << ", not " << kEventsOfAGameWithoutStops[i] - 'a';
  }
}

TEST_F(StartGame, BriefsRunsTheSchoolYearsAndReturnsWithTheConfessionOpen) {
  // The statement runs in a child process, which must leave through ui::End(0); simply reaching
  // the end of the block would fail the test. The line printed after StartGame returns reports the
  // windows' state, and the closing \z of the pattern demands that it is the last output.
  EXPECT_EXIT(
      {
        testing_support::FakeClock clock(36000.0);
        // The days sleep on the fake clock; the scroll's timer runs on real time, which the
        // wait for it lets pass without spinning.
        clock.afterAwait = [] { QThread::msleep(5); };
        ui::ClockSeam::Scoped useClock(clock);
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        school::StartGame();
        std::fprintf(stderr, "[returned: confession %d, main window %d, message window %d]\n",
                     forms::Form2.Visible(), forms::Form1.IsLoaded(), forms::Form3.Visible());
        ui::End(0);
      },
      ::testing::ExitedWithCode(0),
      testing_support::ContainsPattern(
          std::string(kBriefing) +
          ".*\\[box 1 卒業式\\|さて、松本松本（またかよ）！、いよいよ、卒業式の日だ。[^]]*\\]\n"
          ".*\\[box 0 ぽてぺん\\|中略\\]\n"
          ".*\\[returned: confession 1, main window 0, message window 0\\]\n\\z"));
}

TEST_F(StartGame, MissingPictureIsReportedBeforeTheMainWindowShows) {
  // The relative name works because SetUp has made the picture folder the current directory.
  ASSERT_TRUE(QFile::remove("EVE13.BMP"));
  // No call to End follows StartGame here, so exit code 1 has to come from StartGame itself. The
  // pattern puts the error box after the whole briefing, and the box has to name both the absent
  // file and the folder searched.
  EXPECT_EXIT(
      {
        testing_support::PrintingMessageBoxes boxes;
        ui::MessageBoxSeam::Scoped useBoxes(boxes);
        school::StartGame();
      },
      ::testing::ExitedWithCode(1),
      testing_support::ContainsPattern(std::string(kBriefing) +
                                       ".*\\[box 4 テスト\\|[^]]*EVE13\\.BMP[^]]*" +
                                       QDir::currentPath().toStdString()));
}

}  // namespace
