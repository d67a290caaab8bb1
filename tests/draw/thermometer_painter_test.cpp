/*
 * Checks the thermometer painter in three stages: the rectangle and bulb size worked out for a
 * column of a given length, the area that answers to a hit, and the drawn picture. Configure gives
 * the tests one common scale and tube, and each test then sets the placement and value it needs.
 * Lengths are measured up from the scale's bottom edge, while the bulb hangs below it.
 */
#include "draw/thermometer_painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using Gdiplus::RectF;
using support::Canvas;
using support::kBlue;
using support::kRed;

// Scale (0, 0, 100, 200): bottom edge at y 200, centre line at x 50.
void Configure(GPaintThermometerT& t) {
  t.rect = Position(RectF(0, 0, 100, 200));
  t.tubeWidth = 10;
  t.bulbDiameter = 16;
  t.bulbDepth = 20;
  t.topExtension = 15;
}

// The height is the length plus the bulb depth, 100 + 20 = 120, and the top lies at 200 - 100.
// Placement 1 centres the tube on x 50, 0 puts its left edge there and 2 its right edge; a
// positive offset moves it left. The bulb is a percentage of the tube width: 16 / 10 gives 160.
TEST(ThermometerPainter, ShapeHangsFromTheLengthAboveTheBottomEdge) {
  struct Case { int placement; float offset; double length; RectF expected; } cases[] = {
      {1, 0, 100, {45, 100, 10, 120}},
      {0, 0, 100, {50, 100, 10, 120}},
      {2, 0, 100, {40, 100, 10, 120}},
      {1, 3, 100, {42, 100, 10, 120}},
      {7, 0, 0, {45, 200, 10, 20}},  // length 0: only the bulb below the bottom edge
  };
  for (const auto& c : cases) {
    GPaintThermometerT t;
    Configure(t);
    t.placement = c.placement;
    t.offset = c.offset;
    const auto shape = t.MakeShape(c.length);
    EXPECT_FLOAT_EQ(shape->X, c.expected.X) << c.placement;
    EXPECT_FLOAT_EQ(shape->Y, c.expected.Y);
    EXPECT_FLOAT_EQ(shape->Width, c.expected.Width);
    EXPECT_FLOAT_EQ(shape->Height, c.expected.Height);
    EXPECT_FLOAT_EQ(shape->bulbPercent, 160);
  }
  GPaintThermometerT flat;
  Configure(flat);
  flat.tubeWidth = 0;
  EXPECT_TRUE(std::isfinite(flat.MakeShape(50)->bulbPercent)) << "a tube without width divides by nothing";
}

TEST(ThermometerPainter, HitPathIsTheWholeBodyUpToTheTopExtension) {
  GPaintThermometerT t;
    Configure(t);
  t.placement = 1;
  // With the value at 0, a path made from the column alone would miss the tube above the bottom
  // edge.
  t.value = 0;
  const std::unique_ptr<Gdiplus::GraphicsPath> hit = t.GetHitPath();
  // The tube runs from 15 above the scale to the bulb depth below it; the bulb (radius 8 on a tube
  // of 10) meets the tube 1.75 pixels above that end and hangs to 234.25.
  struct Probe { float x, y; bool inside; } probes[] = {
      {50, -14.5f, true}, {50, -15.5f, false}, {45.5f, 100, true}, {44.5f, 100, false},
      {50, 233.75f, true}, {50, 234.75f, false}, {43, 225, true}, {41, 200, false}};
  // The point (43, 225) lies left of the tube wall at 45 but within 8 of the bulb's centre near
  // (50, 226.25).
  for (const auto& p : probes) EXPECT_EQ(hit->IsVisible(p.x, p.y), p.inside) << p.x << ", " << p.y;
}

TEST(ThermometerPainter, ColumnRisesWithTheValueOverTheBody) {
  struct Case { double value; bool redAt150, redAt50; } cases[] = {{180, true, false}, {360, true, true}, {0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Canvas canvas(100, 240);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    GPaintThermometerT t;
    Configure(t);
    t.placement = 1;
    t.value = c.value;
    // Two plain colours let one pixel show whether the body or the column lies on top. Value 180
    // has to cover the probe at y 150 but not the one at y 50.
    GFill body(FillSolid), column(FillSolid);
    body.color1 = kBlue;
    column.color1 = kRed;
    GBorder outline;
    t.Draw(canvas.graphics, &body, &column, &outline);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed);
    EXPECT_TRUE(support::Near(canvas.At(50, 150), c.redAt150 ? kRed : kBlue, 10));
    EXPECT_TRUE(support::Near(canvas.At(50, 50), c.redAt50 ? kRed : kBlue, 10));
    EXPECT_TRUE(support::Near(canvas.At(50, 210), kRed, 10)) << "the bulb always holds the column";
    // An outline pixel can blend with the fill beside it, so black gets a far wider tolerance.
    EXPECT_TRUE(support::Near(canvas.At(45, 100), 0xFF000000u, 100)) << "the outline";
  }
}

}  // namespace
