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
  off.reset();
  if (Gdiplus::Color(c3).GetA() != 0) off = std::make_unique<SolidBrush>(Gdiplus::Color(c3));
}

void FillSegment(Graphics& g, const SegmentPaths& paths, int index, const SolidBrush* brush, double x,
                 double y) {
  if (!brush) return;
  if (auto path = TranslateSegmentPaths(index, paths, x, y)) g.FillPath(brush, path.get());
}

// Lit segments with `lit`, then the unlit ones with `off` (the point path never among them).
void FillCell(Graphics& g, const SegmentPaths& paths, const SegmentFlags& flags, bool pointPath,
              const SolidBrush* lit, const SolidBrush* off, double x, double y) {
  for (int s = 0; s < 7; ++s)
    if (flags.lit[s]) FillSegment(g, paths, s, lit, x, y);
  if (pointPath && flags.pointMode == 1) FillSegment(g, paths, SegmentPoint, lit, x, y);
  if (!off) return;
  for (int s = 0; s < 7; ++s)
    if (!flags.lit[s]) FillSegment(g, paths, s, off, x, y);
}

}  // namespace

// ---- GSegmentDisplay ----

void GSegmentDisplay::Prepare(const RectF& rect, int digits, int decimalCount, wchar_t fill, bool italic,
                              ARGB color1, ARGB color2, ARGB color3) {
  MakeBrushes(color1, color2, color3, litBrush, decimalsBrush, offBrush);
  digits = HoldDigitCount(digits, rect.Width);
  digitCount = digits;
  decimals = decimalCount;
  fillChar = fill;
  RectF box;
  FitAspectRect(2 * sideMargin + (2 * sideMargin + digitWidth) * digits, 2 * topMargin + digitHeight,
                rect, box);
  scale = box.Height / (2 * topMargin + digitHeight);
  pitch = float((2 * sideMargin + digitWidth) * scale);
  originX = float(box.X + sideMargin * scale);
  originY = float(box.Y + topMargin * scale);
  BuildDigit(italic, digitHeight * scale);
}

void GSegmentDisplay::BuildDigit(bool italic, double cellHeight) {
  const double w = digitWidth * scale;
  const SegmentSizes s = SegmentSizesFor(w);
  const double x0 = (italic ? 2 : 1) * sideMargin * scale;
  BuildSegmentPaths(paths, x0, 0, w, cellHeight, s.thickness, s.gap, s.bevel, italic);
}

void GSegmentDisplay::DrawNumber(Graphics& graphics, double value) {
  if (!paths[0]) return;
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  const std::wstring text = FormatNumberPadded(value, decimals, digitCount, fillChar);
  bool afterPoint = false;
  for (size_t i = 0; i < text.size(); ++i) {
    DrawChar(graphics, text[i], originX + double(i) * pitch, originY, afterPoint);
    if (text[i] == L'.') afterPoint = true;
  }
}

void GSegmentDisplay::DrawChar(Graphics& graphics, wchar_t c, double x, double y, bool afterPoint) {
  if (c == L' ' && !offBrush) return;
  const SolidBrush* lit = afterPoint ? decimalsBrush.get() : litBrush.get();
  FillCell(graphics, paths, CharToSegments(c), true, lit, offBrush.get(), x, y);
}

void GSegmentDisplay::Release() {
  for (auto& p : paths) p.reset();
  litBrush.reset();
  decimalsBrush.reset();
  offBrush.reset();
}

// ---- GSegmentDisplaySlanted ----

void GSegmentDisplaySlanted::Prepare(const RectF& rect, int digits, int decimalCount, wchar_t fill,
                                     bool italic, ARGB color1, ARGB color2, ARGB color3) {
  MakeBrushes(color1, color2, color3, litBrush, decimalsBrush, offBrush);
  digits = HoldDigitCount(digits, rect.Width);
  digitCount = digits;
  decimals = decimalCount;
  fillChar = fill;
  RectF box;
  FitAspectRect(cellPitch.units * digits, cellHeight.units, rect, box);
  const double scale = box.Height / cellHeight.units;
  for (Proportion* p : {&cellPitch, &cellHeight, &digitBoxWidth, &digitBoxHeight, &digitOffsetX,
                        &digitOffsetY, &pointOffsetX, &pointOffsetY, &pointDiameter})
    p->pixels = p->units * scale;
  originX = box.X;
  originY = box.Y;
  const double x0 = italic ? 0.1 * digitBoxHeight.pixels : 0.0;
  const SegmentSizes s = SegmentSizesFor(digitBoxWidth.pixels);
  BuildSegmentPathsSlanted(paths, x0, 0, digitBoxWidth.pixels, digitBoxHeight.pixels, s.thickness,
                           s.gap, s.bevel, italic);
}

void GSegmentDisplaySlanted::DrawNumber(Graphics& graphics, double value) {
  if (!paths[0]) return;
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  std::wstring text = FormatNumberPadded(value, decimals, digitCount, fillChar);
  // The point rides on the digit before it, so it must not take a cell: one character more.
  const size_t point = text.find(L'.');
  if (point != std::wstring::npos) text = FormatNumberPadded(value, decimals, digitCount + 1, fillChar);
  bool afterPoint = false;
  int cell = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'.') continue;
    const bool pointLit = i == point;
    DrawChar(graphics, text[i], originX + cell * cellPitch.pixels, originY, afterPoint, pointLit);
    if (pointLit) afterPoint = true;
    ++cell;
  }
}

void GSegmentDisplaySlanted::DrawChar(Graphics& graphics, wchar_t c, double x, double y, bool afterPoint,
                                      bool pointLit) {
  if (c == L' ' && !offBrush) return;
  const SolidBrush* lit = afterPoint ? decimalsBrush.get() : litBrush.get();
  FillCell(graphics, paths, CharToSegments(c), false, lit, offBrush.get(), x + digitOffsetX.pixels,
           y + digitOffsetY.pixels);
  const SolidBrush* dot = pointLit ? lit : offBrush.get();
  if (dot)
    graphics.FillEllipse(dot, float(x + pointOffsetX.pixels), float(y + pointOffsetY.pixels),
                         float(pointDiameter.pixels), float(pointDiameter.pixels));
}

void GSegmentDisplaySlanted::Release() {
  for (auto& p : paths) p.reset();
  litBrush.reset();
  decimalsBrush.reset();
  offBrush.reset();
}

}  // namespace Draw3
