/*
 * Draws two column pointers, a thermometer and a glass vessel, filled up to the layer's value.
 * Draw and GetOutlinePath both ask for the layer frame and for the value mapped to 0 to 360, and
 * do nothing when either fails. Both then build the shape with the same helper, MakeThermometer or
 * MakeVessel, so what is seen and what is hit agree. The thermometer leaves the liquid to its
 * painter; the vessel paints it here, by clipping the full shape at the surface.
 */
#include "model/element_columns.h"

#include <algorithm>

#include "draw/render_state.h"
#include "draw/shape_paint.h"
#include "draw/shapes_glass.h"
#include "draw/thermometer_painter.h"
#include "model/color_preset.h"
#include "model/element_frame.h"
#include "model/layer.h"
#include "model/layer_value_map.h"
#include "model/mask.h"

namespace GGauge {
namespace {

// The lengths are stored in layer units and multiplied by f.unit here, while level is passed on as
// mapped, between the limits 0 and 360 given to MapLayerValue.
std::unique_ptr<Draw3::GPaintThermometerT> MakeThermometer(const GMbNeedleThermometer& t, const LayerFrame& f,
                                                            float level) {
  auto painter = std::make_unique<Draw3::GPaintThermometerT>();
  painter->value = level;
  painter->rect = Draw3::Position(f.rect);
  painter->placement = t.placement;
  painter->offset = float(t.offset * f.unit);
  painter->topExtension = t.h1 * f.unit;
  painter->bulbDepth = t.h2 * f.unit;
  painter->tubeWidth = t.w1 * f.unit;
  painter->bulbDiameter = t.w2 * f.unit;
  return painter;
}

// The scale covers f.rect, and the vessel reaches h2 above it and w2 below it. With Y = 10, Height
// = 80, h2 = 5, w2 = 8 and a unit of 1, the vessel starts at 5 and is 93 high, so its foot lies at
// 98, 8 below the scale's end at 90. A positive offset moves it to the left.
Draw3::GShapeLabware MakeVessel(const GMbNeedleLabware& l, const LayerFrame& f) {
  Draw3::GShapeLabware vessel;
  vessel.type = l.shapeStyle;
  vessel.neckWidth = l.w1 * f.unit;
  vessel.bodyWidth = l.h1 * f.unit;
  vessel.X = float(f.rect.X - l.offset * f.unit);
  vessel.Y = float(f.rect.Y - l.h2 * f.unit);
  vessel.Width = f.rect.Width;
  vessel.Height = float(f.rect.Height + l.h2 * f.unit + l.w2 * f.unit);
  return vessel;
}

void PaintAntiAliased(Gdiplus::Graphics& graphics, const Draw3::GShape& shape, const Draw3::GFill* fill,
                      const Draw3::GBorder* border) {
  const Draw3::SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  Draw3::PaintShape(graphics, shape, fill, border);
}

}  // namespace

void ApplyColumnPreset(int preset, BorderHelper& border, FillHelper& fill, FillHelper& background) {
  struct Preset {
    ColorPreset colors;
    int32_t backgroundType;
  };
  static constexpr Preset kPresets[] = {
      {{4, 0x40000000u, 5, 0xFFFFFFFFu, 0xFFFF0000u}, 1}, {{4, 0x40000000u, 5, 0xFFFFFFFFu, 0xFF418CF0u}, 1},
      {{4, 0xFF000000u, 5, 0xFFFF0000u, 0xFFFFFFFFu}, 1}, {{5, 0xFF000000u, 0, 0xFF000000u, 0xFFFF0000u}, 11},
      {{4, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u}, 1}, {{5, 0xFF000000u, 0, 0xFFFFFFFFu, 0xFFFF0000u}, 11},
      {{4, 0xFF000000u, 5, 0xFFFF0000u, 0xFFFFFFFFu}, 1}, {{4, 0xFF000000u, 5, 0xFFFFFFFFu, 0xFFFF0000u}, 1},
  };
  // The background is set before the range check, so an unknown preset still resets it while
  // outline and fill stay as they are. A valid row then replaces the type but keeps these two
  // translucent colours.
  background.type = Draw3::FillLinearHorizontal;
  background.color1 = 0x64FFFFFFu;
  background.color2 = 0x80505050u;
  if (preset < 0 || preset > 7) return;
  const Preset& p = kPresets[preset];
  ApplyPresetColors(p.colors, border, fill);
  background.type = p.backgroundType;
}

// ---- thermometer ----

GMbNeedleThermometer::GMbNeedleThermometer() {
  typeId = kTypeGMbNeedleThermometer;
  typeName = L"Pointer";
}

// The order is the stored layout and differs from the glassware's, where w2 precedes offset; the
// two must not be brought into line.
void GMbNeedleThermometer::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  border.Serialize(stream);
  fill.Serialize(stream);
  background.Serialize(stream);
  stream.Serialize(w1);
  stream.Serialize(offset);
  stream.Serialize(h1);
  stream.Serialize(h2);
  stream.Serialize(placement);
  stream.Serialize(w2);
}

