#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <array>

#include "tests/support/Printers.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/platform/EventLoop.h"

namespace {

using ui::ControlKind;
using ui::ControlRow;

int loads = 0;
int destroyed = 0;
int keyPresses = 0;

const std::array kControls = {
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .rect = {150, 300, 1500, 450},
               .caption = "ラベル"},
    ControlRow{.kind = ControlKind::Button,
               .name = "Command1",
               .rect = {1500, 1500, 1455, 375},
               .caption = "押す"},
    ControlRow{.kind = ControlKind::Image, .name = "Image1", .index = 0, .rect = {0, 0, 900, 900}},
    ControlRow{
        .kind = ControlKind::Image, .name = "Image1", .index = 1, .rect = {900, 0, 900, 900}},
    ControlRow{.kind = ControlKind::Line,
               .name = "Line1",
               .rect = ui::LineFrom(0, 1200, 3000, 1200),
               .foreColor = ui::Rgb{255, 136, 0}},
    ControlRow{.kind = ControlKind::Timer, .name = "Timer1", .interval = 0},
};

const ui::FormLayout kLayout{.name = "TestForm",
                             .caption = "試験　ウインドウ",
                             .border = ui::BorderStyle::FixedSingle,
                             .clientWidth = 4500,
                             .clientHeight = 2070,
                             .controls = kControls};

// A window that records what happens to it, and that can refuse to unload.
class TestForm final : public ui::Form {
 public:
  TestForm()
      : ui::Form(kLayout),
        Label1(LabelNamed("Label1")),
        Command1(ButtonNamed("Command1")),
        Image1(ImageArray("Image1")),
        Timer1(TimerNamed("Timer1")) {}
  ~TestForm() override { ++destroyed; }

  void Load() override {
    ++loads;
    SetLeft((ui::ScreenWidth() - Width()) / 2);
    SetTop((ui::ScreenHeight() - Height()) / 2);
  }
  void QueryUnload(bool& cancel, ui::UnloadMode mode) override {
    modes.push_back(mode);
    cancel = refuse;
  }
  void MouseDown(int button, int shift, int x, int y) override {
    downs.push_back({button, shift, x, y});
  }
  void KeyDown(int keyCode, int shift) override {
    ++keyPresses;
    keys.push_back({keyCode, shift});
  }

  ui::Label& Label1;
  ui::CommandButton& Command1;
  ui::ControlArray<ui::Image> Image1;
  ui::Timer& Timer1;
  std::vector<ui::UnloadMode> modes;
  std::vector<std::array<int, 4>> downs;
  std::vector<std::array<int, 2>> keys;
  bool refuse = false;
};

const ui::FormLayout kNoCloseLayout{.name = "NoClose",
                                    .caption = "閉じない",
                                    .controlBox = false,
                                    .clientWidth = 1500,
                                    .clientHeight = 1500};

class NoCloseForm final : public ui::Form {
 public:
  NoCloseForm() : ui::Form(kNoCloseLayout) {}
  void QueryUnload(bool&, ui::UnloadMode) override { ++asked; }
  int asked = 0;
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loads = 0;
    destroyed = 0;
    keyPresses = 0;
  }
  void TearDown() override {
    handle.Unload();
    ui::DoEvents();
  }
  ui::FormHandle<TestForm> handle;
};

TEST_F(FormTest, HandleLoadsOnFirstUseAndUnloadDestroys) {
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_FALSE(handle.Visible());
  EXPECT_EQ(loads, 0);

  handle->Label1.SetCaption("変更");
  EXPECT_TRUE(handle.IsLoaded());
  EXPECT_FALSE(handle.Visible()) << "loading does not show";
  EXPECT_EQ(loads, 1);
  const int loadedBefore = ui::LoadedFormCount();

  handle.Show();
  EXPECT_TRUE(handle.Visible());
  handle.Unload();
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_FALSE(handle.Visible());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(ui::LoadedFormCount(), loadedBefore - 1);
  EXPECT_EQ(handle->Label1.Caption(), "ラベル") << "a new load starts from the layout";
  EXPECT_EQ(loads, 2);
}

