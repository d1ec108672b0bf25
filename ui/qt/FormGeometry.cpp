// A window's outer position and size in twips, its frame included.
#include <QMargins>
#include <QPoint>
#include <QWidget>

#include "ui/Form.h"
#include "ui/platform/WindowFrame.h"
#include "ui/qt/FormWidget.h"

namespace ui {

namespace {

// The frame of a window: none for a borderless one.
QMargins FrameOf(BorderStyle border, const QWidget* widget) {
  return border == BorderStyle::None ? QMargins() : detail::FrameOfFramedWindow(widget);
}

}  // namespace

int Form::Left() const {
  return left_;
}

int Form::Top() const {
  return top_;
}

int Form::Width() const {
  const QMargins frame = FrameOf(border_, widget_);
  return PixelsToTwips(widget_->width() + frame.left() + frame.right());
}

int Form::Height() const {
  const QMargins frame = FrameOf(border_, widget_);
  return PixelsToTwips(widget_->height() + frame.top() + frame.bottom());
}

void Form::SetLeft(int left) {
  left_ = left;
  ApplyPosition();
}

void Form::SetTop(int top) {
  top_ = top;
  ApplyPosition();
}

void Form::Move(int left, int top) {
  left_ = left;
  top_ = top;
  ApplyPosition();
}

void Form::CentreOnScreen() {
  Move((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2);
}

void Form::ApplyPosition() {
  // The window's Left and Top are those of its frame's outer edges.
  detail::PlaceWindow(widget_, QPoint(TwipsToPixels(left_), TwipsToPixels(top_)));
}

}  // namespace ui
