#pragma once
// Seven-segment digit geometry and the character map shared by the numeric and the date-time
// read-outs. Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left),
// f (upper left), g (middle), then the decimal point as the eighth path.
#include <array>
#include <memory>

#include "platform/gdiplus/path.h"

namespace Draw3 {

enum SegmentIndex : int {
  SegmentA = 0,
  SegmentB = 1,
  SegmentC = 2,
  SegmentD = 3,
  SegmentE = 4,
  SegmentF = 5,
  SegmentG = 6,
  SegmentPoint = 7,
};

// The eight closed paths (fill mode alternate) of one digit cell.
using SegmentPaths = std::array<std::unique_ptr<Gdiplus::GraphicsPath>, 8>;

// Which segments a character lights. pointMode 1 lights the point path (the '.'), 2 draws the
// point path in neither pass.
struct SegmentFlags {
  std::array<int, 7> lit{};
  int pointMode = 2;
};

// The seven flags and point mode of a character; characters outside the map (lower-case letters
// included) light nothing.
SegmentFlags CharToSegments(wchar_t character);

// Segment sizes for a digit box w pixels wide: thickness T, gap G and bevel ratio r.
struct SegmentSizes {
  double thickness = 0;
  double gap = 0;
  double bevel = 0;
};
SegmentSizes SegmentSizesFor(double digitWidth);

// Replace the eight paths by those of a digit box width x height at (x0, y0). With the italic flag
// the paths are sheared (x' = x + factor * y) by -0.10, or -0.14 for the slanted style.
void BuildSegmentPaths(SegmentPaths& paths, double x0, double y0, double width, double height,
                       double thickness, double gap, double bevel, bool italic);
void BuildSegmentPathsSlanted(SegmentPaths& paths, double x0, double y0, double width, double height,
                              double thickness, double gap, double bevel, bool italic);
void BuildSegmentPathsUpright(SegmentPaths& paths, double x0, double y0, double width, double height,
                              double thickness, double gap, double bevel);

// The box of paths first..last that exist, optionally with one more box; empty when there is
// nothing.
Gdiplus::RectF SegmentPathBounds(const SegmentPaths& paths, int first, int last,
                                 const Gdiplus::RectF* extra = nullptr);

// A copy of path `index` (0-7) moved by (dx, dy); nullptr when that path does not exist.
std::unique_ptr<Gdiplus::GraphicsPath> TranslateSegmentPaths(int index, const SegmentPaths& paths,
                                                             double dx, double dy);

}  // namespace Draw3
