#include "ui/Events.h"

#include <QCoreApplication>
#include <QTimer>
#include <deque>
#include <vector>

#include "ui/Clock.h"
#include "ui/platform/EventLoop.h"

namespace ui {
namespace {

int depth = 0;
std::vector<std::unique_ptr<Disposable>> disposed;
bool flushPosted = false;
int suspensions = 0;
std::deque<std::function<void()>> held;

void Flush() {
  if (depth != 0) {
    return;
  }
  // Destroying one object may dispose of others; take them in rounds.
  while (!disposed.empty()) {
    auto batch = std::move(disposed);
    disposed.clear();
    batch.clear();
  }
}

// Destroys the disposed objects from the event loop, outside every widget's event function.
void PostFlush() {
  if (flushPosted || disposed.empty() || QCoreApplication::instance() == nullptr) {
    return;
  }
  flushPosted = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    flushPosted = false;
    Flush();
  });
}

}  // namespace

namespace detail {
void DisposeAll() {
  const int saved = depth;
  depth = 0;
  Flush();
  depth = saved;
}

SuspendedScope::SuspendedScope() {
  ++suspensions;
}

SuspendedScope::~SuspendedScope() {
  --suspensions;
}

bool Suspended() {
  return suspensions > 0;
}

void HoldUntilResumed(std::function<void()> handler) {
  held.push_back(std::move(handler));
  WakeWaitingCode();
}

void RunHeldHandlers() {
  // A handler may wait, and handlers held during that wait are run there, in order.
  while (!held.empty()) {
    std::function<void()> handler = std::move(held.front());
    held.pop_front();
    handler();
  }
}
}  // namespace detail

HandlerScope::HandlerScope() {
  ++depth;
}

HandlerScope::~HandlerScope() {
  --depth;
  if (depth == 0) {
    PostFlush();
  }
}

void DisposeLater(std::unique_ptr<Disposable> object) {
  if (!object) {
    return;
  }
  disposed.push_back(std::move(object));
  Flush();
}

void DoEvents() {
  detail::ProcessPendingEvents();
  detail::RunHeldHandlers();
  Flush();
}

void WaitWhile(const std::function<bool()>& keepWaiting,
               const std::function<double()>& secondsLeft) {
  Clock& clock = ClockSeam::Get();
  while (keepWaiting()) {
    DoEvents();
    if (!keepWaiting()) {
      return;
    }
    clock.AwaitEvents(secondsLeft ? secondsLeft() : kForever);
    detail::RunHeldHandlers();
    Flush();
  }
}

}  // namespace ui
