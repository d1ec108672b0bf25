#pragma once

#include <functional>
#include <memory>

namespace ui {

// Processes all pending window events without blocking; handlers run inside this call.
void DoEvents();

// Waits while `keepWaiting` holds: tests it, processes pending events, then blocks until the
// next event arrives (or until `secondsLeft` runs out, when given) and tests again. Returns
// without processing events when the condition is already false at the first test.
void WaitWhile(const std::function<bool()>& keepWaiting,
               const std::function<double()>& secondsLeft = {});

// Marks the code that runs inside a window event handler. Objects disposed of meanwhile
// stay alive until no handler is running any more.
class HandlerScope {
 public:
  HandlerScope();
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

// Something whose destruction must wait until no handler is running (a window unloaded
// from inside its own click or timer handler, say).
class Disposable {
 public:
  virtual ~Disposable() = default;
};

// Takes ownership and destroys `object` as soon as no handler is running: at once when
// called outside handlers, otherwise right after the outermost handler has returned to the
// event loop.
void DisposeLater(std::unique_ptr<Disposable> object);

namespace detail {
// Destroys everything disposed of; for the end of the program, before the toolkit goes.
void DisposeAll();

// Keeps `handler` for the waiting code to run as it resumes, in the order held, and wakes it:
// for a window event that comes while the program's code is suspended (ui/platform/EventLoop.h).
void HoldUntilResumed(std::function<void()> handler);

// Runs the handlers held so far; called by the waits each time they resume.
void RunHeldHandlers();
}  // namespace detail

}  // namespace ui
