// The display on Windows: the desktop is always there, and the toolkit's own platform serves.
#include "ui/Display.h"

namespace ui {

void PrepareDisplay(const char* /*program*/) {}

}  // namespace ui
