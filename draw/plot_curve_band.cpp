#include "draw/plot_curve_band.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Draw3 {

using Gdiplus::PointF;

namespace {

// Wider lines than this are left to the stroke, which has its own limits.
constexpr double kMaxColumns = 1 << 20;

long Column(double x) { return long(std::floor(x + 0.5)); }

}  // namespace

std::vector<PointF> ColumnBand(const std::vector<PointF>& line, double halfWidth, double minPerColumn) {
  const size_t n = line.size();
  if (n < 2 || !std::isfinite(halfWidth)) return {};
  // Samples may arrive newest first; the band is the same either way.
  const bool reversed = line.front().X > line.back().X;
  auto at = [&](size_t i) -> const PointF& { return reversed ? line[n - 1 - i] : line[i]; };
  const double first = at(0).X, last = at(n - 1).X;
  if (!(last - first >= 2) || last - first > kMaxColumns || double(n) < minPerColumn * (last - first)) return {};

  const long c0 = Column(first), c1 = Column(last);
  std::vector<double> top(size_t(c1 - c0 + 1), std::numeric_limits<double>::infinity());
  std::vector<double> bottom(top.size(), -std::numeric_limits<double>::infinity());
  auto cover = [&](long c, double y) {
    double& t = top[size_t(c - c0)];
    double& b = bottom[size_t(c - c0)];
    t = std::min(t, y);
    b = std::max(b, y);
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const PointF& a = at(i);
    const PointF& b = at(i + 1);
    if (!(b.X >= a.X) || !std::isfinite(a.Y) || !std::isfinite(b.Y)) return {};
    const long ca = Column(a.X), cb = Column(b.X);
    cover(ca, a.Y);
    cover(cb, b.Y);
    // Where the segment crosses from one column into the next it lies in both.
    const double slope = cb > ca ? (double(b.Y) - a.Y) / (double(b.X) - a.X) : 0;
    for (long c = ca; c < cb; ++c) {
      const double y = a.Y + (c + 0.5 - a.X) * slope;
      cover(c, y);
      cover(c + 1, y);
    }
  }

  // Along the top from left to right, then back along the bottom; the end columns stop at the
  // line's ends.
  std::vector<PointF> band;
  band.reserve(4 * top.size());
  auto add = [&band](double x, double y) {
    const PointF p{float(x), float(y)};
    if (band.empty() || !(band.back() == p)) band.push_back(p);
  };
  for (long c = c0; c <= c1; ++c) {
    const double y = top[size_t(c - c0)] - halfWidth;
    add(std::max(c - 0.5, first), y);
    add(std::min(c + 0.5, last), y);
  }
  for (long c = c1; c >= c0; --c) {
    const double y = bottom[size_t(c - c0)] + halfWidth;
    add(std::min(c + 0.5, last), y);
    add(std::max(c - 0.5, first), y);
  }
  return band;
}

}  // namespace Draw3
