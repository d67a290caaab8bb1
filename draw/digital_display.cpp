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

std::unique_ptr<GFont> TextFont(ARGB color, double height, double weightFactor) {
  auto font = std::make_unique<GFont>();
  font->face = L"Tahoma";
  font->color = color;
  font->height = int(height);
  font->weight = int(weightFactor * 1000);
  return font;
}

}  // namespace

void GDigitalDisplay3::Prepare(const RectF& rect, int digits, ARGB color1, ARGB color2, int decimalCount,
                               wchar_t fill) {
  Release();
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
  if (color2 != 0x00FFFFFFu) decimalsFont = TextFont(color2, digitBoxHeight.pixels, weightFactor);
}

void GDigitalDisplay3::DrawNumber(Graphics& graphics, double value) {
  if (!mainFont) return;
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeDefault);
  TextHintScope hint(graphics, Gdiplus::TextRenderingHintAntiAlias);
  if (!fontsCreated) {
    mainFont->Create(graphics);
    if (decimalsFont) decimalsFont->Create(graphics);
    fontsCreated = true;
  }
  std::unique_ptr<Gdiplus::StringFormat> format(Gdiplus::StringFormat::GenericTypographic()->Clone());
  format->SetAlignment(Gdiplus::StringAlignmentCenter);
  format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
  const std::wstring text = FormatNumberPadded(value, decimals, digitCount, fillChar);
  const float cy = float(originY + digitOffsetY.pixels + digitBoxHeight.pixels / 2);
  bool afterPoint = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const GFont* font = afterPoint && decimalsFont ? decimalsFont.get() : mainFont.get();
    const float cx = float(originX + double(i) * cellPitch.pixels + digitOffsetX.pixels +
                           digitBoxWidth.pixels / 2);
    if (font->font && font->brush)
      graphics.DrawString(text.substr(i, 1), 1, font->font.get(), Gdiplus::PointF(cx, cy), format.get(),
                          font->brush.get());
    if (text[i] == L'.') afterPoint = true;
  }
}

void GDigitalDisplay3::Release() {
  mainFont.reset();
  decimalsFont.reset();
  fontsCreated = false;
}

}  // namespace Draw3