TEST_F(FormTest, UnloadingAWindowThatIsNotLoadedDoesNothing) {
  handle.Unload();
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(destroyed, 0);
}

TEST_F(FormTest, HideKeepsTheWindowLoaded) {
  handle.Show();
  handle->Hide();
  EXPECT_TRUE(handle.IsLoaded());
  EXPECT_FALSE(handle.Visible());
}

TEST_F(FormTest, ProgramUnloadAsksWithCodeReasonAndMayBeRefused) {
  handle->refuse = true;
  handle.Unload();
  ASSERT_TRUE(handle.IsLoaded());
  EXPECT_EQ(handle->modes, std::vector{ui::UnloadMode::Code});
  handle->refuse = false;
}

TEST_F(FormTest, CloseBoxAsksWithControlMenuReason) {
  handle.Show();
  handle->refuse = true;
  handle->Widget()->close();
  EXPECT_TRUE(handle.Visible()) << "refused close leaves the window";
  EXPECT_EQ(handle->modes, std::vector{ui::UnloadMode::ControlMenu});

  handle->refuse = false;
  handle->Widget()->close();
  EXPECT_FALSE(handle.IsLoaded());
}

TEST(FormWithoutControlBox, RefusesCloseRequestsWithoutAsking) {
  ui::FormHandle<NoCloseForm> form;
  form.Show();
  EXPECT_FALSE(form->Widget()->windowFlags() & Qt::WindowCloseButtonHint);
  form->Widget()->close();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form->asked, 0);
  form.Unload();
  EXPECT_FALSE(form.IsLoaded()) << "the program's own unload still works";
}

TEST_F(FormTest, GeometryIsInTwipsAtFifteenPerPixel) {
  TestForm& form = *handle;
  EXPECT_EQ(form.Widget()->size(), QSize(300, 138));
  EXPECT_EQ(form.ScaleWidth(), 4500);
  EXPECT_EQ(form.Label1.Widget()->geometry(), QRect(10, 20, 100, 30));
  EXPECT_EQ(form.Command1.Widget()->geometry(), QRect(100, 100, 97, 25));

  form.Image1[1].Move(1500, 750, 3000, 1500);
  EXPECT_EQ(form.Image1[1].Widget()->geometry(), QRect(100, 50, 200, 100));
  EXPECT_EQ(form.Image1[1].Left(), 1500);
  // Small steps add up in twips, not in rounded pixels.
  form.Label1.SetTop(300);
  for (int i = 0; i < 10; ++i) {
    form.Label1.SetTop(form.Label1.Top() - 30);
  }
  EXPECT_EQ(form.Label1.Top(), 0);
  EXPECT_EQ(form.Label1.Widget()->y(), 0);
}

TEST_F(FormTest, LoadHandlerCentresByOuterSize) {
  TestForm& form = *handle;
  EXPECT_GT(form.Width(), form.ScaleWidth()) << "the frame counts in the outer size";
  EXPECT_EQ(form.Left(), (ui::ScreenWidth() - form.Width()) / 2);
  EXPECT_EQ(form.Top(), (ui::ScreenHeight() - form.Height()) / 2);
  EXPECT_EQ(form.Widget()->pos(),
            QPoint(ui::TwipsToPixels(form.Left()), ui::TwipsToPixels(form.Top())));
  EXPECT_EQ(ui::ScreenWidth(), QApplication::primaryScreen()->geometry().width() * 15);
}

TEST_F(FormTest, LinesCoverTheirEndPoints) {
  const QRect box = handle->Widget()->findChild<QWidget*>("Line1")->geometry();
  EXPECT_TRUE(box.contains(QPoint(0, 80)));
  EXPECT_TRUE(box.contains(QPoint(199, 80)));
}

