#pragma once
// Polygon views of a path: Bezier pieces flattened to lines, for hit tests and for the triangle
// fan of the path gradient.
#include <vector>

#include "platform/gdiplus/path.h"

namespace Gdiplus::detail {

struct FlatFigure {
  std::vector<PointF> points;
  // For each point, its position in the path's point list; Bezier interior points get a
  // fractional position between the two end points of their piece.
  std::vector<double> source;
  bool closed = false;
};

std::vector<FlatFigure> FlattenPath(const GraphicsPath& path, double tolerance = 0.1);

// Inside test of the figures taken as closed polygons, by the fill rule.
bool InsideFigures(const std::vector<FlatFigure>& figures, double x, double y, FillMode mode);

}  // namespace Gdiplus::detail
