// The toolkit's window flags for a layout's border and frame buttons.
#include "ui/Form.h"
#include "ui/qt/FormParts.h"

namespace ui::detail {

Qt::WindowFlags WindowFlagsOf(const FormLayout& layout) {
  Qt::WindowFlags flags;
  // A window kept out of the task bar keeps the kind its border gives; the window manager is
  // told separately (DescribeToWindowManager).
  if (layout.border == BorderStyle::FixedToolWindow) {
    flags = Qt::Tool;
  } else if (layout.border == BorderStyle::FixedDialog) {
    flags = Qt::Dialog;
  } else {
    flags = Qt::Window;
  }
  if (layout.border == BorderStyle::None) {
    return flags | Qt::FramelessWindowHint;
  }
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (layout.controlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  if (layout.minButton) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  if (layout.maxButton) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

}  // namespace ui::detail
