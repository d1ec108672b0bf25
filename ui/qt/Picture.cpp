#include "ui/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "ui/BmpCheck.h"
#include "ui/Files.h"
#include "ui/Process.h"
#include "ui/qt/QtBridge.h"

namespace ui {

namespace {

// Pictures are drawn far more often than loaded: keep them in the format the screen takes
// without conversion.
std::shared_ptr<QImage> ForDrawing(QImage image) {
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
  return std::make_shared<QImage>(std::move(image));
}

}  // namespace

Picture::Picture(std::shared_ptr<const QImage> image, std::string source)
    : image_(std::move(image)), source_(std::move(source)) {}

int Picture::Width() const {
  return image_ ? image_->width() : 0;
}

int Picture::Height() const {
  return image_ ? image_->height() : 0;
}

Picture LoadPicture(std::string_view file) {
  if (file.empty()) {
    return {};
  }
  const std::string path = FindFile(file);
  if (path.empty()) {
    Fail("ファイルが見つかりません", file);
  }
  QFile source(detail::ToQString(path));
  if (!source.open(QIODevice::ReadOnly)) {
    Fail("画像を読み込めません", file);
  }
  const QByteArray bytes = source.readAll();
  source.close();
  // A BMP that ends early or declares the impossible is as unreadable as a missing one: the
  // decoder would show what it could and leave the rest black.
  if (bytes.startsWith("BM") &&
      !BmpProblem(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
           .empty()) {
    Fail("画像を読み込めません", file);
  }
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  QImage image = reader.read();
  if (image.isNull()) {
    Fail("画像を読み込めません", file);
  }
  return Picture(ForDrawing(std::move(image)), std::string(file));
}

Picture StoredPicture(std::string_view name) {
  const QString path = QStringLiteral(":/layout/") + detail::ToQString(name);
  QImage image(path);
  if (image.isNull()) {
    Fail("画像を読み込めません", name);
  }
  return Picture(ForDrawing(std::move(image)), std::string(name));
}

}  // namespace ui
