#pragma once
// The box of what was drawn on a transparent canvas: the pixels more than a quarter opaque.
#include <algorithm>

#include "platform/gdiplus/image.h"

namespace alpha_ink {

struct Ink {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
  double cx() const { return (left + right) / 2.0; }
  double cy() const { return (top + bottom) / 2.0; }
};

// Only the columns x0 <= x < x1 are looked at.
inline Ink InkOf(const Gdiplus::Bitmap& bitmap, int x0 = 0, int x1 = 1 << 30) {
  Ink ink;
  const int w = int(bitmap.GetWidth()), h = int(bitmap.GetHeight());
  for (int y = 0; y < h; ++y)
    for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
      if ((bitmap.GetPixelArgb(x, y) >> 24) > 64) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

}  // namespace alpha_ink
