#include "ui/qt/ControlWidgets.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/platform/AccessibilityClient.h"
#include "ui/qt/QtBridge.h"

namespace ui::detail {

void ControlClicks::Pressed(int button, int shift, int x, int y) {
  if (control_.onMouseDown) {
    Control& control = control_;
    form_.Dispatch([&control, button, shift, x, y] { control.onMouseDown(button, shift, x, y); });
  }
}

void ControlClicks::Clicked() {
  if (control_.onClick) {
    Control& control = control_;
    form_.Dispatch([&control] { control.onClick(); });
  }
}

void PictureWidget::DescriptionChanged() {
  if (ClientListens()) {
    pacer_.Changed();
  }
}

QString PictureWidget::ReadableName() const {
  return ToQString(image_.Description());
}

void PictureWidget::paintEvent(QPaintEvent*) {
  const QImage* picture = image_.Picture().Image();
  if (picture == nullptr) {
    return;
  }
  QPainter painter(this);
  if (image_.Stretch()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *picture);
  } else {
    painter.drawImage(QPoint(0, 0), *picture);
  }
}

void LabelWidget::SetText(const QString& text) {
  text_ = text;
  update();
  if (ClientListens()) {
    pacer_.Changed();
  } else {
    told_ = text_;
  }
}

bool LabelWidget::TextClipped() const {
  if (text_.isEmpty()) {
    return false;
  }
  // Draw on a canvas with a wide margin around the label's rectangle, and look for ink in
  // the margin. The canvas has the screen's scale, as fonts drawn larger for a scaled display
  // need not be exactly as wide.
  const int margin = std::max(200, 4 * height());
  const qreal scale = devicePixelRatioF();
  QImage canvas(QSize(width() + 2 * margin, height() + 2 * margin) * scale, QImage::Format_ARGB32);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.translate(margin, margin);
    painter.setPen(Qt::black);
    DrawText(painter);
  }
  // The label's rectangle in the canvas's pixels, taking in a pixel that it covers in part.
  const QRect inside(QPoint(static_cast<int>(margin * scale), static_cast<int>(margin * scale)),
                     QPoint(static_cast<int>(std::ceil((margin + width()) * scale)) - 1,
                            static_cast<int>(std::ceil((margin + height()) * scale)) - 1));
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(row[x]) != 0 && !inside.contains(x, y)) {
        return true;
      }
    }
  }
  return false;
}

void LabelWidget::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) {
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  DrawText(painter);
}

void LabelWidget::DrawText(QPainter& painter) const {
  LoadLayoutFonts();
  const qreal em = QFontInfo(font()).pixelSize();
  // Lines one em apart, as the layouts' fonts set them, so that two lines of 9 point text fit
  // a label 25 pixels high; the baseline low enough for the tallest glyphs.
  const qreal lineHeight = em;
  const qreal baseline = std::round(em * 0.88);
  QTextOption option(alignment_);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  qreal y = 0;
  for (const QString& paragraph : text_.split(u'\n')) {
    QTextLayout layout(paragraph, font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width());
      // Place the line so that its baseline sits `baseline` below the line's top.
      line.setPosition(QPointF(0, y + baseline - line.ascent()));
      y += lineHeight;
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
    if (paragraph.isEmpty()) {
      y += lineHeight;
    }
  }
}

void LabelWidget::Tell() {
  if (told_ == text_) {
    return;
  }
  NotifyNameChanged(this);
  NotifyTextReplaced(this, told_, text_);
  told_ = text_;
}

void PushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat() &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent* event) {
  LoadLayoutFonts();
  QPushButton::paintEvent(event);
}

void LineWidget::SetEnds(QPoint from, QPoint to) {
  from_ = from;
  to_ = to;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(from_, to_);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(colour_, width_);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // The border lies inside the shape's rectangle.
  const qreal inset = width_ / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace ui::detail
