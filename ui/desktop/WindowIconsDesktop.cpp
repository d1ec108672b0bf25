// The windows' icons on the desktop, where the task bar shows them from the first window on.
#include <QCoreApplication>
#include <QTimer>

#include "ui/platform/WindowFrame.h"

namespace ui::detail {

void SetIconsWhenShown(std::function<void()> setIcons) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(setIcons));
}

}  // namespace ui::detail
