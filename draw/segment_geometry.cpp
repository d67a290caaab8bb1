/*
 * Turns characters into segment flags and digit box sizes into the polygons that draw them. The
 * three public builders differ only in the shear they pass to Build, which computes the vertices
 * in pixels, shears them if asked and replaces all eight paths. The other functions only read a
 * built set: one measures it, the other copies a single path to a cell's place, so one set can
 * serve a whole row of digits.
 */
#include "draw/segment_geometry.h"

#include <algorithm>

#include "platform/gdiplus/matrix.h"

namespace Draw3 {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::REAL;

namespace {

// Lit segments a..g as a bit string, in that order.
SegmentFlags Lit(const char* pattern) {
  // The pattern needs at least seven characters: "1101101" lights a, b, d, e and g, a 2. The point
  // mode keeps its default, so the point path stays dark.
  SegmentFlags f;
  for (int i = 0; i < 7; ++i) f.lit[i] = pattern[i] == '1' ? 1 : 0;
  return f;
}

void Build(SegmentPaths& paths, double x0, double y0, double W, double H, double T, double G,
           double r, double shear) {
  const double k = T * r;
  const double h2 = H / 2;
  const double t2 = T / 2;
  // Rows follow SegmentIndex. The outer edges of b and c are a fixed pixel shorter at each end, so
  // they are not exact mirrors of f and e.
  const double vertices[8][6][2] = {
      // a
      {{G + k, k}, {G + 2 * k, 0}, {W - G - 2 * k, 0}, {W - G - k, k}, {W - G - T, T}, {G + T, T}},
      // b
      {{W - T, G + T}, {W - k, G + k}, {W, G + 2 * k + 1}, {W, h2 - t2 - G - 1}, {W - t2, h2 - G},
       {W - T, h2 - t2 - G}},
      // c
      {{W - T, h2 + t2 + G}, {W - t2, h2 + G}, {W, h2 + t2 + G + 1}, {W, H - G - 2 * k - 1},
       {W - k, H - G - k}, {W - T, H - T - G}},
      // d
      {{G + k, H - k}, {G + T, H - T}, {W - G - T, H - T}, {W - G - k, H - k}, {W - G - 2 * k, H},
       {G + 2 * k, H}},
      // e
      {{0, h2 + t2 + G}, {t2, h2 + G}, {T, h2 + t2 + G}, {T, H - T - G}, {k, H - G - k},
       {0, H - G - 2 * k}},
      // f
      {{0, G + 2 * k}, {k, G + k}, {T, G + T}, {T, h2 - t2 - G}, {t2, h2 - G}, {0, h2 - t2 - G}},
      // g
      {{G + t2, h2}, {G + T, h2 - t2}, {W - G - T, h2 - t2}, {W - G - t2, h2}, {W - G - T, h2 + t2},
       {G + T, h2 + t2}},
      // point (4 vertices)
      {{0, H}, {T, H}, {T, H - T}, {0, H - T}, {0, 0}, {0, 0}},
  };
  Gdiplus::Matrix slant;
  // The shear is about y = 0, not y0: a negative factor leaves points at y 0 in place and moves
  // lower ones left. A caller has to leave room for that in x0.
  if (shear != 0) slant.Shear(REAL(shear), 0);
  for (int i = 0; i < 8; ++i) {
    // The point is a square of side T in the lower left corner of the box; the last two entries of
    // its row only fill the table and must not reach the polygon.
    const int count = i == SegmentPoint ? 4 : 6;
    PointF pts[6];
    for (int j = 0; j < count; ++j)
      pts[j] = PointF(REAL(x0 + vertices[i][j][0]), REAL(y0 + vertices[i][j][1]));
    auto path = std::make_unique<GraphicsPath>(Gdiplus::FillModeAlternate);
    path->AddPolygon(pts, count);
    if (shear != 0) path->Transform(&slant);
    paths[i] = std::move(path);
  }
}

}  // namespace

// Characters that look alike on seven segments share a pattern, such as 5 and S or 8 and B.
SegmentFlags CharToSegments(wchar_t c) {
  switch (c) {
    case L'0': case L'D': case L'O': return Lit("1111110");
    case L'1': case L'I': return Lit("0110000");
    case L'2': case L'Z': return Lit("1101101");
    case L'3': return Lit("1111001");
    case L'4': return Lit("0110011");
    case L'5': case L'S': return Lit("1011011");
    case L'6': return Lit("1011111");
    case L'7': return Lit("1110000");
    case L'8': case L'B': return Lit("1111111");
    case L'9': return Lit("1111011");
    case L'A': case L'R': return Lit("1110111");
    case L'C': case L'(': return Lit("1001110");
    case L')': return Lit("1111000");
    case L'E': return Lit("1001111");
    case L'F': return Lit("1000111");
    case L'G': return Lit("1011110");
    case L'H': return Lit("0110111");
    case L'J': return Lit("0111000");
    case L'L': return Lit("0001110");
    case L'N': return Lit("1110110");
    case L'P': return Lit("1100111");
    case L'T': return Lit("1000110");
    case L'U': case L'V': return Lit("0111110");
    case L'Y': return Lit("0111011");
    case L'-': return Lit("0000001");
    case L'=': return Lit("0001001");
    case L'_': return Lit("0001000");
    case L'.': {
      // No segment is lit; the point mode alone tells the painter to fill the point path.
      SegmentFlags f;
      f.pointMode = 1;
      return f;
    }
    default: return SegmentFlags{};
  }
}

// Thickness is proportional to the width, while gap and bevel change slowly around their values at
// 36 pixels. Width 36 gives 6, 1.15 and 0.4; width 72 gives 12, 1.35 and 0.35.
SegmentSizes SegmentSizesFor(double w) {
  SegmentSizes s;
  s.thickness = 6 * w / 36;
  s.gap = 1.15 + 0.2 * (w - 36) / 36;
  s.bevel = 0.4 - 0.05 * (w - 36) / 36;
  return s;
}

void BuildSegmentPaths(SegmentPaths& paths, double x0, double y0, double width, double height,
                       double thickness, double gap, double bevel, bool italic) {
  Build(paths, x0, y0, width, height, thickness, gap, bevel, italic ? -0.10 : 0.0);
}

void BuildSegmentPathsSlanted(SegmentPaths& paths, double x0, double y0, double width, double height,
                              double thickness, double gap, double bevel, bool italic) {
  Build(paths, x0, y0, width, height, thickness, gap, bevel, italic ? -0.14 : 0.0);
}

void BuildSegmentPathsUpright(SegmentPaths& paths, double x0, double y0, double width, double height,
                              double thickness, double gap, double bevel) {
  Build(paths, x0, y0, width, height, thickness, gap, bevel, 0.0);
}

Gdiplus::RectF SegmentPathBounds(const SegmentPaths& paths, int first, int last, const Gdiplus::RectF* extra) {
  bool any = false;
  REAL left = 0, top = 0, right = 0, bottom = 0;
  const auto add = [&](const Gdiplus::RectF& b) {
    // The first box is taken as it is. Merging it with the initial zeros would stretch the result
    // to the origin: a lone box from 10 to 20 would come out as 0 to 20.
    left = any ? std::min(left, b.X) : b.X;
    top = any ? std::min(top, b.Y) : b.Y;
    right = any ? std::max(right, b.X + b.Width) : b.X + b.Width;
    bottom = any ? std::max(bottom, b.Y + b.Height) : b.Y + b.Height;
    any = true;
  };
  // The range is clamped to the array, and a path that is absent or cannot be measured is left
  // out.
  for (int i = std::max(first, 0); i <= std::min(last, 7); ++i) {
    Gdiplus::RectF b;
    if (paths[i] && paths[i]->GetBounds(&b) == Gdiplus::Ok) add(b);
  }
  // Added last but treated alike, so it alone gives the result when no path exists.
  if (extra) add(*extra);
  return Gdiplus::RectF(left, top, right - left, bottom - top);
}

// Works on a clone because the built paths are reused for other cells; moving them in place would
// add up from cell to cell.
std::unique_ptr<GraphicsPath> TranslateSegmentPaths(int index, const SegmentPaths& paths, double dx,
                                                    double dy) {
  if (index < 0 || index > 7 || !paths[index]) return nullptr;
  std::unique_ptr<GraphicsPath> copy(paths[index]->Clone());
  Gdiplus::Matrix move;
  move.Translate(REAL(dx), REAL(dy));
  copy->Transform(&move);
  return copy;
}

}  // namespace Draw3
