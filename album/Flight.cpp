/*
 * Does the 16-bit arithmetic of the picture's flight in double precision and checks the range
 * before narrowing, so a result that does not fit comes back empty instead of wrapped.
 */
#include "album/Flight.h"

#include <cfenv>
#include <cmath>

namespace album {
namespace {

std::optional<std::int16_t> To16(double value) {
  // Negated so that NaN, which fails both comparisons, is refused as well.
  if (!(value >= -32768.0 && value <= 32767.0)) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace

std::optional<std::int16_t> Step16(std::int16_t value, int step) {
  return To16(static_cast<double>(value) + step);
}

std::optional<std::int16_t> Scale16(std::int16_t size, double factor) {
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);  // halves to the even neighbour
  const double rounded = std::nearbyint(static_cast<double>(size) * factor);
  std::fesetround(previous);
  return To16(rounded);
}

}  // namespace album
