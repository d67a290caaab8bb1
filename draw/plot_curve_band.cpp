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

// Each column's left and right edge and its band's top and bottom, in float as the outline
// takes them; empty where ColumnBand is.
struct ColumnExtent {
  float left, right, top, bottom;
};

std::vector<ColumnExtent> ColumnExtents(const std::vector<PointF>& line, double halfWidth, double minPerColumn) {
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
  std::vector<ColumnExtent> columns;
  columns.reserve(top.size());
  for (long c = c0; c <= c1; ++c) {
    // The end columns stop at the line's ends.
    columns.push_back({float(std::max(c - 0.5, first)), float(std::min(c + 0.5, last)),
                       float(top[size_t(c - c0)] - halfWidth), float(bottom[size_t(c - c0)] + halfWidth)});
  }
  return columns;
}

}  // namespace

std::vector<PointF> ColumnBand(const std::vector<PointF>& line, double halfWidth, double minPerColumn) {
  const std::vector<ColumnExtent> columns = ColumnExtents(line, halfWidth, minPerColumn);
  // Along the top from left to right, then back along the bottom.
  std::vector<PointF> band;
  band.reserve(4 * columns.size());
  auto add = [&band](float x, float y) {
    const PointF p{x, y};
    if (band.empty() || !(band.back() == p)) band.push_back(p);
  };
  for (const ColumnExtent& c : columns) {
    add(c.left, c.top);
    add(c.right, c.top);
  }
  for (auto c = columns.rbegin(); c != columns.rend(); ++c) {
    add(c->right, c->bottom);
    add(c->left, c->bottom);
  }
  return band;
}

std::vector<PointF> ColumnBoxes(const std::vector<PointF>& line, double halfWidth, double minPerColumn) {
  const std::vector<ColumnExtent> columns = ColumnExtents(line, halfWidth, minPerColumn);
  std::vector<PointF> corners;
  corners.reserve(2 * columns.size());
  for (const ColumnExtent& c : columns) {
    corners.emplace_back(c.left, c.top);
    corners.emplace_back(c.right, c.bottom);
  }
  return corners;
}

}  // namespace Draw3
