/*
 * Turns a path's lines and Bezier pieces into one polygon per figure, and tests positions against
 * such polygons. FlattenPath walks the point and type lists once, while FlattenBezier appends to
 * the figure being built, keeping points and source the same length. InsideFigures joins each
 * figure's last point to its first itself, whether or not the figure is marked closed.
 */
#include "platform/gdiplus/path_flatten.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus::detail {
namespace {

void FlattenBezier(PointF p0, PointF p1, PointF p2, PointF p3, double tolerance, double sourceStart,
                   FlatFigure* out) {
  // The second differences bound how far the curve strays from a chord of n pieces.
  const double ax = p0.X - 2.0 * p1.X + p2.X, ay = p0.Y - 2.0 * p1.Y + p2.Y;
  const double bx = p1.X - 2.0 * p2.X + p3.X, by = p1.Y - 2.0 * p2.Y + p3.Y;
  const double m = std::max(std::hypot(ax, ay), std::hypot(bx, by));
  // For (0,0), (0,10), (10,10), (10,0) at tolerance 0.1, m is about 14.14 and the root about 10.3,
  // so 11 pieces. The clamp gives a straight, evenly spaced piece one chord and caps the rest at
  // 1000.
  int n = int(std::ceil(std::sqrt(0.75 * m / tolerance)));
  n = std::clamp(n, 1, 1000);
  // Starts at 1 because p0 is already the figure's last point.
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    out->points.emplace_back(REAL(b0 * p0.X + b1 * p1.X + b2 * p2.X + b3 * p3.X),
                             REAL(b0 * p0.Y + b1 * p1.Y + b2 * p2.Y + b3 * p3.Y));
    out->source.push_back(sourceStart + 3.0 * t);
  }
}

}  // namespace

std::vector<FlatFigure> FlattenPath(const GraphicsPath& path, double tolerance) {
  const auto& pts = path.Points();
  const auto& types = path.Types();
  std::vector<FlatFigure> figures;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const BYTE kind = types[i] & PathPointTypePathTypeMask;
    if (kind == PathPointTypeStart || figures.empty()) {
      figures.emplace_back();
      figures.back().points.push_back(pts[i]);
      figures.back().source.push_back(double(i));
    } else if (kind == PathPointTypeBezier && i + 2 < n) {
      FlattenBezier(pts[i - 1], pts[i], pts[i + 1], pts[i + 2], tolerance, double(i - 1), &figures.back());
      // Moves to the piece's end point, whose close flag is the one read below.
      i += 2;
    } else {
      figures.back().points.push_back(pts[i]);
      figures.back().source.push_back(double(i));
    }
    if (types[i] & PathPointTypeCloseSubpath) figures.back().closed = true;
  }
  return figures;
}

bool InsideFigures(const std::vector<FlatFigure>& figures, double x, double y, FillMode mode) {
  int winding = 0, crossings = 0;
  for (const FlatFigure& f : figures) {
    const size_t n = f.points.size();
    if (n < 2) continue;
    for (size_t i = 0; i < n; ++i) {
      const PointF a = f.points[i], b = f.points[(i + 1) % n];
      // Half-open rule on y so that a vertex on the ray counts once.
      if ((a.Y <= y) == (b.Y <= y)) continue;
      // The test above has left out level edges, so the divisor is not zero.
      const double t = (y - a.Y) / (double(b.Y) - a.Y);
      const double cx = a.X + t * (double(b.X) - a.X);
      if (cx > x) {
        ++crossings;
        winding += (b.Y > a.Y) ? 1 : -1;
      }
    }
  }
  // Inside the inner of two nested squares running the same way, winding is 2 and crossings 2:
  // filled by winding, a hole by alternate.
  return mode == FillModeWinding ? winding != 0 : (crossings & 1) != 0;
}

}  // namespace Gdiplus::detail
