#pragma once

// Readable failures: GoogleTest prints the raw bytes of a value whose type has no printer.
// Included wherever tests compare these types, so that every test sees the same printers.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

#include "ui/Types.h"

namespace ui {

inline void PrintTo(const Rect& rect, std::ostream* os) {
  *os << "Rect{left " << rect.left << ", top " << rect.top << ", width " << rect.width
      << ", height " << rect.height << "}";
}

inline void PrintTo(const Rgb& colour, std::ostream* os) {
  *os << "Rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ")";
}

}  // namespace ui

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << "QRect(" << rect.x() << ", " << rect.y() << " " << rect.width() << "x" << rect.height()
      << ")";
}

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << "QSize(" << size.width() << "x" << size.height() << ")";
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
  *os << "QPoint(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QColor& colour, std::ostream* os) {
  *os << "QColor(" << colour.name(QColor::HexArgb).toStdString() << ")";
}
