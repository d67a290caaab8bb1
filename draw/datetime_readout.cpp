/*
 * Draws a date and time as seven-segment cells. Prepare fits the layout into a rectangle and
 * builds brushes and one set of segment paths at the origin; DrawText then walks a pen position
 * from left to right, moving those paths to each cell. Digits and colons both pass through Cell,
 * which hands the painting to the cell cache or does it directly. Prepare must come before
 * DrawText, which draws nothing while the paths or the lit brush are absent.
 */
#include "draw/datetime_readout.h"

#include "draw/position.h"
#include "draw/render_state.h"
#include "draw/scale_text.h"

namespace Draw3 {

using Gdiplus::ARGB;
using Gdiplus::Graphics;
using Gdiplus::RectF;

void GSegmentDateTime::Prepare(const RectF& rect, int time, ARGB color1, ARGB color2, int date) {
  if (date == 2 && time == 2) return;
  Release();
  // A double holds these floats, ints and 32-bit colours exactly, so the list loses nothing of
  // what was passed in.
  settings = {rect.X, rect.Y, rect.Width, rect.Height, double(time), double(color1), double(color2), double(date)};
  timeMode = time;
  dateMode = date;
  litBrush = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(color1));
  if (Gdiplus::Color(color2).GetA() != 0) offBrush = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(color2));

  const bool hasDate = dateMode == 0 || dateMode == 1;
  // The width is summed in layout units and must match the steps DrawText takes. A four-digit year
  // with seconds gives 100 + 60 + 10 + 6 = 176, and the two side margins make it 182.
  double width = 0;
  if (dateMode == 0) width += 10 * pitch.units;
  if (dateMode == 1) width += 8 * pitch.units;
  if (timeMode == 0) width += 6 * pitch.units + 2 * colonWidth.units;
  if (timeMode == 1) width += 4 * pitch.units + colonWidth.units;
  if ((timeMode == 0 || timeMode == 1) && hasDate) width += dateTimeGap.units;

  RectF box;
  FitAspectRect(width + 2 * sideMargin.units, boxHeight.units, rect, box);
  // One scale serves both axes, so digits keep their proportions: a box 31.6 pixels high gives 2,
  // and the pitch of 10 units becomes 20 pixels.
  const double scale = box.Height / boxHeight.units;
  for (Proportion* p : {&pitch, &colonWidth, &boxHeight, &boxHeight2, &digitBoxWidth, &dotSize,
                        &digitBoxHeight, &dotSpacing, &digitOffsetX, &dotOffsetX, &digitOffsetY,
                        &dotOffsetY, &dateTimeGap, &sideMargin})
    p->pixels = p->units * scale;

  const SegmentSizes s = SegmentSizesFor(digitBoxWidth.pixels);
  BuildSegmentPathsUpright(paths, 0, 0, digitBoxWidth.pixels, digitBoxHeight.pixels, s.thickness, s.gap,
                           s.bevel);
  originX = float(box.X + sideMargin.pixels);
  originY = box.Y;
  digitBounds = SegmentPathBounds(paths, 0, SegmentG);  // the point path is never drawn here
  // Relative to the cell's corner, like the digit bounds. The dot spacing spans both dots, from
  // the top of the upper one to the bottom of the lower one, so it serves as the height.
  colonBounds = RectF(float(dotOffsetX.pixels), float(dotOffsetY.pixels), float(dotSize.pixels),
                      float(dotSpacing.pixels));
}

