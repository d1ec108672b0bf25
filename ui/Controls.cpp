#include "ui/Controls.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/Accessibility.h"
#include "ui/Activation.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/QtBridge.h"

namespace ui {
namespace detail {
namespace {

// Hands mouse presses and clicks of a control's widget to the control's handlers.
template <class Base>
class Clickable : public Base {
 public:
  Clickable(Form& form, Control& control) : form_(form), control_(control) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button();
    if (control_.onMouseDown) {
      const int button = MouseButtonCode(event->button());
      const int shift = ShiftStateOf(event->modifiers());
      const QPoint at = event->position().toPoint();
      Control& control = control_;
      form_.Dispatch([&control, button, shift, at] {
        control.onMouseDown(button, shift, PixelsToTwips(at.x()), PixelsToTwips(at.y()));
      });
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click =
        event->button() == pressed_ && this->rect().contains(event->position().toPoint());
    pressed_ = Qt::NoButton;
    if (click && control_.onClick) {
      Control& control = control_;
      form_.Dispatch([&control] { control.onClick(); });
    }
  }

 private:
  Form& form_;
  Control& control_;
  Qt::MouseButton pressed_ = Qt::NoButton;
};

class PictureWidget final : public Clickable<QWidget>, public Readable {
 public:
  PictureWidget(Form& form, Image& image)
      : Clickable(form, image), image_(image), pacer_([this] { NotifyNameChanged(this); }) {}

  void DescriptionChanged() {
    if (ClientListens()) {
      pacer_.Changed();
    }
  }

  // A picture says what it shows only where the program has told it; decoration stays silent.
  QAccessible::Role ReadableRole() const override { return QAccessible::Graphic; }
  QString ReadableName() const override { return ToQString(image_.Description()); }

 protected:
  void paintEvent(QPaintEvent*) override {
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

 private:
  Image& image_;
  NoticePacer pacer_;
};

// A label's text, wrapped to the label's width with the close line spacing of the desktop
// fonts that the layouts were made for; the free fonts that stand in for them have a much
// taller natural line spacing, which would push the second line of a two-line label out.
class LabelWidget final : public Clickable<QWidget>, public Readable {
 public:
  LabelWidget(Form& form, Label& label) : Clickable(form, label), pacer_([this] { Tell(); }) {}

  void SetText(const QString& text) {
    text_ = text;
    update();
    if (ClientListens()) {
      pacer_.Changed();
    } else {
      told_ = text_;
    }
  }

  // Read as a standard label is: its text is its name, and its text.
  QAccessible::Role ReadableRole() const override { return QAccessible::StaticText; }
  QString ReadableName() const override { return text_; }
  bool HasReadableText() const override { return true; }
  QString ReadableText() const override { return text_; }

  void SetAlignment(Qt::Alignment alignment) { alignment_ = alignment; }

  // Whether any of the text's ink would fall outside the label when drawn.
  bool TextClipped() const {
    if (text_.isEmpty()) {
      return false;
    }
    // Draw on a canvas with a wide margin around the label's rectangle, and look for ink in
    // the margin. The canvas has the screen's scale, as fonts drawn larger for a scaled display
    // need not be exactly as wide.
    const int margin = std::max(200, 4 * height());
    const qreal scale = devicePixelRatioF();
    QImage canvas(QSize(width() + 2 * margin, height() + 2 * margin) * scale,
                  QImage::Format_ARGB32);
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

 protected:
  void paintEvent(QPaintEvent*) override {
    if (text_.isEmpty()) {
      return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    DrawText(painter);
  }

 private:
  void DrawText(QPainter& painter) const {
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

  // Tells an accessibility client what changed since the last notice.
  void Tell() {
    if (told_ == text_) {
      return;
    }
    NotifyNameChanged(this);
    NotifyTextReplaced(this, told_, text_);
    told_ = text_;
  }

  QString text_;
  QString told_;  // the text as last told to an accessibility client
  NoticePacer pacer_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};

// A push button that Enter presses too, as Space does, when it has the keyboard focus.
class PushButton final : public QPushButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      animateClick();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    LoadLayoutFonts();
    QPushButton::paintEvent(event);
  }
};

class LineWidget final : public QWidget, public Readable {
 public:
  LineWidget(QColor colour, int width) : colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QAccessible::Role ReadableRole() const override { return QAccessible::Separator; }
  QString ReadableName() const override { return {}; }
  // The line's end points relative to the widget.
  void SetEnds(QPoint from, QPoint to) {
    from_ = from;
    to_ = to;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
  }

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
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QPen pen(colour_, width_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The border lies inside the shape's rectangle.
    const qreal inset = width_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
  }

