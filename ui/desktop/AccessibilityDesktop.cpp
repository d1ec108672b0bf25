// Accessibility on the desktop (Linux and Windows): Qt's own bridge to the desktop's
// accessibility bus does everything; a screen reader listens only while the bus is on.
#include <QAccessible>

#include "ui/platform/AccessibilityClient.h"

namespace ui::detail {

bool ClientListens() {
  return QAccessible::isActive();
}

void StartPlatformAccessibility() {}

}  // namespace ui::detail
