#pragma once

// The activation of the program's windows as the program asks for it; used inside ui/ only.

class QWidget;

namespace ui::detail {

// Asks the window system to activate `window`, which it does a while later. Until it has (or
// for half a second, should it refuse), the request is not made again: the school years give
// the focus a hundred times a second, and a request each time made the window manager and the
// screen reader swing between two windows.
void AskActivation(QWidget* window);

// Asks the window system to activate `window` now, whatever was asked before (a window shown).
void ActivateNow(QWidget* window);

// Whether an activation asked for `window` within the last half second has not come yet.
bool ActivationAwaited(const QWidget* window);

// Half a second: how long an asked activation is waited for.
inline constexpr int kActivationWaitMs = 500;

}  // namespace ui::detail
