/*
 * Checks the bands that mark a stretch of a dial or of a straight scale, going from calculation to
 * shapes, pixels and stored records. A range mode picks which of a band's fields count; the result
 * is an arc for circular bands and a start with a length for linear ones. Sizes are percentages
 * that the gauge turns into pixels, 2 per unit on a 200 pixel canvas. Everything is placed
 * relative to the parent layer, so a band without one yields null and draws nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "draw/shapes_gauge.h"
#include "tests/support/scene.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Gauge;

constexpr double kPi = 3.14159265358979;

// The pixel at dial angle a (0 at the bottom, clockwise on screen) and distance r from (cx, cy).
bool InkAtDial(const Gauge& g, double cx, double cy, double a, double r) {
  const double rad = a * kPi / 180;
  // Screen y grows downwards, so adding the cosine puts angle 0 at the bottom and subtracting the
  // sine puts 90 on the left. For angle 300 and distance 92 about 100, 100 this gives pixel 180,
  // 146.
  return g.canvas.Inked(int(std::lround(cx - r * std::sin(rad))), int(std::lround(cy + r * std::cos(rad))));
}

// Appends the default border and fill to b and returns b itself, so callers can go on chaining the
// fields that follow.
records::Bytes& BorderFillBytes(records::Bytes& b) {
  return b.i32(1).i32(4).f32(0.1f).i32(0xFF000000)                        // border
      .i32(1).i32(0).i32(5).i32(0xFFA9A9A9).i32(0xFF000000).i32(100);   // fill
}

// ---- circular bands ----

TEST(CircularBand, RangeModesChooseTheArc) {
  // The fields for all modes are filled with different values, so a mode that reads the wrong pair
  // gives a wrong arc.
  IRangeType range;
  range.startPercent = 80;
  range.spanPercent = 20;
  range.arcStart = -45;
  range.arcSweep = 90;
  range.valueStart = 25;
  range.valueLength = 50;
  const struct {
    int mode;
    float a0, a1;
  } cases[] = {
      {0, 30, 330},     // the whole layer arc
      {1, 270, 330},    // 80 % of the sweep, then 20 % more
      {2, -45, 45},     // own angles
      {3, 105, 255},    // values 25..75 of 0..100
      {7, 0, 0},        // unknown mode
  };
  for (const auto& c : cases) {
    // The start values of -1 show that the unknown mode really writes 0 and 0 and still reports
    // success.
    float a0 = -1, a1 = -1;
    // The layer's arc starts at 30 and sweeps 300, for values from 0 with a span of 100. Mode 1
    // gives 30 + 300 * 0.8 = 270 and 60 more; mode 3 gives 30 + 300 * 0.25 = 105 and 150 more.
    ASSERT_TRUE(RangeBandArc(c.mode, 30, 300, 0, 100, range, a0, a1)) << c.mode;
    EXPECT_FLOAT_EQ(a0, c.a0) << c.mode;
    EXPECT_FLOAT_EQ(a1, c.a1) << c.mode;
  }
}

TEST(CircularBand, ValueStretchIsHeldToOneTurn) {
  IRangeType range;
  range.valueStart = 90;
  range.valueLength = 500;
  float a0 = 0, a1 = 0;
  // Value 90 lies at 30 + 300 * 0.9 = 300. The length 500 would sweep 1500 degrees and is cut to
  // 360; the start is not limited.
  ASSERT_TRUE(RangeBandArc(3, 30, 300, 0, 100, range, a0, a1));
  EXPECT_FLOAT_EQ(a0, 300);
  EXPECT_FLOAT_EQ(a1 - a0, 360);
  // Backwards on a reversed range.
  ASSERT_TRUE(RangeBandArc(3, 30, 300, 100, -100, range, a0, a1));
  EXPECT_FLOAT_EQ(a0, 60);
  EXPECT_FLOAT_EQ(a1 - a0, -360);
}

TEST(CircularBand, ZeroSpanOrNonFiniteAnglesPlaceNoBand) {
  IRangeType range;
  range.valueStart = 10;
  range.valueLength = 20;
  float a0 = 0, a1 = 0;
  // Mode 3 divides by the span, so a span of 0 has no answer and the call returns false.
  EXPECT_FALSE(RangeBandArc(3, 30, 300, 0, 0, range, a0, a1));
  range.arcStart = std::nan("");
  EXPECT_FALSE(RangeBandArc(2, 30, 300, 0, 100, range, a0, a1));
  // A sweep of 1e300 is finite as a double but far too large for the float angles that are
  // returned.
  EXPECT_FALSE(RangeBandArc(0, 30, 1e300, 0, 100, range, a0, a1));

  Gauge g(100, 100);
  g.layer->span = 0;
  auto* band = g.Add<GMbRangeCircularAdom>();
  band->rangeMode = 3;
  g.Draw();
  EXPECT_TRUE(g.canvas.Blank());
  // The outline is refused along with the drawing, so an unseen band cannot be hit either.
  EXPECT_EQ(band->GetOutlinePath(), nullptr);
  // The other modes do not divide by the span.
  band->rangeMode = 0;
  g.Draw();
  EXPECT_FALSE(g.canvas.Blank());
}

// The default widths of 8 and 10 units become 16 and 20 pixels. The scale band is equally wide at
// both ends and has placement 1, the other two have placement 0.
TEST(CircularBand, DefaultBarsOnTheDefaultLayer) {
  Gauge g(200, 200);  // unit 2
  auto* bar = g.Add<GMbRangeCircularAdom>();
  auto* scale = g.Add<GMemberRangeRound>();
  auto* own = g.Add<GMemberRangeRoundAdom>();
  const struct {
    const char* name;
    // The shapes are built while the table is filled, from each element's defaults and its parent
    // layer.
    std::unique_ptr<Draw3::GShapeRange> shape;
    float a0, a1, w0, w1;
    int placement;
  } cases[] = {
      {"range bar", bar->BuildRangeShape(), 270, 330, 16, 20, 0},
      {"scale band", scale->BuildRangeShape(), 30, 330, 16, 16, 1},
      {"own-range bar", own->BuildRangeShape(), 30, 330, 16, 20, 0},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.shape, nullptr) << c.name;
    EXPECT_FLOAT_EQ(c.shape->startAngle, c.a0) << c.name;
    EXPECT_FLOAT_EQ(c.shape->endAngle, c.a1) << c.name;
    EXPECT_FLOAT_EQ(c.shape->startWidth, c.w0) << c.name;
    EXPECT_FLOAT_EQ(c.shape->endWidth, c.w1) << c.name;
    EXPECT_EQ(c.shape->placement, c.placement) << c.name;
    // Radius 50 units: the circle of radius 100 px about the centre.
    EXPECT_EQ(Gdiplus::RectF(*c.shape), Gdiplus::RectF(0, 0, 200, 200)) << c.name;
  }
}

TEST(CircularBand, DrawsInsideItsCircleOverItsArc) {
  Gauge g(200, 200);
  auto* bar = g.Add<GMbRangeCircularAdom>();
  // A solid fill gives the band one known colour for the pixel check below.
  bar->fill.type = Draw3::FillSolid;
  bar->fill.color1 = 0xFF00A000;
  g.Draw();
  // Inside the circle of radius 100 between 270 and 330 degrees, 16 px wide at the start.
  EXPECT_TRUE(InkAtDial(g, 100, 100, 300, 92));
  EXPECT_TRUE(InkAtDial(g, 100, 100, 275, 94));
  // Even at its wide end the band reaches in only 20 pixels, to radius 80, so radius 75 is bare.
  // The next two points have a fitting radius but lie outside the arc.
  EXPECT_FALSE(InkAtDial(g, 100, 100, 300, 75));
  EXPECT_FALSE(InkAtDial(g, 100, 100, 180, 95));
  EXPECT_FALSE(InkAtDial(g, 100, 100, 340, 95));
  EXPECT_TRUE(support::Near(g.At(179, 146), 0xFF00A000, 40));

  const auto outline = bar->GetOutlinePath();
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->IsVisible(179.7f, 146));
  // This point is at the top of the dial, near the circle but outside the 270 to 330 arc, so the
  // outline follows the band and not the full circle.
  EXPECT_FALSE(outline->IsVisible(100, 2));
}

TEST(CircularBand, ScaleBandIsCentredOnItsCircle) {
  Gauge g(200, 200);
  auto* band = g.Add<GMemberRangeRound>();
  band->radius = 40;  // 80 px, 16 px wide centred: 72..88
  g.Draw();
  // Radius 85 is what tells a centred band from one inside its circle, which would end at 80.
  EXPECT_TRUE(InkAtDial(g, 100, 100, 180, 85));
  EXPECT_TRUE(InkAtDial(g, 100, 100, 180, 75));
  EXPECT_FALSE(InkAtDial(g, 100, 100, 180, 92));
  EXPECT_FALSE(InkAtDial(g, 100, 100, 180, 68));
  EXPECT_FALSE(InkAtDial(g, 100, 100, 0, 80));  // the gap at the bottom
}

// This element numbers its modes differently from the shared range: 1 takes its own angles and 2
// its values, and there is no mode for percentages.
TEST(CircularBand, OwnRangeModes) {
  Gauge g(200, 200);
  // On a range of 0 to 200, value 50 lies at 30 + 300 * 50 / 200 = 105, and the length 100 adds
  // 150 degrees.
  g.layer->SetValueRange(0, 200);
  auto* own = g.Add<GMemberRangeRoundAdom>();
  own->arcStart = 100;
  own->arcSweep = 50;
  own->valueStart = 50;
  own->valueLength = 100;
  const struct {
    int mode;
    float a0, a1;
  } cases[] = {{0, 30, 330}, {1, 100, 150}, {2, 105, 255}, {3, 0, 0}};
  for (const auto& c : cases) {
    own->rangeMode = c.mode;
    const auto shape = own->BuildRangeShape();
    ASSERT_NE(shape, nullptr) << c.mode;
    EXPECT_FLOAT_EQ(shape->startAngle, c.a0) << c.mode;
    EXPECT_FLOAT_EQ(shape->endAngle, c.a1) << c.mode;
  }
}

// The angles, radius and widths all depend on the layer, so a loose band must return early instead
// of following a null parent.
TEST(CircularBand, NoParentNoBand) {
  support::Canvas canvas(50, 50);
  GMbRangeCircularAdom bar;
  GMemberRangeRoundAdom own;
  bar.Draw(canvas.graphics);
  own.Draw(canvas.graphics);
  EXPECT_TRUE(canvas.Blank());
  EXPECT_EQ(bar.BuildRangeShape(), nullptr);
  EXPECT_EQ(bar.GetOutlinePath(), nullptr);
  EXPECT_EQ(own.GetOutlinePath(), nullptr);
}

TEST(CircularBand, RecordsAndVersionOneReading) {
  records::Bytes bar;
  // The range record follows the member part directly: mode, start and span in percent, start
  // angle and sweep, then first value and length. Border and fill come after it.
  bar.member(1523, 2, "RangeBar", 5).i32(1).f64(80).f64(20).f64(30).f64(300).f64(80).f64(20);
  BorderFillBytes(bar).f64(8).f64(50).f64(10).i32(0);
  GMbRangeCircularAdom a;
  EXPECT_EQ(records::Write(a), bar.data);

  records::Bytes scale;
  scale.member(1524, 2, "Circular Scale Appearance", 5).i32(0).f64(80).f64(20).f64(30).f64(300).f64(0).f64(100);
  BorderFillBytes(scale).f64(8).f64(50).f64(8).i32(1);
  GMemberRangeRound b;
  EXPECT_EQ(records::Write(b), scale.data);

  records::Bytes own;
  own.member(1525, 1, "RangeBar", 5);
  // The own-range bar stores border and fill first and puts its mode, angles and values between
  // radius and end width. It has no percentages, so the two layouts cannot be swapped.
  BorderFillBytes(own).f64(8).f64(50).i32(0).f64(30).f64(300).f64(0).f64(100).f64(10).i32(0);
  GMemberRangeRoundAdom c;
  EXPECT_EQ(records::Write(c), own.data);

  // A version-1 record has no range record: reading keeps the constructor's range.
  records::Bytes v1;
  v1.member(1523, 1, "RangeBar", 5);
  // Start width, radius, end width and placement all differ from the defaults, so the checks below
  // prove that they were read.
  BorderFillBytes(v1).f64(3).f64(45).f64(4).i32(2);
  GMbRangeCircularAdom read;
  ByteStream in = records::Reader(v1.data);
  // The version in the record decides whether a range is expected. Without that test the border's
  // bytes would be taken for the range and all later fields would shift.
  read.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(read.rangeMode, 1);
  EXPECT_EQ(read.startPercent, 80);
  EXPECT_EQ(read.startWidth, 3);
  EXPECT_EQ(read.radius, 45);
  EXPECT_EQ(read.endWidth, 4);
  EXPECT_EQ(read.placement, 2);
  EXPECT_EQ(read.version.loaded, 1);

  // Version 2 round trip.
  a.rangeMode = 2;
  // Mode and angle are changed from the defaults, so that the round trip cannot pass on
  // constructor values alone.
  a.arcStart = 11;
  ByteStream in2 = records::Reader(records::Write(a));
  GMbRangeCircularAdom back;
  back.Serialize(in2);
  EXPECT_EQ(back.rangeMode, 2);
  EXPECT_EQ(back.arcStart, 11);
}

TEST(CircularBand, PresetsAndClones) {
  GMbRangeCircularAdom bar;
  GMemberRangeRound scale;
  GMemberRangeRoundAdom own;
  EXPECT_EQ(bar.GetColorPresetCount(), 8);
  EXPECT_EQ(scale.GetColorPresetCount(), 6);
  EXPECT_EQ(own.GetColorPresetCount(), 8);

  // A preset sets widths as well as colours: the two bars widen from 1 to 10, while the scale band
  // stays 1 wide throughout.
  bar.ApplyColorPreset(3);
  scale.ApplyColorPreset(3);
  own.ApplyColorPreset(3);
  EXPECT_EQ(bar.startWidth, 1.0);
  EXPECT_EQ(bar.endWidth, 10.0);
  EXPECT_EQ(own.startWidth, 1.0);
  EXPECT_EQ(own.endWidth, 10.0);
  EXPECT_EQ(scale.startWidth, 1.0);
  EXPECT_EQ(scale.endWidth, 1.0);
  EXPECT_EQ(bar.fill.color1, 0x96000000u);
  EXPECT_EQ(bar.border.type, 5);

  // Moved off its default first, so that the check shows the preset putting the placement back to
  // 1.
  scale.placement = 0;
  scale.ApplyColorPreset(0);
  EXPECT_EQ(scale.placement, 1);
  EXPECT_EQ(scale.border.width, 0.2f);
  EXPECT_EQ(scale.fill.color1, 0x2D000000u);

  // The copy is held through the base class, yet it must stay a scale band: type id, preset count
  // and record are those of the derived class.
  const std::unique_ptr<GMbRangeCircularAdom> copy(scale.Clone());
  EXPECT_EQ(copy->typeId, 1524);
  EXPECT_EQ(copy->GetColorPresetCount(), 6);
  EXPECT_EQ(records::Write(*copy), records::Write(scale));

  for (auto* element : std::vector<GMember*>{&bar, &scale, &own}) {
    ByteStream before;
    element->Serialize(before);
    // Index 8 is one past the last preset of the bars and also too high for the scale band's six.
    // Neither this nor -1 may change a single stored byte.
    element->ApplyColorPreset(8);
    element->ApplyColorPreset(-1);
    ByteStream after;
    element->Serialize(after);
    EXPECT_EQ(after.bytes, before.bytes) << element->typeId;
  }
}

// ---- linear bands ----

TEST(LinearBand, PainterStartAndLengthByRange) {
  // Here 360 stands for the whole scale, so the default range starts at 0.8 * 360 = 288 and is 0.2
  // * 360 = 72 long. Start and span are held to 0 to 100 percent separately, so 50 and 80 together
  // may run past the end.
  Gauge g(200, 200);
  auto* bar = g.Add<GMemberRangeLinearAdom>();
  const struct {
    int mode;
    double startPercent, spanPercent;
    double start, length;
  } cases[] = {
      {1, 80, 20, 288, 72},     // the default: 80 % to 100 %
      {1, 50, 80, 180, 288},    // the sum is not limited
      {1, -10, 150, 0, 360},    // each is held to the scale
      {0, 50, 10, 0, 360},      // the whole scale
      {2, 50, 10, 0, 0},        // no length along a line
      {3, 50, 10, 0, 0},
  };
  for (const auto& c : cases) {
    bar->rangeMode = c.mode;
    bar->startPercent = c.startPercent;
    bar->spanPercent = c.spanPercent;
    const auto painter = bar->CreateBandPainter();
    // The modes meant for dials still give a painter, only with length 0, so null is not the sign
    // of an empty band.
    ASSERT_NE(painter, nullptr);
    EXPECT_NEAR(painter->start, c.start, 1e-4) << c.mode << " " << c.startPercent;
    // Checked before values[0] is read; a band is a bar with exactly one value.
    ASSERT_EQ(painter->values.size(), 1u);
    EXPECT_NEAR(painter->values[0], c.length, 1e-4) << c.mode << " " << c.spanPercent;
    EXPECT_EQ(painter->reversed, 0);
  }
}

TEST(LinearBand, PainterFollowsOrientationAndSizes) {
  Gauge g(200, 200);  // unit 2
  auto* bar = g.Add<GMemberRangeLinearAdom>();
  bar->offset = 3;
  bar->startWidth = 5;
  bar->placement = 2;
  for (int orientation : {0, 1, 2, 3, 7}) {
    g.layer->orientation = orientation;
    const auto painter = bar->CreateBandPainter();
    ASSERT_NE(painter, nullptr);
    // The painter's class tells the direction. Orientations 2 and 3 give the vertical one, and an
    // unknown value such as 7 falls back to horizontal.
    const bool vertical = dynamic_cast<Draw3::GPaintLinearBarV*>(painter.get()) != nullptr;
    EXPECT_EQ(vertical, orientation == 2 || orientation == 3) << orientation;
    // Offset 3 and start width 5 are doubled by the gauge's unit of 2; the placement is passed on
    // as it is.
    EXPECT_FLOAT_EQ(painter->offset, 6);
    EXPECT_DOUBLE_EQ(painter->thickness, 10);
    EXPECT_EQ(painter->placement, 2);
    EXPECT_EQ(Gdiplus::RectF(painter->rect), Gdiplus::RectF(0, 0, 200, 200));
  }
}

// For the bar, the style chooses which corners are cut, and values outside 1 to 4 cut none. The
// scale rectangle ignores the style and gives 4 each time.
TEST(LinearBand, ShapesByStyle) {
  GMemberRangeLinearAdom bar;
  GMemberRangeLinearRect rect;
  const struct {
    int style, cut;
  } cases[] = {{0, 0}, {1, 2}, {2, 6}, {3, 8}, {4, 4}, {5, 0}, {7, 0}, {-10, 0}};
  for (const auto& c : cases) {
    const auto shape = bar.CreateBandShape(c.style);
    auto* strip = dynamic_cast<Draw3::GShapeLinearRange*>(shape.get());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->cutCorner, c.cut) << c.style;
    EXPECT_EQ(strip->horizontal, 1);
    const auto full = rect.CreateBandShape(c.style);
    EXPECT_EQ(static_cast<Draw3::GShapeLinearRange*>(full.get())->cutCorner, 4) << c.style;
  }
}

TEST(LinearBand, DrawsTheStripAlongTheScale) {
  // Horizontal layer 200 x 100 px at y 50 (unit 1): thickness 8 px about the middle line y 100.
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(0, 25, 100, 50);
  g.layer->orientation = 0;
  auto* bar = g.Add<GMemberRangeLinearAdom>();  // index 0: drawn last, on top
  auto* scale = g.Add<GMemberRangeLinearRect>();
  bar->border.type = Draw3::BorderNone;
  bar->fill.type = Draw3::FillSolid;
  bar->fill.color1 = 0xFFFF0000;
  scale->border.type = Draw3::BorderNone;
  scale->fill.type = Draw3::FillSolid;
  scale->fill.color1 = 0xFF0000FF;
  g.Draw();
  // The blue scale covers the full 200 pixels. The red bar begins at 80 percent, x 160, and lies
  // over it, so 150 is still blue and 185 is red.
  EXPECT_TRUE(support::Near(g.At(3, 100), 0xFF0000FF, 40));
  EXPECT_TRUE(support::Near(g.At(150, 100), 0xFF0000FF, 40));
  EXPECT_TRUE(support::Near(g.At(185, 100), 0xFFFF0000, 40));
  // The strip covers y 96 to 104, so both 94 and 106 must be bare.
  EXPECT_FALSE(g.canvas.Inked(100, 106));
  EXPECT_FALSE(g.canvas.Inked(100, 94));

  // The hit path runs from the band's start over the full scale length.
  const auto outline = bar->GetOutlinePath();
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->IsVisible(170, 100));
  EXPECT_FALSE(outline->IsVisible(150, 100));
  // Starting at 160 with the full length of 200, the path ends near 360, well past the layer's
  // right edge.
  EXPECT_TRUE(outline->IsVisible(300, 100));
}

TEST(LinearBand, VerticalStripRunsUpFromTheBottom) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(25, 0, 50, 100);  // 100 x 200 px at x 50
  g.layer->orientation = 3;
  auto* bar = g.Add<GMemberRangeLinearAdom>();
  g.Draw();
  // The last 20 percent of a 200 pixel scale that rises from the bottom are the top 40 rows, so y
  // 20 is inked while 60 and 190 are not.
  EXPECT_TRUE(g.canvas.Inked(100, 20));
  EXPECT_FALSE(g.canvas.Inked(100, 60));
  EXPECT_FALSE(g.canvas.Inked(100, 190));
  EXPECT_NE(bar->GetOutlinePath(), nullptr);
}

TEST(LinearBand, EndWidthChangesNothing) {
  Gauge g(120, 120);
  g.layer->orientation = 0;
  auto* bar = g.Add<GMemberRangeLinearAdom>();
  g.Draw();
  const support::Box before = g.canvas.Ink();
  const auto pathBefore = bar->GetOutlinePath();
  bar->endWidth = 40;
  // A second gauge is drawn on a fresh canvas, because the ink of the first draw is still on the
  // other one. Apart from the end width the two are set up alike.
  Gauge g2(120, 120);
  g2.layer->orientation = 0;
  auto* bar2 = g2.Add<GMemberRangeLinearAdom>();
  bar2->endWidth = 40;
  g2.Draw();
  const support::Box after = g2.canvas.Ink();
  EXPECT_EQ(before.left, after.left);
  EXPECT_EQ(before.top, after.top);
  EXPECT_EQ(before.right, after.right);
  EXPECT_EQ(before.bottom, after.bottom);
  // The same bar is asked again after its end width was changed; only the start width gives the
  // strip its thickness, though both are stored.
  EXPECT_EQ(bar->GetOutlinePath()->Points(), pathBefore->Points());
}

TEST(LinearBand, NoParentNoStrip) {
  support::Canvas canvas(50, 50);
  GMemberRangeLinearAdom bar;
  bar.Draw(canvas.graphics);
  EXPECT_TRUE(canvas.Blank());
  EXPECT_EQ(bar.CreateBandPainter(), nullptr);
  EXPECT_EQ(bar.GetOutlinePath(), nullptr);
}

TEST(LinearBand, RecordsPresetsAndClone) {
  records::Bytes b;
  // Both linear elements write the same layout. Apart from id and name they differ in the range
  // mode: 1 for the bar, 0, the whole scale, for the rectangle.
  b.member(1526, 1, "RangeBar", 5).i32(1).f64(80).f64(20).f64(30).f64(300).f64(80).f64(20);
  BorderFillBytes(b).i32(0).f64(8).f64(0).f64(10).i32(1);
  GMemberRangeLinearAdom bar;
  EXPECT_EQ(records::Write(bar), b.data);

  records::Bytes r;
  r.member(1527, 1, "Linear Scale Appearance", 5).i32(0).f64(80).f64(20).f64(30).f64(300).f64(80).f64(20);
  BorderFillBytes(r).i32(0).f64(8).f64(0).f64(10).i32(1);
  GMemberRangeLinearRect rect;
  EXPECT_EQ(records::Write(rect), r.data);
  EXPECT_EQ(bar.GetStyleCount(), 5);
  EXPECT_EQ(rect.GetStyleCount(), 1);
  EXPECT_EQ(bar.GetColorPresetCount(), 8);
  EXPECT_EQ(rect.GetColorPresetCount(), 6);

  bar.ApplyColorPreset(5);
  EXPECT_EQ(bar.fill.type, 1);
  EXPECT_EQ(bar.fill.color1, 0xFFFFFF00u);
  EXPECT_EQ(bar.border.type, 5);
  rect.ApplyColorPreset(2);
  EXPECT_EQ(rect.fill.type, 3);
  EXPECT_EQ(rect.border.type, 4);
  const auto settled = records::Write(rect);
  // The rectangle has six presets, 0 to 5, so 6 is out of range and must leave its record as the
  // preset before set it.
  rect.ApplyColorPreset(6);
  EXPECT_EQ(records::Write(rect), settled);

  // Style and offset are moved off their defaults, so a clone or a reader that skips them is
  // caught by the comparisons below.
  bar.style = 3;
  bar.offset = 2.5;
  const std::unique_ptr<GMemberRangeLinearAdom> copy(bar.Clone());
  EXPECT_EQ(records::Write(*copy), records::Write(bar));
  const std::unique_ptr<GMemberRangeLinearAdom> rectCopy(rect.Clone());
  EXPECT_EQ(rectCopy->typeId, 1527);
  EXPECT_EQ(rectCopy->GetColorPresetCount(), 6);

  ByteStream in = records::Reader(records::Write(bar));
  GMemberRangeLinearAdom back;
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(records::Write(back), records::Write(bar));
}

}  // namespace
