/*
 * Paints two gauge faces, a fan and a half disc on a base strip, in styles that Draw picks by
 * number. The style painters and outline methods begin with GetFrameGeometry, which fails without
 * a parent layer and so ends the call before anything is painted. The fan passes a shape maker to
 * the shared frame painters; the half disc paints its own layers and reduces the base strip
 * together with the radius. Layers go from the outside in, so a smaller shape covers the middle of
 * the one before it.
 */
#include "model/frame_fan_semicircular.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "draw/shape_paint.h"
#include "draw/shapes_basic.h"
#include "model/frame_styles.h"
#include "model/layer.h"

namespace GGauge {
namespace {

using Gdiplus::RectF;

constexpr int K = -1;  // unchanged

// The style column is unused: every preset is bevelled.
constexpr FramePreset kSemiPresets[] = {
    {2, 5, K, 0xFFFFFFFF, 0xFFFFFFFF, K, 0x6483B8FF, 0x640051BE, 3.0},
    {2, 5, 5, 0xFFFFFFFF, 0xFFCDDCE4, 5, 0xFFF5F5F5, 0xFFBCCDD7, 3.0},
    {2, 5, 5, 0xFF696969, 0xFF808080, 5, 0xFF696969, 0xFF505050, 3.0},
    {2, 5, 0, 0xFF000000, 0xFF808080, 5, 0xFF696969, 0xFF505050, 3.0},
    {2, 5, 5, 0xFFF0F2F5, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFFF1F4F9, 3.0},
    {2, 5, 5, 0xFFDDDDDD, 0xFFFFFFFF, 0, 0xFFDCDCDC, 0xFFFFFFFF, 3.0},
    {2, 5, 0, 0xFF808000, 0xFFFFFFFF, 5, 0xFFDCDCDC, 0xFF808080, 3.0},
    {2, 5, 5, 0xFFFFD700, 0xFFFFEB00, 5, 0xFF696969, 0xFF808080, 3.0},
    {2, 5, 5, 0xFF056492, 0xFF1A3B69, 5, 0xFFE6E6E6, 0xFF808080, 3.0},
    {2, 5, 0, 0xFF000000, 0xFFFFFFFF, 5, 0xFFA9A9A9, 0xFF808080, 2.0},
    {2, 5, 0, 0xFFFFFFFF, 0xFFFFFFFF, 5, 0xFFDCDCDC, 0xFF696969, 2.0},
    {2, 5, 5, 0xFFC0C0C0, 0xFFDCDCDC, 5, 0xFFDCDCDC, 0xFF808080, 3.0},
};

// Truncation toward zero of a pixel length; false for what no int holds.
bool TruncPixels(double v, int& out) {
  // The test must come before the cast: converting a double that an int cannot hold is undefined
  // behaviour in C++. The limit of 1e9 lies within a 32-bit int, and NaN and infinity fail at
  // isfinite.
  if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
  out = int(v);
  return true;
}

Draw3::GShapeSemiCircular2 HalfDisc(const RectF& rect, int orientation, int base) {
  Draw3::GShapeSemiCircular2 shape;
  // Assigning through the RectF base sets only the position and size; the shape's other fields are
  // set separately.
  static_cast<RectF&>(shape) = rect;
  shape.orientation = orientation;
  shape.baseHeight = base;
  return shape;
}

}  // namespace

// ---- fan-shaped frame ----

GMbFrameFanShaped::GMbFrameFanShaped() {
  typeId = kTypeGMbFrameFanShaped;
  typeName = L"Background";
  style = 2;
  border.type = Draw3::BorderNone;
}

void GMbFrameFanShaped::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  rim.Serialize(stream);
}

FrameShapeMaker GMbFrameFanShaped::Fan(const FrameGeometry& g) const {
  // Reads parent without a test, so call this only after GetFrameGeometry has returned true for
  // this frame.
  return FanFrameShape(g, parent->startAngle, parent->sweepAngle);
}

void GMbFrameFanShaped::DrawPlain(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  if (GetFrameGeometry(*this, g)) PaintFramePlain(graphics, *this, Fan(g));
}

void GMbFrameFanShaped::DrawRimmed(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  if (GetFrameGeometry(*this, g)) PaintFrameRimmed(graphics, *this, rim, Fan(g));
}

void GMbFrameFanShaped::DrawBevelled(Gdiplus::Graphics& graphics, double ratio) {
  FrameGeometry g;
  if (GetFrameGeometry(*this, g)) PaintFrameBevelled(graphics, *this, rim, Fan(g), ratio);
}

void GMbFrameFanShaped::Draw(Gdiplus::Graphics& graphics) {
  switch (style) {
    case 0:
      DrawPlain(graphics);
      break;
    case 1:
      DrawRimmed(graphics);
      break;
    case 2:
      // The ratio is the share of the rim taken by the inner band. With a rimWidth of 3 units, 0.3
      // gives an outer band of 2.1 units and an inner one of 0.9, while 0.5 makes both 1.5.
      DrawBevelled(graphics, 0.3);
      break;
    case 3:
      DrawBevelled(graphics, 0.5);
      break;
    case kStyleUserPicture:
      DrawFillOverLayer(graphics);
      break;
    default:
      break;
  }
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbFrameFanShaped::GetOutlinePath() {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  // The maker is called with inset 0, as the painters do for their outermost shape, so the path
  // follows the fan's outer edge and not that of the face inside the rim.
  const std::unique_ptr<Draw3::GShape> fan = Fan(g)(g.layer, 0);
  auto path = std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate);
  fan->AddToPath(path.get());
  return path;
}