TEST_F(FormTest, MouseDownReportsButtonShiftAndTwips) {
  handle.Show();
  QTest::mousePress(handle->Widget(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 10));
  QTest::mousePress(handle->Widget(), Qt::MiddleButton, Qt::NoModifier, QPoint(1, 2));
  ASSERT_EQ(handle->downs.size(), 2u);
  EXPECT_EQ(handle->downs[0], (std::array{ui::kRightButton, ui::kShiftMask, 300, 150}));
  EXPECT_EQ(handle->downs[1], (std::array{ui::kMiddleButton, 0, 15, 30}));
}

TEST_F(FormTest, KeyDownReportsTheShiftStateAModifierKeyCountsItself) {
  handle.Show();
  const auto press = [window = handle->Widget()](int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window, &event);
  };
  press(Qt::Key_A, Qt::NoModifier);
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_A, Qt::AltModifier);
  press(Qt::Key_Shift, Qt::NoModifier);  // as X11 reports it: the press without the modifier
  ASSERT_EQ(handle->keys.size(), 4u);
  EXPECT_EQ(handle->keys[0], (std::array{int{Qt::Key_A}, 0}));
  EXPECT_EQ(handle->keys[1], (std::array{int{Qt::Key_A}, ui::kCtrlMask}));
  EXPECT_EQ(handle->keys[2], (std::array{int{Qt::Key_A}, ui::kAltMask}));
  EXPECT_EQ(handle->keys[3], (std::array{int{Qt::Key_Shift}, ui::kShiftMask}));
}

TEST_F(FormTest, ButtonClickRunsItsHandlerAndHiddenButtonsStayHidden) {
  int clicks = 0;
  handle->Command1.onClick = [&] { ++clicks; };
  handle.Show();
  QTest::mouseClick(handle->Command1.Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  handle->Command1.Hide();
  EXPECT_FALSE(handle->Command1.Widget()->isVisible());
  handle->Command1.Show();
  EXPECT_TRUE(handle->Command1.Widget()->isVisible());
  handle->Command1.SetFocus();
  handle->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(handle->Widget()));
  EXPECT_EQ(QApplication::focusWidget(), handle->Command1.Widget());
}

TEST_F(FormTest, ClickHandlerMayUnloadItsOwnWindow) {
  handle->Command1.onClick = [this] { handle.Unload(); };
  handle.Show();
  QTest::mouseClick(handle->Command1.Widget(), Qt::LeftButton);
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_EQ(destroyed, 0) << "kept alive until the click has been handled";
  ui::DoEvents();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(FormTest, TimerTicksAtItsIntervalStopsAtZeroAndOnUnload) {
  int ticks = 0;
  TestForm& form = *handle;
  form.Timer1.onTick = [&] {
    if (++ticks == 3) {
      form.Timer1.SetInterval(0);
    }
  };
  EXPECT_FALSE(form.Timer1.Running()) << "no interval, no ticks";
  form.Timer1.SetInterval(20);
  QTest::qWait(400);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(form.Timer1.Running());
}

TEST_F(FormTest, TimerHandlerMayUnloadItsOwnWindow) {
  int ticks = 0;
  handle->Timer1.onTick = [&] {
    ++ticks;
    handle.Unload();
  };
  handle->Timer1.SetInterval(10);
  QTest::qWait(200);
  EXPECT_EQ(ticks, 1) << "an unloaded window's timer never ticks again";
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_EQ(destroyed, 1);
}

TEST_F(FormTest, TimerDoesNotReenterItsOwnHandler) {
  int depth = 0;
  int maxDepth = 0;
  int ticks = 0;
  handle->Timer1.onTick = [&] {
    ++ticks;
    maxDepth = std::max(maxDepth, ++depth);
    QTest::qWait(60);  // a handler that processes events, as one inside a message box does
    --depth;
  };
  handle->Timer1.SetInterval(10);
  QTest::qWait(250);
  handle->Timer1.SetInterval(0);
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(maxDepth, 1);
}

// While a wait is suspended (the browser's waits hand the page back to the browser), window
// events are held and run, in order, when the waiting code resumes; a window gone by then drops
// them, and a timer's ticks meanwhile come to one.
TEST_F(FormTest, EventsDuringASuspendedWaitRunWhenItResumes) {
  std::vector<std::string> seen;
  TestForm& form = *handle;
  QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier);
  form.Command1.onClick = [&] { seen.push_back("click"); };
  form.Timer1.onTick = [&] { seen.push_back("tick"); };
  handle.Show();
  {
    ui::detail::SuspendedScope suspended;
    QTest::mouseClick(form.Command1.Widget(), Qt::LeftButton);
    QApplication::sendEvent(form.Widget(), &key);
    form.Timer1.SetInterval(10);
    QTest::qWait(100);
    form.Timer1.SetInterval(0);
    EXPECT_TRUE(seen.empty()) << "nothing runs while the program's code is suspended";
    EXPECT_TRUE(form.keys.empty());
  }
  ui::DoEvents();
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "tick"}));
  EXPECT_EQ(form.keys, (std::vector<std::array<int, 2>>{{int{Qt::Key_T}, 0}}))
      << "the key as it was pressed, though the event itself is gone";

  form.Command1.onClick = [&] {
    seen.push_back("click");
    handle.Unload();
  };
  {
    ui::detail::SuspendedScope suspended;
    QTest::mouseClick(form.Command1.Widget(), Qt::LeftButton);
    QApplication::sendEvent(form.Widget(), &key);
  }
  ui::DoEvents();
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(keyPresses, 1) << "the key held after the click that unloaded its window";
  EXPECT_EQ(destroyed, 1);
}

