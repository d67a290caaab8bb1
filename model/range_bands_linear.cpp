/*
 * Places a strip along a linear gauge and paints it or returns its hit path. Draw and
 * GetOutlinePath both ask two virtual methods, CreateBandShape for an unsized shape and
 * CreateBandPainter for its place along the layer, and the painter joins the two. A subclass
 * changes the look by overriding one of them, as the scale strip does with the shape. Colour
 * presets touch only border and fill.
 */
#include "model/range_bands_linear.h"

#include <iterator>

#include "draw/angle_math.h"
#include "draw/shapes_gauge.h"
#include "model/color_preset.h"
#include "model/frame_painters.h"
#include "model/layer.h"

namespace GGauge {
namespace {

struct StripPreset {
  ColorPreset colors;
  float borderWidth;
};

// The row index is the preset number, so reordering rows changes what a preset gives; the eight
// rows match GetColorPresetCount.
constexpr StripPreset kBarPresets[] = {
    {{5, 0x40000000, 1, 0xFFFFFFFF, 0xFF00FF00}, 0.1f}, {{5, 0x40000000, 1, 0x00FFFFFF, 0xFFFF0000}, 0.1f},
    {{4, 0xFF000000, 0, 0xFFFF0000, 0xFFFFFFFF}, 0.1f}, {{5, 0xFF000000, 0, 0x96000000, 0xFF000000}, 0.1f},
    {{4, 0xFF000000, 0, 0xFFFF0000, 0xFF000000}, 0.1f}, {{5, 0xFF000000, 1, 0xFFFFFF00, 0xFFFF0000}, 0.1f},
    {{5, 0x40000000, 1, 0x00FFFFFF, 0xFFFFFF00}, 0.1f}, {{4, 0xFF000000, 1, 0xFF00FF00, 0xFFFF0000}, 0.1f},
};

constexpr StripPreset kScalePresets[] = {
    {{5, 0x40000000, 0, 0x2D000000, 0x80000000}, 0.2f}, {{5, 0x40000000, 1, 0x50FFFFFF, 0x80000000}, 0.1f},
    {{4, 0xFF000000, 3, 0xFF000000, 0xFFFFFFFF}, 0.1f}, {{5, 0xFF000000, 0, 0xFF000000, 0xFF000000}, 0.1f},
    {{5, 0xFF000000, 0, 0xFFFFFFFF, 0xFFFFFFFF}, 0.1f}, {{5, 0xFF000000, 0, 0xFF6495ED, 0xFFFFFFFF}, 0.1f},
};

template <size_t N>
void ApplyStripPreset(const StripPreset (&table)[N], int preset, IV3Update& look) {
  if (preset < 0 || preset >= int(N)) return;
  ApplyPresetColors(table[preset].colors, look.border, look.fill, table[preset].borderWidth);
}

std::unique_ptr<Draw3::GShape> StripShape(int cutCorner) {
  auto shape = std::make_unique<Draw3::GShapeLinearRange>();
  shape->horizontal = 1;
  shape->cutCorner = cutCorner;
  return shape;
}

}  // namespace

GMemberRangeLinearAdom::GMemberRangeLinearAdom() {
  typeId = kTypeGMemberRangeLinearAdom;
  typeName = L"RangeBar";
  SetRangeBarPlace(*this);
  style = 0;
}

void GMemberRangeLinearAdom::Serialize(ByteStream& stream) {
  // Each base is named because a plain Serialize call would run this override again. The order is
  // the record layout and must stay the same for reading and storing.
  GMember::Serialize(stream);
  IRangeType::Serialize(stream);
  IV3Update::Serialize(stream);
  stream.Serialize(startWidth);
  stream.Serialize(offset);
  stream.Serialize(endWidth);
  stream.Serialize(placement);
}

std::unique_ptr<Draw3::GShape> GMemberRangeLinearAdom::CreateBandShape(int shapeStyle) {
  // Indexed by style: style 2 gives corner 6, while a style outside 0 to 4 falls back to 0.
  static constexpr int kCutCorners[] = {0, 2, 6, 8, 4};
  const int cut = shapeStyle >= 0 && shapeStyle < int(std::size(kCutCorners)) ? kCutCorners[shapeStyle] : 0;
  return StripShape(cut);
}

std::unique_ptr<Draw3::GPaintLinearBarH> GMemberRangeLinearAdom::CreateBandPainter() {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  double start = 0, length = 0;
  if (rangeMode == 0) {
    length = 360;
  } else if (rangeMode == 1) {
    // Positions run from 0 to 360 over the full scale, so startPercent 25 gives 90 and spanPercent
    // 50 gives 180. Start and length are clamped separately.
    start = Draw3::MapValueClamped(startPercent, 0, 100, 0, 360);
    length = Draw3::MapValueClamped(spanPercent, 0, 100, 0, 360);
  }
  // The layer decides between the horizontal and the vertical painter; both are handled through
  // the horizontal type.
  auto painter = MakeLinearPainter<Draw3::GPaintLinearBarH, Draw3::GPaintLinearBarV>(*parent);
  static_cast<Gdiplus::RectF&>(painter->rect) = g.layer;
  painter->offset = float(offset * g.unit);
  painter->thickness = startWidth * g.unit;
  painter->placement = placement;
  painter->start = start;
  painter->values = {length};
  painter->reversed = 0;
  return painter;
}

void GMemberRangeLinearAdom::Draw(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, g.unit);
  const std::unique_ptr<Draw3::GFill> brush = CreateGFill(fill);
  const std::unique_ptr<Draw3::GShape> shape = CreateBandShape(style);
  const std::unique_ptr<Draw3::GPaintLinearBarH> painter = CreateBandPainter();
  if (shape && painter) painter->DrawShape(graphics, *shape, brush.get(), pen.get());
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberRangeLinearAdom::GetOutlinePath() {
  const std::unique_ptr<Draw3::GShape> shape = CreateBandShape(style);
  const std::unique_ptr<Draw3::GPaintLinearBarH> painter = CreateBandPainter();
  // Without a parent layer there is no painter and so no outline.
  if (!shape || !painter) return nullptr;
  return painter->GetShapeHitPath(*shape);
}

void GMemberRangeLinearAdom::ApplyColorPreset(int preset) { ApplyStripPreset(kBarPresets, preset, *this); }

GMemberRangeLinearRect::GMemberRangeLinearRect() {
  typeId = kTypeGMemberRangeLinearRect;
  typeName = L"Linear Scale Appearance";
  rangeMode = 0;
}

void GMemberRangeLinearRect::ApplyColorPreset(int preset) { ApplyStripPreset(kScalePresets, preset, *this); }

// Ignoring the style holds both the painted strip and the hit path to the same rectangle.
std::unique_ptr<Draw3::GShape> GMemberRangeLinearRect::CreateBandShape(int /*shapeStyle*/) { return StripShape(4); }

}  // namespace GGauge
