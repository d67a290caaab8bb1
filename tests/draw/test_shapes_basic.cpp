// The plain outlines: what each adds to a path, and the ring's hole in pixels.
#include <gtest/gtest.h>

#include "platform/gdiplus/graphics.h"
#include "tests/draw/path_probe.h"
#include "tests/draw/shape_catalogue.h"

namespace {

using namespace Draw3;
using Gdiplus::PointF;

// Makes a shape of class S at a given rectangle and returns it as the base class, so that
// different shapes fit into one table. S cannot be deduced and is named at each call.
template <class S>
std::shared_ptr<GShape> At(float x, float y, float w, float h, std::function<void(S&)> setup = {}) {
  auto s = std::make_shared<S>();
  s->X = x; s->Y = y; s->Width = w; s->Height = h;
  // The setup runs after the rectangle is set. Calling an empty std::function throws, hence the
  // test for the default argument.
  if (setup) setup(*s);
  return s;
}

// Polygons: the figure's points are exactly these, closed.
struct PolygonCase {
  const char* name;
  std::shared_ptr<GShape> shape;
  std::vector<PointF> points;
};

// Points are compared by index, so the starting corner and the direction around the figure are
// part of what is fixed, not just the shape.
TEST(ShapeOutlines, Polygons) {
  // An unknown orientation still yields a closed figure with the usual number of corners, all of
  // them at the origin.
  const PointF o(0, 0);
  // The kite's side corners sit at 80% of the height: 20 + 0.8 * 30 = 44. The trapezoid's short
  // side is inset by 20% at each end, 8 of 40 when upright and 6 of 30 when sideways. The swapped
  // wedge reaches y = 15 and -5, so an outline may leave its rectangle. The octagon cuts 6 off
  // each corner on both axes and names its first point again at the end.
  const PolygonCase cases[] = {
      {"rect", At<GShapeRect>(10, 20, 40, 30), {{10, 20}, {50, 20}, {50, 50}, {10, 50}}},
      {"diamond", At<GShapeDiamond>(10, 20, 40, 30), {{30, 20}, {50, 35}, {30, 50}, {10, 35}}},
      {"kite", At<GShapeDiamond2>(10, 20, 40, 30), {{30, 20}, {50, 44}, {30, 50}, {10, 44}}},
      {"triangle up", At<GShapeTriangle>(10, 20, 40, 30), {{30, 20}, {50, 50}, {10, 50}}},
      {"triangle down", At<GShapeTriangle>(10, 20, 40, 30, [](auto& s) { s.orientation = 1; }),
       {{10, 20}, {50, 20}, {30, 50}}},
      {"triangle left", At<GShapeTriangle>(10, 20, 40, 30, [](auto& s) { s.orientation = 2; }),
       {{10, 35}, {50, 20}, {50, 50}}},
      {"triangle right", At<GShapeTriangle>(10, 20, 40, 30, [](auto& s) { s.orientation = 3; }),
       {{50, 35}, {10, 50}, {10, 20}}},
      {"triangle unknown", At<GShapeTriangle>(10, 20, 40, 30, [](auto& s) { s.orientation = 7; }), {o, o, o}},
      {"trapezoid up", At<GShapeTrapezoid>(10, 20, 40, 30), {{18, 20}, {42, 20}, {50, 50}, {10, 50}}},
      {"trapezoid down", At<GShapeTrapezoid>(10, 20, 40, 30, [](auto& s) { s.orientation = 1; }),
       {{10, 20}, {50, 20}, {42, 50}, {18, 50}}},
      {"trapezoid left", At<GShapeTrapezoid>(10, 20, 40, 30, [](auto& s) { s.orientation = 2; }),
       {{10, 26}, {10, 44}, {50, 50}, {50, 20}}},
      {"trapezoid right", At<GShapeTrapezoid>(10, 20, 40, 30, [](auto& s) { s.orientation = 3; }),
       {{50, 26}, {50, 44}, {10, 50}, {10, 20}}},
      {"trapezoid unknown", At<GShapeTrapezoid>(10, 20, 40, 30, [](auto& s) { s.orientation = 4; }), {o, o, o, o}},
      // Shoulders scale with the cross size: 3.5 either side of the axis, 10 below the tip.
      {"wedge on a tall rectangle", At<GShapeWedge>(0, 0, 10, 40, [](auto& s) { s.orientation = 0; }),
       {{5, 0}, {8.5f, 10}, {10, 40}, {0, 40}, {1.5f, 10}}},
      {"wedge down", At<GShapeWedge>(0, 0, 10, 40, [](auto& s) { s.orientation = 1; }),
       {{5, 40}, {8.5f, 30}, {10, 0}, {0, 0}, {1.5f, 30}}},
      {"wedge left (default)", At<GShapeWedge>(0, 0, 40, 10), {{0, 5}, {10, 8.5f}, {40, 10}, {40, 0}, {10, 1.5f}}},
      // Swapped: half-width tipRatio*s = 10, distance shoulderRatio*s/2 = 3.5.
      {"wedge right swapped", At<GShapeWedge>(0, 0, 40, 10, [](auto& s) { s.orientation = 3; s.swapRatios = 1; }),
       {{40, 5}, {36.5f, 15}, {0, 10}, {0, 0}, {36.5f, -5}}},
      {"wedge unknown", At<GShapeWedge>(0, 0, 40, 10, [](auto& s) { s.orientation = 5; }), {o, o, o, o, o}},
      {"octagon", At<GShapeOctagon>(0, 0, 100, 50),
       {{6, 0}, {0, 6}, {0, 44}, {6, 50}, {94, 50}, {100, 44}, {100, 6}, {94, 0}, {6, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto figs = probe::Outline(*c.shape);
    // Fatal on failure, because figs[0] is read right after.
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_TRUE(figs[0].closed);
    // Also fatal: the loop runs over the expected points and would read past a shorter corner
    // list.
    ASSERT_EQ(figs[0].corners.size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_TRUE(probe::Near(figs[0].corners[i], c.points[i])) << "point " << i;
    }
  }
}

// Outlines with arcs: the listed points (arc ends, line ends) occur in this order.
struct ArcCase {
  // Whether the figure is closed is stored per case, since the pointers stay open although they
  // end where they began.
  const char* name;
  std::shared_ptr<GShape> shape;
  std::vector<PointF> points;
  bool closed;
};

TEST(ShapeOutlines, ArcsAndLinesInOrder) {
  // The capsule's round ends have half the shorter side as radius, so 20 by 60 has its joints at y
  // = 10 and 50. The half ellipse keeps one half of the full ellipse, so the upward one ends on
  // the middle line, y = 10, and leaves the lower half of the rectangle empty. A half disc with
  // baseHeight 5 reaches from the centre line at 20 to 25, and its corners are rounded by the same
  // 5, from 40 to 35.
  const ArcCase cases[] = {
      // r = 12% of the shorter side = 7.2; corners rounded outwards.
      {"round rect", At<GShapeRoundRect>(0, 0, 100, 60),
       {{100, 7.2f}, {100, 52.8f}, {92.8f, 60}, {7.2f, 60}, {0, 52.8f}, {0, 7.2f}, {7.2f, 0}, {92.8f, 0}, {100, 7.2f}},
       true},
      // Corners cut inwards by quarter circles of radius 6 centred on the corners.
      {"inward corners", At<GShapeRoundRect2>(0, 0, 100, 60, [](auto& s) { s.cornerPercent = 10; }),
       {{100, 54}, {94, 60}, {6, 60}, {0, 54}, {0, 6}, {6, 0}, {94, 0}, {100, 6}},
       true},
      {"capsule tall", At<GShapeCapsule>(0, 0, 20, 60), {{0, 10}, {20, 10}, {20, 50}, {0, 50}}, true},
      {"capsule wide", At<GShapeCapsule>(0, 0, 60, 20), {{10, 20}, {10, 0}, {50, 0}, {50, 20}}, true},
      {"half ellipse up", At<GShapeSemiCircular3>(0, 0, 40, 20), {{0, 10}, {20, 0}, {40, 10}}, true},
      {"half ellipse down", At<GShapeSemiCircular3>(0, 0, 40, 20, [](auto& s) { s.orientation = 1; }),
       {{40, 10}, {20, 20}, {0, 10}}, true},
      {"half ellipse left", At<GShapeSemiCircular3>(0, 0, 40, 20, [](auto& s) { s.orientation = 2; }),
       {{20, 20}, {0, 10}, {20, 0}}, true},
      {"half ellipse right", At<GShapeSemiCircular3>(0, 0, 40, 20, [](auto& s) { s.orientation = 3; }),
       {{20, 0}, {40, 10}, {20, 20}}, true},
      // Half disc on a strip of height 5 below the centre line, its outer corners rounded.
      {"half disc up", At<GShapeSemiCircular2>(0, 0, 40, 40, [](auto& s) { s.orientation = 0; s.baseHeight = 5; }),
       {{0, 20}, {20, 0}, {40, 20}, {35, 25}, {5, 25}, {0, 20}}, true},
      {"half disc down", At<GShapeSemiCircular2>(0, 0, 40, 40, [](auto& s) { s.orientation = 1; s.baseHeight = 5; }),
       {{40, 20}, {20, 40}, {0, 20}, {5, 15}, {35, 15}, {40, 20}}, true},
      {"half disc left", At<GShapeSemiCircular2>(0, 0, 40, 40, [](auto& s) { s.orientation = 2; s.baseHeight = 5; }),
       {{20, 40}, {0, 20}, {20, 0}, {25, 5}, {25, 35}, {20, 40}}, true},
      {"half disc right", At<GShapeSemiCircular2>(0, 0, 40, 40, [](auto& s) { s.orientation = 3; s.baseHeight = 5; }),
       {{20, 0}, {40, 20}, {20, 40}, {15, 35}, {15, 5}, {20, 0}}, true},
      {"round end at the bottom", At<GShapeSemiCircularAndRect>(0, 0, 20, 60),
       {{0, 50}, {0, 0}, {20, 0}, {20, 50}, {10, 60}, {0, 50}}, true},
      {"round end at the top", At<GShapeSemiCircularAndRect>(0, 0, 20, 60, [](auto& s) { s.orientation = 1; }),
       {{20, 10}, {20, 60}, {0, 60}, {0, 10}, {10, 0}, {20, 10}}, true},
      {"round end at the right", At<GShapeSemiCircularAndRect>(0, 0, 60, 20, [](auto& s) { s.orientation = 2; }),
       {{0, 0}, {0, 20}, {50, 20}, {60, 10}, {50, 0}}, true},
      {"round end at the left", At<GShapeSemiCircularAndRect>(0, 0, 60, 20, [](auto& s) { s.orientation = 3; }),
       {{60, 0}, {60, 20}, {10, 20}, {0, 10}, {10, 0}}, true},
      // Pointer: the figure stays open, its arc ends on the first point.
      {"pointer up", At<GShapeCustom>(0, 0, 20, 100, [](auto& s) { s.tipWidthRatio = 0.5f; s.shoulderRatio = 0.3f; }),
       {{0, 90}, {0, 27}, {5, 0}, {15, 0}, {20, 27}, {20, 90}, {10, 100}, {0, 90}}, false},
      {"pointer down", At<GShapeCustom>(0, 0, 20, 100, [](auto& s) {
         // With a width of 20, the tip is 0.5 * 20 = 10 wide, from x = 5 to 15. The round end
         // takes 10 of the height, and the shoulder lies 0.3 of the remaining 90, so 27, from the
         // tip: y = 100 - 27 = 73 when pointing down.
         s.tipWidthRatio = 0.5f; s.shoulderRatio = 0.3f; s.tipDirection = 1;
       }),
       {{20, 10}, {20, 73}, {15, 100}, {5, 100}, {0, 73}, {0, 10}, {10, 0}, {20, 10}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto figs = probe::Outline(*c.shape);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0].closed, c.closed);
    // The first corner is pinned separately, so the outline must start at the listed point. Unlike
    // the polygon test, the number of corners is not compared.
    EXPECT_TRUE(probe::Near(figs[0].corners.front(), c.points.front()));
    EXPECT_TRUE(probe::HasInOrder(figs[0], c.points));
  }
}

// These shapes answer an unknown code with an empty path, where the polygons above collapse to
// points at the origin. Callers must therefore cope with a path that has no points.
TEST(ShapeOutlines, UnknownCodesAddNothing) {
  const std::shared_ptr<GShape> shapes[] = {
      At<GShapeSemiCircular3>(0, 0, 40, 20, [](auto& s) { s.orientation = 4; }),
      At<GShapeSemiCircular2>(0, 0, 40, 20, [](auto& s) { s.orientation = -1; s.baseHeight = 3; }),
      At<GShapeSemiCircularAndRect>(0, 0, 40, 20, [](auto& s) { s.orientation = 5; }),
      At<GShapeCustom>(0, 0, 20, 60, [](auto& s) { s.tipWidthRatio = 0.5f; s.tipDirection = 2; }),
  };
  for (const auto& s : shapes) {
    // The caller owns the created path; unique_ptr frees it at the end of each round.
    std::unique_ptr<Gdiplus::GraphicsPath> path(s->CreatePath());
    // The table has no names, so typeid on the object supplies its actual class for the message.
    EXPECT_EQ(path->GetPointCount(), 0) << typeid(*s).name();
  }
}

// Whole circles: a rounded rectangle with 50% corners on a square, a capsule on a square, the
// round shape on a wide rectangle (it takes the shorter side).
TEST(ShapeOutlines, CircularOutlinesLieOnTheirCircle) {
  // Each entry must give the circle around (50, 50) with radius 40. Half of 80 as corner radius
  // leaves the rounded rectangle no straight sides. The wide rectangle runs from -20 to 120, so
  // its centre is also 50, and its shorter side of 80 sets the radius.
  const std::shared_ptr<GShape> shapes[] = {
      At<GShapeRoundRect>(10, 10, 80, 80, [](auto& s) { s.cornerPercent = 50; }),
      At<GShapeCapsule>(10, 10, 80, 80),
      At<GShapeRound>(-20, 10, 140, 80),
      At<GShapeSemiCircularAndRect>(10, 10, 80, 80, [](auto& s) { s.orientation = 4; }),
  };
  for (const auto& s : shapes) {
    SCOPED_TRACE(typeid(*s).name());
    auto figs = probe::Outline(*s);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_TRUE(figs[0].closed);
    // The box alone would also fit a square of the same size; the distance check on the flattened
    // points is what proves the circle.
    auto box = probe::Bounds(figs);
    EXPECT_NEAR(box.left, 10, 0.05);
    EXPECT_NEAR(box.right, 90, 0.05);
    EXPECT_NEAR(box.top, 10, 0.05);
    EXPECT_NEAR(box.bottom, 90, 0.05);
    for (PointF p : figs[0].flat) EXPECT_NEAR(probe::Dist(p, {50, 50}), 40, 0.05);
  }
}

TEST(ShapeOutlines, CapsuleCodeOfRoundEndShapeIsTheCapsule) {
  // One tall and one wide rectangle, because the capsule puts its round ends at top and bottom in
  // one and at the sides in the other.
  for (Gdiplus::RectF r : {Gdiplus::RectF(0, 0, 20, 60), Gdiplus::RectF(0, 0, 60, 20)}) {
    auto a = At<GShapeSemiCircularAndRect>(r.X, r.Y, r.Width, r.Height, [](auto& s) { s.orientation = 4; });
    auto b = At<GShapeCapsule>(r.X, r.Y, r.Width, r.Height);
    std::unique_ptr<Gdiplus::GraphicsPath> pa(a->CreatePath()), pb(b->CreatePath());
    // Points and types are compared exactly, so the two shapes must build the same path data and
    // not merely look alike.
    EXPECT_EQ(pa->Points(), pb->Points());
    EXPECT_EQ(pa->Types(), pb->Types());
  }
}

// The ring on a wide rectangle: the inner circle uses the shorter side, the outer figure is the
// whole inscribed ellipse; filled with the alternate rule the inner circle is a hole.
TEST(ShapeOutlines, RingHasAHole) {
  auto ring = At<GShapeCircle>(0, 0, 200, 100);
  auto figs = probe::Outline(*ring);
  // The inner circle comes first, the outer figure second; the two loops below rely on that order.
  ASSERT_EQ(figs.size(), 2u);
  // The hole's radius is 32.5, which is 65% of half the shorter side, 50.
  for (PointF p : figs[0].flat) EXPECT_NEAR(probe::Dist(p, {100, 50}), 32.5, 0.05);
  for (PointF p : figs[1].flat) {
    // Scaled by the half axes 100 and 50, a point on the ellipse has squares that add up to 1.
    const double ex = (p.X - 100) / 100.0, ey = (p.Y - 50) / 50.0;
    EXPECT_NEAR(ex * ex + ey * ey, 1, 0.005);
  }

  // A new bitmap is fully transparent, so a pixel value of 0 below means that nothing was painted
  // there.
  Gdiplus::Bitmap bmp(100, 100);
  Gdiplus::Graphics g(&bmp);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF0000FFu));
  auto square = At<GShapeCircle>(0, 0, 100, 100);
  std::unique_ptr<Gdiplus::GraphicsPath> path(square->CreatePath());
  // Under the alternate rule a point enclosed by both figures counts twice and stays unpainted.
  g.FillPath(&brush, path.get());
  // Hole radius 32.5, ring out to 50.
  EXPECT_EQ(bmp.GetPixelArgb(50, 50), 0u);
  // 25 from the centre is still within the hole, while 41 in the next check lies between 32.5 and
  // 50, on the ring.
  EXPECT_EQ(bmp.GetPixelArgb(50 + 25, 50), 0u);
  EXPECT_EQ(bmp.GetPixelArgb(50, 50 - 41), 0xFF0000FFu);
  // The diagonal offset (29, 29) is again about 41 from the centre, so the ring is also solid
  // between the axes.
  EXPECT_EQ(bmp.GetPixelArgb(50 + 29, 50 + 29), 0xFF0000FFu);
  // Near the corner the distance is about 68, outside the ring.
  EXPECT_EQ(bmp.GetPixelArgb(2, 2), 0u);
}

// The open pointer is still filled as if closed: its inside is inked.
TEST(ShapeOutlines, OpenPointerFillsItsInside) {
  // The pointer covers x 20 to 40 with its axis at 30, and its round end is centred on (30, 90)
  // with radius 10.
  auto pointer = At<GShapeCustom>(20, 0, 20, 100, [](auto& s) { s.tipWidthRatio = 0.5f; s.shoulderRatio = 0.3f; });
  Gdiplus::Bitmap bmp(60, 110);
  Gdiplus::Graphics g(&bmp);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF000000u));
  std::unique_ptr<Gdiplus::GraphicsPath> path(pointer->CreatePath());
  // Filling joins the end of an open figure to its start by itself, so the missing close has no
  // effect on the inside.
  g.FillPath(&brush, path.get());
  EXPECT_EQ(bmp.GetPixelArgb(30, 50), 0xFF000000u);
  EXPECT_EQ(bmp.GetPixelArgb(30, 95), 0xFF000000u);  // inside the round end
  // The left edge runs from (20, 27) to (25, 0) and is at about x = 24.4 in this row, so 22 lies
  // outside, although still within the rectangle.
  EXPECT_EQ(bmp.GetPixelArgb(22, 3), 0u);            // beside the blunt tip
}

}  // namespace
