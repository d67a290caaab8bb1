/*
 * Places copies of one small shape along a layer's arc to draw its ticks. Draw asks
 * CreateTickShape for the shape and the virtual CreateTickPainter for the angles, then hands both
 * to DrawStyledMarks, so the derived class only changes where the marks stand. Both kinds of tick
 * turn a division count into angles with BuildScaleValues and share PainterWith for the circle.
 * Division count and arc come from the parent layer unless the derived class brings its own, so
 * nothing is drawn without a layer. The colour preset tables here also serve the linear ticks.
 */
#include "model/tick_marks_circular.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "draw/scale_text.h"
#include "model/color_preset.h"
#include "model/frame_painters.h"
#include "model/layer.h"
#include "model/mark_drawing.h"
#include "model/mark_shapes.h"

namespace GGauge {
namespace {

struct TickPreset {
  int style;  // negative: unchanged
  ColorPreset colors;
};

// Differs from the -1 used in the tables, so "ask the caller" and "leave the style alone" stay two
// separate cases.
constexpr int kMajorPreset4 = -2;  // the caller's style for major preset 4

constexpr TickPreset kMajor[] = {
    {-1, {4, 0x50000000, 5, 0x80418CF0, 0x20000000}},
    {-1, {4, 0x80FFFFFF, 0, 0xFF418CF0, 0x80000000}},
    {-1, {4, 0xFFFCB441, 0, 0xFFFF8000, 0x80000000}},
    {-1, {5, 0x40000000, 0, 0x401A3B69, 0xD2000000}},
    {kMajorPreset4, {4, 0xFF9B9B9B, 0, 0xFF000000, 0x80000000}},
    {0, {5, 0xFF696969, 0, 0xFF000000, 0x80000000}},
    {0, {4, 0xFF696969, 0, 0xFFFFFFFF, 0x80000000}},
    {-1, {7, 0xFF696969, 0, 0xFFFFFFFF, 0x80808080}},
};

constexpr TickPreset kMinor[] = {
    {-1, {4, 0x50000000, 5, 0x80418CF0, 0x20000000}},
    {-1, {5, 0x40000000, 0, 0x80FFFFFF, 0x80000000}},
    {-1, {5, 0x40000000, 0, 0xFF418CF0, 0x80000000}},
    {-1, {5, 0x40000000, 0, 0x401A3B69, 0x80000000}},
    {-1, {4, 0xFF696969, 0, 0xFFFEFEFE, 0x80000000}},
    {0, {5, 0xFF696969, 0, 0xFF000000, 0x80000000}},
    {0, {4, 0xFF696969, 0, 0xFFFFFFFF, 0x80000000}},
    {0, {4, 0xFF696969, 0, 0xFFFFFFFF, 0x80000000}},
};

}  // namespace

// The tables have eight rows each, so the range check must come before the lookup. The marker -2
// is tested first; the remaining negative styles fall through and only the colours change.
void ApplyTickPreset(IV3Update& look, const TickHelper& ticks, int preset, int majorPreset4Style) {
  if (preset < 0 || preset > 7) return;
  const TickPreset& p = ticks.minorTicks ? kMinor[preset] : kMajor[preset];
  if (p.style == kMajorPreset4) {
    look.SetStyle(majorPreset4Style);
  } else if (p.style >= 0) {
    look.SetStyle(p.style);
  }
  ApplyPresetColors(p.colors, look.border, look.fill);
}

GMemberScalesRound::GMemberScalesRound() {
  typeId = kTypeGMemberScalesRound;
  typeName = L"Circular Tick Marks";
  border.color = 0x50000000;
  fill.color1 = 0x80418CF0;
  fill.color2 = 0x20000000;
  style = 7;
}

// Reads or writes in a fixed order: the base record comes first, and moving a line changes the
// layout of the stream.
void GMemberScalesRound::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  ticks.Serialize(stream);
  stream.Serialize(width);
  stream.Serialize(length);
  stream.Serialize(radius);
  stream.Serialize(placement);
  stream.Serialize(showFirst);
  stream.Serialize(showLast);
}

