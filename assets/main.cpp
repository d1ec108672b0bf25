// drawassets: draws every picture and sound of the game at build time.
// Usage: drawassets GAME_DIR LAYOUT_DIR CONTACT_SHEET
#include "assets/catalogue.h"
#include "assets/paint.h"
#include "assets/sound.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace assets {
namespace {

// Creates the parent folder first, because QImage::save does not make missing directories. A
// failed write is reported and returned as false instead of ending the run.
bool Save(const QImage& image, const QString& path, const char* format) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, format)) {
    std::fprintf(stderr, "drawassets: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage Render(const Picture& pic) {
  QImage canvas =
      Canvas(pic.size.width(), pic.size.height(), pic.transparent ? Qt::transparent : Qt::black);
  {
    // The painter has its own block so that it has finished with the canvas before the canvas is
    // converted below.
    QPainter p(&canvas);
    Prepare(p);
    pic.draw(p);
  }
  if (pic.transparent) {
    return canvas.convertToFormat(QImage::Format_ARGB32);
  }
  // RGB888 is what makes the BMP writer produce 24-bit files.
  return canvas.convertToFormat(QImage::Format_RGB888);
}

QImage ContactSheet(const std::vector<Picture>& pictures, const std::vector<QImage>& images) {
  const int width = 1500;
  const int pad = 10;
  const int label_h = 16;
  // First pass lays out, second pass paints; both share this walk.
  auto layout = [&](QPainter* p) {
    int x = pad;
    int y = pad;
    int row_h = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Picture& pic = pictures[i];
      const bool event = pic.name.startsWith(QLatin1String("EVE"));
      // Event pictures, and those whose longer side is at most 140, are shown doubled: 100 x 140
      // gets zoom 2, while 160 x 120 gets 1 unless its name starts with EVE.
      const int zoom = event || std::max(pic.size.width(), pic.size.height()) <= 140 ? 2 : 1;
      const QSize big = pic.size * zoom;
      const QString label =
          QStringLiteral("%1  %2x%3").arg(pic.name).arg(pic.size.width()).arg(pic.size.height());
      const int label_w = QFontMetrics(JpFont(11, false)).horizontalAdvance(label) + 4;
      // A doubled picture is repeated at real size 6 pixels to its right, so one 100 wide needs
      // 200 + 106 = 306, or the label's width if that is larger.
      const int cell_w = std::max(label_w, big.width() + (zoom == 2 ? pic.size.width() + 6 : 0));
      const int cell_h = std::max(big.height(), 0) + label_h;
      // Cells must end by 1490. With cells 306 wide, x goes 10, 326, 642, 958, and the fifth, due
      // at 1274, starts a new row.
      if (x + cell_w > width - pad) {
        x = pad;
        y += row_h + pad;
        row_h = 0;
      }
      if (p) {
        if (pic.transparent) {
          // A checkerboard shows what is transparent.
          for (int cy = 0; cy < big.height(); cy += 8) {
            for (int cx = 0; cx < big.width(); cx += 8) {
              p->fillRect(QRect(x + cx, y + label_h + cy, std::min(8, big.width() - cx),
                                std::min(8, big.height() - cy)),
                          ((cx + cy) / 8) % 2 ? QColor(90, 90, 100) : QColor(120, 120, 130));
            }
          }
        }
        p->drawImage(QRect(QPoint(x, y + label_h), big), images[i]);
        if (zoom == 2) {
          p->drawImage(QPoint(x + big.width() + 6, y + label_h), images[i]);
        }
        p->setPen(QColor(235, 235, 240));
        p->setFont(JpFont(11, false));
        p->drawText(QRect(x, y, cell_w, label_h), Qt::AlignLeft | Qt::AlignVCenter, label);
      }
      x += cell_w + pad;
      row_h = std::max(row_h, cell_h);
    }
    return y + row_h + pad;
  };
  // Without a painter the walk only measures. Both passes must agree on every cell size, so
  // nothing that changes the layout belongs inside the if (p) block.
  const int height = layout(nullptr);
  QImage sheet(width, height, QImage::Format_RGB888);
  sheet.fill(QColor(40, 40, 48));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  layout(&p);
  return sheet;
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
  using namespace assets;
  // Qt needs the application object before fonts are loaded or text is painted, and LoadFonts has
  // to run before anything asks for JpFont.
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: drawassets GAME_DIR LAYOUT_DIR CONTACT_SHEET\n");
    return 1;
  }
  const QString game_dir = QString::fromLocal8Bit(argv[1]);
  const QString layout_dir = QString::fromLocal8Bit(argv[2]);
  const QString sheet_path = QString::fromLocal8Bit(argv[3]);
  LoadFonts();

  const std::vector<Picture> pictures = Catalogue();
  std::vector<QImage> images;
  bool ok = true;
  for (const Picture& pic : pictures) {
    images.push_back(Render(pic));
    // Images stay in catalogue order because ContactSheet pairs the two lists by index. The &=
    // does not short-circuit, so after a failed write the later files are still attempted.
    ok &= pic.shipped ? Save(images.back(), game_dir + '/' + pic.name, "BMP")
                      : Save(images.back(), layout_dir + '/' + pic.name, "PNG");
  }
  ok &= WriteFile(game_dir + QStringLiteral("/PLDEMO.WAV"), WavFile(Jingle()));
  ok &= WriteFile(game_dir + QStringLiteral("/Dummy.wav"), WavFile(Silence(0.1)));
  ok &= Save(ContactSheet(pictures, images), sheet_path, "PNG");
  return ok ? 0 : 1;
}
