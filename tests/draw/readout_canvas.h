#pragma once
// Read-out and plot tests: the shared canvas read at points, and pixels classified by the nearest
// known colour.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "tests/support/canvas.h"

namespace readout {

using support::Channel;
using support::kBlue;
using support::kRed;
using support::kWhite;
constexpr Gdiplus::ARGB kGreen = 0xFF00A000;

// The shared canvas, read at the pixel nearest to a point.
struct Canvas : support::Canvas {
  using support::Canvas::Canvas;
  Gdiplus::ARGB At(double x, double y) const {
    return support::Canvas::At(int(std::lround(x)), int(std::lround(y)));
  }
};

using support::Distance;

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

inline bool Near(Gdiplus::ARGB a, Gdiplus::ARGB b, int tolerance = 60) { return support::Close(a, b, tolerance); }

using support::SamePixels;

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
