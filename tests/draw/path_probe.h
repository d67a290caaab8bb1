#pragma once
// Reads a path back as figures: the on-curve points (figure start, line ends, Bezier piece ends),
// the closed flag and a flattened polyline, so tests can check outlines without a golden image.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "draw/shape.h"
#include "platform/gdiplus/path.h"

namespace probe {

using Gdiplus::PointF;

struct Figure {
  std::vector<PointF> corners;  // on-curve points in path order
  std::vector<PointF> flat;     // corners plus Bezier samples
  bool closed = false;
};

inline std::vector<Figure> Figures(const Gdiplus::GraphicsPath& path) {
  const auto& pts = path.Points();
  const auto& types = path.Types();
  std::vector<Figure> out;
  for (size_t i = 0; i < pts.size(); ++i) {
    const int kind = types[i] & Gdiplus::PathPointTypePathTypeMask;
    if (kind == Gdiplus::PathPointTypeStart || out.empty()) out.emplace_back();
    Figure& f = out.back();
    if (kind == Gdiplus::PathPointTypeBezier) {
      // A piece is three points: two controls and the end.
      const PointF p0 = pts[i - 1], c1 = pts[i], c2 = pts[i + 1], p3 = pts[i + 2];
      for (int k = 1; k <= 16; ++k) {
        const double t = k / 16.0, u = 1 - t;
        f.flat.emplace_back(float(u * u * u * p0.X + 3 * u * u * t * c1.X + 3 * u * t * t * c2.X + t * t * t * p3.X),
                            float(u * u * u * p0.Y + 3 * u * u * t * c1.Y + 3 * u * t * t * c2.Y + t * t * t * p3.Y));
      }
      f.corners.push_back(p3);
      if (types[i + 2] & Gdiplus::PathPointTypeCloseSubpath) f.closed = true;
      i += 2;
      continue;
    }
    f.corners.push_back(pts[i]);
    f.flat.push_back(pts[i]);
    if (types[i] & Gdiplus::PathPointTypeCloseSubpath) f.closed = true;
  }
  return out;
}

inline std::vector<Figure> Outline(const Draw3::GShape& shape) {
  std::unique_ptr<Gdiplus::GraphicsPath> path(shape.CreatePath());
  EXPECT_NE(path, nullptr);
  return path ? Figures(*path) : std::vector<Figure>{};
}

inline bool Near(PointF a, PointF b, float tol = 1e-3f) {
  return std::fabs(a.X - b.X) <= tol && std::fabs(a.Y - b.Y) <= tol;
}

inline double Dist(PointF a, PointF b) { return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y); }

// The point at GDI angle deg on the circle of radius r about c.
inline PointF OnCircle(PointF c, double r, double deg) {
  const double t = deg * M_PI / 180;
  return PointF(float(c.X + r * std::cos(t)), float(c.Y + r * std::sin(t)));
}

// The point at dial angle deg (0 at the bottom, clockwise on screen) and distance r from c.
inline PointF Dial(PointF c, double r, double deg) {
  const double t = deg * M_PI / 180;
  return PointF(float(c.X - r * std::sin(t)), float(c.Y + r * std::cos(t)));
}

// Whether every expected point occurs among the figure's corners, in this order.
inline ::testing::AssertionResult HasInOrder(const Figure& f, const std::vector<PointF>& expected,
                                              float tol = 1e-3f) {
  size_t at = 0;
  for (const PointF& e : expected) {
    while (at < f.corners.size() && !Near(f.corners[at], e, tol)) ++at;
    if (at == f.corners.size()) {
      return ::testing::AssertionFailure() << "point (" << e.X << ", " << e.Y << ") missing or out of order";
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

struct Box {
  double left, top, right, bottom;
};

inline Box Bounds(const std::vector<Figure>& figures) {
  Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Figure& f : figures) {
    for (PointF p : f.flat) {
      b.left = std::min(b.left, double(p.X)); b.right = std::max(b.right, double(p.X));
      b.top = std::min(b.top, double(p.Y)); b.bottom = std::max(b.bottom, double(p.Y));
    }
  }
  return b;
}

}  // namespace probe
