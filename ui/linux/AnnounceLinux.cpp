// Announcing on Linux: through the desktop's accessibility bus (AT-SPI).
#include <QTimer>
#include <QWidget>

#include "ui/platform/Announce.h"
#include "ui/qt/Accessibility.h"

namespace ui::detail {
namespace {

// A notification that a screen reader reads out when it shows; it takes no room and draws
// nothing. Each announcement has one of its own: a reader asks for the text when it comes to
// the notice, which may be after the next announcement, and it remembers an object's text, so
// one notification shown again with a new text was read with an earlier one.
class Notification final : public QWidget, public Readable {
 public:
  Notification(QWidget* window, const QString& text) : QWidget(window), text_(text) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Long enough for a reader that has fallen behind to come to it.
    QTimer::singleShot(kKeptMs, this, &QObject::deleteLater);
  }
  QAccessible::Role ReadableRole() const override { return QAccessible::Notification; }
  QString ReadableName() const override { return text_; }

  static constexpr int kKeptMs = 60'000;

 private:
  QString text_;
};

}  // namespace

void Announce(QWidget* window, const QString& text) {
  // Made whether or not a reader listens: a reader that starts later finds the last ones, and a
  // notification of no size costs next to nothing. Showing is what a screen reader hears. Qt
  // 6.8's announcement event would carry the text too, but Orca drops the second of two that
  // come within a tenth of a second from anything but the focus (the lead-in and the first
  // song line), and Orca 43 has no ear for it.
  (new Notification(window, text))->show();
}

bool AnnouncementsAreNotifications() {
  return true;
}

}  // namespace ui::detail