void GSegmentDateTime::DrawText(Graphics& graphics, int year, int month, int day, int hour, int minute,
                                int second, GSegmentCellCache* cache) {
  if (!paths[0] || !litBrush) return;
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  SegmentCellDraw draw(graphics, cache, settings);
  // Points at a local object, so the guard below clears it on every way out; a later direct call
  // to DrawString or DrawColon then paints straight onto the graphics.
  cells = draw.Cached() ? &draw : nullptr;
  // Numbering restarts with each draw, so with unchanged modes a given position keeps the same
  // slot number.
  slot = 0;
  struct Done {
    SegmentCellDraw*& cells;
    ~Done() { cells = nullptr; }
  } done{cells};
  double x = originX;
  const double y = originY;
  const bool hasDate = dateMode == 0 || dateMode == 1;
  if (hasDate) {
    const int yearDigits = dateMode == 0 ? 4 : 2;
    const std::wstring text = FormatNumberPadded(year, 0, yearDigits, L'0') + L"-" +
                              FormatNumberPadded(month, 0, 2, L'0') + L"-" +
                              FormatNumberPadded(day, 0, 2, L'0');
    DrawString(graphics, text, x, y);
    // DrawString moves only its own copy of x. The step covers the digits and both hyphens: 4 + 1
    // + 2 + 1 + 2 = 10 cells, or 8 with a two-digit year.
    x += (dateMode == 0 ? 10 : 8) * pitch.pixels;
  }
  if (timeMode == 0) {
    if (hasDate) x += dateTimeGap.pixels;
    DrawNumberPart(graphics, hour, x, y);
    x += 2 * pitch.pixels;
    DrawColon(graphics, x, y);
    x += colonWidth.pixels;
    DrawNumberPart(graphics, minute, x, y);
    x += 2 * pitch.pixels;
    DrawColon(graphics, x, y);
    DrawNumberPart(graphics, second, x + colonWidth.pixels, y);
  } else if (timeMode == 1) {
    if (hasDate) x += dateTimeGap.pixels;
    DrawNumberPart(graphics, hour, x, y);
    x += 2 * pitch.pixels;
    DrawColon(graphics, x, y);
    DrawNumberPart(graphics, minute, x + colonWidth.pixels, y);
  }
}

void GSegmentDateTime::DrawNumberPart(Graphics& graphics, int value, double x, double y) {
  DrawString(graphics, FormatNumberPadded(value, 0, 2, L'0'), x, y);
}

template <typename Paint>
void GSegmentDateTime::Cell(Graphics& graphics, double x, double y, wchar_t glyph, const RectF& bounds,
                            Paint paint) {
  if (cells) {
    cells->Cell(slot++, x, y, uint32_t(glyph), 0, bounds, paint);
  } else {
    paint(graphics, x, y);
  }
}

void GSegmentDateTime::DrawString(Graphics& graphics, const std::wstring& text, double x, double y) {
  // Repeated here because this method can also be called without DrawText.
  if (!paths[0] || !litBrush) return;
  x += digitOffsetX.pixels;
  y += digitOffsetY.pixels;
  for (wchar_t c : text) {
    Cell(graphics, x, y, c, digitBounds, [&](Graphics& g, double cx, double cy) { DrawDigit(g, c, cx, cy); });
    x += pitch.pixels;
  }
}

void GSegmentDateTime::DrawDigit(Graphics& graphics, wchar_t c, double x, double y) {
  const SegmentFlags flags = CharToSegments(c);
  for (int pass = 0; pass < 2; ++pass) {
    // Unlit segments first, then the lit ones over them.
    const Gdiplus::SolidBrush* brush = pass == 0 ? offBrush.get() : litBrush.get();
    if (!brush) continue;
    for (int s = 0; s < 7; ++s) {
      // The pass number doubles as the wanted state: 0 picks unlit segments, 1 lit ones. Without
      // an off brush the first pass is skipped and unlit segments leave the background visible.
      if (flags.lit[s] != pass) continue;
      if (auto path = TranslateSegmentPaths(s, paths, x, y)) graphics.FillPath(brush, path.get());
    }
  }
}

void GSegmentDateTime::DrawColon(Graphics& graphics, double x, double y) {
  if (!litBrush) return;
  Cell(graphics, x, y, L':', colonBounds, [&](Graphics& g, double cx, double cy) { DrawDots(g, cx, cy); });
}

void GSegmentDateTime::DrawDots(Graphics& graphics, double x, double y) {
  const float s = float(dotSize.pixels);
  const float dx = float(x + dotOffsetX.pixels);
  const float top = float(y + dotOffsetY.pixels);
  // In layout units the dots start at 3.95 and 3.95 + 7.9 - 1.4 = 10.45. The lower one ends at
  // 11.85, which leaves 3.95 below it in the 15.8 box, the same as above.
  const float bottom = float(y + dotOffsetY.pixels + dotSpacing.pixels - dotSize.pixels);
  for (float dy : {top, bottom}) {
    // The off colour under the lit one, so colons always show lit.
    if (offBrush) graphics.FillRectangle(offBrush.get(), dx, dy, s, s);
    graphics.FillRectangle(litBrush.get(), dx, dy, s, s);
  }
}

void GSegmentDateTime::Release() {
  for (auto& p : paths) p.reset();
  litBrush.reset();
  offBrush.reset();
}

}  // namespace Draw3
