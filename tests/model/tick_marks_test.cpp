/*
 * Tests the tick mark elements of a gauge, round, adv and line, in the steps from layer settings
 * to visible marks. Angles or positions are checked on the painter, mark shapes through
 * CreateTickShape, and the drawn result by probing pixels at computed places. Round and line ticks
 * take their division count from the layer, while adv ticks bring their own. The remaining tests
 * cover presets, shadows, cloning and the byte layout of the records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>
#include <vector>

#include "draw/shapes_basic.h"
#include "tests/support/scene.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Gauge;

constexpr double kPi = 3.14159265358979;

// Builds count values starting at from, so Steps(30, 30, 11) is 30, 60 and so on up to 330, the
// default arc with eleven points.
std::vector<double> Steps(double from, double step, int count) {
  std::vector<double> v;
  for (int i = 0; i < count; ++i) v.push_back(from + i * step);
  return v;
}

// The text in what names the table row in a failure message, since many rows share this one check.
void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " #" << i;
}

// Measures how far v is from a whole number of steps. From 30 in steps of 30, the value 60 gives k
// = 1 and is on a step, while 105 gives 2.5 and is not. The tolerance absorbs floating point
// error.
bool OnAStep(double v, double from, double step) {
  const double k = (v - from) / step;
  return std::fabs(k - std::round(k)) < 1e-9;
}

// Converts a dial angle and a radius in pixels to a canvas point. Zero degrees is at the bottom
// and angles grow clockwise: 90 with radius 92 gives (8, 100), on the left. The fixed centre (100,
// 100) makes this valid just for a 200 x 200 gauge.
bool InkAtDial(const Gauge& g, double a, double r) {
  const double rad = a * kPi / 180;
  return g.canvas.Inked(int(std::lround(100 - r * std::sin(rad))), int(std::lround(100 + r * std::cos(rad))));
}

// A template, so that round and line ticks can share it through their fill member. A plain opaque
// fill makes the pixel probes clear to read.
template <typename T>
void SolidTicks(T& ticks) {
  ticks.fill.type = Draw3::FillSolid;
  ticks.fill.color1 = 0xFF000080;
}

// ---- round ticks ----

TEST(CircularTicks, AnglesComeFromTheLayer) {
  Gauge g(200, 200);
  auto* ticks = g.Add<GMemberScalesRound>();
  // Fewer than two points give no ticks. In the last row, three points at 30, 180 and 330 bound
  // two divisions, and one minor tick in the middle of each falls at 105 and 255, whatever the two
  // flags say.
  const struct {
    int divisions, minorTicks, minorCount, showFirst, showLast;
    std::vector<double> expected;  // empty: see the minor check below
    const char* what;
  } cases[] = {
      {11, 0, 3, 1, 1, Steps(30, 30, 11), "majors"},
      {11, 0, 3, 0, 1, Steps(60, 30, 10), "without the first"},
      {11, 0, 3, 1, 0, Steps(30, 30, 10), "without the last"},
      {2, 0, 3, 1, 1, {30, 330}, "two points"},
      {1, 0, 3, 1, 1, {}, "one point"},
      {0, 0, 3, 1, 1, {}, "no division count"},
      {-4, 0, 3, 1, 1, {}, "negative division count"},
      {11, 1, 0, 1, 1, {}, "minor ticks, none per division"},
      {3, 1, 1, 0, 0, {105, 255}, "minor ticks ignore the flags"},
  };
  for (const auto& c : cases) {
    g.layer->divisions = c.divisions;
    ticks->ticks.minorTicks = c.minorTicks;
    ticks->ticks.minorCount = c.minorCount;
    ticks->showFirst = c.showFirst;
    ticks->showLast = c.showLast;
    const auto painter = ticks->CreateTickPainter();
    // The painter exists even when there is nothing to draw; its value list is then empty.
    ASSERT_NE(painter, nullptr);
    ExpectValues(painter->values, c.expected, c.what);
  }

  // Three minor ticks in each of the ten divisions, none at a division point.
  g.layer->divisions = 11;
  // The last table row left both flags at 0, so they are set again before the next checks.
  ticks->showFirst = ticks->showLast = 1;
  ticks->ticks.minorTicks = 1;
  ticks->ticks.minorCount = 3;
  const auto minor = ticks->CreateTickPainter();
  // Eleven points bound ten divisions, and three minor ticks in each make 30.
  ASSERT_EQ(minor->values.size(), 30u);
  for (double v : minor->values) EXPECT_FALSE(OnAStep(v, 30, 30)) << v;

  // The stored count is not what is drawn.
  ticks->ticks.minorTicks = 0;
  ticks->ticks.count = 3;
  EXPECT_EQ(ticks->CreateTickPainter()->values.size(), 11u);
}

TEST(CircularTicks, PainterCircleAndPlacement) {
  Gauge g(200, 100);  // layer 100 x 100 at x 50: unit 1, centre (100, 50)
  auto* ticks = g.Add<GMemberScalesRound>();
  ticks->radius = 40;
  ticks->placement = 2;
  const auto painter = ticks->CreateTickPainter();
  ASSERT_NE(painter, nullptr);
  // Radius 40 around the centre (100, 50) gives a box from (60, 10) with sides of 80.
  EXPECT_EQ(Gdiplus::RectF(painter->rect), Gdiplus::RectF(60, 10, 80, 80));
  EXPECT_EQ(painter->placement, 2);
  EXPECT_EQ(painter->offset, 0);
}

TEST(CircularTicks, ShapesByStyle) {
  Gauge g(200, 200);  // unit 2: width 3.5 -> 7 px, length 9 -> 18 px
  auto* ticks = g.Add<GMemberScalesRound>();
  const struct {
    int style;
    // Held by reference because std::type_info cannot be copied; the objects that typeid refers to
    // live until the program ends.
    const std::type_info& type;
  } cases[] = {
      {0, typeid(Draw3::GShapeRect)},       {1, typeid(Draw3::GShapeRoundRect)},
      {2, typeid(Draw3::GShapeTriangle)},   {5, typeid(Draw3::GShapeWedge)},
      {7, typeid(Draw3::GShapeTrapezoid)},  {8, typeid(Draw3::GShapeEllipse)},
      {9, typeid(Draw3::GShapeRound)},      {10, typeid(Draw3::GShapeDiamond)},
      {13, typeid(Draw3::GShapeSemiCircularAndRect)},
      {14, typeid(Draw3::GShapeRect)},      {-10, typeid(Draw3::GShapeRect)},
      {99, typeid(Draw3::GShapeRect)},
  };
  for (const auto& c : cases) {
    const auto shape = ticks->CreateTickShape(c.style);
    ASSERT_NE(shape, nullptr);
    // Applied to the dereferenced pointer, typeid gives the class of the actual object. It would
    // throw for a null pointer, so the assertion has to come first.
    EXPECT_EQ(typeid(*shape), c.type) << c.style;
    EXPECT_EQ(Gdiplus::RectF(*shape), Gdiplus::RectF(0, 0, 7, 18)) << c.style;
  }
  GMemberScalesRound loose;
  // The size of a mark is scaled by the unit of the layer, so without a layer there is neither a
  // shape nor a painter.
  EXPECT_EQ(loose.CreateTickShape(0), nullptr);
  EXPECT_EQ(loose.CreateTickPainter(), nullptr);
}

TEST(CircularTicks, DrawsAMarkAtEveryDivisionInsideTheCircle) {
  Gauge g(200, 200);
  auto* ticks = g.Add<GMemberScalesRound>();
  SolidTicks(*ticks);
  // The default style is not the plain rectangle. A rectangle keeps its full width along the whole
  // length, so the probe at radius 92 does not depend on a tapering shape.
  ticks->SetStyle(0);
  g.layer->divisions = 11;
  g.Draw();
  // Steps of 30 are exact in a double, so the loop does reach 330 and checks eleven ticks.
  for (double a = 30; a <= 330; a += 30) {
    // The rim is at radius 100 and a mark reaches inward to 82, so 92 lies on the mark and 78 lies
    // beyond its inner end.
    EXPECT_TRUE(InkAtDial(g, a, 92)) << a;     // 18 px inward from the rim
    EXPECT_FALSE(InkAtDial(g, a, 78)) << a;
    EXPECT_FALSE(InkAtDial(g, a + 15, 92)) << a;  // between two ticks
  }
  EXPECT_FALSE(InkAtDial(g, 0, 92));  // the gap at the bottom
}

TEST(CircularTicks, NothingForNoDivisionsPictureWithoutPictureOrNoParent) {
  {
    Gauge g(100, 100);
    g.layer->divisions = 1;
    g.Add<GMemberScalesRound>();
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank());
  }
  {
    // The user picture style draws its picture without the outline; with no picture nothing shows.
    Gauge g(100, 100);
    auto* ticks = g.Add<GMemberScalesRound>();
    // Without a visible border the blank canvas would not prove that the outline is left out.
    ticks->border.width = 2;
    ticks->SetStyle(-10);
    ticks->fill.usePicture = 1;
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank());
  }
  support::Canvas canvas(40, 40);
  GMemberScalesRound loose;
  loose.Draw(canvas.graphics);
  EXPECT_TRUE(canvas.Blank());
  EXPECT_EQ(loose.GetOutlinePath(), nullptr);
  EXPECT_EQ(loose.HasShadow(), 0);
}

TEST(CircularTicks, AdvancedTicksTakeTheirOwnCountAndArc) {
  Gauge g(200, 200);
  auto* adv = g.Add<GMbAdvTickMarks>();
  adv->divisions = 4;
  adv->ticks.minorTicks = 1;  // ignored: always the major ticks
  // Four ticks leave three steps: 300 / 3 = 100 degrees on the layer's arc, and 360 / 3 = 120 on
  // the element's own arc below.
  ExpectValues(adv->CreateTickPainter()->values, {30, 130, 230, 330}, "layer arc");
  adv->useCustomAngle = 1;
  ExpectValues(adv->CreateTickPainter()->values, {0, 120, 240, 360}, "own arc");
  // On a full circle the last tick at 360 falls on the first at 0; clearing this flag drops the
  // duplicate.
  adv->showLast = 0;
  ExpectValues(adv->CreateTickPainter()->values, {0, 120, 240}, "own arc, no last");
  adv->divisions = 0;  // counts as 1: no ticks
  EXPECT_TRUE(adv->CreateTickPainter()->values.empty());
  g.layer->divisions = 2;  // the layer's count does not matter
  adv->divisions = 3;
  adv->showLast = 1;
  ExpectValues(adv->CreateTickPainter()->values, {0, 180, 360}, "three");
}

TEST(CircularTicks, PresetsByTickKind) {
  GMemberScalesRound major;
  // Starts from a width that the preset does not use, so the check below shows that the preset
  // overwrites it.
  major.border.width = 3;
  major.ApplyColorPreset(4);
  EXPECT_EQ(major.style, 3);
  // The f suffix matters: the field is a float, and 0.1 as a double would not compare equal to it.
  EXPECT_EQ(major.border.width, 0.1f);
  EXPECT_EQ(major.border.color, 0xFF9B9B9Bu);
  EXPECT_EQ(major.fill.color1, 0xFF000000u);
  major.ApplyColorPreset(7);
  EXPECT_EQ(major.style, 3);
  EXPECT_EQ(major.border.type, 7);
  EXPECT_EQ(major.fill.color2, 0x80808080u);

  GMemberScalesRound minor;
  // This flag selects another preset table: number 4 gives style 3 for major ticks and style 7 for
  // minor ones.
  minor.ticks.minorTicks = 1;
  minor.ApplyColorPreset(4);
  EXPECT_EQ(minor.style, 7);
  EXPECT_EQ(minor.fill.color1, 0xFFFEFEFEu);
  minor.ApplyColorPreset(7);
  EXPECT_EQ(minor.style, 0);
  EXPECT_EQ(minor.border.type, 4);

  // Comparing the whole record catches a change to any written field. With eight presets numbered
  // from 0, the value 8 is the first one past the end.
  const auto settled = records::Write(minor);
  for (int n : {8, -1}) {
    minor.ApplyColorPreset(n);
    EXPECT_EQ(records::Write(minor), settled) << n;
  }
  GMbAdvTickMarks adv;
  adv.ApplyColorPreset(4);
  EXPECT_EQ(adv.style, 3);
}

TEST(CircularTicks, Records) {
  records::Bytes round;
  round.member(1519, 1, "Circular Tick Marks", 5)
      .i32(1).i32(4).f32(0.1f).i32(0x50000000)
      .i32(1).i32(0).i32(5).i32(0x80418CF0).i32(0x20000000).i32(100)
      .i32(7)
      .i32(1).i32(10).i32(0).i32(3)
      .f64(3.5).f64(9).f64(50)
      .i32(0).i32(1).i32(1);
  GMemberScalesRound ticks;
  EXPECT_EQ(records::Write(ticks), round.data);
  EXPECT_EQ(ticks.GetStyleCount(), 15);
  EXPECT_EQ(ticks.GetColorPresetCount(), 8);

  // The adjusted record: its own identity, the round record's fields, then its four.
  const size_t roundMember = records::Bytes().member(1519, 1, "Circular Tick Marks", 5).data.size();
  GMbAdvTickMarks advanced;
  const auto advBytes = records::Write(advanced);
  records::Bytes expected;
  expected.member(1547, 1, "Adv Circular Tick Marks", 5);
  expected.data.insert(expected.data.end(), round.data.begin() + long(roundMember), round.data.end());
  expected.i32(6).i32(0).f64(0).f64(360);
  EXPECT_EQ(advBytes, expected.data);

  // Changes inherited and added fields alike, so that the copy and the read back cover both parts
  // of the record.
  advanced.useCustomAngle = 1;
  advanced.arcSweep = 270;
  advanced.ticks.minorCount = 5;
  const std::unique_ptr<GMbAdvTickMarks> copy(advanced.Clone());
  EXPECT_EQ(records::Write(*copy), records::Write(advanced));
  ByteStream in = records::Reader(records::Write(advanced));
  GMbAdvTickMarks back;
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.arcSweep, 270);
  EXPECT_EQ(back.ticks.minorCount, 5);
}

// ---- linear ticks ----

TEST(LinearTicks, PositionsAlongTheLine) {
  Gauge g(200, 200);
  auto* ticks = g.Add<GMemberScalesLine>();
  g.layer->divisions = 11;
  // The argument false asks for the painter of the ticks themselves, true for that of their
  // shadow. Line positions use a scale of 0 to 360, so eleven points lie 36 apart.
  ExpectValues(ticks->CreateMarkPainter(false)->values, Steps(0, 36, 11), "majors");
  g.layer->divisions = 5;
  ticks->ticks.minorTicks = 1;
  ticks->ticks.minorCount = 4;
  const auto minor = ticks->CreateMarkPainter(false);
  // Five points bound four divisions, and four minor ticks in each make 16.
  ASSERT_EQ(minor->values.size(), 16u);
  for (double v : minor->values) EXPECT_FALSE(OnAStep(v, 0, 90)) << v;
  g.layer->divisions = 1;
  EXPECT_TRUE(ticks->CreateMarkPainter(false)->values.empty());
}

TEST(LinearTicks, HorizontalTicksEveryTwentyPixels) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(0, 25, 100, 50);  // 200 x 100 px at y 50, unit 1
  g.layer->orientation = 0;
  auto* ticks = g.Add<GMemberScalesLine>();
  SolidTicks(*ticks);
  g.Draw();
  // Eleven points over 200 pixels stand 20 apart, so x + 10 is halfway between two ticks.
  for (int x = 20; x <= 180; x += 20) {
    EXPECT_TRUE(g.canvas.Inked(x, 100)) << x;
    EXPECT_FALSE(g.canvas.Inked(x + 10, 100)) << x;
  }
  // The first tick is centred on the canvas edge at x 0, so just its right half can be seen.
  EXPECT_TRUE(g.canvas.Inked(1, 100));
  // Marks are centred on the middle line at y 100 and are too short to reach 110.
  EXPECT_FALSE(g.canvas.Inked(20, 110));
  EXPECT_EQ(ticks->GetOutlinePath(), nullptr);
}

TEST(LinearTicks, VerticalTicksStartAtTheBottom) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(25, 5, 50, 90);  // 100 x 180 px at (50, 10), unit 1
  g.layer->orientation = 3;
  g.layer->divisions = 11;
  auto* ticks = g.Add<GMemberScalesLine>();
  SolidTicks(*ticks);
  ticks->showLast = 0;
  const auto painter = ticks->CreateMarkPainter(false);
  EXPECT_NE(dynamic_cast<Draw3::GPaintLinearV*>(painter.get()), nullptr);
  g.Draw();
  // The layer spans y 10 to 190, so ten steps of 18 pixels put the first ticks at 190 and 172.
  // With the last one hidden, the topmost tick is at 28.
  EXPECT_TRUE(g.canvas.Inked(100, 190));   // the first tick, at the bottom edge
  EXPECT_TRUE(g.canvas.Inked(100, 172));
  EXPECT_FALSE(g.canvas.Inked(100, 10));   // no last tick at the top
  EXPECT_TRUE(g.canvas.Inked(100, 28));
}

TEST(LinearTicks, ShadowIsOffsetAndNotForPictures) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(0, 25, 100, 50);
  g.layer->orientation = 0;
  g.layer->divisions = 3;  // 0, 100, 200 px
  auto* ticks = g.Add<GMemberScalesLine>();
  ticks->shadow.enabled = 1;
  ticks->shadow.color = 0xFFFF0000;
  const auto shifted = ticks->CreateMarkPainter(true);
  // The default shadow offset of 0.5 in both directions moves the box from (0, 50) without
  // changing its size.
  EXPECT_EQ(Gdiplus::RectF(shifted->rect), Gdiplus::RectF(0.5f, 50.5f, 200, 100));

  // A larger offset separates the shadow from its tick: the middle mark at (100, 100) casts its
  // shadow at (110, 110).
  ticks->shadow.dx = 10;
  ticks->shadow.dy = 10;
  EXPECT_EQ(ticks->HasShadow(), 1);
  ticks->DrawShadow(g.canvas.graphics);
  EXPECT_TRUE(support::Near(g.At(110, 110), 0xFFFF0000, 40));
  // DrawShadow paints the shadow alone, so the place of the tick itself stays empty.
  EXPECT_FALSE(g.canvas.Inked(100, 100));

  Gauge p(200, 200);
  auto* picture = p.Add<GMemberScalesLine>();
  picture->shadow.enabled = 1;
  // The picture style turns the shadow off even though it is enabled in the settings.
  picture->SetStyle(-10);
  EXPECT_EQ(picture->HasShadow(), 0);
  picture->DrawShadow(p.canvas.graphics);
  EXPECT_TRUE(p.canvas.Blank());
}

TEST(LinearTicks, PresetsRecordAndClone) {
  GMemberScalesLine major;
  // A style set beforehand shows whether a preset writes it: preset 4 resets it to 0 for major
  // ticks but leaves the 5 of the minor ticks alone.
  major.SetStyle(5);
  major.ApplyColorPreset(4);
  EXPECT_EQ(major.style, 0);
  GMemberScalesLine minor;
  minor.ticks.minorTicks = 1;
  minor.SetStyle(5);
  minor.ApplyColorPreset(4);
  EXPECT_EQ(minor.style, 5);
  minor.width = 7;
  minor.ApplyColorPreset(2);
  EXPECT_EQ(minor.width, 7);  // no narrowing in the tick tables
  EXPECT_EQ(minor.fill.color1, 0xFF418CF0u);

  records::Bytes b;
  // Unlike the round record, this one has shadow fields between the style and the sizes.
  b.member(1520, 1, "Linear Tick Marks", 5)
      .i32(1).i32(4).f32(0.1f).i32(0xFF000000)
      .i32(1).i32(0).i32(5).i32(0xFFA9A9A9).i32(0xFF000000).i32(100)
      .i32(0)
      .i32(0).f32(0.5f).f32(0.5f).i32(0x80808080)
      .f64(5).f64(8).f64(0).i32(1)
      .i32(1).i32(10).i32(0).i32(3)
      .i32(1).i32(1);
  GMemberScalesLine ticks;
  EXPECT_EQ(records::Write(ticks), b.data);
  EXPECT_EQ(ticks.GetStyleCount(), 15);
  EXPECT_EQ(ticks.GetColorPresetCount(), 8);

  // Both values differ from the defaults, so a copy or a reader that skipped them would be
  // noticed.
  ticks.ticks.minorTicks = 1;
  ticks.showFirst = 0;
  const std::unique_ptr<GMemberScalesLine> copy(ticks.Clone());
  EXPECT_EQ(records::Write(*copy), records::Write(ticks));
  ByteStream in = records::Reader(records::Write(ticks));
  GMemberScalesLine back;
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.ticks.minorTicks, 1);
  EXPECT_EQ(back.showFirst, 0);
}

}  // namespace
