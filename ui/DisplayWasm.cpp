// The display in the browser: the page's screen element, always there.
#include "ui/Display.h"

namespace ui {

void PrepareDisplay(const char* /*program*/) {}

}  // namespace ui
