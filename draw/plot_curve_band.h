#pragma once
// The band a dense polyline covers in each pixel column: from the highest to the lowest point the
// line reaches within the column, widened by half the pen. Filling the band paints what stroking
// every segment would, within anti-aliasing, at a fraction of the cost.
#include <vector>

#include "platform/gdiplus/types.h"

namespace Draw3 {

// The band as one closed outline, in the coordinates of the points, whose pixel columns are one
// unit wide and centred on whole numbers. It starts and ends at the line's first and last x. Empty
// when the line does not gain from it: its x not running one way, a point that is not finite,
// fewer than minPerColumn points per column, or less than two columns wide.
std::vector<Gdiplus::PointF> ColumnBand(const std::vector<Gdiplus::PointF>& line, double halfWidth,
                                        double minPerColumn = 2);

// The same band as one box per column, left to right, each as two corners: top left, bottom
// right. Their union is the outline ColumnBand gives, point for point.
std::vector<Gdiplus::PointF> ColumnBoxes(const std::vector<Gdiplus::PointF>& line, double halfWidth,
                                         double minPerColumn = 2);

}  // namespace Draw3
