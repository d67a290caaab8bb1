/*
 * Turns the settings of a round band into a ring segment and paints it. BuildRangeShape collects
 * an element's settings, BuildRangeBandShape scales them by the layer's unit, and RangeBandArc
 * turns the range mode into two dial angles; a null shape means nothing is drawn and no outline is
 * returned. The shape is built anew for Draw and for GetOutlinePath, so both follow the current
 * settings. Colour presets are table rows that overwrite border, fill and, where a row asks for
 * it, widths and placement.
 */
#include "model/range_bands_circular.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/color_preset.h"
#include "model/frame_painters.h"
#include "model/layer.h"

namespace GGauge {
namespace {

struct BandPreset {
  ColorPreset colors;
  float borderWidth;
  double startWidth;  // negative: unchanged
  double endWidth;    // negative: unchanged
  int placement;      // negative: unchanged
};

// The range bars (also the bar with its own range fields).
constexpr BandPreset kBarPresets[] = {
    {{5, 0x40000000, 3, 0xFFFFFFFF, 0xFF00FF00}, 0.1f, -1, -1, -1},
    {{5, 0x40000000, 3, 0x00FFFFFF, 0xFFFF0000}, 0.1f, -1, -1, -1},
    {{4, 0xFF000000, 0, 0xFFFF0000, 0xFFFFFFFF}, 0.1f, -1, -1, -1},
    {{5, 0xFF000000, 0, 0x96000000, 0xFF000000}, 0.1f, 1.0, -1, -1},
    {{4, 0xFF000000, 0, 0xFFFF0000, 0xFF000000}, 0.1f, 3.0, -1, -1},
    {{5, 0xFF000000, 3, 0xFFFFFF00, 0xFFFF0000}, 0.1f, 5.0, -1, -1},
    {{5, 0x40000000, 3, 0x00FFFFFF, 0xFFFFFF00}, 0.1f, -1, -1, -1},
    {{4, 0xFF000000, 3, 0xFF00FF00, 0xFFFF0000}, 0.1f, -1, -1, -1},
};

// The scale-appearance band.
constexpr BandPreset kScalePresets[] = {
    {{5, 0x40000000, 0, 0x2D000000, 0x80000000}, 0.2f, -1, -1, 1},
    {{5, 0x40000000, 1, 0x50FFFFFF, 0x80000000}, 0.1f, -1, -1, -1},
    {{4, 0xFF000000, 3, 0xFF000000, 0xFFFFFFFF}, 0.1f, -1, -1, -1},
    {{5, 0xFF000000, 0, 0xFF000000, 0xFF000000}, 0.1f, 1.0, 1.0, -1},
    {{5, 0xFF000000, 0, 0xFFFFFFFF, 0xFFFFFFFF}, 0.1f, 2.3, 2.3, -1},
    {{5, 0xFF000000, 0, 0xFF6495ED, 0xFFFFFFFF}, 0.1f, -1, -1, -1},
};

void ApplyBandPreset(const BandPreset& p, BorderHelper& border, FillHelper& fill, double& startWidth,
                     double& endWidth, int32_t& placement) {
  ApplyPresetColors(p.colors, border, fill, p.borderWidth);
  // Zero counts as a width here, so only negative numbers are skipped. The fourth bar preset sets
  // startWidth to 1 and leaves endWidth alone, so a band of 8 to 10 becomes 1 to 10.
  if (p.startWidth >= 0) startWidth = p.startWidth;
  if (p.endWidth >= 0) endWidth = p.endWidth;
  if (p.placement >= 0) placement = p.placement;
}

template <size_t N>
const BandPreset* PresetAt(const BandPreset (&table)[N], int preset) {
  // The cast keeps the comparison signed. An index outside the table gives null, and the callers
  // then leave the band as it was.
  return preset >= 0 && preset < int(N) ? &table[preset] : nullptr;
}

void DrawBand(Gdiplus::Graphics& graphics, const GMember& element, const Draw3::GShapeRange* shape,
              const BorderHelper& border, FillHelper& fill) {
  FrameGeometry g;
  if (!shape || !GetFrameGeometry(element, g)) return;
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, g.unit);
  const std::unique_ptr<Draw3::GFill> brush = CreateGFill(fill);
  DrawShapeAntiAliased(pen.get(), graphics, *shape, brush.get());
}

std::unique_ptr<Gdiplus::GraphicsPath> OutlineOf(const Draw3::GShapeRange* shape) {
  if (!shape) return nullptr;
  return std::unique_ptr<Gdiplus::GraphicsPath>(shape->CreatePath());
}

// The own-range bar's modes in the shared numbering (it has no percent mode).
int SharedMode(int ownMode) {
  switch (ownMode) {
    case 0:
      return 0;
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      // RangeBandArc knows no mode -1 and answers it with 0 to 0.
      return -1;
  }
}

}  // namespace

bool RangeBandArc(int mode, double A, double B, double m, double s, const IRangeType& range, float& a0, float& a1) {
  double start = 0, end = 0;
  switch (mode) {
    case 0:
      start = A;
      end = A + B;
      break;
    case 1:
      // Percentages are of the sweep, and the end is counted from the start: with A 30, B 300,
      // startPercent 10 and spanPercent 50 the band runs from 60 to 210.
      start = A + B / 100 * range.startPercent;
      end = start + B / 100 * range.spanPercent;
      break;
    case 2:
      start = range.arcStart;
      end = range.arcStart + range.arcSweep;
      break;
    case 3:
      // A zero span maps no value anywhere: the band is not drawn.
      if (s == 0) return false;
      // Each end is mapped from the value range on its own: with A 30, B 300, m 0, s 200,
      // valueStart 50 and valueLength 100 the band runs from 105 to 255. Values outside the range
      // give angles beyond the arc.
      start = A + B * (range.valueStart - m) / s;
      end = A + B * (range.valueStart + range.valueLength - m) / s;
      // More than one turn is cut to 360 degrees from the start, keeping the direction: 30 to 780
      // becomes 30 to 390.
      if (std::fabs(end - start) > 360) end = end > start ? start + 360 : start - 360;
      break;
    default:
      break;
  }
  a0 = float(start);
  a1 = float(end);
  // Checked after narrowing, since a large double can become infinite as a float.
  return std::isfinite(a0) && std::isfinite(a1);
}

