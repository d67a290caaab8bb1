// Thermometer, fan, band and wheel outlines: arc ends at their angles, the spiral point lists, the
// linear band's curve, and the band in pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "draw/shapes_gauge.h"
#include "platform/gdiplus/graphics.h"
#include "tests/draw/path_probe.h"

namespace {

using namespace Draw3;
using Gdiplus::PointF;
using probe::Dial;
using probe::OnCircle;

// Only the rectangle is set here; the other parameters keep their class defaults, and several
// tests below rely on those defaults.
template <class S>
S At(float x, float y, float w, float h) {
  S s;
  s.X = x; s.Y = y; s.Width = w; s.Height = h;
  return s;
}

// CreatePath hands over a raw pointer; wrapping it at once makes the caller the single owner, and
// each call gives a separate path that later changes to the shape don't touch.
std::unique_ptr<Gdiplus::GraphicsPath> PathOf(const GShape& s) {
  return std::unique_ptr<Gdiplus::GraphicsPath>(s.CreatePath());
}

// Half the angle, in degrees, that the tube's opening takes out of the bulb circle: half width 5
// over radius 8 is 0.625, so about 38.68.
const double kSd = std::asin(0.625) * 180 / M_PI;  // bulb 160% of the tube

// The bulb must pass through both lower corners of the tube, so its centre drops by sqrt(8² - 5²),
// about 6.245, and the lowest point comes to about 64.245.
TEST(ThermometerShapes, BulbMeetsTheTubeCorners) {
  // Tube (10, 0, 10, 50); bulb radius 8 centred 8 cos s below the open end.
  const double below = 8 * std::cos(kSd * M_PI / 180);
  struct Case {
    // Bulb diameter as a percentage of the tube's width: 160 on a tube 10 wide gives a diameter of
    // 16. At 80 the bulb would not span the tube, so a half circle of radius 5 centred at (15, 55)
    // is expected instead.
    float bulbPercent;
    std::vector<PointF> points;
    double bottom;
  } cases[] = {
      {160, {{10, 50}, {10, 0}, {20, 0}, {20, 50}, {15, float(50 + below + 8)}, {10, 50}}, 50 + below + 8},
      {100, {{10, 50}, {10, 0}, {20, 0}, {20, 50}, {15, 55}, {10, 50}}, 55},  // s = 90: a half circle
      {80, {{10, 50}, {10, 0}, {20, 0}, {20, 50}, {20, 55}, {15, 60}, {10, 55}}, 60},  // narrower: tube-wide
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bulbPercent);
    auto t = At<GShapeThermometerEx>(10, 0, 10, 50);
    t.bulbPercent = c.bulbPercent;
    auto figs = probe::Outline(t);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_TRUE(figs[0].closed);
    EXPECT_TRUE(probe::HasInOrder(figs[0], c.points, 2e-3f));
    EXPECT_NEAR(probe::Bounds(figs).bottom, c.bottom, 0.01);
  }
  // The bulb arc sweeps about 282.6 degrees on radius 8.
  auto t = At<GShapeThermometerEx>(10, 0, 10, 50);
  // bulbPercent is left alone here, so the radius check below also holds the default to 160.
  auto figs = probe::Outline(t);
  const PointF centre(15, float(50 + below));
  int onBulb = 0;
  for (PointF p : figs[0].flat) {
    // Skips the tube and the two points where it joins the bulb, leaving only points of the
    // flattened arc.
    if (p.Y > 50.01f) {
      EXPECT_NEAR(probe::Dist(p, centre), 8, 0.02);
      ++onBulb;
    }
  }
  // Without this the loop could pass by finding no point below the tube at all.
  EXPECT_GT(onBulb, 0);
  // The full circle less the opening: 360 - 2 * 38.68.
  EXPECT_NEAR(360 - 2 * kSd, 282.64, 0.01);
}