void GMbNeedleThermometer::Draw(Gdiplus::Graphics& graphics) {
  LayerFrame f;
  float level = 0;
  // The || stops at the first failure, so level is used just when both calls have succeeded.
  if (!GetLayerFrame(*this, f) || !MapLayerValue(*this, 0, 360, level)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, f.unit);
  const std::unique_ptr<Draw3::GFill> liquid = CreateGFill(fill);
  const std::unique_ptr<Draw3::GFill> glass = CreateGFill(background);
  MakeThermometer(*this, f, level)->Draw(graphics, glass.get(), liquid.get(), pen.get());
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbNeedleThermometer::GetOutlinePath() {
  LayerFrame f;
  float level = 0;
  if (!GetLayerFrame(*this, f) || !MapLayerValue(*this, 0, 360, level)) return nullptr;
  return MakeThermometer(*this, f, level)->GetHitPath();
}

void GMbNeedleThermometer::ApplyColorPreset(int preset) { ApplyColumnPreset(preset, border, fill, background); }

// ---- glassware ----

GMbNeedleLabware::GMbNeedleLabware() {
  typeId = kTypeGMbNeedleLabware;
  typeName = L"Pointer";
}

void GMbNeedleLabware::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  border.Serialize(stream);
  fill.Serialize(stream);
  background.Serialize(stream);
  stream.Serialize(w1);
  stream.Serialize(h1);
  stream.Serialize(h2);
  stream.Serialize(w2);
  stream.Serialize(offset);
  stream.Serialize(shapeStyle);
}

// Paints the glass first, the liquid over it and the outline last, so that the liquid cannot cover
// the inner half of the stroke.
void GMbNeedleLabware::Draw(Gdiplus::Graphics& graphics) {
  LayerFrame f;
  float level = 0;
  if (!GetLayerFrame(*this, f) || !MapLayerValue(*this, 0, 360, level)) return;
  const double u = f.unit;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, u);
  const std::unique_ptr<Draw3::GFill> liquid = CreateGFill(fill);
  const std::unique_ptr<Draw3::GFill> glass = CreateGFill(background);
  const Draw3::GShapeLabware vessel = MakeVessel(*this, f);
  // A level of 90 is a quarter of 360, so a scale 80 high holds 20 of liquid.
  const double liquidHeight = f.rect.Height * level / 360.0;

  PaintAntiAliased(graphics, vessel, glass.get(), nullptr);
  // Liquid is left out when the level is zero and there is no base below the scale. With a base,
  // the part under the scale is painted even at level zero.
  if (!(w2 * u < 0.01 && liquidHeight < 0.01)) {
    // A full vessel with nothing above the scale needs no clip. With an h2 the clip is still
    // needed, or the part above the scale would be filled too.
    if (h2 * u < 0.01 && level > 359.99f) {
      PaintAntiAliased(graphics, vessel, liquid.get(), nullptr);
    } else {
      // From the surface down to below the vessel, with a margin on the sides. The caller's clip
      // stays in force and comes back afterwards. The clip reaches at least 20 units below the
      // vessel's foot, so a base deeper than that below the scale is still full.
      const Draw3::GraphicsStateScope keep(graphics);
      // Y grows downwards: with Y = 10, Height = 80 and 20 of liquid, the surface lies at 70.
      const double top = f.rect.Y + f.rect.Height - liquidHeight;
      // At full level with a unit of 1, Y = 10 and Height = 80, the first term gives 110. A vessel
      // foot at 98 gives 118, which wins.
      const double bottom = std::max(top + f.rect.Height + 20 * u, double(vessel.Y) + vessel.Height + 20 * u);
      // Starting 20 units to the left and adding 40 to the width leaves 20 on each side.
      const Gdiplus::RectF surface(float(vessel.X - 20 * u), float(top), float(f.rect.Width + 40 * u),
                                   float(bottom - top));
      graphics.IntersectClip(surface);
      PaintAntiAliased(graphics, vessel, liquid.get(), nullptr);
    }
  }
  PaintAntiAliased(graphics, vessel, nullptr, pen.get());
}

// The outline is that of the whole vessel at any level; the mapped value serves just as the test.
std::unique_ptr<Gdiplus::GraphicsPath> GMbNeedleLabware::GetOutlinePath() {
  LayerFrame f;
  float level = 0;
  // No outline where nothing is drawn.
  if (!GetLayerFrame(*this, f) || !MapLayerValue(*this, 0, 360, level)) return nullptr;
  auto path = std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate);
  MakeVessel(*this, f).AddToPath(path.get());
  return path;
}

void GMbNeedleLabware::ApplyColorPreset(int preset) { ApplyColumnPreset(preset, border, fill, background); }

}  // namespace GGauge
