/*
 * Checks the rectangle type that positions drawn items by anchor, maps a logical 100 x 100 square
 * into a box, and streams itself. Anchors run row by row from 0 at the top left to 8 at the bottom
 * right. Size and place are separate state, so several checks run in sequence on one object and
 * depend on what the previous call left behind.
 */
#include "draw/position.h"

#include <gtest/gtest.h>

#include "stream/byte_stream.h"

namespace {

using Draw3::Position;
using Gdiplus::PointF;
using Gdiplus::RectF;

// Compares with a few ULPs of tolerance, so thirds such as 100.0f / 3 survive rounding.
void ExpectRect(const RectF& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.X, x);
  EXPECT_FLOAT_EQ(r.Y, y);
  EXPECT_FLOAT_EQ(r.Width, w);
  EXPECT_FLOAT_EQ(r.Height, h);
}

TEST(Position, ConstructorsAndPlacement) {
  ExpectRect(Position(), 0, 0, 0, 0);
  ExpectRect(Position(4, 50, 50, 20, 10), 40, 45, 20, 10);
  ExpectRect(Position(9, 50, 50, 20, 10), 0, 0, 20, 10);   // unknown anchor: not placed
  ExpectRect(Position(-1, 50, 50, 20, 10), 0, 0, 20, 10);
  ExpectRect(Position(5.0f, 10.0f, 20.0f), 5, 15, 10, 10);  // radius, centre

  // Every anchor puts its own point of the rectangle on (x, y).
  for (int anchor = 0; anchor <= 8; ++anchor) {
    Position p(anchor, 50, 50, 20, 10);
    EXPECT_EQ(p.GetAnchorPoint(anchor), PointF(50, 50)) << anchor;
  }

  Position p(0, 1, 2, 3, 4);
  // Anchor 8 subtracts the whole size passed in: 50 - 20 = 30 and 50 - 10 = 40. The stored 3 x 4
  // stays.
  p.PlaceAt(8, 20, 10, 50, 50);
  ExpectRect(p, 30, 40, 3, 4);  // PlaceAt stores no size
  p.PlaceAt(12, 20, 10, 0, 0);
  ExpectRect(p, 30, 40, 3, 4);
  p.Set(9, 0, 0, 7, 8);
  ExpectRect(p, 30, 40, 7, 8);  // Set with an unknown anchor keeps X and Y
  p.Set(4, 0, 0, 8, 6);
  ExpectRect(p, -4, -3, 8, 6);
  // Resizing also moves the rectangle back to the origin, from (-4, -3) here.
  p.SetSize(12.5, 3);
  ExpectRect(p, 0, 0, 12.5f, 3);
  // The centre comes first here, while the three-float constructor takes the radius first.
  p.SetCircle(10, 10, 2);
  ExpectRect(p, 8, 8, 4, 4);
}

TEST(Position, Queries) {
  const Position p(0, 10, 20, 300, 100);
  // An unknown anchor yields the origin, not the corner (10, 20).
  EXPECT_EQ(p.GetAnchorPoint(12), PointF(0, 0));
  EXPECT_EQ(p.GetAnchorPoint(-1), PointF(0, 0));
  EXPECT_EQ(p.GetAnchorPoint(7), PointF(160, 120));
  // Half the shorter side, 100 / 2; the unit is that side / 100.
  EXPECT_FLOAT_EQ(p.GetRadius(), 50);
  EXPECT_FLOAT_EQ(p.GetUnit(), 1);
}

TEST(Position, LogicalMapping) {
  const Position box(0, 10, 20, 300, 100);
  // The square has side 100 and is centred across the width: 10 + (300 - 100) / 2 = 110.
  ExpectRect(box.MapRect(RectF(0, 0, 100, 100)), 110, 20, 100, 100);
  ExpectRect(box.MapRect(RectF(25, 50, 10, 20)), 135, 70, 10, 20);
  EXPECT_EQ(box.MapPoint(PointF(50, 50)), box.GetAnchorPoint(Draw3::AnchorCenter));

  const Position tall(0, 0, 0, 40, 200);  // the square fills the width, centred vertically
  // Unit 40 / 100 = 0.4, so the top is (200 - 40) / 2 = 80.
  ExpectRect(tall.MapRect(RectF(0, 0, 100, 100)), 0, 80, 40, 40);
  EXPECT_EQ(tall.MapPoint(PointF(50, 50)), PointF(20, 100));

  // A box without width collapses everything to its centre line.
  const Position flat(0, 10, 0, 0, 50);
  EXPECT_FLOAT_EQ(flat.GetUnit(), 0);
  EXPECT_EQ(flat.MapPoint(PointF(0, 0)), PointF(10, 25));
  EXPECT_EQ(flat.MapPoint(PointF(100, 77)), PointF(10, 25));

  RectF out;
  Draw3::MapPercentRect(RectF(10, 20, 300, 100), RectF(0, 0, 100, 100), out);
  ExpectRect(out, 110, 20, 100, 100);
}

TEST(FitAspectRect, CentresAlongTheFreeAxis) {
  struct Case { double a, b; RectF in; RectF expected; } cases[] = {
      {1, 2, RectF(0, 0, 100, 100), RectF(25, 0, 50, 100)},
      {2, 1, RectF(0, 0, 100, 100), RectF(0, 25, 100, 50)},
      {1, 1, RectF(10, 10, 100, 100), RectF(10, 10, 100, 100)},
      {4, 3, RectF(0, 0, 200, 100), RectF(100.0f / 3, 0, 400.0f / 3, 100)},
  };
  for (const auto& c : cases) {
    RectF out;
    // For 4:3 in 200 x 100 the height limits: width 100 * 4 / 3, left margin (200 - 133.3) / 2 =
    // 33.3.
    Draw3::FitAspectRect(c.a, c.b, c.in, out);
    ExpectRect(out, c.expected.X, c.expected.Y, c.expected.Width, c.expected.Height);
  }
}

TEST(Position, SerializeIsFourFloatsBothWays) {
  Position p(0, 1.5f, -2, 100, 0.25f);
  ByteStream out;
  p.Serialize(out);
  ASSERT_EQ(out.bytes.size(), 16u);
  // Width starts at byte 8, after X and Y, low byte first.
  EXPECT_EQ(out.bytes[8], 0x00);  // 100.0f = 00 00 C8 42
  EXPECT_EQ(out.bytes[10], 0xC8);
  EXPECT_EQ(out.bytes[11], 0x42);

  ByteStream in(out.bytes);
  Position q;
  q.Serialize(in);
  ExpectRect(q, 1.5f, -2, 100, 0.25f);
  EXPECT_EQ(in.Remaining(), 0u);
  // The stream is drained, so another read must throw instead of yielding zeros.
  EXPECT_THROW(q.Serialize(in), ByteStreamError);
}

}  // namespace