 private:
  QColor colour_;
  int width_;
};

}  // namespace
}  // namespace detail

Control::Control(Form& form, const ControlRow& row, QWidget* widget)
    : form_(form),
      widget_(widget),
      rect_(row.rect),
      name_(row.name),
      index_(row.index),
      visible_(row.visible) {
  widget_->setParent(form.Widget());
  widget_->setObjectName(detail::ToQString(row.index >= 0 ? std::string(row.name) + "(" +
                                                                std::to_string(row.index) + ")"
                                                          : std::string(row.name)));
  if (row.font) {
    widget_->setFont(detail::ToQFont(*row.font));
  }
  // Later rows of the control table lie in front of earlier ones.
  widget_->raise();
  // Placed before it is made visible: a widget shown without a size of its own is sized to its
  // contents first, which for a button loads the whole font database before the window is
  // even shown. Each kind of control places itself again once it is built.
  widget_->setGeometry(TwipsToPixels(rect_.left), TwipsToPixels(rect_.top),
                       TwipsToPixels(rect_.width), TwipsToPixels(rect_.height));
  widget_->setVisible(visible_);
}

Control::~Control() = default;

void Control::ApplyGeometry() {
  widget_->setGeometry(TwipsToPixels(rect_.left), TwipsToPixels(rect_.top),
                       TwipsToPixels(rect_.width), TwipsToPixels(rect_.height));
}

void Control::SetLeft(int left) {
  Move(left, rect_.top, rect_.width, rect_.height);
}

void Control::SetTop(int top) {
  Move(rect_.left, top, rect_.width, rect_.height);
}

void Control::Move(int left, int top, int width, int height) {
  rect_ = {left, top, width, height};
  ApplyGeometry();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
}

Label::Label(Form& form, const ControlRow& row)
    : Control(form, row, new detail::LabelWidget(form, *this)) {
  auto* label = static_cast<detail::LabelWidget*>(widget_);
  label->SetAlignment(row.align == Align::Center  ? Qt::AlignHCenter
                      : row.align == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft);
  QPalette palette = label->palette();
  if (row.foreColor) {
    palette.setColor(QPalette::WindowText, detail::ToQColor(*row.foreColor));
  }
  if (row.backColor) {
    palette.setColor(QPalette::Window, detail::ToQColor(*row.backColor));
  }
  label->setPalette(palette);
  label->setAutoFillBackground(row.backColor.has_value() && !row.transparent);
  SetCaption(row.caption);
  ApplyGeometry();
}

bool Label::TextClipped() const {
  return static_cast<const detail::LabelWidget*>(widget_)->TextClipped();
}

void Label::SetCaption(std::string_view caption) {
  // The calendar sets its labels every day; an unchanged caption costs no repaint.
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  static_cast<detail::LabelWidget*>(widget_)->SetText(detail::DisplayText(caption_));
}

CommandButton::CommandButton(Form& form, const ControlRow& row)
    : Control(form, row, new detail::PushButton), caption_(row.caption) {
  auto* button = static_cast<QPushButton*>(widget_);
  button->setText(detail::ToQString(caption_));
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (onClick) {
      form_.Dispatch([this] { onClick(); });
    }
  });
  ApplyGeometry();
}

bool CommandButton::TextClipped() const {
  const auto* button = static_cast<const QPushButton*>(widget_);
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  LoadLayoutFonts();
  const QFontMetrics metrics(button->font());
  return metrics.horizontalAdvance(button->text()) > contents.width() ||
         metrics.height() > contents.height();
}

void CommandButton::SetDescription(std::string_view description) {
  widget_->setAccessibleDescription(detail::ToQString(description));
}

void CommandButton::SetKey(std::string_view key) {
  static_cast<QPushButton*>(widget_)->setShortcut(QKeySequence(detail::ToQString(key)));
}

void CommandButton::SetFocus() {
  // Focus given to a control of another window of the program activates that window. The
  // program never takes the activation from another program, though.
  QWidget* window = widget_->window();
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && window->isVisible()) {
    detail::AskActivation(window);
  }
  widget_->setFocus(Qt::OtherFocusReason);
}

