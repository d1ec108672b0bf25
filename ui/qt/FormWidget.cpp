#include "ui/qt/FormWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/qt/FormParts.h"
#include "ui/qt/QtBridge.h"

namespace ui::detail {

QAccessible::Role FormWidget::ReadableRole() const {
  return form_ != nullptr && form_->ReadAsDialog() ? QAccessible::Dialog : QAccessible::Window;
}

QString FormWidget::ReadableName() const {
  return form_ == nullptr ? QString() : ToQString(form_->AccessibleName());
}

QString FormWidget::ReadableDescription() const {
  return form_ == nullptr ? QString() : ToQString(form_->AccessibleDescription());
}

QString FormWidget::ReadableText() const {
  return form_ == nullptr ? QString() : PrintedText(form_->PrintedLines());
}

void FormWidget::showEvent(QShowEvent*) {
  if (form_ != nullptr) {
    form_->AnnounceSoon();
  }
}

void FormWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_ != nullptr) {
    // After the focus that the activation brings, which is told next: a reader that is
    // behind drops what came before a change of focus.
    QTimer::singleShot(0, this, [this] {
      if (form_ != nullptr) {
        form_->AnnouncePending();
      }
    });
  }
}

void FormWidget::paintEvent(QPaintEvent*) {
  if (form_ == nullptr) {
    return;
  }
  // The first window on screen, drawn: the fonts can come now, before a window needs them.
  LoadLayoutFontsSoon();
  const auto& lines = form_->PrintedLines();
  if (!lines.empty()) {
    LoadLayoutFonts();
  }
  QPainter painter(this);
  if (const QImage* image = form_->Picture().Image()) {
    painter.drawImage(QPoint(0, 0), *image);
  }
  if (!lines.empty()) {
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = metrics.ascent();
    for (const std::string& line : lines) {
      painter.drawText(QPoint(0, y), ToQString(line));
      y += metrics.height();
    }
  }
}

void FormWidget::Pressed(int button, int shift, int x, int y) {
  if (form_ != nullptr) {
    form_->Dispatch([button, shift, x, y, form = form_] { form->MouseDown(button, shift, x, y); });
  }
}

void FormWidget::Clicked() {
  if (form_ != nullptr) {
    form_->Dispatch([form = form_] { form->Click(); });
  }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  if (form_ != nullptr) {
    const int shift = ShiftStateOf(event->modifiers(), event->key());
    const int key = KeyCodeOf(event->key());
    form_->Dispatch([key, shift, form = form_] { form->KeyDown(key, shift); });
  }
}

void FormWidget::closeEvent(QCloseEvent* event) {
  // The form decides; the widget never closes itself. Like every other handler, the request
  // runs in a handler scope, so that an unload it leads to destroys this widget only after
  // the toolkit has finished with the event.
  event->ignore();
  if (form_ != nullptr) {
    form_->Dispatch([form = form_] { form->RequestClose(UnloadMode::ControlMenu); });
  }
}

}  // namespace ui::detail
