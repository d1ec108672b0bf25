// The lines printed into a window, and what an accessibility client is told of them.
#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include "ui/Form.h"
#include "ui/platform/AccessibilityClient.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/FormParts.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/QtBridge.h"

namespace ui {

namespace detail {

// The printed lines as one text, a line break between two lines.
QString PrintedText(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) {
    text.append(ToQString(line));
  }
  return text.join(u'\n');
}

}  // namespace detail

void Form::Cls() {
  // The text to report is put together only for an accessibility client.
  if (detail::ClientListens() && !printed_.empty()) {
    detail::NotifyTextRemoved(widget_, 0, detail::PrintedText(printed_));
  }
  printed_.clear();
  widget_->update();
}

void Form::Print(std::string_view text) {
  printed_.emplace_back(text);
  widget_->update();
  if (detail::ClientListens()) {
    // The new line follows the line break after the line before it.
    const bool first = printed_.size() == 1;
    const QString added = (first ? QString() : QStringLiteral("\n")) + detail::ToQString(text);
    const auto end = detail::PrintedText(printed_).size() - added.size();
    detail::NotifyTextInserted(widget_, static_cast<int>(end), added);
  }
}

}  // namespace ui