TEST(ThermometerShapes, RoundedEndsAndTheHorizontalForm) {
  auto v = At<GShapeThermometerEx2>(10, 0, 10, 50);
  v.bulbPercent = 160;
  // The cap radius is a share of the tube's width: 30% of 10. The corners therefore start 3 down
  // the sides and 3 in along the top.
  v.capPercent = 30;  // corner radius 3
  auto vf = probe::Outline(v);
  ASSERT_EQ(vf.size(), 1u);
  EXPECT_TRUE(vf[0].closed);
  EXPECT_TRUE(probe::HasInOrder(vf[0], {{10, 3}, {13, 0}, {17, 0}, {20, 3}, {20, 50}, {10, 50}}, 2e-3f));

  // Horizontal: the junction with the bulb lies 2r(1 - cos s) left of X, on both edges.
  auto h = At<GShapeThermometerEx2Right>(0, 10, 50, 10);
  h.bulbPercent = 160;
  h.capPercent = 30;
  // With r = 8 and cos s about 0.781, the junction lies at about -3.51.
  const float j = float(-16 * (1 - std::cos(kSd * M_PI / 180)));
  auto hf = probe::Outline(h);
  ASSERT_EQ(hf.size(), 1u);
  EXPECT_TRUE(hf[0].closed);
  EXPECT_TRUE(probe::HasInOrder(hf[0], {{47, 10}, {50, 13}, {50, 17}, {47, 20}, {j, 20}, {j, 10}}, 2e-3f));
  // From the junction, the bulb centre is 8 cos s further left and its edge another 8, which gives
  // about -17.755.
  EXPECT_NEAR(probe::Bounds(hf).left, j - 8 - 8 * std::cos(kSd * M_PI / 180), 0.01);

  h.bulbPercent = 80;  // narrower than the tube: a half circle of the tube's height
  // The half circle has radius 5 about (-5, 15), so the tube's edges run on to x = -5 and the tip
  // reaches -10.
  auto nf = probe::Outline(h);
  EXPECT_TRUE(probe::HasInOrder(nf[0], {{50, 17}, {47, 20}, {-5, 20}, {-10, 15}, {-5, 10}}, 2e-3f));
}

// The fan's straight sides cross their end radius at distance D = 2R at sideAngle and pass the
// centre at D sin(sideAngle); corners round them into the rim, the hub arc runs round the back.
TEST(FanShapes, SidesMeetTheirEndRadiusAtTheApex) {
  auto fan = At<GShapeFanShaped>(0, 0, 200, 200);
  fan.sideAngle = 10;
  fan.apexPercent = 200;
  fan.hubPercent = 40;
  fan.startAngle = 45;
  fan.sweepAngle = 270;
  const PointF c(100, 100);
  const double phi = 10 * M_PI / 180, D = 200, Ri = 40;
  // The corner circle touches the rim from inside, so dC + rho = 100, and touches the side, so rho
  // = (D - dC) sin(phi). Solving both gives rho of about 21.01 and dC of about 78.99.
  const double rho = std::sin(phi) * (D - 100) / (1 - std::sin(phi)), dC = 100 - rho;
  // Angle at the centre between an end radius and the point where its side meets the hub, by the
  // law of sines in the triangle centre, apex, hub point: asin(0.868) - 10, about 50.3 degrees.
  const double g = (std::asin(std::sin(phi) * D / Ri) - phi) * 180 / M_PI;
  // Dial angles start straight down while OnCircle starts at the positive x axis, hence the + 90.
  // The 80 is 90 - sideAngle, the direction in which the corner circle touches the side.
  const PointF startCornerEnd = OnCircle(Dial(c, dC, 45), rho, 45 + 90 - 80);
  const PointF hubStart = OnCircle(c, Ri, 45 + 90 - g);
  // The hub arc spans what the sweep leaves over, widened by g at both ends: 270 - 360 + 2 * 50.3
  // is about 10.5 degrees, centred straight below the centre.
  const PointF hubEnd = OnCircle(c, Ri, 45 + 90 - g + 270 - 360 + 2 * g);
  const PointF endCornerStart = OnCircle(Dial(c, dC, 315), rho, 315 + 90 + 80);
  auto figs = probe::Outline(fan);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_TRUE(figs[0].closed);
  // The figure begins on the rim at the end of the sweep, 45 + 270 = 315, and the rim's start at
  // 45 comes after it.
  EXPECT_TRUE(probe::Near(figs[0].corners.front(), Dial(c, 100, 315), 2e-3f));
  EXPECT_TRUE(probe::HasInOrder(figs[0], {Dial(c, 100, 45), startCornerEnd, hubStart, hubEnd, endCornerStart,
                                          Dial(c, 100, 315)}, 5e-3f));

  // The start side: the line from the corner's end to the hub.
  const double dx = hubStart.X - startCornerEnd.X, dy = hubStart.Y - startCornerEnd.Y;
  const double len = std::hypot(dx, dy);
  // Distance from the centre to the side's line, as a cross product over the length; it should be
  // 200 * sin(10), about 34.73.
  const double fromCentre = std::fabs(dx * (c.Y - startCornerEnd.Y) - dy * (c.X - startCornerEnd.X)) / len;
  EXPECT_NEAR(fromCentre, D * std::sin(phi), 0.01);
  // Where it crosses the start radius (dial 45, direction (-sin, cos)).
  const double ux = -std::sin(M_PI / 4), uy = std::cos(M_PI / 4);
  // Solves for the signed distance from the centre, along the start radius, at which the side's
  // line crosses it. The answer of 200 lies outside the rim, so the line is extended beyond the
  // drawn side.
  const double t = (dx * (startCornerEnd.Y - c.Y) - dy * (startCornerEnd.X - c.X)) / (dx * uy - dy * ux);
  EXPECT_NEAR(t, D, 0.05);
}

