#pragma once

class QWidget;

namespace ui::detail {

// Tells the window manager which of the frame's functions a window offers: moving always,
// closing, minimising and maximising only where its layout has them. The toolkit alone
// cannot say "no close box" to an X11 window manager.
void RestrictFrameFunctions(QWidget* window, bool close, bool minimise, bool maximise);

}  // namespace ui::detail
