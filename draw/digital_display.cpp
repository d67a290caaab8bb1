/*
 * Draws a padded number as text, with each character centred in a cell of fixed width so that
 * digits do not shift as the value changes. Prepare scales the cell layout to the rectangle and
 * describes the fonts; DrawNumber creates them on its first call, since that needs a graphics, and
 * then places the characters one by one. Preparing again discards the fonts, and without a main
 * font DrawNumber does nothing.
 */
#include "draw/digital_display.h"

#include <cmath>
#include <string>

#include "draw/position.h"
#include "draw/render_state.h"
#include "draw/scale_text.h"

namespace Draw3 {

using Gdiplus::ARGB;
using Gdiplus::Graphics;
using Gdiplus::RectF;

namespace {

// Null for a height that is no number or beyond any screen (a huge stored layer): no text, rather
// than an undefined conversion.
std::unique_ptr<GFont> TextFont(ARGB color, double height, double weightFactor) {
  // The range test is negated because NaN fails both comparisons and so is refused too.
  if (!(height >= 0 && height <= 32767)) return nullptr;
  auto font = std::make_unique<GFont>();
  font->face = L"Tahoma";
  font->color = color;
  font->height = int(height);
  // The factors 0.4 and 0.65 become weights 400 and 650.
  font->weight = int(weightFactor * 1000);
  return font;
}

}  // namespace

void GDigitalDisplay3::Prepare(const RectF& rect, int digits, ARGB color1, ARGB color2, int decimalCount,
                               wchar_t fill) {
  Release();
  // The renderer's kind first (the segment renderers are 0 and 1), then its face and cells.
  settings = {2,           weightFactor,   cellPitch.units, digitOffsetX.units, rect.X,
              rect.Y,      rect.Width,     rect.Height,     double(digits),     double(color1),
              double(color2), double(decimalCount), double(fill)};
  // Held before the layout is fitted, since the digit count sets the width: 5 digits take 53 units
  // by 19. The settings above keep the count as requested.
  digits = HoldDigitCount(digits, rect.Width);
  digitCount = digits;
  decimals = decimalCount;
  fillChar = fill;
  RectF box;
  FitAspectRect(digits * cellPitch.units, cellHeight.units, rect, box);
  const double scale = box.Height / cellHeight.units;
  for (Proportion* p : {&cellPitch, &cellHeight, &digitBoxWidth, &digitBoxHeight, &digitOffsetX, &digitOffsetY})
    p->pixels = p->units * scale;
  originX = box.X;
  originY = box.Y;
  mainFont = TextFont(color1, digitBoxHeight.pixels, weightFactor);
  // When this font is absent, DrawNumber uses the main font for the decimals as well.
  if (color2 != 0x00FFFFFFu) decimalsFont = TextFont(color2, digitBoxHeight.pixels, weightFactor);
}

void GDigitalDisplay3::DrawNumber(Graphics& graphics, double value, GSegmentCellCache* cache) {
  if (!mainFont) return;
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeDefault);
  TextHintScope hint(graphics, Gdiplus::TextRenderingHintAntiAlias);
  if (!fontsCreated) {
    mainFont->Create(graphics);
    if (decimalsFont) decimalsFont->Create(graphics);
    fontsCreated = true;
  }
  // GenericTypographic returns a format shared by the whole process, so the alignment is set on a
  // clone.
  std::unique_ptr<Gdiplus::StringFormat> format(Gdiplus::StringFormat::GenericTypographic()->Clone());
  format->SetAlignment(Gdiplus::StringAlignmentCenter);
  format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
  const std::wstring text = FormatNumberPadded(value, decimals, digitCount, fillChar);
  const double cy = originY + digitOffsetY.pixels + digitBoxHeight.pixels / 2;
  SegmentCellDraw cells(graphics, cache, settings);
  // A character is centred on its point; twice the cell around it holds any overhang.
  const RectF bounds(float(-cellPitch.pixels), float(-digitBoxHeight.pixels), float(2 * cellPitch.pixels),
                     float(2 * digitBoxHeight.pixels));
  bool afterPoint = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const GFont* font = afterPoint && decimalsFont ? decimalsFont.get() : mainFont.get();
    const double cx = originX + double(i) * cellPitch.pixels + digitOffsetX.pixels + digitBoxWidth.pixels / 2;
    const std::wstring character = text.substr(i, 1);
    // A character whose font or brush is missing is skipped, but the others keep their places
    // because each position comes from the index.
    if (font->font && font->brush)
      cells.Cell(int(i), cx, cy, uint32_t(text[i]), font == mainFont.get() ? 0 : 1, bounds,
                 [&](Graphics& g, double x, double y) {
                   g.DrawString(character, 1, font->font.get(), Gdiplus::PointF(float(x), float(y)), format.get(),
                                font->brush.get());
                 });
    // Set after the point has been drawn, so in "12.5" the point still has the main font and only
    // the 5 takes the decimals font.
    if (text[i] == L'.') afterPoint = true;
  }
}

void GDigitalDisplay3::Release() {
  mainFont.reset();
  decimalsFont.reset();
  fontsCreated = false;
}

}  // namespace Draw3
