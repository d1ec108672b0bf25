#include "ui/Refresh.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/Clock.h"
#include "ui/Events.h"
#include "ui/Form.h"

namespace ui {
namespace {

// An update request that never comes (a window the compositor no longer draws, say) holds a
// refresh no longer than this.
constexpr double kLongestRefresh = 0.1;

// Takes the window's next update request as the sign that the display is ready for another
// refresh. The request is not passed on: the window would repaint itself on it, a second paint
// of what is already on screen.
class UpdateRequestWatch final : public QObject {
 public:
  explicit UpdateRequestWatch(QWindow* window) : window_(window) {
    window_->installEventFilter(this);
  }
  ~UpdateRequestWatch() override {
    if (window_ != nullptr) {
      window_->removeEventFilter(this);
    }
  }
  UpdateRequestWatch(const UpdateRequestWatch&) = delete;
  UpdateRequestWatch& operator=(const UpdateRequestWatch&) = delete;

  bool Arrived() const { return arrived_; }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == window_ && event->type() == QEvent::UpdateRequest && !arrived_) {
      arrived_ = true;
      return true;
    }
    return false;
  }

 private:
  QPointer<QWindow> window_;
  bool arrived_ = false;
};

// Wayland delivers update requests at the compositor's frame callbacks; the other platforms
// deliver them on a short timer, a few milliseconds after the request.
bool UpdateRequestsFollowTheDisplay() {
  return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

double RefreshInterval(const QWindow* window) {
  const QScreen* screen = window->screen();
  const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
  return 1.0 / (rate >= 1.0 ? rate : 60.0);
}

}  // namespace

void PresentAtRefresh(Form& form) {
  QWidget* widget = form.Widget();
  QWindow* window = widget->windowHandle();
  if (!form.Visible() || window == nullptr || !window->isExposed()) {
    DoEvents();
    return;
  }
  Clock& clock = ClockSeam::Get();
  const double floor = UpdateRequestsFollowTheDisplay() ? 0.0 : RefreshInterval(window);
  const double begun = clock.Elapsed();
  // Painted into the backing store and flushed to the screen before it returns.
  widget->repaint();
  // Refreshes follow one another one refresh interval apart, counted from when the previous one
  // was due, so that neither the paint nor the wake-up after the wait slows the rate; one that
  // comes late starts the count afresh, and every paint leaves at least half an interval before
  // the next.
  static QPointer<QWindow> previousWindow;
  static double previousDue = 0.0;
  const bool onTime = previousWindow == window && std::abs(begun - previousDue) < floor;
  const double due =
      std::min(std::max((onTime ? previousDue : begun) + floor, clock.Elapsed() + floor / 2),
               begun + kLongestRefresh);
  previousWindow = window;
  previousDue = due;
  UpdateRequestWatch watch(window);
  window->requestUpdate();
  const auto secondsLeft = [&] {
    const double now = clock.Elapsed();
    return watch.Arrived() ? due - now : begun + kLongestRefresh - now;
  };
  WaitWhile([&] { return form.Visible() && secondsLeft() > 0; }, secondsLeft);
}

}  // namespace ui
