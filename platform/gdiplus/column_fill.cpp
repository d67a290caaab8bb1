#include "platform/gdiplus/column_fill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gdiplus/over_pixels.h"

namespace Gdiplus::detail {

namespace {

// 24.8 fixed point, rounded to nearest as Cairo takes coordinates; kept within the reach of
// 32-bit areas.
int64_t Fixed8(double v) {
  v = std::clamp(v, -double(1 << 22), double(1 << 22));
  return int64_t(std::nearbyint(v * 256));
}

int64_t FloorDiv256(int64_t v) { return v >= 0 ? v >> 8 : -((-v + 255) >> 8); }

}  // namespace

void FillColumnBoxes(const DirectTarget& target, uint32_t premultiplied, const ColumnBox* boxes, size_t count) {
  if (premultiplied == 0 || count == 0 || target.x0 >= target.x1 || target.y0 >= target.y1) return;
  // Each box in fixed point; a pixel's coverage is the sum of the boxes' areas in it, in 1/65536.
  struct Fixed {
    int64_t x0, x1, y0, y1;
  };
  thread_local std::vector<Fixed> fixed;
  fixed.clear();
  for (size_t i = 0; i < count; ++i) {
    const ColumnBox& b = boxes[i];
    if (!(b.x1 > b.x0) || !(b.y1 > b.y0)) continue;
    const Fixed f{Fixed8(b.x0), Fixed8(b.x1), Fixed8(b.y0), Fixed8(b.y1)};
    if (f.x1 > f.x0 && f.y1 > f.y0) fixed.push_back(f);
  }
  thread_local std::vector<uint32_t> cover;
  const uint32_t rb = premultiplied & 0x00FF00FFu, ag = (premultiplied >> 8) & 0x00FF00FFu;
  for (const Fixed& f : fixed) {
    // Pixel columns the box reaches, within the target.
    const int64_t cFirst = std::max<int64_t>(FloorDiv256(f.x0), target.x0);
    const int64_t cLast = std::min<int64_t>(FloorDiv256(f.x1 - 1), target.x1 - 1);
    const int64_t rFirst = std::max<int64_t>(FloorDiv256(f.y0), target.y0);
    const int64_t rLast = std::min<int64_t>(FloorDiv256(f.y1 - 1), target.y1 - 1);
    if (cFirst > cLast || rFirst > rLast) continue;
    (void)cover;
    for (int64_t c = cFirst; c <= cLast; ++c) {
      const int64_t w = std::min(f.x1, (c + 1) * 256) - std::max(f.x0, c * 256);
      unsigned char* column = target.data + size_t(c) * 4;
      for (int64_t r = rFirst; r <= rLast; ++r) {
        const int64_t h = std::min(f.y1, (r + 1) * 256) - std::max(f.y0, r * 256);
        // Cairo's eight bits of a box's area: the area in 1/256 of a pixel, all of it 255.
        uint32_t alpha = uint32_t((w * h) >> 8);
        alpha -= alpha >> 8;
        if (alpha == 0) continue;
        uint32_t* px = reinterpret_cast<uint32_t*>(column + size_t(r) * size_t(target.stride));
        const uint32_t s = alpha == 255 ? premultiplied : (MulPairs(rb, alpha) | (MulPairs(ag, alpha) << 8));
        *px = OverPixel(s, *px);
      }
    }
  }
}

}  // namespace Gdiplus::detail
