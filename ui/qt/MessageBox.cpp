#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/Events.h"
#include "ui/Fonts.h"
#include "ui/PreciseSleep.h"
#include "ui/platform/EventLoop.h"
#include "ui/platform/WindowFrame.h"
#include "ui/qt/QtBridge.h"

namespace ui {
namespace {

std::string applicationTitle;

QMessageBox::Icon ToQIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A desktop message box is at least as wide as its title needs, beside the frame's icon and
// buttons; a short text alone would make it too narrow to show the title.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) {
    return;
  }
  constexpr int kFrameButtonsAndIcon = 100;  // pixels
  const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kFrameButtonsAndIcon;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// A message box placed where the platform's own would be.
class PlacedMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // which gives the box its final size
    detail::PlaceDialog(this);
  }
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  Answer Show(const MessageRequest& request) override {
    detail::AwaitPlayer();
    // The box measures its text as it is made.
    LoadLayoutFonts();
    PlacedMessageBox box(ToQIcon(request.icon), detail::ToQString(request.title),
                         detail::DisplayText(request.text));
    box.setTextFormat(Qt::PlainText);
    if (request.buttons == MsgButtons::YesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(request.defaultAnswer == Answer::No ? QMessageBox::No
                                                               : QMessageBox::Yes);
      // The translated captions lose the access keys; Y and N keep answering.
      box.button(QMessageBox::Yes)->setShortcut(QKeySequence(Qt::Key_Y));
      box.button(QMessageBox::No)->setShortcut(QKeySequence(Qt::Key_N));
    } else {
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
    }
    WidenForTitle(box);
    // The box waits for the player (the graduation question comes straight after the days).
    EndPreciseSleeps();
    // The box runs its own event loop: window handlers may run meanwhile.
    HandlerScope scope;
    const int result = detail::RunDialog(box);
    if (result == QMessageBox::Yes) {
      return Answer::Yes;
    }
    if (result == QMessageBox::No) {
      return Answer::No;
    }
    return request.buttons == MsgButtons::YesNo ? Answer::No : Answer::Ok;
  }
};

}  // namespace

MessageBoxes& MessageBoxes::Real() {
  static QtMessageBoxes boxes;
  return boxes;
}

void SetApplicationTitle(std::string_view title) {
  applicationTitle = title;
}

const std::string& ApplicationTitle() {
  return applicationTitle;
}

Answer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title,
              Answer defaultAnswer) {
  MessageRequest request;
  request.text = text;
  request.title = title.empty() ? applicationTitle : std::string(title);
  request.icon = icon;
  request.buttons = buttons;
  request.defaultAnswer = buttons == MsgButtons::YesNo ? defaultAnswer : Answer::Ok;
  return MessageBoxSeam::Get().Show(request);
}

}  // namespace ui
