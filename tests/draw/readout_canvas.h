#pragma once
// A white canvas for read-out and plot tests, and pixel classification by nearest known colour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "tests/draw/painter_canvas.h"

namespace readout {

using painters::Channel;
using painters::kBlue;
using painters::kRed;
using painters::kWhite;
constexpr Gdiplus::ARGB kGreen = 0xFF00A000;

struct Canvas {
  Canvas(int w, int h) : bitmap(w, h), graphics(&bitmap) { graphics.Clear(Gdiplus::Color(kWhite)); }
  Gdiplus::ARGB At(double x, double y) const {
    return bitmap.GetPixelArgb(int(std::lround(x)), int(std::lround(y)));
  }
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics graphics;
};

inline int Distance(Gdiplus::ARGB a, Gdiplus::ARGB b) {
  return std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
         std::abs(Channel(a, 0) - Channel(b, 0));
}

// The letter of the nearest palette colour, or '?' when none is close.
inline char Classify(Gdiplus::ARGB c, const std::map<char, Gdiplus::ARGB>& palette) {
  char best = '?';
  int bestDistance = 90;
  for (const auto& [letter, colour] : palette) {
    const int d = Distance(c, colour);
    if (d < bestDistance) {
      bestDistance = d;
      best = letter;
    }
  }
  return best;
}

inline bool Near(Gdiplus::ARGB a, Gdiplus::ARGB b, int tolerance = 60) { return Distance(a, b) <= tolerance; }

using painters::SamePixels;

// Points well inside segments a..g and the point square of a digit box w x h with thickness t.
inline std::array<Gdiplus::PointF, 8> SegmentProbes(double w, double h, double t) {
  auto p = [](double x, double y) { return Gdiplus::PointF(float(x), float(y)); };
  return {p(w / 2, t / 2),         p(w - t / 2, h / 4), p(w - t / 2, 3 * h / 4), p(w / 2, h - t / 2),
          p(t / 2, 3 * h / 4),     p(t / 2, h / 4),     p(w / 2, h / 2),         p(t / 4, h - t / 4)};
}

// One letter per probe: L colour 1, D colour 2, o off colour, . background.
inline std::string CellState(const Canvas& c, double x, double y, double w, double h, double t, double shear,
                      const Gdiplus::PointF* dot = nullptr) {
  const std::map<char, Gdiplus::ARGB> palette = {
      {'L', kRed}, {'D', kBlue}, {'o', kGreen}, {'.', kWhite}};
  std::string s;
  const auto probes = SegmentProbes(w, h, t);
  for (size_t i = 0; i < probes.size(); ++i) {
    Gdiplus::PointF p = probes[i];
    if (i == 7 && dot) p = *dot;  // the slanted style's round dot instead of the point square
    s += Classify(c.At(x + p.X + shear * p.Y, y + p.Y), palette);
  }
  return s;
}

}  // namespace readout
