// The runs a turned picture's rows are sampled in come out the same whether rows are set up four
// at a time or one at a time, whatever the turn, the target's cut and the source's memory.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/gdiplus/turned_rows.h"

namespace {

using namespace Gdiplus::detail;

struct Case {
  double angle;
  int colFirst, colLast;
  int lowest, highestX, highestY;
};

TEST(TurnedRows, FourRowsAtATimeGiveTheRunsOfOneAtATime) {
  // Turns near and off the axes; a target cutting the box; sources with and without a margin,
  // so row ends often lie outside memory and step inwards, sometimes all the way.
  const Case cases[] = {
      {0.0001, 0, 59, 0, 18, 40},   {33.3, 0, 59, 0, 18, 40},  {90.0001, 5, 40, -2, 20, 42},
      {151.7, 0, 59, 0, 18, 40},    {200.5, 10, 30, 0, 2, 2},  {271.9, 0, 59, -2, 20, 42},
      {333.0, 0, 59, 0, 0, 0},      {45.0, 0, 0, 0, 18, 40},
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<double> start(-8.0, 40.0), length(-2.0, 40.0);
  std::vector<uint32_t> target(size_t(64) * 90);
  size_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const double a = c.angle * M_PI / 180;
    // Device to picture for a picture of 20 x 42 turned about (30, 40).
    TurnRowGrid grid{std::cos(a), -std::sin(a), std::sin(a), std::cos(a), 0, 0,
                     3, 60, c.colFirst, c.colLast, 0, 0, c.lowest, c.highestX, c.highestY,
                     reinterpret_cast<unsigned char*>(target.data()), -5, 64 * 4, 1};
    grid.x0 = 10 - (grid.xx * 30 + grid.xy * 40);
    grid.y0 = 21 - (grid.yx * 30 + grid.yy * 40);
    grid.du = Fixed16(grid.xx);
    grid.dv = Fixed16(grid.yx);
    const int rows = 83;
    std::vector<double> left(rows), right(rows);
    for (int i = 0; i < rows; ++i) {
      left[i] = start(random);
      right[i] = i % 11 == 5 ? -HUGE_VAL : left[i] + length(random);
      if (i % 13 == 7) left[i] = HUGE_VAL;
    }
    std::vector<TurnRun> wide, plain;
    TurnRows(grid, -4, rows, left.data(), right.data(), wide);
    TurnRowsPlain(grid, -4, rows, left.data(), right.data(), plain);
    total += plain.size();
    ASSERT_EQ(wide.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(wide[i].fu, plain[i].fu) << i;
      EXPECT_EQ(wide[i].fv, plain[i].fv) << i;
      EXPECT_EQ(wide[i].out, plain[i].out) << i;
      EXPECT_EQ(wide[i].count, plain[i].count) << i;
    }
  }
  EXPECT_GT(total, 50u);
}

}  // namespace
