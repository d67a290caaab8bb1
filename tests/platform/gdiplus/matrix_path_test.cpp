/*
 * Checks matrix arithmetic and path building through the numbers they yield: transformed points,
 * stored path points with their types, bounds and hit tests. Expected positions are worked out by
 * hand or, for arcs, by Polar, which computes ellipse points independently of the path code.
 * Coordinates follow the screen, with y growing downwards, so positive angles turn clockwise. Bad
 * input is expected to be refused with a status and to leave the matrix or path as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/path.h"

namespace {

using namespace Gdiplus;

constexpr REAL kNaN = std::numeric_limits<REAL>::quiet_NaN();

// The default tolerance absorbs the rounding of single-precision coordinates.
void ExpectPoint(PointF actual, double x, double y, double tol = 1e-3) {
  EXPECT_NEAR(actual.X, x, tol);
  EXPECT_NEAR(actual.Y, y, tol);
}

TEST(Matrix, RotationIsClockwiseOnScreenAndOrderDecidesWhatComesFirst) {
  Matrix r;
  r.Rotate(90);
  ExpectPoint(r.Apply({1, 0}), 0, 1);  // +x turns to +y (down)

  Matrix prepend;
  prepend.Translate(10, 0);
  prepend.Scale(2, 2);  // prepended: scales before the translation
  // Scaling first gives 1 * 2 + 10 = 12; in the appended case below it is (1 + 10) * 2 = 22.
  ExpectPoint(prepend.Apply({1, 0}), 12, 0);

  Matrix append;
  append.Translate(10, 0);
  append.Scale(2, 2, MatrixOrderAppend);  // appended: scales the translated point
  ExpectPoint(append.Apply({1, 0}), 22, 0);

  Matrix about;
  about.RotateAt(90, {10, 10});
  // The point lies 10 to the right of the centre (10, 10), so a quarter turn puts it 10 below.
  ExpectPoint(about.Apply({20, 10}), 10, 20);

  Matrix shear;
  shear.Shear(-0.1f, 0);
  // A horizontal shear adds its factor times y to x: 0 - 0.1 * 10 = -1.
  ExpectPoint(shear.Apply({0, 10}), -1, 10);
}

TEST(Matrix, InvertUndoesAndBadInputLeavesTheMatrixAlone) {
  // The determinant is 2 * 3 - 0.5 * -1 = 6.5, so an inverse exists. The point (3, 5) maps to (8,
  // 12.5) and the inverse must bring it back.
  Matrix m(2, 0.5f, -1, 3, 7, -4);
  Matrix inv = m;
  ASSERT_EQ(inv.Invert(), Ok);
  ExpectPoint(inv.Apply(m.Apply({3, 5})), 3, 5);

  Matrix before = m;
  EXPECT_EQ(m.Rotate(kNaN), InvalidParameter);
  EXPECT_EQ(m.Translate(std::numeric_limits<REAL>::infinity(), 0), InvalidParameter);
  EXPECT_TRUE(m.Equals(&before));
  EXPECT_EQ(m.GetLastStatus(), InvalidParameter);

  // The second row is twice the first, so the determinant 1 * 4 - 2 * 2 is zero.
  Matrix singular(1, 2, 2, 4, 0, 0);
  EXPECT_FALSE(singular.IsInvertible());
  EXPECT_EQ(singular.Invert(), InvalidParameter);

  // A constructor cannot return a status, so a bad element gives the identity and the error is
  // kept on the object.
  Matrix nan(kNaN, 0, 0, 1, 0, 0);
  EXPECT_TRUE(nan.IsIdentity());
  EXPECT_EQ(nan.GetLastStatus(), InvalidParameter);
}

// The point of an ellipse at a true polar angle (degrees clockwise from +x).
PointF Polar(double x, double y, double w, double h, double degrees) {
  const double a = w / 2, b = h / 2, t = degrees * M_PI / 180;
  // This solves the ellipse equation (r cos t / a)^2 + (r sin t / b)^2 = 1 for the distance r. For
  // the 200 x 100 box at 45 degrees r is 63.246, which gives the point (144.721, 94.721). Both
  // sizes must be non-zero because of the divisions.
  const double r = 1 / std::sqrt(std::pow(std::cos(t) / a, 2) + std::pow(std::sin(t) / b, 2));
  return PointF(REAL(x + a + r * std::cos(t)), REAL(y + b + r * std::sin(t)));
}

TEST(GraphicsPath, ArcAnglesArePolarOnANonSquareEllipse) {
  struct Case { double start, sweep; };
  // The cases cross quarter boundaries, start below zero, and run backwards from 300 to 50
  // degrees. Only the two end points are compared.
  for (const Case c : {Case{45, 90}, Case{0, 30}, Case{190, 160}, Case{-60, 100}, Case{300, -250}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " sweep " << c.sweep);
    GraphicsPath p;
    ASSERT_EQ(p.AddArc(0, 0, 200, 100, REAL(c.start), REAL(c.sweep)), Ok);
    const PointF s = Polar(0, 0, 200, 100, c.start), e = Polar(0, 0, 200, 100, c.start + c.sweep);
    ExpectPoint(p.Points().front(), s.X, s.Y);
    ExpectPoint(p.Points().back(), e.X, e.Y);
  }
  // Not the parametric point (170.7, 85.4) of 45 degrees.
  GraphicsPath p;
  p.AddArc(0, 0, 200, 100, 45, 10);
  ExpectPoint(p.Points().front(), 144.721, 94.721);
}

TEST(GraphicsPath, NegativeSweepRunsCounterClockwise) {
  GraphicsPath p;
  p.AddArc(0, 0, 200, 100, 0, -90);
  ExpectPoint(p.Points().front(), 200, 50);
  ExpectPoint(p.Points().back(), 100, 0);
  // Through the upper right quarter, not round the other three.
  for (PointF q : p.Points()) {
    // The bounds hold for the control points too. An arc going the long way round would have
    // points left of x = 100 or below y = 50.
    EXPECT_GE(q.X, 100 - 1e-3);
    EXPECT_LE(q.Y, 50 + 1e-3);
  }
}

TEST(GraphicsPath, SweepsOfAWholeTurnOrMoreGiveTheWholeEllipse) {
  GraphicsPath once, twice, backwards;
  once.AddArc(0, 0, 200, 100, 30, 360);
  twice.AddArc(0, 0, 200, 100, 30, 720);
  backwards.AddArc(0, 0, 200, 100, 30, -1000);
  // Sweeps beyond a full turn are cut to one turn, so 720 degrees must store exactly the points of
  // 360.
  ASSERT_EQ(once.Points(), twice.Points());
  ExpectPoint(once.Points().back(), once.Points().front().X, once.Points().front().Y);
  ExpectPoint(backwards.Points().back(), once.Points().front().X, once.Points().front().Y);
  for (const GraphicsPath* p : {&once, &backwards}) {
    EXPECT_TRUE(p->IsVisible(100, 50));
    EXPECT_TRUE(p->IsVisible(5, 50));
    EXPECT_TRUE(p->IsVisible(195, 50));
    // The corner point is in the box but outside the ellipse: (95 / 100)^2 + (45 / 50)^2 is about
    // 1.71, above 1.
    EXPECT_FALSE(p->IsVisible(5, 5));
  }
}

TEST(GraphicsPath, NegativeSizesMirrorTheArc) {
  GraphicsPath p;
  // Angle 0 would be at (200, 50) and 90 at (100, 100); negative sizes flip both axes, giving (0,
  // 50) and (100, 0).
  p.AddArc(200, 100, -200, -100, 0, 90);  // the box (0, 0, 200, 100) seen in a mirror
  ExpectPoint(p.Points().front(), 0, 50);
  ExpectPoint(p.Points().back(), 100, 0);
}

TEST(GraphicsPath, FiguresJoinCloseAndAppend) {
  GraphicsPath p;
  p.AddLine(0, 0, 10, 0);
  p.AddArc(20, 0, 20, 20, 180, 90);  // starts at (20, 10): joined by a straight line
  ASSERT_GE(p.GetPointCount(), 4);
  // Indexes 0 and 1 are the first line, so index 2 is the arc's start, stored as a line end
  // because the figure was still open.
  EXPECT_EQ(p.Types()[2], PathPointTypeLine);
  ExpectPoint(p.Points()[2], 20, 10);
  p.CloseFigure();
  // The close mark is a flag combined with the last point's type, so it is tested with a mask and
  // not by equality.
  EXPECT_TRUE(p.Types().back() & PathPointTypeCloseSubpath);
  p.AddLine(50, 50, 60, 60);  // after a close, a new figure
  EXPECT_EQ(p.Types()[p.GetPointCount() - 2], PathPointTypeStart);

  GraphicsPath q;
  q.AddLine(100, 0, 110, 0);
  // Both copies end in an open figure. As q has two points, the second to last type tells whether
  // its first point began a new figure or was joined by a line.
  GraphicsPath apart = p, joined = p;
  apart.StartFigure();
  joined.AddLine(70, 70, 80, 80);
  apart.AddPath(&q, false);
  joined.AddPath(&q, true);
  EXPECT_EQ(apart.Types()[apart.GetPointCount() - 2], PathPointTypeStart);
  EXPECT_EQ(joined.Types()[joined.GetPointCount() - 2], PathPointTypeLine);

  GraphicsPath polygon;
  const PointF tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  polygon.AddLine(-5, -5, -1, -1);
  polygon.AddPolygon(tri, 3);  // its own figure, closed
  EXPECT_EQ(polygon.Types()[2], PathPointTypeStart);
  EXPECT_TRUE(polygon.Types().back() & PathPointTypeCloseSubpath);
}

TEST(GraphicsPath, BoundsHoldEveryStoredPointIncludingControlPoints) {
  GraphicsPath p;
  p.AddBezier({0, 0}, {10, -20}, {20, 20}, {30, 0});
  RectF b;
  p.GetBounds(&b);
  // The curve itself only reaches about 5.8 above and below the axis; the height of 40 comes from
  // the control points at -20 and 20.
  EXPECT_EQ(b, RectF(0, -20, 30, 40));

  Matrix m;
  m.Translate(5, 5);
  p.GetBounds(&b, &m);
  EXPECT_EQ(b, RectF(5, -15, 30, 40));

  GraphicsPath empty;
  // The rectangle still holds the previous bounds, so an empty path must overwrite it with zeros.
  empty.GetBounds(&b);
  EXPECT_EQ(b, RectF());
}

TEST(GraphicsPath, CardinalCurvePassesThroughItsPointsWithTangentsFromTheNeighbours) {
  const PointF pts[3] = {{0, 0}, {30, 30}, {60, 0}};
  GraphicsPath p;
  p.AddCurve(pts, 3, 0.5f);
  // One starting point and three per Bezier segment: 1 + 2 * 3 = 7, with the given points at
  // indexes 0, 3 and 6.
  ASSERT_EQ(p.GetPointCount(), 7);
  ExpectPoint(p.Points()[0], 0, 0);
  ExpectPoint(p.Points()[3], 30, 30);
  ExpectPoint(p.Points()[6], 60, 0);
  // Control points sit tension/3 * (P[i+1] - P[i-1]) from their point: horizontal at the top.
  ExpectPoint(p.Points()[2], 30 - 10, 30);
  // The neighbours are 60 apart in x and level in y, so the offset is 0.5 / 3 * 60 = 10.
  ExpectPoint(p.Points()[4], 30 + 10, 30);
  // At tension 0 the curve is the polyline.
  GraphicsPath straight;
  straight.AddCurve(pts, 3, 0);
  ExpectPoint(straight.Points()[2], 30, 30);

  GraphicsPath closed;
  closed.AddClosedCurve(pts, 3);
  EXPECT_TRUE(closed.Types().back() & PathPointTypeCloseSubpath);
  // Closing adds a segment back to the first point, so that point is also stored last.
  ExpectPoint(closed.Points().back(), 0, 0);
}

TEST(GraphicsPath, FillModeDecidesWhetherAnInnerFigureIsAHole) {
  GraphicsPath p;
  p.AddRectangle(RectF(0, 0, 20, 20));
  p.AddRectangle(RectF(5, 5, 10, 10));  // same direction
  EXPECT_TRUE(p.IsVisible(2, 2));
  // Under the initial fill mode a point inside both rectangles counts as outside. With winding the
  // two equal directions add up to 2, which is not zero, so it is inside.
  EXPECT_FALSE(p.IsVisible(10, 10));
  p.SetFillMode(FillModeWinding);
  EXPECT_TRUE(p.IsVisible(10, 10));
  EXPECT_FALSE(p.IsVisible(25, 10));
}

TEST(GraphicsPath, TransformAndCloneAreIndependentCopies) {
  GraphicsPath p;
  p.AddEllipse(0, 0, 10, 10);
  std::unique_ptr<GraphicsPath> c(p.Clone());
  Matrix m;
  m.Rotate(90);
  m.Translate(-5, -5);  // prepended: centre on the origin, then turn
  c->Transform(&m);
  EXPECT_NE(c->Points(), p.Points());
  RectF a, b;
  p.GetBounds(&a);
  c->GetBounds(&b);
  EXPECT_NEAR(b.Width, a.Width, 1e-3);
  // The circle is centred on the origin before the turn, so its box runs from -5 to 5. In the
  // other order it would end up elsewhere.
  EXPECT_NEAR(b.X, -5, 1e-3);
}

TEST(GraphicsPath, BadNumbersAreRefusedAndRecorded) {
  GraphicsPath p;
  p.AddLine(0, 0, 1, 1);
  const auto before = p.Points();
  // The first point is good and the second is not, so the list calls must check every point before
  // they store one.
  const PointF bad[2] = {{0, 0}, {kNaN, 1}};
  EXPECT_EQ(p.AddLine(kNaN, 0, 1, 1), InvalidParameter);
  EXPECT_EQ(p.AddArc(0, 0, 10, 10, kNaN, 90), InvalidParameter);
  EXPECT_EQ(p.AddEllipse(0, 0, std::numeric_limits<REAL>::infinity(), 10), InvalidParameter);
  EXPECT_EQ(p.AddLines(bad, 2), InvalidParameter);
  EXPECT_EQ(p.AddCurve(bad, 2), InvalidParameter);
  EXPECT_EQ(p.Points(), before);
  EXPECT_EQ(p.GetLastStatus(), InvalidParameter);
  // Zero-size arcs are harmless degenerate geometry.
  EXPECT_EQ(p.AddArc(5, 5, 0, 0, 0, 90), Ok);
  EXPECT_FALSE(p.IsVisible(kNaN, 0));
}

}  // namespace
