#include "ui/Controls.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/qt/Activation.h"
#include "ui/qt/ControlWidgets.h"
#include "ui/qt/QtBridge.h"

namespace ui {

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

}  // namespace ui
