#pragma once

// Conversions between the layer's own types and Qt's; used inside ui/ only.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "ui/Types.h"

namespace ui::detail {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
  return text.toUtf8().toStdString();
}

inline QColor ToQColor(Rgb colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

QFont ToQFont(const Font& font);

// Mouse button and shift state codes of the window events. A modifier key's own press counts
// in the shift state it reports.
int MouseButtonCode(Qt::MouseButton button);
int ShiftStateOf(Qt::KeyboardModifiers modifiers, int key = 0);
// The key code of a toolkit key (see ui/Types.h).
int KeyCodeOf(int key);

// Text with the line breaks that the programs write out as characters (CR LF, LF CR, LF or
// CR; a pair counts as one break) turned into Qt's single newline.
QString DisplayText(std::string_view text);

}  // namespace ui::detail
