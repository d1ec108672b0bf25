// A window made from its layout: its widget, its look and its controls.
#include "ui/Form.h"

#include <QPalette>
#include <QWidget>

#include "ui/qt/Accessibility.h"
#include "ui/qt/FormParts.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/QtBridge.h"

namespace ui {

Form::Form(const FormLayout& layout)
    : name_(layout.name),
      caption_(layout.caption),
      border_(layout.border),
      controlBox_(layout.controlBox),
      minButton_(layout.minButton),
      maxButton_(layout.maxButton),
      showInTaskbar_(layout.showInTaskbar),
      clientWidth_(layout.clientWidth),
      clientHeight_(layout.clientHeight),
      accessibleName_(layout.accessibleName),
      description_(layout.accessibleDescription),
      readAsDialog_(layout.readAsDialog),
      widget_(new detail::FormWidget(this)) {
  detail::InstallAccessibility();
  // Matched by exactly one decrement: in TearDown, or in the destructor when the window was never
  // torn down.
  detail::CountLoadedForm();
  widget_->setWindowFlags(detail::WindowFlagsOf(layout));
  widget_->setWindowTitle(detail::ToQString(caption_));
  widget_->setObjectName(detail::ToQString(name_));
  // This is the client area alone; Width() and Height() add the frame to it.
  widget_->setFixedSize(TwipsToPixels(clientWidth_), TwipsToPixels(clientHeight_));

  // Controls are children of this widget, so one whose row names no font takes the window's.
  if (layout.font) {
    widget_->setFont(detail::ToQFont(*layout.font));
  }
  QPalette palette = widget_->palette();
  if (layout.backColor) {
    palette.setColor(QPalette::Window, detail::ToQColor(*layout.backColor));
  }
  if (layout.foreColor) {
    palette.setColor(QPalette::WindowText, detail::ToQColor(*layout.foreColor));
  }
  widget_->setPalette(palette);
  // Has the palette's Window colour painted before paintEvent, which draws just the picture and
  // the printed lines.
  widget_->setAutoFillBackground(true);
  if (!layout.picture.empty()) {
    picture_ = StoredPicture(layout.picture);
  }
  // Start from where the widget already is, so that SetLeft or SetTop alone, which reapply both
  // coordinates, keep the other one unchanged.
  const QPoint at = widget_->pos();
  left_ = PixelsToTwips(at.x());
  top_ = PixelsToTwips(at.y());

  // controls_ keeps the order of the rows, so a lookup that could match two rows returns the
  // earlier one.
  for (const ControlRow& row : layout.controls) {
    switch (row.kind) {
      case ControlKind::Label:
        controls_.push_back(std::make_unique<Label>(*this, row));
        break;
      case ControlKind::Button:
        controls_.push_back(std::make_unique<CommandButton>(*this, row));
        break;
      case ControlKind::Image:
        controls_.push_back(std::make_unique<Image>(*this, row));
        break;
      case ControlKind::Line:
        controls_.push_back(std::make_unique<Line>(*this, row));
        break;
      case ControlKind::Shape:
        controls_.push_back(std::make_unique<Shape>(*this, row));
        break;
      // Timers are kept apart from the controls because teardown has to shut them down, while the
      // controls stay until the destructor.
      case ControlKind::Timer:
        timers_.push_back(std::make_unique<Timer>(*this, row));
        break;
    }
  }
}

QWidget* Form::Widget() const {
  return widget_;
}

void Form::SetCaption(std::string_view caption) {
  caption_ = caption;
  widget_->setWindowTitle(detail::ToQString(caption_));
}

// Changes a copy of the current palette, so a text colour set from the layout survives.
void Form::SetBackColor(Rgb colour) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, detail::ToQColor(colour));
  widget_->setPalette(palette);
}

// The repaint is only queued here; paintEvent later draws the picture unscaled from the top-left
// corner.
void Form::SetPicture(const ui::Picture& picture) {
  picture_ = picture;
  widget_->update();
}

}  // namespace ui
