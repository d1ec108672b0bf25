/*
 * Compares the layout that a BMP's headers declare with the bytes present, without decoding
 * pixels. BmpProblem reads little-endian fields at fixed offsets through U16, U32 and S32, which
 * check no bounds themselves, so each length test must stay ahead of the reads that rely on it.
 * The first test that fails ends the check with its message.
 */
#include "ui/BmpCheck.h"

#include <cstdint>
#include <cstdlib>

namespace ui {
namespace {

// The casts keep bytes from 0x80 up from being sign-extended into the higher bits.
std::uint32_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

std::int32_t S32(std::string_view bytes, std::size_t at) {
  return static_cast<std::int32_t>(U32(bytes, at));
}

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kCoreHeader = 12;  // the oldest form: 16-bit sizes, no compression
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

}  // namespace

std::string BmpProblem(std::string_view file) {
  // These 26 bytes cover every field read below for the 12-byte header.
  if (file.size() < kFileHeader + kCoreHeader || file.substr(0, 2) != "BM") {
    return "not a BMP file";
  }
  const std::uint64_t pixelsAt = U32(file, 10);
  const std::uint32_t headerSize = U32(file, kFileHeader);
  if (headerSize != kCoreHeader && (headerSize < 40 || headerSize > 124)) {
    return "unknown header";
  }
  // Makes the reads up to offset 49 safe for the longer headers, which have at least 40 bytes.
  if (kFileHeader + headerSize > file.size()) {
    return "header cut off";
  }
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = kRgb;
  std::uint64_t colours = 0;
  std::uint64_t paletteEntry = 4;
  if (headerSize == kCoreHeader) {
    width = U16(file, 18);
    height = U16(file, 20);
    planes = U16(file, 22);
    bits = U16(file, 24);
    paletteEntry = 3;
  } else {
    width = S32(file, 18);
    height = S32(file, 22);
    planes = U16(file, 26);
    bits = U16(file, 28);
    compression = U32(file, 30);
    colours = U32(file, 46);
  }
  // In 64 bits even -2147483648 has a positive counterpart.
  height = std::llabs(height);  // negative: stored top row first
  if (width <= 0 || height <= 0 || width > kMaxBmpSide || height > kMaxBmpSide) {
    return "size out of range";
  }
  if (planes != 1) {
    return "bad plane count";
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return "bad bit depth";
  }
  const bool rle = compression == kRle8 || compression == kRle4;
  if (compression != kRgb && compression != kBitFields && !rle) {
    return "unknown compression";
  }
  if ((compression == kRle8 && bits != 8) || (compression == kRle4 && bits != 4) ||
      (compression == kBitFields && bits != 16 && bits != 32)) {
    return "compression does not match the bit depth";
  }
  // A count of 0 means a full palette; capping larger counts keeps the table at 256 entries at
  // most.
  if (bits <= 8) {
    const std::uint64_t maxColours = std::uint64_t{1} << bits;
    if (colours == 0 || colours > maxColours) {
      colours = maxColours;
    }
  } else {
    colours = 0;
  }
  // With a 40-byte header the three 4-byte colour masks follow it; longer headers contain them.
  const std::uint64_t masks = compression == kBitFields && headerSize == 40 ? 12 : 0;
  const std::uint64_t tables = kFileHeader + headerSize + masks + colours * paletteEntry;
  if (tables > file.size() || pixelsAt < kFileHeader + headerSize || pixelsAt > file.size()) {
    return "palette or pixel offset beyond the file";
  }
  // Uncompressed rows are padded to 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12.
  // Run-length data has no size known in advance, so only room for one two-byte code is required.
  if (!rle) {
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (pixelsAt + row * static_cast<std::uint64_t>(height) > file.size()) {
      return "pixel data cut off";
    }
  } else if (pixelsAt + 2 > file.size()) {
    return "pixel data cut off";
  }
  return {};
}

}  // namespace ui
