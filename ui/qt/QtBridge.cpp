/*
 * Maps Qt's mouse buttons, modifiers and keys to the layer's codes, and the layer's fonts and text
 * to Qt's; the functions share no state.
 */
#include "ui/qt/QtBridge.h"

namespace ui::detail {

QFont ToQFont(const Font& font) {
  QFont result(ToQString(font.name));
  result.setPointSizeF(font.points);
  result.setBold(font.bold);
  return result;
}

int MouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers, int key) {
  int shift = 0;
  // With the header's default key of 0 only the modifiers count, as 0 equals none of the keys
  // tested here.
  if (modifiers & Qt::ShiftModifier || key == Qt::Key_Shift) {
    shift |= kShiftMask;
  }
  if (modifiers & Qt::ControlModifier || key == Qt::Key_Control) {
    shift |= kCtrlMask;
  }
  if (modifiers & Qt::AltModifier || key == Qt::Key_Alt) {
    shift |= kAltMask;
  }
  return shift;
}

int KeyCodeOf(int key) {
  switch (key) {
    // Qt tells the main Return key from the keypad's Enter; both give one code here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    default:
      // Letters, digits and the space bar already have their codes.
      return key;
  }
}

QString DisplayText(std::string_view text) {
  const QString in = ToQString(text);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    const QChar c = in[i];
    if (c == u'\r' || c == u'\n') {
      out += u'\n';
      // Only two different characters pair up, so LF LF stays two breaks, and CR LF LF gives two:
      // the pair, then the lone LF.
      const bool pair =
          i + 1 < in.size() && (in[i + 1] == u'\r' || in[i + 1] == u'\n') && in[i + 1] != c;
      if (pair) {
        ++i;
      }
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace ui::detail
