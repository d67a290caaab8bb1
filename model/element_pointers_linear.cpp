/*
 * Places a bar or a single mark along a straight scale laid over the layer's rectangle.
 * MapLayerValue turns the value into a position on a range of 0 to 360, and the painter then gets
 * the rectangle, offset and sizes in pixels. Drawing, shadow and hit outline each build a fresh
 * painter from the current fields, so a changed field needs no extra update step. The marker's two
 * picture caches are what lasts from one painter to the next.
 */
#include "model/element_pointers_linear.h"

#include "model/color_preset.h"
#include "model/layer.h"
#include "model/layer_value_map.h"
#include "model/mark_drawing.h"

namespace GGauge {
namespace {

constexpr ColorPreset kBarPresets[] = {
    {4, 0x40000000u, 5, 0xFFFF0000u, 0xFFFFFFFFu}, {4, 0x40000000u, 5, 0xFFFFFFFFu, 0xFF418CF0u},
    {4, 0xFF000000u, 5, 0xFFFF0000u, 0xFFFFFFFFu}, {5, 0xFF000000u, 0, 0xFF000000u, 0xFFFF0000u},
    {4, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u}, {5, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u},
    {4, 0xFF000000u, 5, 0xFFFF0000u, 0xFFFFFFFFu}, {4, 0xFF000000u, 5, 0xFFFFFFFFu, 0xFFFF0000u},
};

// Rows 3 to 5 equal the bar's, but the other rows differ, so one table cannot serve both pointers.
constexpr ColorPreset kMarkerPresets[] = {
    {4, 0x40000000u, 5, 0xFFFFFFFFu, 0xFFFF0000u}, {4, 0x40000000u, 1, 0xFFFFFFFFu, 0xFF418CF0u},
    {4, 0xFF000000u, 1, 0xFFFF0000u, 0xFFFFFFFFu}, {5, 0xFF000000u, 0, 0xFF000000u, 0xFFFF0000u},
    {4, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u}, {5, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u},
    {4, 0xFF000000u, 1, 0xFFFF0000u, 0xFFFFFFFFu}, {4, 0xFF000000u, 1, 0xFFFFFFFFu, 0xFFFF0000u},
};

constexpr double kNarrow = double(0.8f);

// Moves the rectangle and keeps its size, so the shadow has the same length of scale as the body.
// With a unit of 2, dx = 3 shifts it by 6 pixels.
Draw3::Position ScaleRect(const LayerFrame& f, const ShadowHelper& shadow, bool forShadow) {
  Draw3::Position r(f.rect);
  if (forShadow) {
    r.X += float(shadow.dx * f.unit);
    r.Y += float(shadow.dy * f.unit);
  }
  return r;
}

}  // namespace

// ---- bar pointer ----

GMemberNeedleBarLine::GMemberNeedleBarLine() {
  typeId = kTypeGMemberNeedleBarLine;
  typeName = L"Pointer";
}

// The record's order differs from the order in which the class declares its fields; keep this one,
// or the later fields shift.
void GMemberNeedleBarLine::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  border.Serialize(stream);
  fill.Serialize(stream);
  shadow.Serialize(stream);
  stream.Serialize(width);
  stream.Serialize(offset);
  stream.Serialize(reversed);
  stream.Serialize(placement);
}

std::unique_ptr<Draw3::GPaintLinearBarH> GMemberNeedleBarLine::CreateBarPainter(bool forShadow) {
  LayerFrame f;
  float position = 0;
  // GetLayerFrame comes first because its success proves the parent that is dereferenced below.
  if (!GetLayerFrame(*this, f) || !MapLayerValue(*this, 0, 360, position)) return nullptr;
  auto painter = MakeLinearPainter<Draw3::GPaintLinearBarH, Draw3::GPaintLinearBarV>(*parent);
  painter->values = {position};
  // A value mapped to 90 gives a bar from 0 to 90 or, reversed, one that starts at 360 and reaches
  // back to 90.
  painter->start = reversed ? 360 : 0;
  painter->reversed = reversed;
  painter->rect = ScaleRect(f, shadow, forShadow);
  painter->placement = placement;
  painter->offset = float(offset * f.unit);
  // In a 300 x 100 layer the unit is 1, so width 10 makes a bar 10 pixels thick, whether the scale
  // is horizontal or vertical.
  painter->thickness = width * f.unit;
  return painter;
}

