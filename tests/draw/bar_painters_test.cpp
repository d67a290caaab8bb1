/*
 * Checks how linear bar painters turn a value into a rectangle, a hit path and pixels on
 * horizontal and vertical scales. A test sets the painter's public fields first, then calls
 * PlaceBar for the geometry alone, the hit path methods for the outline, or Draw to paint on a
 * small canvas whose pixels are read back. Where a test sets rect, the scale is 360 pixels long,
 * so degrees and pixels are the same number.
 */
#include "draw/bar_painters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "draw/shapes_basic.h"
#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using Gdiplus::RectF;
using support::Canvas;
using support::kBlue;
using support::kRed;

::testing::AssertionResult SameRect(const RectF& a, const RectF& b) {
  const float tol = 1e-3f;
  if (std::fabs(a.X - b.X) <= tol && std::fabs(a.Y - b.Y) <= tol && std::fabs(a.Width - b.Width) <= tol &&
      std::fabs(a.Height - b.Height) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << a.X << ", " << a.Y << ", " << a.Width << ", " << a.Height
                                       << ") vs (" << b.X << ", " << b.Y << ", " << b.Width << ", " << b.Height << ")";
}

RectF RectOf(const GShape& s) { return RectF(s.X, s.Y, s.Width, s.Height); }

// Horizontal scale (0, 0, 360, 100) and vertical scale (0, 0, 100, 360): one pixel per degree.
TEST(BarPainters, BarsCoverTheScaleFromStartToStartPlusValue) {
  // The expected rectangles follow from a bar 10 pixels thick and a scale line in the middle, at
  // 50. Placement 1 centres the bar on the line (45 to 55), 0 starts it there and 2 ends it there,
  // less offset: 50 - 10 - 3 = 37. Reversed bars run back from start: 360 - 90 = 270. Vertical
  // scales count up from the bottom, so 180 from start 0 covers y 180 to 360. An unknown placement
  // gives an empty rectangle, moved by -offset.
  struct Case {
    const char* name;
    bool vertical;
    double start, value;
    int placement, reversed;
    float offset;
    RectF expected;
  } cases[] = {
      {"left half on the line", false, 0, 180, 1, 0, 0, {0, 45, 180, 10}},
      {"right quarter, reversed from the end", false, 360, 90, 1, 1, 0, {270, 45, 90, 10}},
      {"below the line", false, 0, 180, 0, 0, 0, {0, 50, 180, 10}},
      {"above the line, moved up", false, 0, 180, 2, 0, 3, {0, 37, 180, 10}},
      {"band from its own start", false, 90, 45, 1, 0, 0, {90, 45, 45, 10}},
      {"unknown placement", false, 90, 45, 5, 0, 2, {0, -2, 0, 0}},
      {"bottom half on the line", true, 0, 180, 1, 0, 0, {45, 180, 10, 180}},
      {"top quarter, reversed from the end", true, 360, 90, 1, 1, 0, {45, 0, 10, 90}},
      {"right of the line", true, 0, 180, 0, 0, 0, {50, 180, 10, 180}},
      {"left of the line, moved left", true, 0, 180, 2, 0, 4, {36, 180, 10, 180}},
      {"unknown placement", true, 90, 45, -1, 0, 2, {-2, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GPaintLinearBarH> painter =
        c.vertical ? std::make_unique<GPaintLinearBarV>() : std::make_unique<GPaintLinearBarH>();
    painter->rect = Position(c.vertical ? RectF(0, 0, 100, 360) : RectF(0, 0, 360, 100));
    painter->start = c.start;
    painter->placement = c.placement;
    painter->reversed = c.reversed;
    painter->offset = c.offset;
    EXPECT_TRUE(SameRect(RectOf(*painter->PlaceBar(GShapeRect(), c.value)), c.expected));
  }
}

TEST(BarPainters, VerticalBarTurnsTheShapeButKeepsItsRectangle) {
  GShapeTriangle up;  // orientation 0 turns to 2 for a vertical scale
  GPaintLinearBarV bar;
  bar.rect = Position(RectF(0, 0, 100, 360));
  bar.placement = 1;
  const std::unique_ptr<GShape> placed = bar.PlaceBar(up, 180);
  const auto* turned = dynamic_cast<const GShapeTriangle*>(placed.get());
  // The cast yields null if PlaceBar made another kind of shape, so the test must stop before it
  // reads orientation.
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->orientation, OrientationLeft);
  EXPECT_TRUE(SameRect(RectOf(*turned), RectF(45, 180, 10, 180)));
}

// A bar drawn for value 10 would be 10 pixels long, yet both paths span 360. The horizontal one
// begins at start 90 and so ends at 450, beyond the right edge of rect at 360.
TEST(BarPainters, HitPathCoversTheFullLengthWhateverTheValue) {
  GPaintLinearBarH h;
  h.rect = Position(RectF(0, 0, 360, 100));
  h.start = 90;
  h.placement = 1;
  h.values = {10};
  GPaintLinearBarV v;
  v.rect = Position(RectF(0, 0, 100, 360));
  v.placement = 1;
  v.values = {10};
  RectF bounds;
  h.GetHitPath()->GetBounds(&bounds);
  EXPECT_TRUE(SameRect(bounds, RectF(90, 45, 360, 10)));
  v.GetShapeHitPath(GShapeEllipse())->GetBounds(&bounds);
  EXPECT_TRUE(SameRect(bounds, RectF(45, 0, 10, 360)));
}

TEST(BarPainters, DrawsTheFirstValueOnlyAndRestoresSmoothing) {
  Canvas canvas(400, 100);
  canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
  GPaintLinearBarH bar;
  bar.rect = Position(RectF(20, 0, 360, 100));
  bar.placement = 1;
  bar.values = {180, 360};
  GFill fill(FillSolid);
  fill.color1 = kRed;
  bar.Draw(canvas.graphics, &fill, nullptr);
  EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed);
  // The scale begins at x 20, so the first value, 180, ends at 200 and its last pixel is 199;
  // painting 360 as well would carry the ink to 379.
  const support::Box ink = canvas.Ink(128);
  EXPECT_NEAR(ink.left, 20, 1);
  EXPECT_NEAR(ink.right, 199, 1);
  EXPECT_NEAR(ink.top, 45, 1);
  EXPECT_NEAR(ink.bottom, 54, 1);

  Canvas empty(400, 100);
  bar.values.clear();
  bar.Draw(empty.graphics, &fill, nullptr);
  EXPECT_TRUE(empty.Blank());
}

TEST(BarPainters, VerticalBarPaintsWithTheTurnedFill) {
  // Red to blue from left to right becomes blue at the top to red at the bottom.
  Canvas canvas(100, 360);
  GPaintLinearBarV bar;
  bar.rect = Position(RectF(0, 0, 100, 360));
  bar.placement = 1;
  // Centred on x 50, a 40-pixel bar reaches from 30 to 70, which keeps the probes at x 50 well
  // away from its sides.
  bar.thickness = 40;
  bar.values = {360};
  GFill fill(FillLinearHorizontal);
  fill.color1 = kRed;
  fill.color2 = kBlue;
  bar.Draw(canvas.graphics, &fill, nullptr);
  EXPECT_TRUE(support::Near(canvas.At(50, 2), kBlue, 12));
  EXPECT_TRUE(support::Near(canvas.At(50, 357), kRed, 12));
  EXPECT_EQ(fill.type, FillLinearHorizontal) << "the caller's fill is untouched";
}

}  // namespace

namespace {

using namespace Draw3;

// The painter keeps its default rect, start and placement, and the second Draw relies on them to
// put a bar for 180 on the canvas. It uses the same graphics, to show that a NaN or an infinity
// has not left it unusable.
TEST(BarPainters, ValuesThatAreNoNumbersDrawNothing) {
  for (bool vertical : {false, true}) {
    for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      support::Canvas canvas(100, 100);
      std::unique_ptr<GPaintLinearBarH> bar =
          vertical ? std::make_unique<GPaintLinearBarV>() : std::make_unique<GPaintLinearBarH>();
      bar->values = {value};
      GFill fill(FillSolid);
      fill.color1 = support::kRed;
      GBorder border;
      bar->Draw(canvas.graphics, &fill, &border);
      EXPECT_TRUE(canvas.Blank()) << vertical << " " << value;
      bar->values = {180};
      bar->Draw(canvas.graphics, &fill, &border);
      EXPECT_FALSE(canvas.Blank()) << "the graphics still draws";
    }
  }
}

}  // namespace
