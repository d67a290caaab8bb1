// Linear pointers: where a bar ends and where a mark stands for a value on horizontal and vertical
// layers, shadows, outlines and presets.
#include <gtest/gtest.h>

#include "tests/support/scene.h"
#include "model/element_pointers_linear.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Box;
using support::Scene;

constexpr Gdiplus::ARGB kRed = 0xFFFF0000u;

// Horizontal: a 200 x 100 px layer at (0, 50) of a 200 x 200 canvas, one unit = 1 px.
// Vertical: a 100 x 200 px layer at (50, 0).
Scene LinearScene(bool vertical) {
  // The rectangles are in hundredths of the 200 px canvas, so 25 becomes 50 px and 100 becomes 200
  // px.
  Scene s(200, 200, vertical ? Gdiplus::RectF(25, 0, 50, 100) : Gdiplus::RectF(0, 25, 100, 50));
  s.layer->orientation = vertical ? 2 : 0;
  return s;
}

// Leaves a single flat colour, so that searching the picture for red finds the element's extent
// with no border or gradient in the way.
void SolidRed(BorderHelper& border, FillHelper& fill) {
  border.type = Draw3::BorderNone;
  fill.type = Draw3::FillSolid;
  fill.color1 = kRed;
}

// Along the scale 200 px stand for 100 units, so a value of 25 gives a 50 px bar: columns 0 to 49
// on a horizontal layer, rows 150 to 199 on a vertical one, which fills from the bottom. Reversing
// starts the bar at the opposite end. Across the scale the default width of 10 is centred on pixel
// 100, giving 95 to 104.
TEST(BarPointer, CoversTheScaleFromItsStartToTheValue) {
  const struct {
    int orientation;
    double value;
    int reversed;
    Box expected;  // left, top, right, bottom (inclusive, within a pixel)
  } cases[] = {
      {0, 50, 0, {0, 95, 99, 104}},      // the left half, 10 px thick on the middle line
      {0, 50, 1, {100, 95, 199, 104}},   // the right half
      {1, 25, 0, {0, 95, 49, 104}},
      {0, 150, 0, {0, 95, 199, 104}},    // above the maximum: the whole scale
      {2, 25, 0, {95, 150, 104, 199}},   // vertical: the bottom quarter
      {2, 25, 1, {95, 0, 104, 49}},      // reversed: the top quarter
      {3, 100, 0, {95, 0, 104, 199}},
  };
  for (const auto& c : cases) {
    // The scene only chooses between a wide and a tall layer; the exact orientation, 1 and 3
    // included, is set afterwards.
    Scene s = LinearScene(c.orientation >= 2);
    s.layer->orientation = c.orientation;
    auto* bar = s.Add<GMemberNeedleBarLine>();
    SolidRed(bar->border, bar->fill);
    bar->value = c.value;
    bar->reversed = c.reversed;
    const Box ink = support::InkOf(*s.Render(), kRed, 100);
    // Stops at an empty result, because the edges of an empty box would make the comparisons below
    // meaningless.
    ASSERT_FALSE(ink.Empty()) << c.orientation << " " << c.value;
    EXPECT_NEAR(ink.left, c.expected.left, 1) << c.orientation << " " << c.value << " " << c.reversed;
    EXPECT_NEAR(ink.top, c.expected.top, 1) << c.orientation << " " << c.value << " " << c.reversed;
    EXPECT_NEAR(ink.right, c.expected.right, 1) << c.orientation << " " << c.value << " " << c.reversed;
    EXPECT_NEAR(ink.bottom, c.expected.bottom, 1) << c.orientation << " " << c.value << " " << c.reversed;
  }
  // Slightly below the minimum: no bar.
  Scene s = LinearScene(false);
  auto* bar = s.Add<GMemberNeedleBarLine>();
  SolidRed(bar->border, bar->fill);
  // A value above the maximum is held to the end of the scale, but one below the minimum is not
  // pulled up to the start.
  bar->value = -0.001;
  EXPECT_TRUE(support::InkOf(*s.Render(), kRed, 100).Empty());
}

