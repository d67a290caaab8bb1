#pragma once
// The canvas of the pixel tests: a bitmap cleared to a background with a graphics on it, pixel
// reads, and the one ink-box helper (the box of the pixels a predicate picks).
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "tests/support/color.h"

namespace support {

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive pixel bounds; right < left when empty
  bool Empty() const { return right < left; }
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The box of the pixels of columns x0 <= x < x1 whose colour the predicate picks.
template <typename Pick>
Box InkBox(const Gdiplus::Bitmap& bitmap, Pick pick, int x0 = 0, int x1 = INT_MAX) {
  Box b{INT_MAX, INT_MAX, -1, -1};
  const int w = int(bitmap.GetWidth()), h = int(bitmap.GetHeight());
  for (int y = 0; y < h; ++y)
    for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
      if (pick(bitmap.GetPixelArgb(x, y))) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b.right < 0 ? Box{} : b;
}

// The pixels more than a quarter opaque: what was drawn on a transparent bitmap.
inline Box AlphaInk(const Gdiplus::Bitmap& bitmap, int x0 = 0, int x1 = INT_MAX) {
  return InkBox(bitmap, [](Gdiplus::ARGB c) { return (c >> 24) > 64; }, x0, x1);
}

struct Canvas {
  explicit Canvas(int w, int h, Gdiplus::ARGB background = kWhite)
      : bitmap(w, h), graphics(&bitmap), background(background) {
    graphics.Clear(Gdiplus::Color(background));
  }
  int Width() const { return int(bitmap.GetWidth()); }
  int Height() const { return int(bitmap.GetHeight()); }
  Gdiplus::ARGB At(int x, int y) const { return bitmap.GetPixelArgb(x, y); }
  bool Inked(int x, int y, int threshold = 40) const { return !Close(At(x, y), background, threshold); }
  template <typename Pick>
  Box Where(Pick pick) const {
    return InkBox(bitmap, pick);
  }
  // The pixels that differ from the background by more than the threshold.
  Box Ink(int threshold = 40) const {
    return Where([this, threshold](Gdiplus::ARGB c) { return !Close(c, background, threshold); });
  }
  bool Blank() const { return Ink(0).Empty(); }

  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics graphics;
  Gdiplus::ARGB background;
};

// The box of the pixels close to a colour.
inline Box InkOf(const Canvas& canvas, Gdiplus::ARGB colour, int tolerance = 24) {
  return canvas.Where([colour, tolerance](Gdiplus::ARGB c) { return Close(c, colour, tolerance); });
}

// True when both bitmaps hold exactly the same pixels.
inline bool SamePixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b) {
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
  for (int y = 0; y < int(a.GetHeight()); ++y)
    for (int x = 0; x < int(a.GetWidth()); ++x)
      if (a.GetPixelArgb(x, y) != b.GetPixelArgb(x, y)) return false;
  return true;
}
inline bool SamePixels(const Canvas& a, const Canvas& b) { return SamePixels(a.bitmap, b.bitmap); }

}  // namespace support
