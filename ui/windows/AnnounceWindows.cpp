// Announcing on Windows: through UI Automation.
#include <QAccessible>
#include <QWidget>

#include "ui/platform/Announce.h"

namespace ui::detail {

void Announce(QWidget* window, const QString& text) {
  if (!QAccessible::isActive()) {
    return;
  }
  // Qt raises a value change whose value is a text as a UI Automation notification, which
  // screen readers speak; the text travels with it.
  QAccessibleValueChangeEvent event(window, text);
  QAccessible::updateAccessibility(&event);
}

bool AnnouncementsAreNotifications() {
  return false;
}

}  // namespace ui::detail
