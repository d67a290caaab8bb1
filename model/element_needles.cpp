/*
 * Draws a value as a mark turned about the layer's centre, with an optional shadow. Drawing and
 * hit testing share two parts: CreateNeedleShape gives the form of the style, and
 * CreateNeedlePainter gives the angle and the circle the mark stands on. Either is null when it
 * cannot be made, and then nothing is drawn. The shadow uses the same shape with a second painter
 * moved by the shadow offset. The marker replaces the shape and adjusts the presets, so a change
 * to the needle's drawing reaches both classes.
 */
#include "model/element_needles.h"

#include "draw/shapes_basic.h"
#include "model/color_preset.h"
#include "model/layer.h"
#include "model/layer_value_map.h"
#include "model/mark_drawing.h"
#include "model/masked_draw.h"

namespace GGauge {
namespace {

struct NeedlePreset {
  int style;  // -1: unchanged
  ColorPreset colors;
};

// The index is the preset number, so the row count must match the 0-7 check in ApplyColorPreset.
// Rows 0 and 1 leave the style alone.
constexpr NeedlePreset kNeedlePresets[] = {
    {-1, {4, 0x40000000u, 1, 0xFFFFFFFFu, 0xFFFF0000u}}, {-1, {4, 0x40000000u, 1, 0xFFFFFFFFu, 0xFF418CF0u}},
    {2, {4, 0xFF000000u, 1, 0xFFFF0000u, 0xFFFFFFFFu}},  {2, {5, 0xFF000000u, 0, 0xFF000000u, 0xFFFF0000u}},
    {2, {4, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u}},  {2, {5, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u}},
    {2, {4, 0xFF000000u, 1, 0xFFFF0000u, 0xFFFFFFFFu}},  {3, {4, 0xFF000000u, 1, 0xFFFF0000u, 0xFFFFFFFFu}},
};

// The width factor of preset 2, a single-precision constant widened.
constexpr double kNarrow = double(0.8f);

}  // namespace

GMemberNeedleRound::GMemberNeedleRound() {
  fill.type = Draw3::FillLinearHorizontal;
  fill.color1 = 0xFFFFFFFFu;
  fill.color2 = 0xFFFF0000u;
  border.color = 0x40000000u;
  style = 0;
  typeId = kTypeGMemberNeedleRound;
  typeName = L"Pointer";
}

// The order of the calls is the layout of the record; moving one would shift the fields after it.
void GMemberNeedleRound::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  mask.Serialize(stream);
  shadow.Serialize(stream);
  stream.Serialize(width);
  stream.Serialize(length);
  stream.Serialize(radius);
}

std::unique_ptr<Draw3::GShape> GMemberNeedleRound::CreateNeedleShape(int s) {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return nullptr;
  std::unique_ptr<Draw3::GShape> shape;
  switch (s) {
    case 1:
    case kStyleUserPicture:
      shape = std::make_unique<Draw3::GShapeRect>();
      break;
    case 2: {
      auto wedge = std::make_unique<Draw3::GShapeWedge>();
      wedge->orientation = Draw3::OrientationUp;
      shape = std::move(wedge);
      break;
    }
    case 3: {
      auto trapezoid = std::make_unique<Draw3::GShapeTrapezoid>();
      trapezoid->orientation = Draw3::OrientationUp;
      shape = std::move(trapezoid);
      break;
    }
    case 4:
    case 5:
    case 6: {
      auto rounded = std::make_unique<Draw3::GShapeSemiCircularAndRect>();
      // Styles 4, 5 and 6 share one shape and differ in its orientation: 0, 1 and 4.
      rounded->orientation = s == 4 ? 0 : s == 5 ? 1 : 4;
      shape = std::move(rounded);
      break;
    }
    case 7: {
      auto custom = std::make_unique<Draw3::GShapeCustom>();
      custom->tipWidthRatio = 0.5f;
      custom->shoulderRatio = 0.65f;
      custom->tipDirection = 0;
      shape = std::move(custom);
      break;
    }
    case 8:
      shape = std::make_unique<Draw3::GShapeDiamond2>();
      break;
    // Style 0 and any number without a case give the triangle, so shape is set on every path
    // before it is dereferenced below.
    default: {
      auto triangle = std::make_unique<Draw3::GShapeTriangle>();
      triangle->orientation = Draw3::OrientationUp;
      shape = std::move(triangle);
      break;
    }
  }
  PlaceMarkShape(*shape, width * f.unit, length * f.unit);
  return shape;
}

