#pragma once

class QDialog;

// How the programs' waits meet the platform's event loop. On the desktop a wait blocks in the
// toolkit's event loop and handlers run inside it. In the browser a wait hands the page back to
// the browser: the program's code is suspended (its stack kept aside) while the toolkit runs on
// the browser's own calls, and only one such suspension can be open at a time. A window's
// handler that arrives then is held and run by the waiting code when it resumes, so that the
// handler may itself wait.
namespace ui::detail {

// Blocks until the next window event has come and been processed, or until a wake-up.
void BlockForEvents();

// Processes the window events waiting now, without blocking. In the browser a window's handler
// that one of them brings is held, as during a wait, and run by the program's code after it:
// run there and then it would be inside the toolkit's delivery, whose frames a wait cannot
// suspend (a button pressed from the page's accessibility tree, a timer already due).
void ProcessPendingEvents();

// Whether the program's code is suspended in a wait or a sleep, or has handed the toolkit its
// pending events (in the browser; never on the desktop): a window's handler that comes now is
// held.
bool Suspended();

// Marks the program's code as suspended while it lives: around the platform's own suspensions
// and its processing of pending events.
class SuspendedScope {
 public:
  SuspendedScope();
  ~SuspendedScope();
  SuspendedScope(const SuspendedScope&) = delete;
  SuspendedScope& operator=(const SuspendedScope&) = delete;
};

// Makes a wait that is blocked or suspended come back and test its condition again.
void WakeWaitingCode();

// Waits, before the program's first window or box, until the player has come: in the browser
// the page's cover stays up until the player's first click, tap or key (which lets sound
// start), and the program starts behind it. Returns at once everywhere else, and once the
// player has come.
void AwaitPlayer();

// Runs a modal dialog until it is answered and gives its result.
int RunDialog(QDialog& dialog);

// The program's last loop, once its start routine has returned with windows open: runs their
// events until QuitEventLoop and gives the program's status. In the browser it is a wait like
// the others, so that the handlers run after it are held and may wait in turn.
int RunEventLoop();
void QuitEventLoop();

}  // namespace ui::detail
