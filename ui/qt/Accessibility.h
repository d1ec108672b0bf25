#pragma once

// How the layer's self-drawn widgets tell assistive technology what they show; used inside ui/
// only. Qt's own widgets (push buttons, message boxes) speak for themselves.

#include <QAccessible>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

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
  // What a screen reader may say beyond the name; empty for none.
  virtual QString ReadableDescription() const { return {}; }
  // Whether the widget shows text that a screen reader can read and review, and that text.
  virtual bool HasReadableText() const { return false; }
  virtual QString ReadableText() const { return {}; }
};

// Makes Qt ask the widgets above for their accessible interfaces, and starts what the platform
// needs beyond Qt's own bridge (the page's tree in the browser); cheap when already done.
void InstallAccessibility();

// Change notices for an accessibility client. They cost nothing when no client listens.
void NotifyNameChanged(QWidget* widget);
// The whole text was replaced (a label's caption).
void NotifyTextReplaced(QWidget* widget, const QString& before, const QString& after);
// Text arrived at `position` (a printed line).
void NotifyTextInserted(QWidget* widget, int position, const QString& text);
// Text went away from `position` (the printed lines cleared).
void NotifyTextRemoved(QWidget* widget, int position, const QString& text);

// Paces the change notices of a control that may change many times a second (the date label
// runs through a hundred days a second): a screen reader asks the program about every notice,
// and unpaced it falls seconds behind. The first change after a quiet spell is told at once;
// later ones at most once per interval, with what the control shows by then.
class NoticePacer {
 public:
  static constexpr int kIntervalMs = 500;
  explicit NoticePacer(std::function<void()> tell);
  NoticePacer(const NoticePacer&) = delete;
  NoticePacer& operator=(const NoticePacer&) = delete;
  void Changed();

 private:
  void Tell();
  std::function<void()> tell_;
  QElapsedTimer since_;
  QTimer later_;
};

}  // namespace ui::detail