TEST_F(FormTest, PrintWritesLinesUntilCleared) {
  handle->Print("一行目");
  handle->Print("二行目");
  EXPECT_EQ(handle->PrintedLines(), (std::vector<std::string>{"一行目", "二行目"}));
  handle->Cls();
  EXPECT_TRUE(handle->PrintedLines().empty());
}

TEST_F(FormTest, LabelsFitTwoLinesOfNinePointTextInTwentyFivePixels) {
  // The layouts were made for desktop fonts with close line spacing.
  ui::Label& label = handle->Label1;
  label.Move(0, 0, 4455, 375);
  label.SetCaption(
      "女子雄：「女のこの間でのおまえの評判を知りたいって？そうだなぁ、こんなところだな。」");
  const QImage drawn = label.Widget()->grab().toImage();
  ASSERT_EQ(drawn.height(), 25);
  const auto inkInRows = [&](int from, int to) {
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        if (qGray(drawn.pixel(x, y)) < 100) {
          return true;
        }
      }
    }
    return false;
  };
  EXPECT_TRUE(inkInRows(0, 12)) << "first line";
  EXPECT_TRUE(inkInRows(14, 25)) << "second line";
}

TEST_F(FormTest, LabelBreaksLinesWhereTheTextDoes) {
  ui::Label& label = handle->Label1;
  label.Move(0, 0, 3000, 1500);
  label.SetCaption("上");
  const QImage one = label.Widget()->grab().toImage();
  label.SetCaption("上\r\n\n下");
  const QImage three = label.Widget()->grab().toImage();
  const auto lastInkRow = [](const QImage& image) {
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 100) {
          last = y;
        }
      }
    }
    return last;
  };
  // CR LF LF: the second text two lines further down, an empty line between.
  EXPECT_GT(lastInkRow(three), lastInkRow(one) + 2 * 11);
}

TEST_F(FormTest, ClippedTextsNameTheTextsThatDoNotFit) {
  handle->Label1.Move(0, 0, 3000, 255);
  handle->Label1.SetCaption("一行に収まる");
  EXPECT_TRUE(handle->ClippedTexts().empty());

  handle->Label1.SetCaption("一行には収まらないので二行目に折り返される長い文");
  EXPECT_EQ(handle->ClippedTexts(), std::vector<std::string>{"Label1"}) << "second line cut off";
  handle->Label1.Move(0, 0, 3000, 375);
  EXPECT_TRUE(handle->ClippedTexts().empty()) << "two lines fit 25 pixels";

  handle->Print(std::string(200, 'W'));
  EXPECT_EQ(handle->ClippedTexts(), std::vector<std::string>{"Print: " + std::string(200, 'W')});
}

