#pragma once

// A widget's mouse presses and clicks as the programs' handlers take them; used inside ui/ only.

#include <QMouseEvent>
#include <QPoint>

#include "ui/Types.h"
#include "ui/qt/QtBridge.h"

namespace ui::detail {

// Turns the presses and releases of the mouse on a widget (a window's client area, a control)
// into a mouse-down at every press, with its button, shift state and position in twips within
// the widget, and a click when the pressed button is let go inside the widget.
template <class Base>
class Clickable : public Base {
 protected:
  virtual void Pressed(int button, int shift, int x, int y) = 0;
  virtual void Clicked() = 0;

  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button();
    const QPoint at = event->position().toPoint();
    Pressed(MouseButtonCode(event->button()), ShiftStateOf(event->modifiers()),
            PixelsToTwips(at.x()), PixelsToTwips(at.y()));
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click =
        event->button() == pressed_ && this->rect().contains(event->position().toPoint());
    pressed_ = Qt::NoButton;
    if (click) {
      Clicked();
    }
  }

 private:
  Qt::MouseButton pressed_ = Qt::NoButton;
};

}  // namespace ui::detail
