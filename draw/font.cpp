/*
 * Draws and measures text anchored at a point, using a GDI+ font and brush built from plain
 * settings. Create makes both, DrawString and MeasureString share one alignment format and one way
 * of turning, and Release drops them. DrawStringOnce runs that whole cycle for a single text.
 */
#include "draw/font.h"

#include "draw/position.h"
#include "draw/render_state.h"

namespace Draw3 {

using Gdiplus::REAL;

void ApplyTextAlign(int code, Gdiplus::StringFormat& format) {
  if (code < 0 || code > 8) return;
  static const Gdiplus::StringAlignment kAlign[] = {Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter,
                                                    Gdiplus::StringAlignmentFar};
  // Codes count row by row in threes: code 5 gives row 5 / 3 = 1, centred vertically, and column 5
  // % 3 = 2, the far side.
  format.SetLineAlignment(kAlign[code / 3]);
  format.SetAlignment(kAlign[code % 3]);
}

std::unique_ptr<GFont> GFont::Clone() const {
  auto copy = std::make_unique<GFont>();
  copy->face = face;
  copy->color = color;
  copy->height = height;
  copy->weight = weight;
  return copy;
}

void GFont::Create(Gdiplus::Graphics& /*graphics*/) {
  brush = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(color));
  Gdiplus::LogFont lf;
  lf.height = height;
  lf.weight = weight;
  // A Windows logical font has room for 32 face characters, the closing zero included.
  lf.faceName = face.substr(0, 31);
  font = std::make_unique<Gdiplus::Font>(lf);
}

namespace {

// Text is drawn and measured with one format: typographic, aligned by the anchor code.
std::unique_ptr<Gdiplus::StringFormat> AlignedFormat(int alignment) {
  // GenericTypographic hands out one shared object, so a clone is aligned instead of changing it
  // for other users.
  std::unique_ptr<Gdiplus::StringFormat> format(Gdiplus::StringFormat::GenericTypographic()->Clone());
  ApplyTextAlign(alignment, *format);
  return format;
}

}  // namespace

template <typename F>
void GFont::Turned(Gdiplus::Graphics& graphics, double x, double y, double angle, F draw) {
  if (angle > -0.0001 && angle < 0.0001) {
    draw();
    return;
  }
  const GraphicsStateScope keep(graphics);
  // Prepended steps act on a point in reverse order: (x, y) moves to the origin, the turn happens
  // there, then it moves back, all before the transform that was already set.
  graphics.TranslateTransform(REAL(x), REAL(y), Gdiplus::MatrixOrderPrepend);
  graphics.RotateTransform(REAL(angle), Gdiplus::MatrixOrderPrepend);
  graphics.TranslateTransform(REAL(-x), REAL(-y), Gdiplus::MatrixOrderPrepend);
  draw();
}

void GFont::DrawString(const std::wstring& text, Gdiplus::Graphics& graphics, int alignment, double x, double y,
                       double angle) {
  if (!font || !brush) return;
  const TextHintScope hint(graphics, Gdiplus::TextRenderingHintAntiAlias);
  const std::unique_ptr<Gdiplus::StringFormat> format = AlignedFormat(alignment);
  // With a box of zero size GDI+ aligns the text about the point itself and does not wrap it.
  const Gdiplus::RectF layout(REAL(x), REAL(y), 0, 0);
  Turned(graphics, x, y, angle,
         [&] { graphics.DrawString(text, -1, font.get(), layout, format.get(), brush.get()); });
}

void GFont::MeasureString(const std::wstring& text, Gdiplus::Graphics& graphics, double x, double y, double angle,
                          Gdiplus::RectF& out) {
  // Cleared first, so that without a font the caller gets an empty box and not an old one.
  out = Gdiplus::RectF();
  if (!font) return;
  // Measured as it is drawn: the same format and rendering hint.
  const TextHintScope hint(graphics, Gdiplus::TextRenderingHintAntiAlias);
  const std::unique_ptr<Gdiplus::StringFormat> format = AlignedFormat(AnchorCenter);
  const Gdiplus::RectF layout(REAL(x), REAL(y), 0, 0);
  Turned(graphics, x, y, angle, [&] { graphics.MeasureString(text, -1, font.get(), layout, format.get(), &out); });
}

void GFont::DrawStringOnce(const std::wstring& text, Gdiplus::Graphics& graphics, double x, double y,
                           double angle) {
  // Replaces any font and brush from an earlier Create and leaves none behind.
  Create(graphics);
  DrawString(text, graphics, AnchorCenter, x, y, angle);
  Release();
}

void GFont::Release() {
  font.reset();
  brush.reset();
}

}  // namespace Draw3