void GMbFrameFanShaped::ApplyColorPreset(int preset) {
  const std::span<const FramePreset> presets = RoundFramePresets();
  // A number outside the table leaves both style and colours as they were, unlike the half disc's
  // presets, which set the style before this test.
  if (preset < 0 || preset >= int(presets.size())) return;
  SetStyle(presets[preset].style);
  ApplyFramePresetFields(*this, rim, presets[preset]);
}

// ---- semicircular frame ----

GMemberFrameSemiCircular::GMemberFrameSemiCircular() {
  typeId = kTypeGMemberFrameSemiCircular;
  typeName = L"Background";
  style = 0;
  border.type = Draw3::BorderNone;
  rim.rimWidth = 4.0;
}

void GMemberFrameSemiCircular::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  rim.Serialize(stream);
  // The order of these calls is the stored layout, for reading and writing alike; moving one makes
  // existing data unreadable.
  stream.Serialize(orientation);
  stream.Serialize(baseDivisor);
}

bool GMemberFrameSemiCircular::BaseHeight(float r, int& out) const {
  // For r = 100 and the default divisor 8.2 this is 200 / 8.2 = 24.39, so 24 pixels. A divisor of
  // 0 gives infinity, or NaN when r is 0 too, and TruncPixels refuses both. A negative divisor
  // gives a negative height, which the next step raises to 0.
  if (!TruncPixels(2.0 * r / baseDivisor, out)) return false;
  out = std::max(0, out);
  return true;
}

void GMemberFrameSemiCircular::DrawPlain(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  int b0 = 0;
  if (!GetFrameGeometry(*this, g) || !BaseHeight(g.radius, b0)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, g.unit);
  const std::unique_ptr<Draw3::GFill> face = CreateGFill(fill);
  // On the layer rectangle itself: stretched on a layer that is not square.
  Draw3::PaintShape(graphics, HalfDisc(g.layer, orientation, b0), face.get(), pen.get());
}

void GMemberFrameSemiCircular::DrawRimmed(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  int b0 = 0, kPixels = 0;
  if (!GetFrameGeometry(*this, g) || !BaseHeight(g.radius, b0)) return;
  const float k = float(rim.rimWidth * g.unit);
  // Tested before the first PaintShape, so a rim width that cannot become whole pixels draws
  // nothing at all instead of a rim without a face.
  if (!TruncPixels(k, kPixels)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, g.unit);
  const std::unique_ptr<Draw3::GFill> face = CreateGFill(fill);
  const std::unique_ptr<Draw3::GFill> rimFill = CreateGFill(rim);
  Draw3::PaintShape(graphics, HalfDisc(g.Square(g.radius), orientation, b0), rimFill.get(), pen.get());
  // Radius and base lose the same rim width, which keeps the band even along the strip. With
  // radius 100, base 24 and k = 8, the face gets radius 92 and base 16. A rim thicker than the
  // strip leaves a base of 0, not a negative one.
  Draw3::PaintShape(graphics, HalfDisc(g.Square(g.radius - k), orientation, std::max(0, b0 - kPixels)), face.get(),
                    nullptr);
}

void GMemberFrameSemiCircular::DrawBevelled(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  int b0 = 0, kPixels = 0, xkPixels = 0;
  if (!GetFrameGeometry(*this, g) || !BaseHeight(g.radius, b0)) return;
  const float k = float(rim.rimWidth * g.unit);
  const double x = rim.rimRatio;
  if (!TruncPixels(k, kPixels) || !TruncPixels(x * k, xkPixels)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, g.unit);
  const std::unique_ptr<Draw3::GFill> face = CreateGFill(fill);
  const std::unique_ptr<Draw3::GFill> rimFill = CreateGFill(rim);
  Draw3::PaintShape(graphics, HalfDisc(g.Square(g.radius), orientation, b0), rimFill.get(), pen.get());
  const int b1 = std::max(0, b0 - kPixels);
  // Swaps the colours of this call's own fill, after the outer shape has used them in their set
  // order; the frame's rim settings stay as they are.
  if (rimFill) std::swap(rimFill->color1, rimFill->color2);
  // The middle shape lies x * k outside the face. With radius 100, base 24, k = 6 and x = 0.5 the
  // radii run 100, 97, 94 and the bases 24, 21, 18.
  Draw3::PaintShape(graphics, HalfDisc(g.Square(float(g.radius - k + x * k)), orientation, std::max(0, b1 + xkPixels)),
                    rimFill.get(), nullptr);
  Draw3::PaintShape(graphics, HalfDisc(g.Square(g.radius - k), orientation, b1), face.get(), nullptr);
}

void GMemberFrameSemiCircular::Draw(Gdiplus::Graphics& graphics) {
  switch (style) {
    case 0:
      DrawPlain(graphics);
      break;
    case 1:
      DrawRimmed(graphics);
      break;
    case 2:
      DrawBevelled(graphics);
      break;
    default:
      break;
  }
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberFrameSemiCircular::GetOutlinePath() {
  FrameGeometry g;
  int b0 = 0;
  if (!GetFrameGeometry(*this, g) || !BaseHeight(g.radius, b0)) return nullptr;
  auto path = std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate);
  // Uses the same square and base height as the outermost shape of the rimmed and bevelled styles.
  HalfDisc(g.Square(g.radius), orientation, b0).AddToPath(path.get());
  return path;
}

void GMemberFrameSemiCircular::ApplyColorPreset(int preset) {
  SetStyle(2);
  // The bound comes from the table itself, but GetColorPresetCount returns a fixed 12, so a row
  // added or removed here needs that number changed too.
  if (preset < 0 || preset >= int(std::size(kSemiPresets))) return;
  ApplyFramePresetFields(*this, rim, kSemiPresets[preset]);
}

}  // namespace GGauge
