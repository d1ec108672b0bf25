#include "ui/qt/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "ui/platform/AccessibilityClient.h"

namespace ui::detail {
namespace {

// Qt's standard widget interface, with the role, name and text that the widget gives. The
// text is read-only: no caret and no selection. The widget is asked only while it is valid:
// once Qt has begun destroying it, the part that answers is gone.
class ReadableInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  ReadableInterface(QWidget* widget, const Readable& readable)
      : QAccessibleWidget(widget, readable.ReadableRole()), readable_(readable) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && isValid()) {
      const QString name = readable_.ReadableName();
      // A window's name is its title, as Qt gives it.
      return name.isEmpty() ? QAccessibleWidget::text(t) : name;
    }
    if (t == QAccessible::Description && isValid()) {
      const QString description = readable_.ReadableDescription();
      return description.isEmpty() ? QAccessibleWidget::text(t) : description;
    }
    return QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && isValid() && readable_.HasReadableText()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString all = Text();
    if (endOffset < 0 || endOffset > all.size()) {
      endOffset = static_cast<int>(all.size());
    }
    if (startOffset < 0 || startOffset >= endOffset) {
      return {};
    }
    return all.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  // The text is drawn, not laid out in characters that could be pointed at.
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

 private:
  QString Text() const { return isValid() ? readable_.ReadableText() : QString(); }

  const Readable& readable_;
};

QAccessibleInterface* ReadableFactory(const QString&, QObject* object) {
  // Only the layer's own widgets derive from Readable; every other widget goes on to Qt.
  auto* readable = dynamic_cast<Readable*>(object);
  auto* widget = qobject_cast<QWidget*>(object);
  if (readable == nullptr || widget == nullptr) {
    return nullptr;
  }
  return new ReadableInterface(widget, *readable);
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ReadableFactory);
    StartPlatformAccessibility();
    return true;
  }();
  (void)installed;
}

NoticePacer::NoticePacer(std::function<void()> tell) : tell_(std::move(tell)) {
  later_.setSingleShot(true);
  QObject::connect(&later_, &QTimer::timeout, [this] { Tell(); });
}

void NoticePacer::Changed() {
  if (later_.isActive()) {
    return;  // told when the interval is over, as it stands then
  }
  const qint64 elapsed = since_.isValid() ? since_.elapsed() : kIntervalMs;
  if (elapsed >= kIntervalMs) {
    Tell();
  } else {
    later_.start(static_cast<int>(kIntervalMs - elapsed));
  }
}

void NoticePacer::Tell() {
  since_.start();
  tell_();
}

void NotifyNameChanged(QWidget* widget) {
  // Building an event makes Qt look up the widget's interface: only worth it for a listener.
  if (ClientListens()) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void NotifyTextReplaced(QWidget* widget, const QString& before, const QString& after) {
  if (ClientListens()) {
    QAccessibleTextUpdateEvent event(widget, 0, before, after);
    QAccessible::updateAccessibility(&event);
  }
}

void NotifyTextInserted(QWidget* widget, int position, const QString& text) {
  if (ClientListens()) {
    QAccessibleTextInsertEvent event(widget, position, text);
    QAccessible::updateAccessibility(&event);
  }
}

void NotifyTextRemoved(QWidget* widget, int position, const QString& text) {
  if (ClientListens()) {
    QAccessibleTextRemoveEvent event(widget, position, text);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace ui::detail
