// The program's handles of its windows, which load a window on use.
#include <QCoreApplication>
#include <cstdlib>
#include <utility>

#include "ui/Form.h"
#include "ui/platform/EventLoop.h"

namespace ui {

namespace {

bool programEnding = false;

std::vector<FormSlot*>& Slots() {
  static std::vector<FormSlot*> handles;
  return handles;
}

}  // namespace

FormSlot::FormSlot() {
  Slots().push_back(this);
}

const std::vector<FormSlot*>& FormSlot::All() {
  return Slots();
}

FormSlot::~FormSlot() {
  std::erase(Slots(), this);
  // A window still loaded when the program's globals go away outlived the toolkit, or the
  // toolkit's state that its widgets need: it is let go rather than destroyed.
  if (form_ && (programEnding || QCoreApplication::instance() == nullptr)) {
    (void)form_.release();
  }
}

Form& FormSlot::Get() {
  if (!form_) {
    detail::AwaitPlayer();
    form_ = Create();
    form_->slot_ = this;
    Form& form = *form_;
    form.Dispatch([&form] { form.Load(); });
    // A load handler that unloaded its own window leaves it alive until the event loop.
    return form;
  }
  return *form_;
}

void FormSlot::Unload() {
  if (form_) {
    form_->Unload();
  }
}

void FormSlot::Release() {
  form_->TearDown();
  form_->slot_ = nullptr;
  DisposeLater(std::move(form_));
}

void detail::LetWindowsGoAtExit() {
  // Registered after the windows' globals were made, so it runs before they go.
  static const bool registered = [] { return std::atexit([] { programEnding = true; }) == 0; }();
  (void)registered;
}

}  // namespace ui
