// Accessibility in the browser: the page's own accessibility tree of the program's windows.
// Qt 6.8's layer for the browser stays off until a player presses a hidden English button in
// each window, and then shows neither the windows' names, nor the focus, nor what has gone.
// Instead each shown window's element in the page becomes a dialog named as the desktop names
// it, holding its buttons, its texts and its pictures that mean something, read from the same
// accessible interfaces that the desktop's bridge reads and kept in step with them; the page's
// script (web/readers.js) makes the elements. A button pressed there presses the window's own.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <map>

#include "ui/platform/AccessibilityClient.h"
#include "ui/qt/Accessibility.h"

namespace ui::detail {
namespace {

// clang-format off
EM_JS(void, ShowTreeInPage, (const char* windows), {
  if (!window.poteperiaReaders) return;
  window.poteperiaReaders.show(UTF8ToString(windows), function(id) { Module.poteperiaPress(id); });
});
// clang-format on

class PageTree final : public QObject {
 public:
  static PageTree& Get() {
    static auto* tree = new PageTree;
    return *tree;
  }

  // Brings the page's tree up to date once the program is back in the event loop: the
  // notices come from inside the widgets' own changes, where they must not be asked yet.
  void Soon() {
    if (pending_) {
      return;
    }
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      Sync();
    });
  }

  // A button pressed in the page's tree (a screen reader's "activate"), as a click on it.
  void Press(double id) {
    const auto found = buttons_.find(static_cast<quintptr>(id));
    if (found == buttons_.end() || found->second.isNull()) {
      return;
    }
    QPointer<QWidget> widget = found->second;
    // The press comes from the page's own event, outside the program's event loop: it is
    // handled there, as a key or a click is.
    QTimer::singleShot(0, this, [widget] {
      auto* button = qobject_cast<QPushButton*>(widget.data());
      if (button != nullptr && button->isVisible() && button->isEnabled()) {
        button->click();
      }
    });
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowTitleChange:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::FocusIn:
      case QEvent::EnabledChange:
        Soon();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  PageTree() {
    qApp->installEventFilter(this);
    QObject::connect(qApp, &QApplication::focusChanged, this, [this] { Soon(); });
    // The layer's change notices (a label's new text, a printed line, a picture's new
    // description, already paced) come here in place of a desktop bus.
    QAccessible::installUpdateHandler([](QAccessibleEvent*) { PageTree::Get().Soon(); });
  }

  void Sync() {
    buttons_.clear();
    QWidget* focus = QApplication::focusWidget();
    QJsonArray windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      QWindow* handle = top->windowHandle();
      if (!top->isVisible() || handle == nullptr) {
        continue;
      }
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(top);
      if (iface == nullptr || !iface->isValid()) {
        continue;
      }
      QString name = iface->text(QAccessible::Name);
      if (name.isEmpty()) {
        name = top->windowTitle();
      }
      QJsonArray items;
      // What the window itself shows as text (the lines printed into it) comes first.
      if (QAccessibleTextInterface* text = iface->textInterface()) {
        const QString all = text->text(0, text->characterCount());
        for (const QString& line : all.split(u'\n', Qt::SkipEmptyParts)) {
          items.append(QJsonObject{{"kind", "text"}, {"name", line}});
        }
      }
      Collect(iface, focus, items);
      windows.append(QJsonObject{{"window", static_cast<double>(handle->winId())},
                                 {"name", name},
                                 {"description", iface->text(QAccessible::Description)},
                                 {"active", top->isActiveWindow()},
                                 // A message box, which a reader reads out whole as it comes.
                                 {"alert", iface->role() == QAccessible::AlertMessage},
                                 {"items", items}});
    }
    ShowTreeInPage(QJsonDocument(windows).toJson(QJsonDocument::Compact).constData());
  }

  // The controls under `parent` that a screen reader finds: buttons, texts, and pictures with a
  // description; the rest (decoration, lines, frames, nameless pictures) is left out.
  void Collect(QAccessibleInterface* parent, QWidget* focus, QJsonArray& items) {
    for (int i = 0; i < parent->childCount(); ++i) {
      QAccessibleInterface* child = parent->child(i);
      if (child == nullptr || !child->isValid() || child->state().invisible) {
        continue;
      }
      auto* widget = qobject_cast<QWidget*>(child->object());
      if (widget != nullptr && widget->isWindow()) {
        continue;  // a window of its own
      }
      switch (child->role()) {
        case QAccessible::Button: {
          const auto id = reinterpret_cast<quintptr>(widget);
          buttons_[id] = widget;
          items.append(QJsonObject{{"kind", "button"},
                                   {"id", static_cast<double>(id)},
                                   {"name", child->text(QAccessible::Name)},
                                   {"description", child->text(QAccessible::Description)},
                                   {"key", child->text(QAccessible::Accelerator)},
                                   {"focused", widget != nullptr && widget == focus},
                                   {"enabled", !child->state().disabled}});
          break;
        }
        case QAccessible::StaticText: {
          QString text = child->text(QAccessible::Name);
          if (text.isEmpty()) {
            text = child->text(QAccessible::Value);
          }
          if (!text.isEmpty()) {
            items.append(QJsonObject{{"kind", "text"}, {"name", text}});
          }
          break;
        }
        case QAccessible::Graphic: {
          const QString description = child->text(QAccessible::Name);
          if (!description.isEmpty()) {
            items.append(QJsonObject{{"kind", "picture"}, {"name", description}});
          }
          break;
        }
        default:
          Collect(child, focus, items);
          break;
      }
    }
  }

  bool pending_ = false;
  // The buttons in the page's tree by the id it knows them by; only these can be pressed.
  std::map<quintptr, QPointer<QWidget>> buttons_;
};

void PressFromPage(double id) {
  PageTree::Get().Press(id);
}

}  // namespace

bool ClientListens() {
  return true;
}

void StartPlatformAccessibility() {
  PageTree::Get().Soon();
}

}  // namespace ui::detail

EMSCRIPTEN_BINDINGS(poteperia_page_tree) {
  emscripten::function("poteperiaPress", &ui::detail::PressFromPage);
}
