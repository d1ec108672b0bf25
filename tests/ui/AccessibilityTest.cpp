#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <array>
#include <ostream>

#include "tests/support/Printers.h"
#include "ui/Form.h"
#include "ui/platform/Announce.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Activation.h"

namespace {

using ui::ControlKind;
using ui::ControlRow;

const std::array kControls = {
    ControlRow{.kind = ControlKind::Label,
               .name = "Label1",
               .rect = {150, 300, 3000, 450},
               .caption = "4月7日"},
    ControlRow{.kind = ControlKind::Button,
               .name = "Command1",
               .rect = {1500, 1500, 1455, 375},
               .caption = "次いってみよう"},
    ControlRow{.kind = ControlKind::Image, .name = "Image1", .rect = {0, 0, 900, 900}},
    ControlRow{
        .kind = ControlKind::Line, .name = "Line1", .rect = ui::LineFrom(0, 1200, 3000, 1200)},
    ControlRow{.kind = ControlKind::Shape, .name = "Shape1", .rect = {0, 0, 4500, 2070}},
};

const ui::FormLayout kLayout{.name = "ReadForm",
                             .caption = "メッセージ",
                             .clientWidth = 4500,
                             .clientHeight = 2070,
                             .controls = kControls};

class ReadForm final : public ui::Form {
 public:
  ReadForm()
      : ui::Form(kLayout),
        Label1(LabelNamed("Label1")),
        Command1(ButtonNamed("Command1")),
        Image1(ImageNamed("Image1")),
        Line1(LineNamed("Line1")),
        Shape1(ShapeNamed("Shape1")) {}
  ui::Label& Label1;
  ui::CommandButton& Command1;
  ui::Image& Image1;
  ui::Line& Line1;
  ui::Shape& Shape1;
};

QAccessibleInterface* Read(QWidget* widget) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(read, nullptr);
  return read;
}

// The text a screen reader reviews, through the text interface; "(none)" without one.
QString TextOf(QAccessibleInterface* read) {
  QAccessibleTextInterface* text = read->textInterface();
  return text == nullptr ? QStringLiteral("(none)") : text->text(0, text->characterCount());
}

class Accessibility : public ::testing::Test {
 protected:
  ReadForm form;
};

TEST_F(Accessibility, ALabelReadsItsCurrentTextAsAStandardLabelDoes) {
  QAccessibleInterface* read = Read(form.Label1.Widget());
  EXPECT_EQ(read->role(), QAccessible::StaticText);
  EXPECT_EQ(read->text(QAccessible::Name), QString("4月7日"));
  EXPECT_EQ(TextOf(read), QString("4月7日"));

  // The line breaks the program writes out as CR LF read as plain line breaks.
  form.Label1.SetCaption("螺子野　沙希\r\nぽてぺん度");
  EXPECT_EQ(read->text(QAccessible::Name), QString("螺子野　沙希\nぽてぺん度"));
  EXPECT_EQ(TextOf(read), QString("螺子野　沙希\nぽてぺん度"));
  EXPECT_EQ(read->textInterface()->text(7, 12), QString("ぽてぺん度"));
  EXPECT_EQ(read->parent()->object(), form.Widget());
}

TEST_F(Accessibility, TheWindowReadsItsTitleAndThePrintedLines) {
  QAccessibleInterface* read = Read(form.Widget());
  EXPECT_EQ(read->role(), QAccessible::Window);
  EXPECT_EQ(read->text(QAccessible::Name), QString("メッセージ"));
  EXPECT_EQ(TextOf(read), QString());

  form.Print("［学校］");
  form.Print("螺子野　沙希：「勉強教えてね。」");
  EXPECT_EQ(TextOf(read), QString("［学校］\n螺子野　沙希：「勉強教えてね。」"));
  EXPECT_EQ(read->textInterface()->text(5, 11), QString("螺子野　沙希"));

  form.Cls();
  form.Print("ぽてぺん！");
  EXPECT_EQ(TextOf(read), QString("ぽてぺん！"));

  form.SetCaption("電話");
  EXPECT_EQ(read->text(QAccessible::Name), QString("電話"));
}

TEST_F(Accessibility, APictureIsSilentUntilTheProgramDescribesIt) {
  QAccessibleInterface* read = Read(form.Image1.Widget());
  EXPECT_EQ(read->role(), QAccessible::Graphic);
  EXPECT_EQ(read->text(QAccessible::Name), QString());
  EXPECT_EQ(read->textInterface(), nullptr);

  form.Image1.SetDescription("ぽてぺん度 2");
  EXPECT_EQ(read->text(QAccessible::Name), QString("ぽてぺん度 2"));
  // Another picture keeps the description; the program changes both together.
  form.Image1.SetPicture(ui::Picture());
  EXPECT_EQ(read->text(QAccessible::Name), QString("ぽてぺん度 2"));
}

TEST_F(Accessibility, DecorationIsNamelessAndButtonsReadTheirCaptions) {
  const struct {
    QWidget* widget;
    QAccessible::Role role;
    const char* name;
  } cases[] = {
      {form.Line1.Widget(), QAccessible::Separator, ""},
      {form.Shape1.Widget(), QAccessible::Graphic, ""},
      {form.Command1.Widget(), QAccessible::Button, "次いってみよう"},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* read = Read(c.widget);
    EXPECT_EQ(read->role(), c.role) << c.name;
    EXPECT_EQ(read->text(QAccessible::Name), QString(c.name));
  }
  // Every control is a child of its window, in the order of the control table.
  QAccessibleInterface* window = Read(form.Widget());
  ASSERT_EQ(window->childCount(), 5);
  EXPECT_EQ(window->child(0)->object(), form.Label1.Widget());
  EXPECT_EQ(window->child(4)->object(), form.Shape1.Widget());
}

