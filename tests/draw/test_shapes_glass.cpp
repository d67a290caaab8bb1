// Glassware outlines: the listed examples, the bounds every vessel keeps, and the U-tube's open
// inside in pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/shapes_glass.h"
#include "platform/gdiplus/graphics.h"
#include "tests/draw/path_probe.h"

namespace {

using Draw3::GShapeLabware;
using Gdiplus::PointF;

GShapeLabware Vessel(int type, double a, double b, Gdiplus::RectF r = {1000, 2000, 100, 300}) {
  GShapeLabware s;
  s.X = r.X; s.Y = r.Y; s.Width = r.Width; s.Height = r.Height;
  s.type = type;
  s.neckWidth = a;
  s.bodyWidth = b;
  return s;
}

TEST(GlasswareShape, ListedExamples) {
  // Bulb of diameter 60 on the bottom edge (centre (1050, 2270)), from -70.53 sweeping 321.06.
  const PointF bulbCentre(1050, 2270);
  const double s = std::asin(1.0 / 3) * 180 / M_PI;
  struct Case {
    const char* name;
    GShapeLabware shape;
    std::vector<PointF> points;
  } cases[] = {
      {"round flask", Vessel(0, 20, 60),
       {{1040, 2000}, {1060, 2000}, probe::OnCircle(bulbCentre, 30, s - 90), probe::OnCircle(bulbCentre, 30, 270 - s)}},
      {"round flask, bulb as wide as the neck", Vessel(0, 30, 30),
       {{1035, 2000}, {1065, 2000}, {1065, 2285}, {1050, 2300}, {1035, 2285}}},
      {"funnel", Vessel(2, 20, 60), {{1020, 2000}, {1080, 2000}, {1060, 2090}, {1060, 2300}, {1040, 2300}, {1040, 2090}}},
      {"cone on a wide base", Vessel(5, 20, 60),
       {{1040, 2000}, {1060, 2000}, {1060, 2210}, {1080, 2300}, {1020, 2300}, {1040, 2210}}},
      // Conical flask: neck down to 0.5 H, then corners of radius 0.35 b / 2 = 10.5.
      {"conical flask", Vessel(9, 20, 60),
       {{1040, 2150}, {1040, 2000}, {1060, 2000}, {1060, 2150}, {1080, 2289.5f}, {1069.5f, 2300}, {1030.5f, 2300},
        {1020, 2289.5f}}},
      {"test tube", Vessel(17, 20, 999), {{1040, 2000}, {1060, 2000}, {1060, 2290}, {1050, 2300}, {1040, 2290}}},
      {"beaker", Vessel(20, 999, 60), {{1020, 2000}, {1080, 2000}, {1080, 2289.5f}, {1069.5f, 2300}, {1020, 2289.5f}}},
      // U-tube: outer wall, bottom, then the inner wall backwards (radius 20 about (1050, 2270)).
      {"U-tube", Vessel(23, 20, 60),
       {{1070, 2000}, {1080, 2000}, {1080, 2270}, {1050, 2300}, {1020, 2270}, {1020, 2000}, {1030, 2000},
        {1030, 2270}, {1050, 2290}, {1070, 2270}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto figs = probe::Outline(c.shape);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_TRUE(figs[0].closed);
    EXPECT_TRUE(probe::Near(figs[0].corners.front(), c.points.front(), 2e-3f));
    EXPECT_TRUE(probe::HasInOrder(figs[0], c.points, 5e-3f));
  }
}

// Every vessel is one closed figure that reaches from the rectangle's top to its bottom edge and
// stays within the widest of its parts about the centre line.
TEST(GlasswareShape, EveryTypeStandsOnTheBottomEdge) {
  for (int type = 0; type <= 27; ++type) {
    SCOPED_TRACE(type);
    auto figs = probe::Outline(Vessel(type, 20, 60));
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_TRUE(figs[0].closed);
    const auto box = probe::Bounds(figs);
    EXPECT_NEAR(box.top, 2000, 0.05);
    EXPECT_NEAR(box.bottom, 2300, 0.05);
    EXPECT_GE(box.left, 1050 - 60 - 0.05);
    EXPECT_LE(box.right, 1050 + 60 + 0.05);
  }
}

TEST(GlasswareShape, UnknownTypesGiveAnEmptyPath) {
  for (int type : {28, -1, 1000}) {
    std::unique_ptr<Gdiplus::GraphicsPath> path(Vessel(type, 20, 60).CreatePath());
    EXPECT_EQ(path->GetPointCount(), 0) << type;
  }
}

// A U-tube is one figure whose inside is not a hole: the walls and the bend are inked, the space
// between the arms stays empty.
TEST(GlasswareShape, UTubeInsideStaysEmpty) {
  Gdiplus::Bitmap bmp(100, 120);
  Gdiplus::Graphics g(&bmp);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF202020u));
  auto tube = Vessel(23, 20, 60, {0, 10, 100, 100});  // arms 10 wide at x 20..30 and 70..80
  std::unique_ptr<Gdiplus::GraphicsPath> path(tube.CreatePath());
  g.FillPath(&brush, path.get());
  EXPECT_EQ(bmp.GetPixelArgb(25, 40), 0xFF202020u);  // left arm
  EXPECT_EQ(bmp.GetPixelArgb(75, 40), 0xFF202020u);  // right arm
  EXPECT_EQ(bmp.GetPixelArgb(50, 105), 0xFF202020u);  // the bend
  EXPECT_EQ(bmp.GetPixelArgb(50, 40), 0u);           // between the arms
  EXPECT_EQ(bmp.GetPixelArgb(50, 85), 0u);           // inside the bend
  EXPECT_EQ(bmp.GetPixelArgb(10, 40), 0u);
}

}  // namespace