std::unique_ptr<Draw3::GShape> GMemberScalesRound::CreateTickShape(int shapeStyle) {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  std::unique_ptr<Draw3::GShape> shape = MakeMarkShape(shapeStyle);
  PlaceMarkShape(*shape, g.unit * width, g.unit * length);
  return shape;
}

// The rectangle is the square around the circle: with unit 2, radius 50 and centre (100, 100), r
// is 100 and the square runs from (0, 0) to (200, 200).
std::unique_ptr<Draw3::GPaintCircular> GMemberScalesRound::PainterWith(std::vector<double> values) {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  const float r = float(g.unit * radius);
  auto painter = std::make_unique<Draw3::GPaintCircular>();
  painter->values = std::move(values);
  static_cast<Gdiplus::RectF&>(painter->rect) = Gdiplus::RectF(g.cx - r, g.cy - r, 2 * r, 2 * r);
  painter->placement = placement;
  painter->offset = 0;
  return painter;
}

double GMemberScalesRound::ArcPixels(double sweep) const {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return 0;
  return g.ScalePixels(Draw3::ArcPixels(g.unit * radius, sweep));
}

// Zero or negative divisions count as 1. HoldScaleCounts gets the counts together with the arc's
// pixel length before BuildScaleValues uses them, so the two calls must keep this order. Both
// lists are built and one is moved into the painter.
std::unique_ptr<Draw3::GPaintCircular> GMemberScalesRound::CreateTickPainter() {
  if (!parent) return nullptr;
  int n = std::max(parent->divisions, 1);
  const double start = parent->startAngle;
  const double end = start + parent->sweepAngle;
  int m = ticks.minorCount;
  Draw3::HoldScaleCounts(n, m, ArcPixels(parent->sweepAngle));
  std::vector<double> majors, minors;
  Draw3::BuildScaleValues(n, majors, m, minors, showFirst, showLast, start, end);
  return PainterWith(ticks.minorTicks ? std::move(minors) : std::move(majors));
}

// Either part may be null, so both are checked before drawing.
void GMemberScalesRound::Draw(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return;
  const std::unique_ptr<Draw3::GShape> shape = CreateTickShape(style);
  const std::unique_ptr<Draw3::GPaintCircular> painter = CreateTickPainter();
  if (shape && painter) DrawStyledMarks(graphics, *this, g.unit, *shape, *painter);
}

void GMemberScalesRound::ApplyColorPreset(int preset) { ApplyTickPreset(*this, ticks, preset, 3); }

// The base constructor has already set its own type id and name; these replace them, while its
// colours and style 7 stay.
GMbAdvTickMarks::GMbAdvTickMarks() {
  typeId = kTypeGMbAdvTickMarks;
  typeName = L"Adv Circular Tick Marks";
}

void GMbAdvTickMarks::Serialize(ByteStream& stream) {
  GMemberScalesRound::Serialize(stream);
  stream.Serialize(divisions);
  stream.Serialize(useCustomAngle);
  stream.Serialize(arcStart);
  stream.Serialize(arcSweep);
}

std::unique_ptr<Draw3::GPaintCircular> GMbAdvTickMarks::CreateTickPainter() {
  if (!parent) return nullptr;
  int n = std::max(divisions, 1);
  // The flag switches start and sweep together: 30 and 90 give an arc from 30 to 120, otherwise
  // both come from the layer.
  const double start = useCustomAngle ? arcStart : parent->startAngle;
  const double end = start + (useCustomAngle ? arcSweep : parent->sweepAngle);
  // BuildScaleValues needs a minor count, but the minor list is dropped here, whatever
  // ticks.minorTicks says.
  int m = 1;
  Draw3::HoldScaleCounts(n, m, ArcPixels(end - start));
  std::vector<double> majors, minors;
  Draw3::BuildScaleValues(n, majors, m, minors, showFirst, showLast, start, end);
  return PainterWith(std::move(majors));
}

}  // namespace GGauge
