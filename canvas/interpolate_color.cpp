#include "canvas/interpolate_color.h"

#include <cmath>
#include <cstdint>

namespace {

// Truncates toward zero and keeps the low 8 bits; a value that no integer holds gives 0.
uint32_t LowByte(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 2147483648.0) return 0;
  return uint32_t(int32_t(v)) & 0xFFu;
}

double Channel(Gdiplus::ARGB c, int shift) { return double((c >> shift) & 0xFFu); }

uint32_t Mix(Gdiplus::ARGB c1, Gdiplus::ARGB c2, double t, int shift) {
  const double a = Channel(c1, shift);
  return LowByte(a + t * (Channel(c2, shift) - a)) << shift;
}

}  // namespace

Gdiplus::ARGB InterpolateColor(Gdiplus::ARGB c1, Gdiplus::ARGB c2, double t, double alpha) {
  const uint32_t a = alpha == -1 ? Mix(c1, c2, t, 24) : LowByte(alpha * 255) << 24;
  return a | Mix(c1, c2, t, 16) | Mix(c1, c2, t, 8) | Mix(c1, c2, t, 0);
}