std::unique_ptr<Draw3::GShapeRange> BuildRangeBandShape(const GMember& element, double radius, double startWidth,
                                                        double endWidth, int placement, int mode,
                                                        const IRangeType& range) {
  FrameGeometry g;
  if (!GetFrameGeometry(element, g)) return nullptr;
  const GGroupLayer& layer = *element.parent;
  float a0 = 0, a1 = 0;
  if (!RangeBandArc(mode, layer.startAngle, layer.sweepAngle, layer.minimum, layer.span, range, a0, a1)) return nullptr;
  const float r = float(g.unit * radius);
  auto shape = std::make_unique<Draw3::GShapeRange>();
  // The bounds are the square round the circle: with a unit of 2 pixels and radius 50, r is 100
  // and the square is 200 wide. Only the RectF base is assigned here; widths, angles and placement
  // follow.
  static_cast<Gdiplus::RectF&>(*shape) = Gdiplus::RectF(g.cx - r, g.cy - r, 2 * r, 2 * r);
  shape->startWidth = float(g.unit * startWidth);
  shape->endWidth = float(g.unit * endWidth);
  shape->startAngle = a0;
  shape->endAngle = a1;
  shape->placement = placement;
  return shape;
}

// ---- range bar and scale-appearance band ----

GMbRangeCircularAdom::GMbRangeCircularAdom() {
  typeId = kTypeGMbRangeCircularAdom;
  typeName = L"RangeBar";
  version.current = 2;
  SetRangeBarPlace(*this);
}

// The call order is the record layout for reading and storing alike, so moving a line breaks
// records already stored. Storing writes the range record whatever version.loaded says, so an
// element read from version 1 is stored with one.
void GMbRangeCircularAdom::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  // Records of version 1 carry no range record.
  if (stream.IsStoring() || version.loaded != 1) IRangeType::Serialize(stream);
  border.Serialize(stream);
  fill.Serialize(stream);
  stream.Serialize(startWidth);
  stream.Serialize(radius);
  stream.Serialize(endWidth);
  stream.Serialize(placement);
}

std::unique_ptr<Draw3::GShapeRange> GMbRangeCircularAdom::BuildRangeShape() const {
  return BuildRangeBandShape(*this, radius, startWidth, endWidth, placement, rangeMode, *this);
}

void GMbRangeCircularAdom::Draw(Gdiplus::Graphics& graphics) {
  DrawBand(graphics, *this, BuildRangeShape().get(), border, fill);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbRangeCircularAdom::GetOutlinePath() {
  return OutlineOf(BuildRangeShape().get());
}

void GMbRangeCircularAdom::ApplyColorPreset(int preset) {
  if (const BandPreset* p = PresetAt(kBarPresets, preset)) {
    ApplyBandPreset(*p, border, fill, startWidth, endWidth, placement);
  }
}

GMemberRangeRound::GMemberRangeRound() {
  typeId = kTypeGMemberRangeRound;
  typeName = L"Circular Scale Appearance";
  rangeMode = 0;
  valueStart = 0;
  valueLength = 100;
  // Equal to the inherited startWidth, so the band keeps one width along the arc.
  endWidth = 8.0;
  placement = 1;
}

void GMemberRangeRound::ApplyColorPreset(int preset) {
  if (const BandPreset* p = PresetAt(kScalePresets, preset)) {
    ApplyBandPreset(*p, border, fill, startWidth, endWidth, placement);
  }
}

// ---- range bar with its own range fields ----

GMemberRangeRoundAdom::GMemberRangeRoundAdom() {
  typeId = kTypeGMemberRangeRoundAdom;
  typeName = L"RangeBar";
}

void GMemberRangeRoundAdom::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  border.Serialize(stream);
  fill.Serialize(stream);
  stream.Serialize(startWidth);
  stream.Serialize(radius);
  stream.Serialize(rangeMode);
  stream.Serialize(arcStart);
  stream.Serialize(arcSweep);
  stream.Serialize(valueStart);
  stream.Serialize(valueLength);
  stream.Serialize(endWidth);
  stream.Serialize(placement);
}

std::unique_ptr<Draw3::GShapeRange> GMemberRangeRoundAdom::BuildRangeShape() const {
  // The element's own fields are copied into a temporary shared record. Its percent fields stay at
  // their defaults, which does not matter because SharedMode never yields the percent mode.
  IRangeType range;
  range.arcStart = arcStart;
  range.arcSweep = arcSweep;
  range.valueStart = valueStart;
  range.valueLength = valueLength;
  return BuildRangeBandShape(*this, radius, startWidth, endWidth, placement, SharedMode(rangeMode), range);
}

void GMemberRangeRoundAdom::Draw(Gdiplus::Graphics& graphics) {
  DrawBand(graphics, *this, BuildRangeShape().get(), border, fill);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberRangeRoundAdom::GetOutlinePath() {
  return OutlineOf(BuildRangeShape().get());
}

void GMemberRangeRoundAdom::ApplyColorPreset(int preset) {
  if (const BandPreset* p = PresetAt(kBarPresets, preset)) {
    ApplyBandPreset(*p, border, fill, startWidth, endWidth, placement);
  }
}

}  // namespace GGauge
