#pragma once

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace ui {

// A picture held by a picture control or a window background. Copies share the image.
class Picture {
 public:
  Picture() = default;  // the empty picture
  Picture(std::shared_ptr<const QImage> image, std::string source);

  bool IsEmpty() const { return image_ == nullptr; }
  int Width() const;   // pixels
  int Height() const;  // pixels
  // Where the picture came from: its file name as the program named it, or the name it is
  // stored under with a layout; empty for the empty picture.
  const std::string& Source() const { return source_; }
  const QImage* Image() const { return image_.get(); }

 private:
  std::shared_ptr<const QImage> image_;
  std::string source_;
};

// Loads a picture file from the current folder (letter case of the name does not matter).
// An empty name gives the empty picture. A file that is missing or cannot be read is
// reported by Fail, which ends the program.
Picture LoadPicture(std::string_view file);

// A picture stored with a window layout, by its name ("Demoform/Image2.png").
Picture StoredPicture(std::string_view name);

}  // namespace ui
