// A window's life: shown, hidden, asked to unload, torn down, destroyed; and the count of the
// windows loaded, whose last one ends the application.
#include <QWidget>
#include <functional>
#include <utility>

#include "ui/Form.h"
#include "ui/platform/WindowFrame.h"
#include "ui/qt/Activation.h"
#include "ui/qt/FormParts.h"
#include "ui/qt/FormWidget.h"

namespace ui {

namespace {

int loadedForms = 0;
std::function<void()> lastWindowHook;

}  // namespace

namespace detail {

void CountLoadedForm() {
  ++loadedForms;
}

void SetLastWindowHook(std::function<void()> hook) {
  lastWindowHook = std::move(hook);
}

}  // namespace detail

Form::~Form() {
  if (!unloaded_) {
    --loadedForms;
  }
  for (auto& timer : timers_) {
    timer->Shutdown();
  }
  // The widgets refer to their controls until the last event they get while going away.
  delete widget_;
  controls_.clear();
  timers_.clear();
}

void Form::Show(bool modal) {
  if (unloaded_) {
    return;
  }
  if (modal) {
    widget_->setWindowModality(Qt::ApplicationModal);
  }
  if (!shownOnce_) {
    // Once the load handler has placed the window: creating the native window earlier would
    // make the window manager take the position for the client area's.
    detail::DescribeToWindowManager(widget_, border_ != BorderStyle::None, controlBox_, minButton_,
                                    maxButton_, showInTaskbar_);
  }
  shownOnce_ = true;
  // Shown at its layout's place and size: show() would let a platform that shows windows full
  // screen by default (the browser's) do so.
  widget_->setVisible(true);
  widget_->raise();
  detail::ActivateNow(widget_);
  if (!modal) {
    return;
  }
  // The modal wait counts as a handler, so that the window outlives it even when a handler
  // unloads it meanwhile.
  HandlerScope scope;
  WaitWhile([this] { return !unloaded_ && widget_->isVisible(); });
  if (!unloaded_) {
    widget_->setWindowModality(Qt::NonModal);
  }
}

void Form::Hide() {
  if (!unloaded_) {
    widget_->hide();
  }
}

bool Form::Visible() const {
  return !unloaded_ && widget_->isVisible();
}

void Form::Unload() {
  AskToUnload(UnloadMode::Code);
}

void Form::RequestClose(UnloadMode mode) {
  // A window without a control menu cannot be closed by the user or the system.
  if (controlBox_) {
    AskToUnload(mode);
  }
}

void Form::AskToUnload(UnloadMode mode) {
  if (unloaded_) {
    return;
  }
  bool cancel = false;
  Dispatch([&] { QueryUnload(cancel, mode); });
  if (cancel || unloaded_) {
    return;
  }
  if (slot_ != nullptr) {
    slot_->Release();
  } else {
    TearDown();
  }
}

void Form::TearDown() {
  if (unloaded_) {
    return;
  }
  unloaded_ = true;
  for (auto& timer : timers_) {
    timer->Shutdown();
  }
  widget_->hide();
  widget_->Detach();
  --loadedForms;
  if (loadedForms == 0 && lastWindowHook) {
    lastWindowHook();
  }
}

int LoadedFormCount() {
  return loadedForms;
}

}  // namespace ui