TEST(ButtonText, ClippedWhenWiderThanTheButton) {
  const std::array controls = {
      ControlRow{.kind = ControlKind::Button,
                 .name = "Command1",
                 .rect = {0, 0, 600, 375},
                 .caption = "次いってみよう"},
      ControlRow{.kind = ControlKind::Button,
                 .name = "Command2",
                 .rect = {0, 600, 1455, 375},
                 .caption = "次いってみよう"},
  };
  const ui::FormLayout layout{.name = "Buttons",
                              .caption = "ボタン",
                              .clientWidth = 3000,
                              .clientHeight = 1500,
                              .controls = controls};
  ui::Form form(layout);
  EXPECT_EQ(form.ClippedTexts(), std::vector<std::string>{"Command1"});
}

// The fonts come with the first text drawn or measured, and not before a window without text
// is on screen: reading the list of the system's fonts costs a start under Wine some 40 ms. Each
// case in a fresh process, as a program starts.
TEST(LayoutFonts, LoadedWithTheFirstTextAndNotBeforeAWindowWithoutText) {
  const std::array controls = {
      ControlRow{.kind = ControlKind::Label,
                 .name = "Label1",
                 .rect = {0, 0, 1500, 375},
                 .caption = "ラベル",
                 .visible = false},
      ControlRow{.kind = ControlKind::Button,
                 .name = "Command1",
                 .rect = {0, 600, 1455, 375},
                 .caption = "押す",
                 .visible = false},
      ControlRow{.kind = ControlKind::Image, .name = "Image1", .rect = {0, 0, 900, 900}},
  };
  const ui::FormLayout layout{.name = "Logo",
                              .caption = "ロゴ",
                              .border = ui::BorderStyle::None,
                              .clientWidth = 3000,
                              .clientHeight = 1500,
                              .controls = controls};
  class Logo final : public ui::Form {
   public:
    explicit Logo(const ui::FormLayout& layout)
        : ui::Form(layout), Label1(LabelNamed("Label1")), Command1(ButtonNamed("Command1")) {}
    ui::Label& Label1;
    ui::CommandButton& Command1;
  };
  enum class Drawn { Label, Button, PrintedLine, Measured };
  const struct {
    Drawn drawn;
    const char* what;
  } cases[] = {{Drawn::Label, "a label"},
               {Drawn::Button, "a button"},
               {Drawn::PrintedLine, "a printed line"},
               {Drawn::Measured, "texts measured"}};
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          Logo form(layout);
          switch (c.drawn) {
            case Drawn::Label:
              form.Label1.Widget()->grab();
              break;
            case Drawn::Button:
              form.Command1.Widget()->grab();
              break;
            case Drawn::PrintedLine:
              form.Print("一行");
              form.Widget()->grab();
              break;
            case Drawn::Measured:
              (void)form.ClippedTexts();
              break;
          }
          std::exit(ui::LayoutFontsLoaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.what << " drawn before the fonts";
  }
  EXPECT_EXIT(
      {
        Logo form(layout);
        form.Show();
        const bool early = ui::LayoutFontsLoaded();
        if (!QTest::qWaitForWindowExposed(form.Widget())) {
          std::exit(3);
        }
        // Drawn, then the fonts from the event loop.
        for (int i = 0; i < 100 && !ui::LayoutFontsLoaded(); ++i) {
          QTest::qWait(10);
        }
        std::exit(early ? 1 : ui::LayoutFontsLoaded() ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "")
      << "1: loaded before a window without text was shown; 2: not loaded once it was drawn";
}

TEST_F(FormTest, CloseRequestFromTheWindowSystemThatUnloadsIsSafe) {
  // The toolkit goes on using the window after its close event has been handled: the window
  // is destroyed only once the event is over, from the event loop.
  handle.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(handle->Widget()));
  handle->Widget()->windowHandle()->close();
  EXPECT_FALSE(handle.IsLoaded());
  EXPECT_EQ(destroyed, 0);
  ui::DoEvents();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(FormTest, ControlsOutliveTheEventsTheirWidgetsGetWhileTheWindowGoesAway) {
  // A window destroyed while shown: its focused button loses the focus while the window's
  // widgets go away, and sees its control alive (AddressSanitizer reports it otherwise).
  auto form = std::make_unique<TestForm>();
  form->Show();
  form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  ui::CommandButton& button = form->Command1;
  button.SetFocus();
  ASSERT_TRUE(button.Widget()->hasFocus());

  struct FocusWatcher final : QObject {
    explicit FocusWatcher(ui::CommandButton& watched) : button(watched) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::FocusOut) {
        seen = button.Caption();
      }
      return false;
    }
    ui::CommandButton& button;
    std::string seen;
  } watcher(button);
  button.Widget()->installEventFilter(&watcher);
  form.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(watcher.seen, "押す");
}

