#pragma once

#include <QMargins>
#include <QPoint>

#include <functional>

class QWidget;
class QWindow;

namespace ui::detail {

// Tells the window manager what the toolkit alone cannot say to an X11 window manager: which of
// the frame's functions a framed window offers (moving always; closing, minimising and
// maximising only where its layout has them), and that a window stays out of the task bar
// without becoming a tool window. Call before the window is first shown.
void DescribeToWindowManager(QWidget* window, bool framed, bool close, bool minimise, bool maximise,
                             bool inTaskbar);

// Asks the window manager, without waiting for the answer, what frame it will put around a
// framed window, so that EstimateFrame need not wait for it. Call once the application exists.
void AskFrameEstimate();

// The frame the window manager will put around a framed window, asked before any window is on
// screen (null when the window manager cannot tell).
QMargins EstimateFrame();

// The frame around a top-level window that the window system has made, as far as its outer
// edges, the edges the window's position and size count.
QMargins FrameMargins(const QWindow* window);

// Puts the outer top-left corner of a top-level window at `outer` (screen pixels).
void PlaceWindow(QWidget* window, QPoint outer);

// Keeps track of the frames the window manager puts around framed windows, so that a window not
// yet on screen knows its outer size (FrameOfFramedWindow). Call once the application exists.
void WatchWindowFrames();

// The frame of a framed top-level window: as the window manager reports it once the window is
// on screen, otherwise as framed windows had it so far.
QMargins FrameOfFramedWindow(const QWidget* window);

// Places a dialog that the toolkit has just placed itself, as it is shown; call from the
// dialog's show event, once its size is final.
void PlaceDialog(QWidget* dialog);

// Runs `setIcons`, which gives the program's windows their icon, once the event loop runs: on the
// desktop from its first round, in time for the task bar and the title bars; in the browser as
// the first window with a title bar, the only place the page shows an icon, is shown (the toolkit
// draws the icon into each title bar, which would hold up a first window that has none).
void SetIconsWhenShown(std::function<void()> setIcons);

}  // namespace ui::detail
