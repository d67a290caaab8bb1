/*
 * Checks regions by asking whether chosen points lie inside them, mostly without looking at how a
 * region is stored. Rectangles and ellipses are combined by union, intersection and exclusion, and
 * each probe point is picked to tell one outcome from another. Nested, moved, infinite, empty and
 * invalid regions follow. Several tests change one region step by step, so their later checks
 * depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include "platform/gdiplus/region.h"

namespace {

using namespace Gdiplus;

TEST(Region, CombinationsHitTestPointByPoint) {
  const RectF a(0, 0, 10, 10), b(5, 5, 10, 10);
  struct Probe { REAL x, y; bool inUnion, inIntersection, inExclusion; };
  const Probe probes[] = {
      {2, 2, true, false, true},     // only in a
      {7, 7, true, true, false},     // in both
      {12, 12, true, false, false},  // only in b
      {12, 2, false, false, false},  // in neither
  };
  Region u(a), i(a), e(a);
  u.Union(b);
  i.Intersect(b);
  e.Exclude(b);
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    EXPECT_EQ(u.IsVisible(p.x, p.y), p.inUnion);
    EXPECT_EQ(i.IsVisible(p.x, p.y), p.inIntersection);
    EXPECT_EQ(e.IsVisible(p.x, p.y), p.inExclusion);
  }
  RectF box;
  i.GetBounds(&box);
  EXPECT_EQ(box, RectF(5, 5, 5, 5));
}

TEST(Region, PathRegionsAndNestedRegions) {
  // A crescent: a disc minus a shifted disc.
  GraphicsPath disc, bite;
  disc.AddEllipse(0, 0, 100, 100);
  bite.AddEllipse(20, 0, 100, 100);
  Region crescent(&disc);
  // At y = 50 the disc spans x from 0 to 100 and the bite from 20 to 120, which leaves 0 to 20.
  crescent.Exclude(&bite);
  EXPECT_TRUE(crescent.IsVisible(5, 50));
  EXPECT_FALSE(crescent.IsVisible(50, 50));
  EXPECT_FALSE(crescent.IsVisible(-5, 50));

  // A region combined with a region made of two steps.
  Region twoBoxes(RectF(0, 0, 10, 10));
  twoBoxes.Union(RectF(20, 0, 10, 10));
  Region window(RectF(5, 0, 20, 10));
  // The window spans x from 5 to 25, so two pieces remain, 5 to 10 and 20 to 25, with the gap at
  // 15 kept.
  window.Intersect(&twoBoxes);
  EXPECT_TRUE(window.IsVisible(7, 5));
  EXPECT_TRUE(window.IsVisible(22, 5));
  EXPECT_FALSE(window.IsVisible(15, 5));
  EXPECT_FALSE(window.IsVisible(2, 5));

  // Changing the operand later does not change the combination.
  twoBoxes.MakeEmpty();
  EXPECT_TRUE(window.IsVisible(7, 5));

  Matrix shift;
  shift.Translate(100, 0);
  window.Transform(&shift);
  EXPECT_TRUE(window.IsVisible(107, 5));
  EXPECT_FALSE(window.IsVisible(7, 5));
}

TEST(Region, InfiniteAndEmpty) {
  Region r;
  EXPECT_TRUE(r.IsInfinite());
  EXPECT_TRUE(r.IsVisible(-1e6f, 1e6f));
  r.Intersect(RectF(0, 0, 4, 4));
  EXPECT_FALSE(r.IsInfinite());
  EXPECT_TRUE(r.IsVisible(1, 1));
  r.Intersect(RectF(10, 10, 4, 4));
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_FALSE(r.IsVisible(1, 1));
  r.MakeEmpty();
  r.Union(RectF(0, 0, 4, 4));
  EXPECT_TRUE(r.IsVisible(1, 1));

  // A width that is not a number leaves the region empty, not infinite as a default one is.
  Region bad(RectF(0, 0, std::numeric_limits<REAL>::quiet_NaN(), 4));
  EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
  EXPECT_TRUE(bad.IsEmpty());
}

}  // namespace
