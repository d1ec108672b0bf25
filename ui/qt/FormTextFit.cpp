// Which of a window's texts would be clipped as drawn.
#include <QFontMetrics>
#include <QWidget>

#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/QtBridge.h"

namespace ui {

std::vector<std::string> Form::ClippedTexts() const {
  // Must precede the measuring, or widths would come from whatever font stands in for a missing
  // one.
  LoadLayoutFonts();
  std::vector<std::string> clipped;
  for (const auto& control : controls_) {
    if (control->TextClipped()) {
      clipped.push_back(control->Index() >= 0
                            ? control->Name() + "(" + std::to_string(control->Index()) + ")"
                            : control->Name());
    }
  }
  const QFontMetrics metrics(widget_->font());
  // Lower edge of the current line, stacked as paintEvent draws them: with 20-pixel lines in a
  // 50-pixel window, the third ends at 60 and is reported, as is every line after it.
  int bottom = 0;
  for (const std::string& line : printed_) {
    bottom += metrics.height();
    if (metrics.horizontalAdvance(detail::ToQString(line)) > widget_->width() ||
        bottom > widget_->height()) {
      clipped.push_back("Print: " + line);
    }
  }
  return clipped;
}

}  // namespace ui