Image::Image(Form& form, const ControlRow& row)
    : Control(form, row, new detail::PictureWidget(form, *this)), stretch_(row.stretch) {
  ApplyGeometry();
  if (!row.picture.empty()) {
    SetPicture(StoredPicture(row.picture));
  }
}

void Image::SetPicture(const ui::Picture& picture) {
  if (picture.Image() == picture_.Image() && picture.Source() == picture_.Source()) {
    return;  // the same picture again: nothing to repaint
  }
  picture_ = picture;
  if (!stretch_ && !picture_.IsEmpty()) {
    // An unstretched picture control takes its picture's size, keeping its top-left corner.
    rect_.width = PixelsToTwips(picture_.Width());
    rect_.height = PixelsToTwips(picture_.Height());
    ApplyGeometry();
  }
  widget_->update();
}

void Image::SetDescription(std::string_view description) {
  if (description == description_) {
    return;
  }
  description_ = description;
  static_cast<detail::PictureWidget*>(widget_)->DescriptionChanged();
}

Line::Line(Form& form, const ControlRow& row)
    : Control(form, row,
              new detail::LineWidget(detail::ToQColor(row.foreColor.value_or(kBlack)),
                                     row.borderWidth)),
      colour_(row.foreColor.value_or(kBlack)),
      borderWidth_(row.borderWidth) {
  ApplyGeometry();
}

void Line::ApplyGeometry() {
  // The widget covers the line's bounding box, widened by the pen on every side.
  const int pad = borderWidth_;
  const QPoint from(TwipsToPixels(X1()), TwipsToPixels(Y1()));
  const QPoint to(TwipsToPixels(X2()), TwipsToPixels(Y2()));
  const QRect box = QRect(from, to).normalized().adjusted(-pad, -pad, pad, pad);
  widget_->setGeometry(box);
  static_cast<detail::LineWidget*>(widget_)->SetEnds(from - box.topLeft(), to - box.topLeft());
}

Shape::Shape(Form& form, const ControlRow& row)
    : Control(form, row,
              new detail::ShapeWidget(detail::ToQColor(row.foreColor.value_or(kBlack)),
                                      row.borderWidth)) {
  ApplyGeometry();
}

Timer::Timer(Form& form, const ControlRow& row)
    : form_(form), name_(row.name), timer_(new QTimer), interval_(row.interval) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    // A tick whose handler still runs (a box it shows, a wait), or that is held until a wait
    // resumes, takes the place of the ticks that come meanwhile, as a desktop timer's would.
    if (ticking_ || tickHeld_ || !onTick) {
      return;
    }
    tickHeld_ = true;
    form_.Dispatch([this] {
      tickHeld_ = false;
      ticking_ = true;
      onTick();
      ticking_ = false;
    });
  });
  Update();
}

Timer::~Timer() {
  delete timer_;
}

void Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Update();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

bool Timer::Running() const {
  return timer_->isActive();
}

void Timer::Shutdown() {
  shutDown_ = true;
  timer_->stop();
}

void Timer::Update() {
  if (shutDown_ || !enabled_ || interval_ <= 0) {
    timer_->stop();
  } else {
    timer_->start(interval_);
  }
}

}  // namespace ui
