#pragma once

// What each platform does to have a screen reader say a text (ui/linux/AnnounceLinux.cpp,
// ui/windows/AnnounceWindows.cpp, ui/wasm/AnnounceWasm.cpp).

#include <QString>

class QWidget;

namespace ui::detail {

// Tells a screen reader `text` at once from `window`, whatever has the focus, in the form that
// the platform's readers speak. Each announcement carries its own text, so that two made close
// together are both heard. Nothing is drawn.
void Announce(QWidget* window, const QString& text);

// Whether an announcement is a notification object that the window shows (AT-SPI, Linux) rather
// than an event that carries its text (UI Automation, Windows).
bool AnnouncementsAreNotifications();

}  // namespace ui::detail
