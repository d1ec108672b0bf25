#pragma once

#include <QMargins>

class QWidget;

namespace ui::detail {

// Tells the window manager what the toolkit alone cannot say to an X11 window manager: which of
// the frame's functions a framed window offers (moving always; closing, minimising and
// maximising only where its layout has them), and that a window stays out of the task bar
// without becoming a tool window. Call before the window is first shown.
void DescribeToWindowManager(QWidget* window, bool framed, bool close, bool minimise, bool maximise,
                             bool inTaskbar);

// The frame the window manager will put around a framed window, asked before any window is on
// screen (null when the window manager cannot tell).
QMargins EstimateFrame();

}  // namespace ui::detail
