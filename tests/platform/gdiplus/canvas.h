#pragma once
// A small bitmap with a graphics on it, and ways to look at its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdiplus/graphics.h"

namespace gdiplus_test {

struct Canvas {
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics g;
  Canvas(int w, int h) : bitmap(w, h), g(&bitmap) {}

  int Width() const { return int(bitmap.GetWidth()); }
  int Height() const { return int(bitmap.GetHeight()); }
  Gdiplus::Color At(int x, int y) const { return Gdiplus::Color(bitmap.GetPixelArgb(x, y)); }
  bool Ink(int x, int y) const { return At(x, y).GetA() != 0; }

  // The raw bytes, for checks that nothing at all changed.
  std::vector<unsigned char> Bytes() const {
    cairo_surface_t* s = bitmap.Surface();
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    return std::vector<unsigned char>(d, d + size_t(cairo_image_surface_get_stride(s)) * Height());
  }

  // Rows of '#' (ink) and '.' (none), for readable failure messages.
  std::string Picture() const {
    std::string out;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) out += Ink(x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

// Every pixel has ink exactly where expected(x, y) says so.
inline ::testing::AssertionResult InkMatches(const Canvas& c, const std::function<bool(int, int)>& expected) {
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (c.Ink(x, y) != expected(x, y)) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") " << (c.Ink(x, y) ? "has" : "lacks")
                                             << " ink:\n" << c.Picture();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Channels (a, r, g, b) each within tol of the expected colour.
inline ::testing::AssertionResult ColorNear(Gdiplus::Color actual, Gdiplus::Color expected, int tol) {
  const int d[4] = {actual.GetA() - expected.GetA(), actual.GetR() - expected.GetR(), actual.GetG() - expected.GetG(),
                    actual.GetB() - expected.GetB()};
  for (int v : d) {
    if (std::abs(v) > tol) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "got 0x%08X, expected 0x%08X (+-%d)", actual.GetValue(), expected.GetValue(), tol);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

constexpr Gdiplus::ARGB kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu,
                        kBlack = 0xFF000000u;

}  // namespace gdiplus_test
