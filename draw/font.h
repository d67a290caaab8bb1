#pragma once
// A font setting (logical-font face, cell height, weight, colour) and text drawn anchored at a
// point, optionally turned about it.
#include <memory>
#include <string>

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/graphics.h"

namespace Draw3 {

// Sets the format's line alignment from the anchor's row and its alignment from the column
// (Near, Center, Far); codes outside 0-8 leave the format unchanged.
void ApplyTextAlign(int code, Gdiplus::StringFormat& format);

class GFont {
 public:
  GFont() = default;
  GFont(const GFont&) = delete;
  GFont& operator=(const GFont&) = delete;
  virtual ~GFont() = default;
  // Face, colour, height and weight; no font or brush.
  virtual std::unique_ptr<GFont> Clone() const;

  // Creates the text brush and the font (from a logical font with face, height and weight).
  void Create(Gdiplus::Graphics& graphics);
  // Draws the text so that its anchor point (alignment code 0-8) lies on (x, y), turned by angle
  // degrees (clockwise on screen) about that point. Needs Create first; does nothing before it.
  void DrawString(const std::wstring& text, Gdiplus::Graphics& graphics, int alignment, double x, double y,
                  double angle);
  // The layout box of the text centred on (x, y), measured with the transform turned by angle
  // about the point.
  void MeasureString(const std::wstring& text, Gdiplus::Graphics& graphics, double x, double y, double angle,
                     Gdiplus::RectF& out);
  // Create, DrawString centred, then the font and brush are released.
  void DrawStringOnce(const std::wstring& text, Gdiplus::Graphics& graphics, double x, double y, double angle);
  // Drops the font and brush that Create made.
  void Release();

  std::wstring face = L"Verdana";  // at most 31 characters are used
  Gdiplus::ARGB color = 0xFF000000u;
  int32_t height = 30;  // cell height in pixels
  int32_t weight = 400;
  std::unique_ptr<Gdiplus::Font> font;
  std::unique_ptr<Gdiplus::SolidBrush> brush;

 private:
  // Runs draw with the world transform turned by angle about (x, y), unless the angle is ~0.
  template <typename F>
  void Turned(Gdiplus::Graphics& graphics, double x, double y, double angle, F draw);
};

}  // namespace Draw3