// With placement 1 the bar straddles the middle line at 100, with 0 it lies just below it and with
// 2 just above. A positive offset moves it up: 20 units take 95 to 104 up to 75 to 84.
TEST(BarPointer, PlacementAndOffsetMoveTheBarAcrossTheScale) {
  const struct {
    int placement;
    double offset;
    int top, bottom;
  } cases[] = {{1, 0, 95, 104}, {0, 0, 100, 109}, {2, 0, 90, 99}, {1, 20, 75, 84}};
  for (const auto& c : cases) {
    Scene s = LinearScene(false);
    auto* bar = s.Add<GMemberNeedleBarLine>();
    SolidRed(bar->border, bar->fill);
    // The full length is drawn, as only the edges across the scale are measured here.
    bar->value = 100;
    bar->placement = c.placement;
    bar->offset = c.offset;
    const Box ink = support::InkOf(*s.Render(), kRed, 100);
    EXPECT_NEAR(ink.top, c.top, 1) << c.placement << " " << c.offset;
    EXPECT_NEAR(ink.bottom, c.bottom, 1) << c.placement << " " << c.offset;
  }
}

TEST(BarPointer, OutlineIsTheWholeTrackAndTheShadowFollowsItsFlag) {
  Scene s = LinearScene(false);
  auto* bar = s.Add<GMemberNeedleBarLine>();
  bar->value = 10;
  const std::unique_ptr<Gdiplus::Region> hit = bar->GetHitRegion();
  ASSERT_NE(hit, nullptr);
  // At value 10 the bar ends near x = 20, yet x = 190 is hit, because the region covers the track
  // for the whole range. It is still only as thick as the bar, so y = 120 is outside.
  EXPECT_TRUE(hit->IsVisible(190, 100));
  EXPECT_FALSE(hit->IsVisible(190, 120));
  EXPECT_EQ(bar->HasShadow(), 0);
  EXPECT_TRUE(s.RenderShadow(*bar)->Blank());
  bar->shadow.enabled = 1;
  bar->shadow.color = 0xFF0000FFu;
  bar->shadow.dy = 10;
  EXPECT_EQ(bar->HasShadow(), 1);
  const Box shadow = support::InkOf(*s.RenderShadow(*bar), 0xFF0000FFu, 60);
  // The shadow is the bar moved down by dy: 95 + 10 = 105. Its right edge stays at the value, 10
  // units or 20 px, and does not follow the full track.
  EXPECT_NEAR(shadow.top, 105, 1);
  EXPECT_NEAR(shadow.right, 19, 1);
  double v = 0;
  // A linear bar gives no value for a mouse position, even for a point on the bar itself.
  EXPECT_EQ(bar->ValueFromPoint(10, 100, &v), 0);
}

// The mark's centre follows the value at 2 px per unit: 25 on a vertical layer is 50 px up from
// the bottom, so y = 150. Values past the maximum are held to the end. Width runs along the scale
// and the default length of 10 across it, so a 20 x 10 mark becomes 10 x 20 on a vertical layer.
TEST(MarkerPointer, StandsAtTheValueAndTurnsOnVerticalScales) {
  const struct {
    bool vertical;
    double value;
    double cx, cy;  // centre of the mark
    int w, h;
  } cases[] = {
      {false, 50, 100, 100, 20, 10}, {false, 0, 0, 100, 20, 10}, {false, 500, 199, 100, 20, 10},
      {true, 50, 100, 100, 10, 20},  {true, 25, 100, 150, 10, 20},
  };
  for (const auto& c : cases) {
    Scene s = LinearScene(c.vertical);
    auto* marker = s.Add<GMemberNeedleMarkerLine>();
    SolidRed(marker->border, marker->fill);
    marker->style = 1;  // a (rounded) block, to see its box
    marker->width = 20;
    marker->value = c.value;
    Box ink = support::InkOf(*s.Render(), kRed, 100);
    ASSERT_FALSE(ink.Empty());
    // A mark at an end of the scale hangs half over it; compare the half inside the canvas.
    if (c.value <= 0 || c.value >= 100) {
      // This branch measures left and right edges, so end-of-scale cases in the table must be
      // horizontal ones.
      EXPECT_NEAR(c.value <= 0 ? ink.left : ink.right, c.cx, 1);
      EXPECT_NEAR(ink.Width(), c.w / 2, 1.5);
    } else {
      EXPECT_NEAR(ink.CentreX(), c.cx, 1) << c.vertical << " " << c.value;
      EXPECT_NEAR(ink.Width(), c.w, 1.5) << c.vertical << " " << c.value;
    }
    EXPECT_NEAR(ink.CentreY(), c.cy, 1) << c.vertical << " " << c.value;
    EXPECT_NEAR(ink.Height(), c.h, 1.5) << c.vertical << " " << c.value;
  }
}