// A sweep of -60 from 100 covers the dial from 40 to 100, just as 60 from 40 does. The points are
// compared exactly, so both forms must be brought to the same start and sweep before any
// coordinates are worked out.
TEST(FanShapes, NegativeSweepIsTheSameOutline) {
  auto fan = At<GShapeFanShaped>(0, 0, 200, 160);
  fan.sideAngle = 10; fan.apexPercent = 200; fan.hubPercent = 40; fan.inset = 3;
  auto fan2 = At<GShapeFanShaped2>(0, 0, 200, 160);
  fan2.rimExtension = 8; fan2.hubAngle = 24; fan2.hubPercent = 40;
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    // Both fans receive the angles, but only the one chosen by `which` gives a path. That path is
    // already built, so the second call can't alter the first result.
    auto set = [&](double start, double sweep) {
      fan.startAngle = fan2.startAngle = start;
      fan.sweepAngle = fan2.sweepAngle = sweep;
      return which == 0 ? PathOf(fan) : PathOf(fan2);
    };
    auto negative = set(100, -60);
    auto positive = set(40, 60);
    EXPECT_EQ(negative->Points(), positive->Points());
  }
}

TEST(FanShapes, RimReachesBeyondEachEnd) {
  auto fan = At<GShapeFanShaped2>(0, 0, 200, 200);
  fan.rimExtension = 8; fan.hubAngle = 24; fan.hubPercent = 40;
  fan.startAngle = 90; fan.sweepAngle = 180;
  const PointF c(100, 100);
  auto figs = probe::Outline(fan);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_TRUE(figs[0].closed);
  EXPECT_TRUE(probe::Near(figs[0].corners.front(), Dial(c, 100, 278), 2e-3f));
  // The rim runs 8 degrees past each end, from 82 to 278, and the hub points lie 24 past, at 66
  // and 294. Subtracting 360 from 294 names the same point as -66.
  EXPECT_TRUE(probe::HasInOrder(figs[0], {Dial(c, 100, 82), Dial(c, 40, 66), Dial(c, 40, 294 - 360)}, 2e-3f));
}

TEST(FanShapes, SideThatMissesTheHubLeavesNoBadPoints) {
  auto fan = At<GShapeFanShaped>(0, 0, 200, 200);
  // The side passes 34.73 from the centre but the hub radius is only 10, so the sine needed for
  // the meeting point would be about 3.47, which no angle has.
  fan.sideAngle = 10; fan.apexPercent = 200; fan.hubPercent = 10;  // D sin(phi) > hub radius
  fan.startAngle = 45; fan.sweepAngle = 270;
  auto path = PathOf(fan);
  for (PointF p : path->Points()) ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
  // The path remembers that a segment was refused, yet the finite points it took still form one
  // closed figure.
  EXPECT_EQ(path->GetLastStatus(), Gdiplus::InvalidParameter);
  auto figs = probe::Figures(*path);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_TRUE(figs[0].closed);
}

// Dial angle of p about (50, 50), unwrapped near `near`.
double DialOf(PointF p, double near) {
  // Zero is straight down and angles grow clockwise on screen, so 90 points left. atan2 stays
  // within half a turn of zero; the loops then shift by whole turns, so a point read as -160
  // becomes 200 when `near` is 200.
  double a = std::atan2(-(p.X - 50.0), p.Y - 50.0) * 180 / M_PI;
  while (a < near - 180) a += 360;
  while (a >= near + 180) a -= 360;
  return a;
}

