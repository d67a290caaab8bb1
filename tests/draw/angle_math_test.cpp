#include "draw/angle_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Draw3;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PointToAngle, DialDirectionsAndTheCentre) {
  struct Case { double px, py, expected; } cases[] = {
      {50, 80, 0},    // below
      {20, 50, 90},   // left
      {50, 20, 180},  // above
      {80, 50, 270},  // right
      {50, 50, 0},    // the centre itself: a defined angle, not NaN
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PointToAngle(50, 50, c.px, c.py), c.expected, 1e-4) << c.px << "," << c.py;
  }
  // Just right of straight below is close to a full turn, never 360 itself.
  const double a = PointToAngle(0, 0, 1e-9, 1);
  EXPECT_LT(a, 360);
  EXPECT_GE(a, 0);
  EXPECT_EQ(PointToAngle(0, 0, kNaN, 1), 0);
}

TEST(MapValueClamped, MapsAndHoldsToTheEnds) {
  struct Case { double v, from, to, p0, p1; float expected; } cases[] = {
      {50, 0, 100, 30, 330, 180},
      {-10, 0, 100, 0, 360, 0},
      {150, 0, 100, 0, 360, 360},
      {-250, 0, 100, 0, 360, 0},
      {150, 0, 100, 330, 30, 30},   // descending positions clamp to the lower one
      {25, 0, 100, 330, 30, 255},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(MapValueClamped(c.v, c.from, c.to, c.p0, c.p1), c.expected) << c.v;
  }
}

TEST(MapValueClamped, DegenerateInputGivesAFiniteEnd) {
  EXPECT_EQ(MapValueClamped(5, 5, 5, 30, 330), 30);    // zero span at its start: 0/0
  EXPECT_EQ(MapValueClamped(6, 5, 5, 30, 330), 330);   // zero span beyond: +inf clamps
  EXPECT_EQ(MapValueClamped(kNaN, 0, 100, 30, 330), 30);
}

TEST(AngleToSweepValue, AnglesAroundTheArc) {
  struct Case { double angle, start, end, expected; } cases[] = {
      {10, 30, 330, -6.6667},      // 20 degrees before the start
      {350, 30, 330, 106.6667},    // 20 degrees past the end
      {180, 30, 330, 50},
      {180 + 720, 30, 330, 50},    // whole turns do not matter
      {180 - 3600, 30, 330, 50},
      {60, 330, 30, 90},           // a counter-clockwise arc
      {90, 0, 1000, 25},           // sweeps past a turn are cut to one turn
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(AngleToSweepValue(c.angle, c.start, c.end, 0, 100), c.expected, 1e-3) << c.angle;
  }
}

TEST(AngleToSweepValue, NeverHangsAndStaysFinite) {
  const double weird[] = {kNaN, kInf, -kInf, 1e18, -4.7e18, 1e300, -1e300};
  for (double a : weird) {
    const double v = AngleToSweepValue(a, 30, 330, 0, 100);
    EXPECT_TRUE(std::isfinite(v)) << a;
  }
  EXPECT_EQ(AngleToSweepValue(100, 45, 45, 7, 100), 7);  // zero sweep
}

TEST(AngleToStopValue, ElevenStopsOverThreeHundredDegrees) {
  struct Case { double angle, sweepStart, sweep, expected; } cases[] = {
      {44.9, 30, 300, 0},  {45, 30, 300, 10}, {0, 30, 300, 0},   {359, 30, 300, 100},
      {180, 30, 300, 50},  {330, 30, 300, 100}, {-1, 30, 300, 100}, {720 + 45, 30, 300, 10},
      // the same stops from the other end
      {44.9, 330, -300, 100}, {0, 330, -300, 100}, {359, 330, -300, 0}, {180, 330, -300, 50},
      // a point exactly between two stops goes to the later one in the arc's direction
      {60 + 15, 30, 300, 20},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(AngleToStopValue(11, c.angle, c.sweepStart, c.sweep, 0, 100), c.expected)
        << c.angle << " sweep " << c.sweep;
  }
}

TEST(AngleToStopValue, StopsAcrossZeroAndDegenerateCounts) {
  // Arc from 300 over 120 degrees: stops at 300, 0 and 60.
  EXPECT_DOUBLE_EQ(AngleToStopValue(3, 355, 300, 120, 0, 2), 1);
  EXPECT_DOUBLE_EQ(AngleToStopValue(3, 5, 300, 120, 0, 2), 1);
  EXPECT_DOUBLE_EQ(AngleToStopValue(3, 200, 300, 120, 0, 2), 0);  // in the gap, nearer the first
  // Fewer than two stops never divide by zero.
  for (int n : {1, 0, -5}) EXPECT_EQ(AngleToStopValue(n, 123, 30, 300, 7, 100), 7) << n;
  EXPECT_TRUE(std::isfinite(AngleToStopValue(11, kNaN, 30, 300, 0, 100)));
  EXPECT_TRUE(std::isfinite(AngleToStopValue(11, 10, kNaN, 300, 0, 100)));
}

TEST(NormalizeAngle, WholeTurnsAndNonFiniteValues) {
  struct Case { double x, expected360, expectedFrom90; } cases[] = {
      {-30.5, 329.5, 329.5}, {720, 0, 360}, {0, 0, 360}, {359.5, 359.5, 359.5},
      {45, 45, 405}, {-720.25, 359.75, 359.75}, {1e15 + 30, std::fmod(1e15 + 30, 360.0), 0},
      {-1e-14, 0, 360},  // a rounding step below 0 is 0, never 360
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(NormalizeAngle360(c.x), c.expected360) << c.x;
    if (c.expectedFrom90 != 0) {
      EXPECT_DOUBLE_EQ(NormalizeAngleFrom(c.x, 90), c.expectedFrom90) << c.x;
    }
  }
  // Huge and non-finite values come back inside the window at once.
  const double weird[] = {kNaN, kInf, -kInf, 4.7e18, -1e300, 3e9};
  for (double x : weird) {
    const double r = NormalizeAngle360(x);
    EXPECT_TRUE(r >= 0 && r < 360) << x << " -> " << r;
    const double f = NormalizeAngleFrom(x, -45);
    EXPECT_TRUE(f >= -45 && f < 315) << x << " -> " << f;
  }
  EXPECT_DOUBLE_EQ(NormalizeAngle360(3e9), std::fmod(3e9, 360.0));
}

}  // namespace
