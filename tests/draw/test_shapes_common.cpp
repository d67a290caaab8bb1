// Rules every shape shares: cloning, the quarter-turned clone, the path it creates, and
// degenerate rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>

#include "platform/gdiplus/graphics.h"
#include "tests/draw/path_probe.h"
#include "tests/draw/shape_catalogue.h"

namespace {

using Gdiplus::GraphicsPath;

std::unique_ptr<GraphicsPath> PathOf(const Draw3::GShape& s) { return std::unique_ptr<GraphicsPath>(s.CreatePath()); }

TEST(ShapeCommon, CloneCopiesClassRectangleAndParameters) {
  for (const auto& maker : probe::AllShapes()) {
    SCOPED_TRACE(maker.name);
    auto shape = maker.make();
    shape->X = 10; shape->Y = 20; shape->Width = 120; shape->Height = 80;
    std::unique_ptr<Draw3::GShape> copy(shape->Clone());
    EXPECT_EQ(typeid(*copy), typeid(*shape));
    auto a = PathOf(*shape), b = PathOf(*copy);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetFillMode(), Gdiplus::FillModeAlternate);
    EXPECT_GT(a->GetPointCount(), 0);
    EXPECT_EQ(a->Points(), b->Points());
    EXPECT_EQ(a->Types(), b->Types());
  }
}

TEST(ShapeCommon, CloneRotatedSwapsWidthAndHeight) {
  for (const auto& maker : probe::AllShapes()) {
    SCOPED_TRACE(maker.name);
    auto shape = maker.make();
    shape->X = 10; shape->Y = 20; shape->Width = 120; shape->Height = 80;
    std::unique_ptr<Draw3::GShape> turned(shape->CloneRotated());
    EXPECT_EQ(typeid(*turned), typeid(*shape));
    EXPECT_EQ(turned->X, 10);
    EXPECT_EQ(turned->Y, 20);
    if (typeid(*shape) == typeid(Draw3::GShapeLinearRange)) {
      // The linear band keeps its rectangle and turns into its vertical form instead.
      EXPECT_EQ(turned->Width, 120);
      EXPECT_EQ(turned->Height, 80);
      EXPECT_EQ(static_cast<Draw3::GShapeLinearRange&>(*turned).horizontal, 0);
    } else {
      EXPECT_EQ(turned->Width, 80);
      EXPECT_EQ(turned->Height, 120);
    }
  }
}

// Marks drawn for a horizontal scale turn up -> left and down -> right; other codes stay. The
// half discs share the codes but keep theirs.
template <class S>
int RotatedOrientation(int code) {
  S s;
  s.orientation = code;
  std::unique_ptr<Draw3::GShape> turned(s.CloneRotated());
  return static_cast<S&>(*turned).orientation;
}

TEST(ShapeCommon, CloneRotatedMapsOrientationOfMarks) {
  struct Case { int from, to; } cases[] = {{0, 2}, {1, 3}, {2, 2}, {3, 3}, {4, 4}, {-1, -1}};
  for (auto c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(RotatedOrientation<Draw3::GShapeTriangle>(c.from), c.to);
    EXPECT_EQ(RotatedOrientation<Draw3::GShapeTrapezoid>(c.from), c.to);
    EXPECT_EQ(RotatedOrientation<Draw3::GShapeWedge>(c.from), c.to);
    EXPECT_EQ(RotatedOrientation<Draw3::GShapeSemiCircularAndRect>(c.from), c.to);
    EXPECT_EQ(RotatedOrientation<Draw3::GShapeSemiCircular2>(c.from), c.from);
    EXPECT_EQ(RotatedOrientation<Draw3::GShapeSemiCircular3>(c.from), c.from);
  }
}

TEST(ShapeCommon, CloneRotatedOfLinearBandGivesTheVerticalFormOfTheSameCorner) {
  Draw3::GShapeLinearRange band;
  band.X = 0; band.Y = 0; band.Width = 90; band.Height = 30;
  band.horizontal = 1;
  band.cutCorner = 8;
  std::unique_ptr<Draw3::GShape> turned(band.CloneRotated());
  band.horizontal = 0;
  auto a = PathOf(*turned), b = PathOf(band);
  EXPECT_EQ(a->Points(), b->Points());
  EXPECT_EQ(static_cast<Draw3::GShapeLinearRange&>(*turned).cutCorner, 8);
}

// A zero rectangle gives degenerate figures at the origin and a non-finite one is rejected by the
// path: nothing is drawn and no non-finite point reaches the path. (Shapes with lengths in pixels
// among their parameters still draw those lengths about a zero rectangle.)
TEST(ShapeCommon, DegenerateRectanglesDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Gdiplus::RectF rects[] = {{0, 0, 0, 0}, {nan, 5, 40, 40}, {5, 5, nan, 40}};
  for (const auto& maker : probe::AllShapes()) {
    for (const auto& r : rects) {
      if (maker.absoluteSizes && r.Width == 0) continue;
      SCOPED_TRACE(maker.name + " at " + std::to_string(r.X) + "," + std::to_string(r.Width));
      auto shape = maker.make();
      shape->X = r.X; shape->Y = r.Y; shape->Width = r.Width; shape->Height = r.Height;
      auto path = PathOf(*shape);
      ASSERT_TRUE(path);
      for (auto p : path->Points()) ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));

      Gdiplus::Bitmap bmp(60, 60);
      Gdiplus::Graphics g(&bmp);
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF000000u));
      g.FillPath(&brush, path.get());
      int inked = 0;
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) inked += (bmp.GetPixelArgb(x, y) >> 24) != 0;
      EXPECT_EQ(inked, 0);
    }
  }
}

TEST(ShapeCommon, OutlinesAppendToAGivenPath) {
  // Two shapes in one path keep their own figures; the first one's figures are untouched.
  Draw3::GShapeRect rect;
  rect.X = 0; rect.Y = 0; rect.Width = 10; rect.Height = 10;
  Draw3::GShapeDiamond diamond;
  diamond.X = 20; diamond.Y = 0; diamond.Width = 10; diamond.Height = 10;
  GraphicsPath path;
  EXPECT_EQ(rect.AddToPath(&path), Gdiplus::Ok);
  EXPECT_EQ(diamond.AddToPath(&path), Gdiplus::Ok);
  auto figs = probe::Figures(path);
  ASSERT_EQ(figs.size(), 2u);
  EXPECT_TRUE(probe::Near(figs[0].corners[0], {0, 0}));
  EXPECT_TRUE(probe::Near(figs[1].corners[0], {25, 0}));
}

}  // namespace