TEST(MarkerPointer, DefaultStyleIsAnUpwardTriangle) {
  Scene s = LinearScene(false);
  auto* marker = s.Add<GMemberNeedleMarkerLine>();
  SolidRed(marker->border, marker->fill);
  marker->width = 20;
  marker->length = 20;
  marker->value = 50;
  const auto canvas = s.Render();
  int top = 0, bottom = 0;
  // The 20 px mark is centred on (100, 100), so this span covers it with 10 px to spare on both
  // sides. Row 92 cuts it near the top and row 108 near the bottom.
  for (int x = 80; x < 120; ++x) {
    top += canvas->Inked(x, 92);
    bottom += canvas->Inked(x, 108);
  }
  EXPECT_LT(top, bottom / 2);
  // On a vertical scale the apex turns to a side: the rows through the mark's centre differ less
  // than its columns.
  Scene v = LinearScene(true);
  auto* turned = v.Add<GMemberNeedleMarkerLine>();
  SolidRed(turned->border, turned->fill);
  turned->width = 20;
  turned->length = 20;
  turned->value = 50;
  const auto vc = v.Render();
  int left = 0, right = 0;
  for (int y = 80; y < 120; ++y) {
    left += vc->Inked(92, y);
    right += vc->Inked(108, y);
  }
  // The two conditions must differ: exactly one side has to be less than half as tall as the
  // other. Either direction passes, but a shape that is equal on both sides fails.
  EXPECT_NE(left < right / 2, right < left / 2);
}

TEST(MarkerPointer, UserPictureStyleHasNoBorderAndNoShadow) {
  Scene s = LinearScene(false);
  auto* marker = s.Add<GMemberNeedleMarkerLine>();
  marker->value = 50;
  // With no fill only the border can leave ink, so the blank checks tell whether the border was
  // drawn.
  marker->fill.type = Draw3::FillNone;
  marker->border.width = 2;
  marker->shadow.enabled = 1;
  EXPECT_FALSE(s.Render()->Blank());
  EXPECT_EQ(marker->HasShadow(), 1);
  EXPECT_FALSE(s.RenderShadow(*marker)->Blank());
  marker->SetStyle(kStyleUserPicture);
  marker->fill.usePicture = 1;  // with no image
  EXPECT_TRUE(s.Render()->Blank());
  // The shadow flag is still set at this point; the picture style overrides it.
  EXPECT_EQ(marker->HasShadow(), 0);
  EXPECT_TRUE(s.RenderShadow(*marker)->Blank());
  double v = 0;
  EXPECT_EQ(marker->ValueFromPoint(100, 100, &v), 0);
}

// A span of 0 gives no position for any value, so both pointers must draw nothing and return no
// outline. A bar that was never added to a layer gets no painter either.
TEST(LinearPointers, DegenerateRangesDrawNothing) {
  Scene s = LinearScene(false);
  s.layer->span = 0;
  auto* bar = s.Add<GMemberNeedleBarLine>();
  auto* marker = s.Add<GMemberNeedleMarkerLine>();
  bar->value = marker->value = 5;
  EXPECT_TRUE(s.Render()->Blank());
  EXPECT_EQ(bar->GetOutlinePath(), nullptr);
  EXPECT_EQ(marker->GetOutlinePath(), nullptr);
  GMemberNeedleBarLine loose;
  EXPECT_EQ(loose.CreateBarPainter(false), nullptr);
}

TEST(LinearPointers, PresetsKeepTheStyleAndNarrowOnlyOnce) {
  GMemberNeedleBarLine bar;
  bar.ApplyColorPreset(1);
  EXPECT_EQ(bar.border.color, 0x40000000u);
  EXPECT_EQ(bar.fill.type, 5);
  EXPECT_EQ(bar.fill.color1, 0xFFFFFFFFu);
  EXPECT_EQ(bar.fill.color2, 0xFF418CF0u);
  bar.ApplyColorPreset(2);
  bar.ApplyColorPreset(2);
  // Two applications narrow the width once, not to 6.4. The factor is the float 0.8f widened to
  // double, and the exact comparison would fail against a plain 0.8.
  EXPECT_EQ(bar.width, 10 * double(0.8f));
  GMemberNeedleMarkerLine marker;
  marker.ApplyColorPreset(5);
  EXPECT_EQ(marker.style, 2);
  EXPECT_EQ(marker.border.type, 5);
  EXPECT_EQ(marker.fill.type, 0);
  marker.ApplyColorPreset(7);
  EXPECT_EQ(marker.fill.type, 1);
  EXPECT_EQ(marker.fill.color2, 0xFFFF0000u);
  // Comparing the written records shows that preset 8 changes none of the stored fields, without
  // listing them here.
  const std::vector<uint8_t> before = records::Write(marker);
  marker.ApplyColorPreset(8);
  EXPECT_EQ(records::Write(marker), before);
}

}  // namespace