TEST(RangeShape, SpiralPoints) {
  auto band = At<GShapeRange>(0, 0, 100, 100);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    // Dial angle and radius at the start, then at the end.
    float a0, r0, a1, r1;
    std::vector<double> angles;  // empty: no points at all
  } cases[] = {
      {"40 degrees: five equal steps", 0, 40, 40, 45, {0, 8, 16, 24, 32, 40}},
      {"55 degrees: steps of ten, then the end", 10, 40, 65, 46, {10, 20, 30, 40, 50, 60, 65}},
      {"backwards", 100, 40, 30, 47, {100, 90, 80, 70, 60, 50, 40, 30}},
      {"no span", 30, 40, 30, 40, {30, 30, 30, 30, 30, 30}},
      {"one turn", 0, 30, 360, 48, {}},
      {"past one turn is held to one turn", 5, 30, 405, 48, {}},
      {"many turns backwards", 0, 30, -1e9f, 48, {}},
      {"not a number", nan, 30, 40, 48, {}},
      {"infinite end", 0, 30, inf, 48, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool bad = !std::isfinite(c.a0) || !std::isfinite(c.a1);
    // Empty lists with finite ends stand for spans of a turn or more, filled in here as 36 steps
    // of ten degrees, 37 points in the direction of travel. From 5 to 405 that means 5, 15, up to
    // 365. Non-finite rows stay empty.
    if (c.angles.empty() && !bad) {
      const double dir = c.a1 > c.a0 ? 10 : -10;
      for (int i = 0; i < 36; ++i) c.angles.push_back(c.a0 + dir * i);
      c.angles.push_back(c.a0 + dir * 36);
    }
    const auto pts = band.BuildSpiralPoints(c.a0, c.r0, c.a1, c.r1);
    ASSERT_EQ(pts.size(), c.angles.size());
    ASSERT_LE(pts.size(), size_t(GShapeRange::kMaxSpiralPoints));
    // Number of steps between points; the empty case is kept apart because subtracting 1 from an
    // unsigned zero would wrap.
    const size_t n = pts.size() - (pts.empty() ? 0 : 1);
    for (size_t i = 0; i < pts.size(); ++i) {
      // The radius advances evenly by point, not by angle. In the 10 to 65 row it grows by 1 at
      // each of six steps, although the last step turns only 5 degrees.
      const double r = c.r0 + (c.r1 - c.r0) * double(i) / double(n);
      EXPECT_NEAR(probe::Dist(pts[i], {50, 50}), r, 1e-3) << "point " << i;
      // A point at the centre has no direction to compare.
      if (r > 0) {
        EXPECT_NEAR(DialOf(pts[i], c.angles[i]), c.angles[i], 1e-3) << "point " << i;
      }
    }
  }
}

TEST(RangeShape, PlacementsPutTheBandOnTheCircle) {
  const PointF c(50, 50);
  // Expected edges come from the same spiral builder that SpiralPoints checks, so this test is
  // about which radii each placement picks and the order in which the edges are joined.
  auto spiral = [&](float a0, float r0, float a1, float r1) {
    return At<GShapeRange>(0, 0, 100, 100).BuildSpiralPoints(a0, r0, a1, r1);
  };
  auto concat = [](std::vector<PointF> a, const std::vector<PointF>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    // On a rim of radius 50 with widths 4 to 10, placement 1 straddles the rim (48 to 45 inside,
    // 52 to 55 outside), 2 lies outside it (out to 54 and 60) and 0 inside it (in to 46 and 40).
    // The unlisted value 7 falls back to the form of 0.
    int placement;
    std::vector<PointF> points;
  } cases[] = {
      {1, concat(spiral(30, 48, 120, 45), spiral(120, 55, 30, 52))},
      {2, concat({Dial(c, 50, 30), Dial(c, 50, 120)}, spiral(120, 60, 30, 54))},
      {0, concat(spiral(30, 46, 120, 40), {Dial(c, 50, 120), Dial(c, 50, 30)})},
      {7, concat(spiral(30, 46, 120, 40), {Dial(c, 50, 120), Dial(c, 50, 30)})},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.placement);
    auto band = At<GShapeRange>(0, 0, 100, 100);
    band.startWidth = 4; band.endWidth = 10; band.startAngle = 30; band.endAngle = 120;
    band.placement = k.placement;
    auto figs = probe::Outline(band);
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_TRUE(figs[0].closed);
    EXPECT_TRUE(probe::Near(figs[0].corners.front(), k.points.front(), 2e-3f));
    EXPECT_TRUE(probe::HasInOrder(figs[0], k.points, 2e-3f));
  }
}

