/*
 * Draws a padded number as a row of seven-segment cells, in two renderers that follow the same
 * sequence. Prepare makes the brushes, records its arguments for the cell cache and fits a layout
 * given in units to the rect. DrawNumber then formats the value and hands the cells one by one to
 * SegmentCellDraw, with DrawChar as the painter for a cell that has to be drawn. Paths are laid
 * out once at a cell's own origin and moved for each cell. Before Prepare or after Release,
 * DrawNumber draws nothing.
 */
#include "draw/segment_display.h"

#include <string>

#include "draw/position.h"
#include "draw/render_state.h"
#include "draw/scale_text.h"

namespace Draw3 {

using Gdiplus::ARGB;
using Gdiplus::Graphics;
using Gdiplus::RectF;
using Gdiplus::SolidBrush;

namespace {

void MakeBrushes(ARGB c1, ARGB c2, ARGB c3, std::unique_ptr<SolidBrush>& lit,
                 std::unique_ptr<SolidBrush>& decimals, std::unique_ptr<SolidBrush>& off) {
  lit = std::make_unique<SolidBrush>(Gdiplus::Color(c1));
  decimals = std::make_unique<SolidBrush>(Gdiplus::Color(c2));
  // Cleared first because Prepare may run again: with a fully transparent c3 the old brush would
  // otherwise stay. A null brush is how the painters know to leave unlit segments out.
  off.reset();
  if (Gdiplus::Color(c3).GetA() != 0) off = std::make_unique<SolidBrush>(Gdiplus::Color(c3));
}

void FillSegment(Graphics& g, const SegmentPaths& paths, int index, const SolidBrush* brush, double x,
                 double y) {
  if (!brush) return;
  // No path comes back for an index that was never built, and such a segment is skipped.
  if (auto path = TranslateSegmentPaths(index, paths, x, y)) g.FillPath(brush, path.get());
}

// Lit segments with `lit`, then the unlit ones with `off` (the point path never among them).
void FillCell(Graphics& g, const SegmentPaths& paths, const SegmentFlags& flags, bool pointPath,
              const SolidBrush* lit, const SolidBrush* off, double x, double y) {
  for (int s = 0; s < 7; ++s)
    if (flags.lit[s]) FillSegment(g, paths, s, lit, x, y);
  // Only '.' has pointMode 1. It lights none of the seven segments, so with an unlit colour its
  // cell shows all seven unlit plus the lit point.
  if (pointPath && flags.pointMode == 1) FillSegment(g, paths, SegmentPoint, lit, x, y);
  if (!off) return;
  for (int s = 0; s < 7; ++s)
    if (!flags.lit[s]) FillSegment(g, paths, s, off, x, y);
}

// Everything Prepare is given, the renderer's kind first.
std::vector<double> Settings(int kind, const RectF& rect, int digits, int decimals, wchar_t fill, bool italic,
                             ARGB c1, ARGB c2, ARGB c3) {
  // The kind keeps the two renderers apart when all other arguments are equal. Floats and 32-bit
  // colours fit a double exactly, so two different settings never compare equal through rounding.
  return {double(kind), rect.X,           rect.Y,     rect.Width, rect.Height, double(digits), double(decimals),
          double(fill), double(italic),   double(c1), double(c2), double(c3)};
}

}  // namespace

// ---- GSegmentDisplay ----

void GSegmentDisplay::Prepare(const RectF& rect, int digits, int decimalCount, wchar_t fill, bool italic,
                              ARGB color1, ARGB color2, ARGB color3) {
  MakeBrushes(color1, color2, color3, litBrush, decimalsBrush, offBrush);
  // Taken before digits is overwritten below. The requested count and the rect, which together
  // decide the held count, are both in the list.
  settings = Settings(0, rect, digits, decimalCount, fill, italic, color1, color2, color3);
  digits = HoldDigitCount(digits, rect.Width);
  digitCount = digits;
  decimals = decimalCount;
  fillChar = fill;
  RectF box;
  // Units: each digit takes its width plus two side margins, and the row gets two more. Four
  // digits make 6 + 42 * 4 = 174 by 70 units; a fitted box 140 pixels high gives scale 2 and a
  // pitch of 84 pixels.
  FitAspectRect(2 * sideMargin + (2 * sideMargin + digitWidth) * digits, 2 * topMargin + digitHeight,
                rect, box);
  scale = box.Height / (2 * topMargin + digitHeight);
  pitch = float((2 * sideMargin + digitWidth) * scale);
  originX = float(box.X + sideMargin * scale);
  originY = float(box.Y + topMargin * scale);
  italicDigits = italic;
  // Old paths have the previous scale and slant; dropping them makes Paths build again when next
  // asked.
  for (auto& p : paths) p.reset();
  prepared = true;
}

// The first path stands for all eight, since a build fills the whole array and Prepare and Release
// clear it whole.
const SegmentPaths& GSegmentDisplay::Paths() {
  if (!paths[0]) {
    const double w = digitWidth * scale;
    const SegmentSizes s = SegmentSizesFor(w);
    // The italic shear moves a point left by a tenth of its y. At the bottom, 60 units down, that
    // is 6 units, so starting at two margins (6 units) keeps the lower left corner at 0 instead of
    // outside the cell.
    const double x0 = (italicDigits ? 2 : 1) * sideMargin * scale;
    BuildSegmentPaths(paths, x0, 0, w, digitHeight * scale, s.thickness, s.gap, s.bevel, italicDigits);
  }
  return paths;
}

void GSegmentDisplay::DrawNumber(Graphics& graphics, double value, GSegmentCellCache* cache) {
  if (!prepared) return;
  // Declared before cells, so it is destroyed after it and the smoothing mode still holds when
  // cells finishes.
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  const std::wstring text = FormatNumberPadded(value, decimals, digitCount, fillChar);
  SegmentCellDraw cells(graphics, cache, settings);
  // Measuring needs the paths, so it is skipped when cells are painted directly.
  const RectF bounds = cells.Cached() ? cells.Bounds([&] { return CellBounds(); }) : RectF();
  bool afterPoint = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // The variant separates pictures of the same character in the two colours, such as the two 5s
    // of "5.5".
    cells.Cell(int(i), originX + double(i) * pitch, originY, uint32_t(c), afterPoint ? 1 : 0, bounds,
               [&](Graphics& g, double x, double y) { DrawChar(g, c, x, y, afterPoint); });
    // Set after the cell is drawn, so the point itself still takes the first colour.
    if (c == L'.') afterPoint = true;
  }
}