const ui::FormLayout kDialogLayout{.name = "ppdemo4",
                                   .caption = "左クリックでスタート",
                                   .clientWidth = 3000,
                                   .clientHeight = 1500,
                                   .accessibleName = "タイトル",
                                   .accessibleDescription = "Enter でスタート",
                                   .readAsDialog = true};

TEST_F(Accessibility, AWindowMayHaveANameADescriptionAndADialogsRoleOfItsOwn) {
  ui::Form dialog(kDialogLayout);
  QAccessibleInterface* read = Read(dialog.Widget());
  EXPECT_EQ(read->role(), QAccessible::Dialog);
  EXPECT_EQ(read->text(QAccessible::Name), QString("タイトル"));
  EXPECT_EQ(read->text(QAccessible::Description), QString("Enter でスタート"));
  EXPECT_EQ(dialog.Widget()->windowTitle(), QString("左クリックでスタート")) << "the title stays";
  dialog.SetAccessibleDescription("螺子野　沙希 ぽてぺん度 2");
  EXPECT_EQ(read->text(QAccessible::Description), QString("螺子野　沙希 ぽてぺん度 2"));
  // Without names of its own, a window reads its title and no description.
  QAccessibleInterface* plain = Read(form.Widget());
  EXPECT_EQ(plain->role(), QAccessible::Window);
  EXPECT_EQ(plain->text(QAccessible::Description), QString());
}

// The notifications a window holds, as a screen reader finds them: each one's text, in order.
QStringList NotificationsOf(QWidget* window) {
  QStringList texts;
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
  for (int n = 0; n < read->childCount(); ++n) {
    QAccessibleInterface* child = read->child(n);
    if (child->role() != QAccessible::Notification) {
      continue;
    }
    auto* widget = qobject_cast<QWidget*>(child->object());
    EXPECT_TRUE(widget != nullptr && widget->isVisible());
    EXPECT_EQ(widget == nullptr ? QSize() : widget->size(), QSize(0, 0)) << "it takes no room";
    texts << child->text(QAccessible::Name);
  }
  return texts;
}

// Announcements are told once the program's turn is over, and a window that is being
// activated tells once it is active or once its activation has had its time: waits as long.
void FinishTurn() {
  QTest::qWait(ui::detail::kActivationWaitMs + 100);
}

// On Windows an announcement is a UI Automation notification with its text, which no test
// here can hear (the plays under Wine log them); on Linux it is a notification that shows.
#define SKIP_WHERE_ANNOUNCEMENTS_ARE_EVENTS()                  \
  if (!ui::detail::AnnouncementsAreNotifications()) {          \
    GTEST_SKIP() << "told as events: see the Wine play's log"; \
  }

TEST_F(Accessibility, EachAnnouncementShowsANotificationOfItsOwn) {
  SKIP_WHERE_ANNOUNCEMENTS_ARE_EVENTS();
  form.Show();
  // Two close together, as the lead-in and the first song line come: a reader that comes to
  // the first one late still reads its own text, not the second's.
  form.Announce("［学校］\r\n螺子野　沙希：「勉強教えてね。」");
  form.Announce("ぽてぺん！");
  FinishTurn();
  EXPECT_EQ(NotificationsOf(form.Widget()),
            QStringList({"［学校］\n螺子野　沙希：「勉強教えてね。」", "ぽてぺん！"}));
}

TEST_F(Accessibility, AWindowToldBeforeItShowsTellsAsItShows) {
  SKIP_WHERE_ANNOUNCEMENTS_ARE_EVENTS();
  form.Announce("螺子野　沙希 ぽてぺん度 2");
  FinishTurn();
  EXPECT_TRUE(NotificationsOf(form.Widget()).isEmpty()) << "nothing is told of a hidden window";
  form.Show();
  FinishTurn();
  EXPECT_EQ(NotificationsOf(form.Widget()), QStringList({"螺子野　沙希 ぽてぺん度 2"}));
  form.Hide();
  form.Show();
  FinishTurn();
  EXPECT_EQ(NotificationsOf(form.Widget()).size(), 1) << "told once";
}

TEST(NoticePacer, TellsAtOnceThenAtMostOncePerInterval) {
  int told = 0;
  ui::detail::NoticePacer pacer([&] { ++told; });
  pacer.Changed();
  EXPECT_EQ(told, 1) << "the first change after a quiet spell is told at once";
  for (int day = 0; day < 30; ++day) {
    pacer.Changed();
  }
  EXPECT_EQ(told, 1) << "changes within the interval wait";
  QTest::qWait(ui::detail::NoticePacer::kIntervalMs + 200);
  EXPECT_EQ(told, 2) << "told once when the interval is over";
  QTest::qWait(ui::detail::NoticePacer::kIntervalMs + 200);
  EXPECT_EQ(told, 2) << "nothing more without a change";
}

}  // namespace