void GMemberNeedleBarLine::Draw(Gdiplus::Graphics& graphics) {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, f.unit);
  const std::unique_ptr<Draw3::GFill> paint = CreateGFill(fill);
  if (const std::unique_ptr<Draw3::GPaintLinearBarH> painter = CreateBarPainter(false))
    painter->Draw(graphics, paint.get(), pen.get());
}

void GMemberNeedleBarLine::DrawShadow(Gdiplus::Graphics& graphics) {
  if (!HasShadow() || !parent) return;
  const std::unique_ptr<Draw3::GFill> paint = shadow.CreateFill();
  // The shadow is painted with its own fill and no border pen.
  if (const std::unique_ptr<Draw3::GPaintLinearBarH> painter = CreateBarPainter(true))
    painter->Draw(graphics, paint.get(), nullptr);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberNeedleBarLine::GetOutlinePath() {
  // The track does not depend on the value, yet a value the range cannot place leaves no painter
  // and so no outline.
  const std::unique_ptr<Draw3::GPaintLinearBarH> painter = CreateBarPainter(false);
  if (!painter) return nullptr;
  return painter->GetHitPath();
}

void GMemberNeedleBarLine::ApplyColorPreset(int preset) {
  if (preset < 0 || preset > 7) return;
  if (preset == 2) narrowing_.Apply(width, kNarrow);
  ApplyPresetColors(kBarPresets[preset], border, fill);
}

// ---- marker pointer ----

GMemberNeedleMarkerLine::GMemberNeedleMarkerLine() {
  style = 2;
  typeId = kTypeGMemberNeedleMarkerLine;
  typeName = L"Pointer";
}

void GMemberNeedleMarkerLine::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  shadow.Serialize(stream);
  stream.Serialize(width);
  stream.Serialize(length);
  stream.Serialize(offset);
  stream.Serialize(placement);
}

std::unique_ptr<Draw3::GShape> GMemberNeedleMarkerLine::CreateMarkShape(int s) {
  return CreateLayerMarkShape(*this, s, width, length);
}

std::unique_ptr<Draw3::GPaintCircular> GMemberNeedleMarkerLine::CreateMarkPainter(bool forShadow) {
  LayerFrame f;
  float position = 0;
  if (!GetLayerFrame(*this, f) || !MapLayerValue(*this, 0, 360, position)) return nullptr;
  // The layer decides between the horizontal and the vertical painter. Both come back as the
  // circular base type, so the settings below are the same for either.
  auto painter = MakeLinearPainter<Draw3::GPaintLinearH, Draw3::GPaintLinearV, Draw3::GPaintCircular>(*parent);
  painter->values = {position};
  painter->placement = placement;
  painter->pictureCache = forShadow ? &shadowPicture_ : &markPicture_;
  painter->rect = ScaleRect(f, shadow, forShadow);
  painter->offset = float(offset * f.unit);
  return painter;
}

void GMemberNeedleMarkerLine::Draw(Gdiplus::Graphics& graphics) {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return;
  const std::unique_ptr<Draw3::GShape> shape = CreateMarkShape(style);
  const std::unique_ptr<Draw3::GPaintCircular> painter = CreateMarkPainter(false);
  // Without a parent both are null; with a value the range cannot place, the painter alone is. In
  // both cases nothing is drawn.
  if (shape && painter) DrawStyledMarks(graphics, *this, f.unit, *shape, *painter);
}

int GMemberNeedleMarkerLine::HasShadow() { return StyleKind(style) != 0 ? 0 : shadow.enabled; }

void GMemberNeedleMarkerLine::DrawShadow(Gdiplus::Graphics& graphics) {
  if (!HasShadow() || !parent) return;
  DrawShadowMarks(graphics, shadow, CreateMarkShape(style).get(), CreateMarkPainter(true).get());
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberNeedleMarkerLine::GetOutlinePath() {
  // The body's painter is used here, so the shadow does not widen the hit area.
  return MarksHitPath(CreateMarkShape(style).get(), CreateMarkPainter(false).get());
}

void GMemberNeedleMarkerLine::ApplyColorPreset(int preset) {
  if (preset < 0 || preset > 7) return;
  if (preset == 2) narrowing_.Apply(width, kNarrow);
  ApplyPresetColors(kMarkerPresets[preset], border, fill);
}

}  // namespace GGauge