// Covers all eight paths whatever the character, because one box has to serve every picture of a
// cell.
RectF GSegmentDisplay::CellBounds() { return SegmentPathBounds(Paths(), 0, SegmentPoint); }

void GSegmentDisplay::DrawChar(Graphics& graphics, wchar_t c, double x, double y, bool afterPoint) {
  // A blank with no unlit colour paints nothing; returning here also avoids building the paths for
  // it.
  if (c == L' ' && !offBrush) return;
  const SolidBrush* lit = afterPoint ? decimalsBrush.get() : litBrush.get();
  FillCell(graphics, Paths(), CharToSegments(c), true, lit, offBrush.get(), x, y);
}

// Can be called repeatedly. Layout values stay behind, but the cleared flag keeps DrawNumber from
// using them until Prepare sets them again.
void GSegmentDisplay::Release() {
  prepared = false;
  for (auto& p : paths) p.reset();
  litBrush.reset();
  decimalsBrush.reset();
  offBrush.reset();
}

// ---- GSegmentDisplaySlanted ----

void GSegmentDisplaySlanted::Prepare(const RectF& rect, int digits, int decimalCount, wchar_t fill,
                                     bool italic, ARGB color1, ARGB color2, ARGB color3) {
  MakeBrushes(color1, color2, color3, litBrush, decimalsBrush, offBrush);
  settings = Settings(1, rect, digits, decimalCount, fill, italic, color1, color2, color3);
  digits = HoldDigitCount(digits, rect.Width);
  digitCount = digits;
  decimals = decimalCount;
  fillChar = fill;
  RectF box;
  FitAspectRect(cellPitch.units * digits, cellHeight.units, rect, box);
  const double scale = box.Height / cellHeight.units;
  // Each proportion used in drawing must be in this list, or its pixels stay 0. With a box 38
  // pixels high the scale is 2, so the pitch of 12.6 units becomes 25.2 pixels.
  for (Proportion* p : {&cellPitch, &cellHeight, &digitBoxWidth, &digitBoxHeight, &digitOffsetX,
                        &digitOffsetY, &pointOffsetX, &pointOffsetY, &pointDiameter})
    p->pixels = p->units * scale;
  originX = box.X;
  originY = box.Y;
  italicDigits = italic;
  for (auto& p : paths) p.reset();
  prepared = true;
}

