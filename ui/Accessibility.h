#pragma once

// How the layer's self-drawn widgets tell assistive technology what they show; used inside ui/
// only. Qt's own widgets (push buttons, message boxes) speak for themselves.

#include <QAccessible>
#include <QString>

class QWidget;

namespace ui::detail {

// A widget that draws what it shows itself. Without this, Qt would report it as a nameless
// filler, as it does any bare widget.
class Readable {
 public:
  virtual ~Readable() = default;
  virtual QAccessible::Role ReadableRole() const = 0;
  // The accessible name; empty for a window, whose name is its title.
  virtual QString ReadableName() const = 0;
  // Whether the widget shows text that a screen reader can read and review, and that text.
  virtual bool HasReadableText() const { return false; }
  virtual QString ReadableText() const { return {}; }
};

// Makes Qt ask the widgets above for their accessible interfaces; cheap when already done.
void InstallAccessibility();

// Change notices for an accessibility client. They cost nothing when no client listens.
void NotifyNameChanged(QWidget* widget);
// The whole text was replaced (a label's caption).
void NotifyTextReplaced(QWidget* widget, const QString& before, const QString& after);
// Text arrived at `position` (a printed line).
void NotifyTextInserted(QWidget* widget, int position, const QString& text);
// Text went away from `position` (the printed lines cleared).
void NotifyTextRemoved(QWidget* widget, int position, const QString& text);

}  // namespace ui::detail
