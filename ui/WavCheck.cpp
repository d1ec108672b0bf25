#include "ui/WavCheck.h"

#include <cstdint>

namespace ui {
namespace {

std::uint32_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::uint32_t kPcm = 1;

}  // namespace

std::string WavProblem(std::string_view file) {
  if (file.size() < kRiffHeader || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
    return "not a WAV file";
  }
  bool formatSeen = false;
  std::size_t at = kRiffHeader;
  while (at + kChunkHeader <= file.size()) {
    const std::string_view id = file.substr(at, 4);
    const std::uint64_t size = U32(file, at + 4);
    const std::size_t body = at + kChunkHeader;
    if (body + size > file.size()) {
      return std::string(id) + " chunk cut off";
    }
    if (id == "fmt ") {
      if (size < 16) {
        return "format chunk too short";
      }
      const std::uint32_t format = U16(file, body);
      const std::uint32_t channels = U16(file, body + 2);
      const std::uint32_t rate = U32(file, body + 4);
      const std::uint32_t bits = U16(file, body + 14);
      if (format != kPcm || channels < 1 || channels > 8 || rate < 1000 || rate > 384000 ||
          (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return "unsupported format";
      }
      formatSeen = true;
    } else if (id == "data") {
      if (!formatSeen) {
        return "data before the format";
      }
      return size == 0 ? "no samples" : "";
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1);
  }
  return formatSeen ? "no data chunk" : "no format chunk";
}

}  // namespace ui
