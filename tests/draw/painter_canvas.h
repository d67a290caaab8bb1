#pragma once
// A white canvas for painter tests: pixel reads, colour distance, and the box of everything drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

namespace painters {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFFu;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000u;
constexpr Gdiplus::ARGB kBlue = 0xFF0000FFu;

inline int Channel(Gdiplus::ARGB c, int shift) { return int((c >> shift) & 0xFF); }

// Largest channel difference, alpha included.
inline int Distance(Gdiplus::ARGB a, Gdiplus::ARGB b) {
  int d = 0;
  for (int s : {24, 16, 8, 0}) d = std::max(d, std::abs(Channel(a, s) - Channel(b, s)));
  return d;
}

inline ::testing::AssertionResult Near(Gdiplus::ARGB actual, Gdiplus::ARGB expected, int tolerance) {
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  char text[64];
  std::snprintf(text, sizeof text, "0x%08X vs 0x%08X", actual, expected);
  return ::testing::AssertionFailure() << text;
}

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive pixel bounds; right < left when empty
  bool Empty() const { return right < left; }
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

struct Canvas {
  Canvas(int w, int h) : bitmap(w, h), graphics(&bitmap) { graphics.Clear(Gdiplus::Color(kWhite)); }
  Gdiplus::ARGB At(int x, int y) const { return bitmap.GetPixelArgb(x, y); }
  bool Inked(int x, int y, int threshold = 40) const { return Distance(At(x, y), kWhite) > threshold; }
  // The box of the pixels whose colour the predicate picks.
  template <typename Pick>
  Box Where(Pick pick) const {
    Box b{int(bitmap.GetWidth()), int(bitmap.GetHeight()), -1, -1};
    for (int y = 0; y < int(bitmap.GetHeight()); ++y)
      for (int x = 0; x < int(bitmap.GetWidth()); ++x)
        if (pick(At(x, y))) {
          b.left = std::min(b.left, x);
          b.top = std::min(b.top, y);
          b.right = std::max(b.right, x);
          b.bottom = std::max(b.bottom, y);
        }
    if (b.right < 0) return Box{};
    return b;
  }
  // The pixels that differ from the white background by more than the threshold.
  Box Ink(int threshold = 40) const {
    return Where([threshold](Gdiplus::ARGB c) { return Distance(c, kWhite) > threshold; });
  }
  bool Blank() const { return Ink(0).Empty(); }
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics graphics;
};

// True when both bitmaps hold exactly the same pixels.
inline bool SamePixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b) {
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
  for (int y = 0; y < int(a.GetHeight()); ++y)
    for (int x = 0; x < int(a.GetWidth()); ++x)
      if (a.GetPixelArgb(x, y) != b.GetPixelArgb(x, y)) return false;
  return true;
}
inline bool SamePixels(const Canvas& a, const Canvas& b) { return SamePixels(a.bitmap, b.bitmap); }

}  // namespace painters