// A window of the program's, as the programs' windows are: a global, still loaded when the
// program ends.
ui::FormHandle<TestForm> windowAtExit;

TEST(ProgramEnd, AWindowStillShownWhenTheToolkitEndsTheProgramIsLetGo) {
  // The toolkit ends the program with exit() when the connection to the display breaks (the
  // player's session ends). The program's windows are still loaded then, and the toolkit's own
  // state that destroying them would need has gone before them.
  EXPECT_EXIT(
      {
        windowAtExit.Show();
        if (!QTest::qWaitForWindowExposed(windowAtExit->Widget())) {
          std::exit(3);
        }
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(Focus, FocusOnAControlOfAnotherWindowActivatesThatWindow) {
  ui::FormHandle<TestForm> first;
  ui::FormHandle<TestForm> second;
  first.Show();
  second.Show();
  first->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(first->Widget()));

  second->Command1.SetFocus();
  EXPECT_TRUE(QTest::qWaitForWindowActive(second->Widget()));
  EXPECT_TRUE(second->Command1.Widget()->hasFocus());
  first.Unload();
  second.Unload();
  ui::DoEvents();
}

TEST_F(FormTest, AFocusedButtonIsPressedBySpaceAndByEnter) {
  int clicks = 0;
  handle->Command1.onClick = [&] { ++clicks; };
  handle.Show();
  handle->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(handle->Widget()));
  handle->Command1.SetFocus();
  QWidget* button = handle->Command1.Widget();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
  } cases[] = {{Qt::Key_Space, Qt::NoModifier, 1},
               {Qt::Key_Return, Qt::NoModifier, 1},
               {Qt::Key_Enter, Qt::KeypadModifier, 1},
               {Qt::Key_Return, Qt::AltModifier, 0},
               {Qt::Key_A, Qt::NoModifier, 0}};
  for (const auto& c : cases) {
    clicks = 0;
    QTest::keyClick(button, c.key, c.modifiers);
    QTest::qWait(200);  // a key press shows the button down for a moment before it clicks
    EXPECT_EQ(clicks, c.clicks) << "key " << c.key;
  }
}

TEST(WindowKinds, KeptOutOfTheTaskBarAWindowKeepsTheKindItsBorderGives) {
  const struct {
    ui::BorderStyle border;
    Qt::WindowType type;
  } cases[] = {{ui::BorderStyle::FixedDialog, Qt::Dialog},
               {ui::BorderStyle::FixedSingle, Qt::Window},
               {ui::BorderStyle::None, Qt::Window},
               {ui::BorderStyle::FixedToolWindow, Qt::Tool}};
  for (const auto& c : cases) {
    const ui::FormLayout layout{.name = "Kind",
                                .caption = "種類",
                                .border = c.border,
                                .showInTaskbar = false,
                                .clientWidth = 1500,
                                .clientHeight = 1500};
    ui::Form form(layout);
    EXPECT_EQ(form.Widget()->windowType(), c.type) << static_cast<int>(c.border);
  }
}

TEST_F(FormTest, CaptionIsTheWindowTitle) {
  EXPECT_EQ(handle->Widget()->windowTitle(), QStringLiteral("試験　ウインドウ"));
}

}  // namespace
