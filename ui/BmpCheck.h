#pragma once

#include <string>
#include <string_view>

namespace ui {

// Checks a BMP file's headers against the file's real length before anything is decoded:
// signature, header size, dimensions within reason, planes, bit depth, compression, and that
// the palette and the pixel data the headers declare lie within the file. The toolkit's
// decoder accepts a file that ends early and leaves the missing pixels black. Returns what is
// wrong, or an empty text for a sound file.
std::string BmpProblem(std::string_view file);

// The largest width or height accepted, in pixels: far beyond any picture of the programs,
// far below what would exhaust memory.
inline constexpr long kMaxBmpSide = 16384;

}  // namespace ui