std::unique_ptr<Draw3::GPaintCircular> GMemberNeedleRound::CreateNeedlePainter(bool forShadow) {
  LayerFrame f;
  float angle = 0;
  if (!GetLayerFrame(*this, f) || !MapLayerAngle(*this, angle)) return nullptr;
  auto painter = std::make_unique<Draw3::GPaintCircular>();
  painter->values = {angle};
  painter->placement = Draw3::PlacementInside;
  painter->offset = 0;
  // Body and shadow keep separate caches, since their pictures differ and both can be drawn in one
  // frame.
  painter->pictureCache = forShadow ? &shadowPicture_ : &needlePicture_;
  double px = f.cx, py = f.cy;
  if (forShadow) {
    px += shadow.dx * f.unit;
    py += shadow.dy * f.unit;
  }
  // In a 300 x 200 layer at the origin the unit is 2, so radius 50 gives r = 100 and a square from
  // (50, 0) to (250, 200).
  const double r = radius * f.unit;
  painter->rect.X = float(px - r);
  painter->rect.Y = float(py - r);
  painter->rect.Width = float(2 * r);
  painter->rect.Height = float(2 * r);
  return painter;
}

void GMemberNeedleRound::Draw(Gdiplus::Graphics& graphics) {
  MaskedDraw masked(graphics, *this, mask);
  if (masked.Skip() || !parent) return;
  LayerFrame f;
  // The result needs no check: GetLayerFrame fails only without a parent, which was tested above.
  GetLayerFrame(*this, f);
  const std::unique_ptr<Draw3::GShape> shape = CreateNeedleShape(style);
  const std::unique_ptr<Draw3::GPaintCircular> painter = CreateNeedlePainter(false);
  if (shape && painter) DrawStyledMarks(graphics, *this, f.unit, *shape, *painter);
}

int GMemberNeedleRound::HasShadow() { return StyleKind(style) != 0 ? 0 : shadow.enabled; }

void GMemberNeedleRound::DrawShadow(Gdiplus::Graphics& graphics) {
  if (!HasShadow() || !parent) return;
  MaskedDraw masked(graphics, *this, mask);
  if (masked.Skip()) return;
  DrawShadowMarks(graphics, shadow, CreateNeedleShape(style).get(), CreateNeedlePainter(true).get());
}

bool GMemberNeedleRound::DrawShadowAndBody(Gdiplus::Graphics& graphics) {
  // A mask clips each part on its own: those are drawn apart.
  if (!HasShadow() || !parent || mask.enabled) return false;
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return false;
  const std::unique_ptr<Draw3::GShape> shape = CreateNeedleShape(style);
  const std::unique_ptr<Draw3::GPaintCircular> shadowPainter = CreateNeedlePainter(true);
  const std::unique_ptr<Draw3::GPaintCircular> painter = CreateNeedlePainter(false);
  // The chain stops at the first missing part, so the pointers are dereferenced only when all
  // three exist.
  return shape && shadowPainter && painter &&
         DrawShadowUnderStyledMark(graphics, shadow, *shadowPainter, *this, f.unit, *shape, *painter);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberNeedleRound::GetOutlinePath() {
  return MarksHitPath(CreateNeedleShape(style).get(), CreateNeedlePainter(false).get());
}

std::unique_ptr<Gdiplus::Region> GMemberNeedleRound::GetHitRegion() {
  return MaskedHitRegion(*this, mask, GetOutlinePath());
}

int GMemberNeedleRound::ValueFromPoint(int x, int y, double* out) { return AngleValueFromPoint(out, 0, x, y); }

void GMemberNeedleRound::ApplyColorPreset(int preset) {
  if (preset < 0 || preset > 7) return;
  const NeedlePreset& p = kNeedlePresets[preset];
  if (p.style >= 0) SetStyle(p.style);
  // Rows 2 and 6 are equal, so for the needle this narrowing is all that tells the two presets
  // apart. Other presets do not restore the width: after 2, then 3, then 2 again, 10 is still
  // about 8.
  if (preset == 2) narrowing_.Apply(width, kNarrow);
  ApplyPresetColors(p.colors, border, fill);
}

GMemberMarkerRound::GMemberMarkerRound() {
  width = 10.0;
  length = 10.0;
  radius = 50.0;
  typeId = kTypeGMemberMarkerRound;
  typeName = L"Pointer";
}

std::unique_ptr<Draw3::GShape> GMemberMarkerRound::CreateNeedleShape(int s) {
  return CreateLayerMarkShape(*this, s, width, length);
}

void GMemberMarkerRound::ApplyColorPreset(int preset) {
  if (preset < 0 || preset > 7) return;
  // The marker's presets 2-5 keep the plain mark rather than the wedge.
  GMemberNeedleRound::ApplyColorPreset(preset);
  // This must follow the base call, which has just set style 2 for these presets. Presets 6 and 7
  // keep the styles 2 and 3 from the table.
  if (preset >= 2 && preset <= 5) SetStyle(0);
  if (preset == 7) length = width;
}

}  // namespace GGauge
