#pragma once

// The window's client area on screen; used inside ui/ only.

#include <QWidget>

#include "ui/qt/Accessibility.h"
#include "ui/qt/Clickable.h"

namespace ui {
class Form;
}

namespace ui::detail {

// The window's client area: it draws the window's picture and printed lines and hands the
// toolkit's events to its form, until the form lets go of it (Detach).
class FormWidget final : public Clickable<QWidget>, public Readable {
 public:
  explicit FormWidget(Form* form) : form_(form) {}
  void Detach() { form_ = nullptr; }

  // A window (or a dialog), named by its title unless it has a name of its own; its text is
  // the lines printed into it.
  QAccessible::Role ReadableRole() const override;
  QString ReadableName() const override;
  QString ReadableDescription() const override;
  bool HasReadableText() const override { return true; }
  QString ReadableText() const override;

 protected:
  void Pressed(int button, int shift, int x, int y) override;
  void Clicked() override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Form* form_;
};

}  // namespace ui::detail
