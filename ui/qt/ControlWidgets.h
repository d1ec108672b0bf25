#pragma once

// The widgets that show the controls of a window's layout; used inside ui/ only.

#include <QColor>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/Controls.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Clickable.h"

class QPainter;

namespace ui::detail {

// A control's widget whose presses and clicks go to the control's handlers, where it has them.
class ControlClicks : public Clickable<QWidget> {
 public:
  ControlClicks(Form& form, Control& control) : form_(form), control_(control) {}

 protected:
  void Pressed(int button, int shift, int x, int y) override;
  void Clicked() override;

 private:
  Form& form_;
  Control& control_;
};

// A picture control, drawn at its picture's size or scaled to its rectangle.
class PictureWidget final : public ControlClicks, public Readable {
 public:
  PictureWidget(Form& form, Image& image)
      : ControlClicks(form, image), image_(image), pacer_([this] { NotifyNameChanged(this); }) {}

  void DescriptionChanged();

  // A picture says what it shows only where the program has told it; decoration stays silent.
  QAccessible::Role ReadableRole() const override { return QAccessible::Graphic; }
  QString ReadableName() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Image& image_;
  NoticePacer pacer_;
};

// A label's text, wrapped to the label's width with the close line spacing of the desktop
// fonts that the layouts were made for; the free fonts that stand in for them have a much
// taller natural line spacing, which would push the second line of a two-line label out.
class LabelWidget final : public ControlClicks, public Readable {
 public:
  LabelWidget(Form& form, Label& label) : ControlClicks(form, label), pacer_([this] { Tell(); }) {}

  void SetText(const QString& text);

  // Read as a standard label is: its text is its name, and its text.
  QAccessible::Role ReadableRole() const override { return QAccessible::StaticText; }
  QString ReadableName() const override { return text_; }
  bool HasReadableText() const override { return true; }
  QString ReadableText() const override { return text_; }

  void SetAlignment(Qt::Alignment alignment) { alignment_ = alignment; }

  // Whether any of the text's ink would fall outside the label when drawn.
  bool TextClipped() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawText(QPainter& painter) const;
  // Tells an accessibility client what changed since the last notice.
  void Tell();

  QString text_;
  QString told_;  // the text as last told to an accessibility client
  NoticePacer pacer_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};

// A push button that Enter presses too, as Space does, when it has the keyboard focus.
class PushButton final : public QPushButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

class LineWidget final : public QWidget, public Readable {
 public:
  LineWidget(QColor colour, int width) : colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QAccessible::Role ReadableRole() const override { return QAccessible::Separator; }
  QString ReadableName() const override { return {}; }
  // The line's end points relative to the widget.
  void SetEnds(QPoint from, QPoint to);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int width_;
  QPoint from_;
  QPoint to_;
};

class ShapeWidget final : public QWidget, public Readable {
 public:
  ShapeWidget(QColor colour, int width) : colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // A frame drawn around other controls: decoration, without a name.
  QAccessible::Role ReadableRole() const override { return QAccessible::Graphic; }
  QString ReadableName() const override { return {}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int width_;
};

}  // namespace ui::detail