const SegmentPaths& GSegmentDisplaySlanted::Paths() {
  if (!paths[0]) {
    // The slanted shear is 0.14 of y, so the bottom of the 14.3-unit box moves 2.0 units left
    // while this start gives back 1.43. The remaining 0.57 lies within the 1.25-unit digit offset.
    const double x0 = italicDigits ? 0.1 * digitBoxHeight.pixels : 0.0;
    const SegmentSizes s = SegmentSizesFor(digitBoxWidth.pixels);
    BuildSegmentPathsSlanted(paths, x0, 0, digitBoxWidth.pixels, digitBoxHeight.pixels, s.thickness, s.gap, s.bevel,
                             italicDigits);
  }
  return paths;
}

void GSegmentDisplaySlanted::DrawNumber(Graphics& graphics, double value, GSegmentCellCache* cache) {
  if (!prepared) return;
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  std::wstring text = FormatNumberPadded(value, decimals, digitCount, fillChar);
  // The point rides on the digit before it, so it must not take a cell: one character more.
  const size_t point = text.find(L'.');
  // The index in point is kept from the shorter text on purpose. With four digits "12.5" has its
  // point at 2; the wider " 12.5" has it at 3, so index 2 is now the digit before the point.
  if (point != std::wstring::npos) text = FormatNumberPadded(value, decimals, digitCount + 1, fillChar);
  SegmentCellDraw cells(graphics, cache, settings);
  const RectF bounds = cells.Cached() ? cells.Bounds([&] { return CellBounds(); }) : RectF();
  bool afterPoint = false;
  int cell = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'.') continue;
    const wchar_t c = text[i];
    // Without a point the index is npos, which no i reaches, so the whole number keeps the first
    // colour.
    const bool pointLit = i == point;
    // Bit 0 is the colour after the point, bit 1 the lit dot: the cells of " 12.5" get 0, 0, 2, 1.
    // The cell counter, not i, sets the place, as the skipped point takes none.
    cells.Cell(cell, originX + cell * cellPitch.pixels, originY, uint32_t(c), (afterPoint ? 1 : 0) | (pointLit ? 2 : 0),
               bounds, [&](Graphics& g, double x, double y) { DrawChar(g, c, x, y, afterPoint, pointLit); });
    if (pointLit) afterPoint = true;
    ++cell;
  }
}

// The digit's paths and the round dot, where DrawChar puts them.
RectF GSegmentDisplaySlanted::CellBounds() {
  // The dot relative to the digit box, the digit box then moved to its place in the cell.
  const RectF dot(float(pointOffsetX.pixels - digitOffsetX.pixels), float(pointOffsetY.pixels - digitOffsetY.pixels),
                  float(pointDiameter.pixels), float(pointDiameter.pixels));
  // Stops at the middle segment because this style paints the round dot in place of the point
  // path.
  RectF box = SegmentPathBounds(Paths(), 0, SegmentG, &dot);
  box.X += float(digitOffsetX.pixels);
  box.Y += float(digitOffsetY.pixels);
  return box;
}

void GSegmentDisplaySlanted::DrawChar(Graphics& graphics, wchar_t c, double x, double y, bool afterPoint,
                                      bool pointLit) {
  if (c == L' ' && !offBrush) return;
  const SolidBrush* lit = afterPoint ? decimalsBrush.get() : litBrush.get();
  FillCell(graphics, Paths(), CharToSegments(c), false, lit, offBrush.get(), x + digitOffsetX.pixels,
           y + digitOffsetY.pixels);
  // A lit dot shares its digit's brush. Otherwise it appears in the unlit colour, or not at all
  // when there is none.
  const SolidBrush* dot = pointLit ? lit : offBrush.get();
  if (dot)
    graphics.FillEllipse(dot, float(x + pointOffsetX.pixels), float(y + pointOffsetY.pixels),
                         float(pointDiameter.pixels), float(pointDiameter.pixels));
}

void GSegmentDisplaySlanted::Release() {
  prepared = false;
  for (auto& p : paths) p.reset();
  litBrush.reset();
  decimalsBrush.reset();
  offBrush.reset();
}

}  // namespace Draw3