TEST(RangeShape, BandIsInkedAlongItsArcOnly) {
  auto band = At<GShapeRange>(0, 0, 100, 100);
  band.startWidth = 10; band.endWidth = 10; band.startAngle = 30; band.endAngle = 150; band.placement = 0;
  Gdiplus::Bitmap bmp(100, 100);
  Gdiplus::Graphics g(&bmp);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF00FF00u));
  auto path = PathOf(band);
  g.FillPath(&brush, path.get());
  // Samples the pixel nearest a dial position. Radius 45 is the middle of the band from 40 to 50,
  // far enough from both edges for smoothing not to blend the colour.
  auto at = [&](double dial, double r) {
    const PointF p = Dial({50, 50}, r, dial);
    return bmp.GetPixelArgb(int(std::lround(p.X)), int(std::lround(p.Y)));
  };
  EXPECT_EQ(at(90, 45), 0xFF00FF00u);   // inside the band, left of the dial
  EXPECT_EQ(at(60, 45), 0xFF00FF00u);
  EXPECT_EQ(at(90, 35), 0u);            // inside the band's inner edge
  EXPECT_EQ(at(200, 45), 0u);           // beyond its end
  EXPECT_EQ(at(0, 45), 0u);             // before its start
}

TEST(RangeShape, SpanBeyondOneTurnStaysBounded) {
  // A span of 1000 degrees must give one figure with finite points in each placement, whether an
  // edge is a spiral or an arc of the rim.
  for (int placement : {0, 1, 2}) {
    auto band = At<GShapeRange>(0, 0, 100, 100);
    band.startWidth = 4; band.endWidth = 10; band.startAngle = 0; band.endAngle = 1000;
    band.placement = placement;
    auto path = PathOf(band);
    for (PointF p : path->Points()) ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    EXPECT_EQ(probe::Figures(*path).size(), 1u);
  }
}

TEST(LinearRangeShape, CutCornersAsCurvesAlongTheCentreLine) {
  struct Case {
    // For a horizontal band, codes 0, 2, 6 and 8 cut the top left, top right, bottom left and
    // bottom right corner; the vertical form is that picture turned a quarter anticlockwise. Code
    // 4 leaves a plain rectangle and the other codes listed give an empty path.
    int horizontal, corner;
    std::vector<PointF> points;  // every stored point: Bezier start, controls, end, then line points
  } cases[] = {
      // Horizontal band (0, 0, 90, 30).
      {1, 0, {{0, 15}, {30, 15}, {60, 15}, {90, 0}, {90, 30}, {0, 30}}},
      {1, 2, {{0, 0}, {30, 15}, {60, 15}, {90, 15}, {90, 30}, {0, 30}}},
      {1, 6, {{90, 30}, {60, 15}, {30, 15}, {0, 15}, {0, 0}, {90, 0}}},
      {1, 8, {{90, 15}, {60, 15}, {30, 15}, {0, 30}, {0, 0}, {90, 0}}},
      {1, 4, {{0, 0}, {90, 0}, {90, 30}, {0, 30}}},
      // Vertical band (0, 0, 30, 90), the scale starting at the bottom.
      {0, 0, {{15, 90}, {15, 60}, {15, 30}, {0, 0}, {30, 0}, {30, 90}}},
      {0, 2, {{0, 90}, {15, 60}, {15, 30}, {15, 0}, {30, 0}, {30, 90}}},
      {0, 6, {{30, 0}, {15, 30}, {15, 60}, {15, 90}, {0, 90}, {0, 0}}},
      {0, 8, {{15, 0}, {15, 30}, {15, 60}, {30, 90}, {0, 90}, {0, 0}}},
      {0, 4, {{0, 0}, {30, 0}, {30, 90}, {0, 90}}},
      {1, 1, {}}, {1, 5, {}}, {0, 7, {}}, {1, 9, {}}, {0, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.horizontal) + "/" + std::to_string(c.corner));
    auto band = c.horizontal ? At<GShapeLinearRange>(0, 0, 90, 30) : At<GShapeLinearRange>(0, 0, 30, 90);
    band.horizontal = c.horizontal;
    band.cutCorner = c.corner;
    auto path = PathOf(band);
    // Stops the case on a length mismatch, so the loop below can't index past the stored points.
    ASSERT_EQ(path->Points().size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_TRUE(probe::Near(path->Points()[i], c.points[i])) << "point " << i;
    }
    // An empty path has no last point whose type could carry the close flag.
    if (!c.points.empty()) {
      EXPECT_TRUE(path->Types().back() & Gdiplus::PathPointTypeCloseSubpath);
    }
  }
}

