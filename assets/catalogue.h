#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace assets {

// One picture the build produces: where it goes, its size and how to draw it.
struct Picture {
  QString name;  // file name, relative to the game folder or the layout folder
  QSize size;
  bool shipped;      // a 24-bit BMP in the game folder, else a PNG layout picture
  bool transparent;  // keeps an alpha channel (icons)
  std::function<void(QPainter&)> draw;
};

std::vector<Picture> Catalogue();

}  // namespace assets
