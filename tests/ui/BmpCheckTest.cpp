#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/BmpCheck.h"

namespace {

void Put16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xff);
  bytes[at + 1] = static_cast<char>(value >> 8 & 0xff);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value & 0xffff);
  Put16(bytes, at + 2, value >> 16);
}

// A sound uncompressed BMP with a 40-byte header: `bits` per pixel, its palette and rows.
std::string Bmp(int width, int height, int bits) {
  const std::uint32_t palette = bits <= 8 ? (1u << bits) * 4 : 0;
  const std::uint32_t row = (static_cast<std::uint32_t>(width) * bits + 31) / 32 * 4;
  const std::uint32_t offset = 14 + 40 + palette;
  std::string bytes(offset + row * static_cast<std::uint32_t>(height < 0 ? -height : height), '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  Put32(bytes, 10, offset);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  Put16(bytes, 26, 1);
  Put16(bytes, 28, static_cast<std::uint32_t>(bits));
  return bytes;
}

TEST(BmpProblem, AcceptsSoundFilesOfEveryDepth) {
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    EXPECT_EQ(ui::BmpProblem(Bmp(160, 120, bits)), "") << bits;
  }
  EXPECT_EQ(ui::BmpProblem(Bmp(3, -2, 24)), "") << "stored top row first";
}

TEST(BmpProblem, RefusesWhatCannotBeDecodedWhole) {
  const std::string good = Bmp(160, 120, 24);
  const auto with = [&](auto change) {
    std::string bytes = good;
    change(bytes);
    return bytes;
  };
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"not a BMP", "GIF89a" + std::string(100, '\0')},
      {"cut in the header", good.substr(0, 30)},
      {"cut in the pixels", good.substr(0, 60)},
      {"last byte missing", good.substr(0, good.size() - 1)},
      {"huge size", with([](std::string& b) { Put32(b, 18, 60000), Put32(b, 22, 60000); })},
      {"zero width", with([](std::string& b) { Put32(b, 18, 0); })},
      {"negative width", with([](std::string& b) { Put32(b, 18, 0xfffffff0u); })},
      {"bad depth", with([](std::string& b) { Put16(b, 28, 7); })},
      {"two planes", with([](std::string& b) { Put16(b, 26, 2); })},
      {"unknown compression", with([](std::string& b) { Put32(b, 30, 9); })},
      {"RLE at 24 bits", with([](std::string& b) { Put32(b, 30, 1); })},
      {"unknown header size", with([](std::string& b) { Put32(b, 14, 20); })},
      {"pixels beyond the end", with([](std::string& b) { Put32(b, 10, 0x7fffffff); })},
      {"pixels inside the header", with([](std::string& b) { Put32(b, 10, 20); })},
  };
  for (const auto& c : cases) {
    EXPECT_NE(ui::BmpProblem(c.file), "") << c.what;
  }
}

}  // namespace
