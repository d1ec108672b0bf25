#pragma once

// What the files that make a Form (ui/qt/Form*.cpp, WindowFlags.cpp) share; inside ui/ only.

#include <qnamespace.h>
#include <QString>
#include <string>
#include <vector>

namespace ui {
struct FormLayout;
}

namespace ui::detail {

// The toolkit's window flags for a layout: its kind from its border, and its frame buttons.
Qt::WindowFlags WindowFlagsOf(const FormLayout& layout);

// The printed lines as one text, a line break between two lines.
QString PrintedText(const std::vector<std::string>& lines);

// Counts a window made, as loaded until it is torn down or destroyed (ui/qt/FormLifeCycle.cpp).
void CountLoadedForm();

}  // namespace ui::detail
