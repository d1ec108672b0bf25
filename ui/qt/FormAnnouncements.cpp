// The queue of what a window has a screen reader say, told once the window is in front.
#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui/Form.h"
#include "ui/platform/AccessibilityClient.h"
#include "ui/platform/Announce.h"
#include "ui/qt/Activation.h"
#include "ui/qt/FormWidget.h"
#include "ui/qt/QtBridge.h"

namespace ui {

void Form::Announce(std::string_view text) {
  pendingAnnouncements_.emplace_back(text);
  if (widget_->isVisible()) {
    AnnounceSoon();
  }
}

void Form::AnnounceSoon() {
  if (announcing_ || pendingAnnouncements_.empty()) {
    return;
  }
  // Told once this turn of the program is over: a window that is being brought to the front
  // (shown, or time stopped and the way on takes the focus) tells after its activation. A
  // screen reader that is behind drops what an earlier window showed when the active window
  // changes.
  announcing_ = true;
  QTimer::singleShot(0, widget_, [this] { AnnouncePending(); });
}

void Form::AnnouncePending() {
  if (detail::ActivationAwaited(widget_)) {
    // Told once it is active (FormWidget), or once the window system has had its time.
    announcing_ = true;
    QTimer::singleShot(detail::kActivationWaitMs, widget_, [this] { TellPending(); });
    return;
  }
  TellPending();
}

void Form::TellPending() {
  announcing_ = false;
  for (const std::string& text : std::exchange(pendingAnnouncements_, {})) {
    detail::Announce(widget_, detail::DisplayText(text));
  }
}

void Form::SetAccessibleDescription(std::string_view description) {
  if (description == description_) {
    return;
  }
  description_ = description;
  if (detail::ClientListens()) {
    QAccessibleEvent event(widget_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace ui
