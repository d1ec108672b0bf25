/*
 * Decodes pictures with Qt, from disk or from the program's built-in resources, into shared
 * read-only images. Both loaders end the program through Fail when decoding yields a null image.
 */
#include "ui/Picture.h"

#include <QImage>
#include <QImageReader>

#include "ui/Files.h"
#include "ui/Process.h"
#include "ui/QtBridge.h"

namespace ui {

Picture::Picture(std::shared_ptr<const QImage> image, std::string source)
    : image_(std::move(image)), source_(std::move(source)) {}

int Picture::Width() const {
  // The empty picture holds no image and measures 0 by 0.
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
    // Fail does not return, so the reader below always has a path.
    Fail("ファイルが見つかりません", file);
  }
  QImageReader reader(detail::ToQString(path));
  auto image = std::make_shared<QImage>(reader.read());
  if (image->isNull()) {
    Fail("画像を読み込めません", file);
  }
  return Picture(std::move(image), std::string(file));
}

Picture StoredPicture(std::string_view name) {
  // "Demoform/Image2.png" becomes ":/layout/Demoform/Image2.png"; the leading colon selects Qt's
  // resources.
  const QString path = QStringLiteral(":/layout/") + detail::ToQString(name);
  auto image = std::make_shared<QImage>(path);
  if (image->isNull()) {
    Fail("画像を読み込めません", name);
  }
  return Picture(std::move(image), std::string(name));
}

}  // namespace ui