TEST(WheelShapes, ToothTopsAndGaps) {
  // Defaults on 100 x 100: six tops of 36 degrees on radius 50, six gaps of 24 on radius 46.5,
  // a gap centred at the bottom of the dial.
  auto wheel = At<GShapeWheel>(0, 0, 100, 100);
  const PointF c(50, 50);
  std::vector<PointF> expected;
  for (int i = 0; i < 6; ++i) {
    // Each tooth and gap take 360 / 6 = 60 degrees. Starting half a gap, 12, past the bottom
    // centres a gap there, and the 90 turns the dial angle into OnCircle's.
    const double b = i * 60 + 12 + 90;
    expected.insert(expected.end(), {OnCircle(c, 50, b), OnCircle(c, 50, b + 36), OnCircle(c, 46.5, b + 36),
                                     OnCircle(c, 46.5, b + 60)});
  }
  auto figs = probe::Outline(wheel);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_TRUE(figs[0].closed);
  EXPECT_TRUE(probe::HasInOrder(figs[0], expected, 2e-3f));
  // Straight below the centre lies a gap.
  double lowest = 0;
  for (PointF p : figs[0].flat) {
    // Keeps only points almost directly above or below the centre; the largest Y among them is the
    // gap's floor, 50 + 46.5.
    if (std::fabs(p.X - 50) < 0.5f) lowest = std::max(lowest, double(p.Y));
  }
  EXPECT_NEAR(lowest, 96.5, 0.05);

  // One wide tooth turned half a turn.
  wheel.toothCount = 1; wheel.innerRatio = 0.85f; wheel.toothRatio = 0.98f; wheel.rotation = -180;
  auto one = probe::Outline(wheel);
  // The tooth takes 0.98 * 360 = 352.8 degrees, leaving a gap of 7.2. Half of that, plus 90 for
  // OnCircle, less the rotation of 180, gives -86.4, so the gap is centred at the top.
  const double b = (360 - 352.8) / 2 + 90 - 180;
  EXPECT_TRUE(probe::HasInOrder(one[0], {OnCircle(c, 50, b), OnCircle(c, 50, b + 352.8), OnCircle(c, 42.5, b + 352.8),
                                         OnCircle(c, 42.5, b + 360)}, 5e-3f));
}

TEST(WheelShapes, NotchesBiteIntoTheRim) {
  auto wheel = At<GShapeWheel2>(0, 0, 100, 100);  // 20 notches of radius 5
  const PointF c(50, 50);
  std::vector<PointF> expected;
  for (int i = 0; i < 20; ++i) {
    const double t = i * 18 + 9 + 90;
    const PointF p = Dial(c, 50, t);
    // The notch is a half circle centred on the rim. Dial t points along OnCircle's t + 90, so t
    // and t - 180 are its two ends on the tangent, and the arc between them passes through the
    // inward side.
    expected.push_back(OnCircle(p, 5, t));
    expected.push_back(OnCircle(p, 5, t - 180));
  }
  auto figs = probe::Outline(wheel);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_TRUE(figs[0].closed);
  EXPECT_TRUE(probe::HasInOrder(figs[0], expected, 2e-3f));
  double nearest = 1e9;
  for (PointF p : figs[0].flat) nearest = std::min(nearest, probe::Dist(p, c));
  // The deepest point of a notch is one notch radius inside the rim: 50 - 5.
  EXPECT_NEAR(nearest, 45, 0.05);
}

// Zero and negative counts behave alike: no tooth or notch is added, and closing a path without a
// figure adds no points.
TEST(WheelShapes, NoTeethAddsOnlyTheClose) {
  for (int n : {0, -3}) {
    auto wheel = At<GShapeWheel>(0, 0, 100, 100);
    wheel.toothCount = n;
    auto notched = At<GShapeWheel2>(0, 0, 100, 100);
    notched.notchCount = n;
    EXPECT_EQ(PathOf(wheel)->GetPointCount(), 0);
    EXPECT_EQ(PathOf(notched)->GetPointCount(), 0);
  }
}

}  // namespace
