#include <gtest/gtest.h>

#include <cmath>

#include "model/data_root.h"
#include "model_test_support.h"

namespace {

using namespace GGauge;
using model_test::MakeRoot;

// An element that counts how often its value is set.
class CountingMember : public GMember {
 public:
  void SetValue(double x) override {
    ++sets;
    GMember::SetValue(x);
  }
  int sets = 0;
};

class MemberValue : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.RebuildNameSet();
    layer_ = root_.AddLayer(std::make_unique<GGroupLayer>());
    member_ = static_cast<CountingMember*>(root_.AddMember(layer_, std::make_unique<CountingMember>()));
  }
  GDataRoot root_;
  GGroupLayer* layer_ = nullptr;
  CountingMember* member_ = nullptr;
};

TEST_F(MemberValue, ANegativeSpanGivesAnOrderedRange) {
  layer_->SetValueRange(20, -10);
  member_->value = 12;
  double min = 0, max = 0, v = 0;
  member_->GetRange(&min, &max, &v);
  EXPECT_EQ(min, 10);
  EXPECT_EQ(max, 20);
  EXPECT_EQ(v, 12);

  const struct {
    double x;
    int inRange;
    double nearest;
  } cases[] = {{25, 0, 20}, {5, 0, 10}, {15, 1, -1}, {10, 1, -1}, {20, 1, -1}};
  for (const auto& c : cases) {
    double nearest = -1;
    EXPECT_EQ(member_->InRange(c.x, &nearest), c.inRange) << c.x;
    EXPECT_EQ(nearest, c.nearest) << c.x;
  }
  EXPECT_EQ(member_->InRange(30, nullptr), 0);
}

TEST_F(MemberValue, SetIfChangedSetsOnlyADifferentValue) {
  member_->value = 3;
  EXPECT_EQ(member_->SetIfChanged(3), 0);
  EXPECT_EQ(member_->sets, 0);
  EXPECT_EQ(member_->SetIfChanged(4), 1);
  EXPECT_EQ(member_->sets, 1);
  EXPECT_EQ(member_->GetValue(), 4);
}

TEST_F(MemberValue, StepTowardMovesByTheSmoothedStep) {
  struct Case {
    double smoothing, minimum, span, start, target;
    std::vector<double> steps;  // values applied by successive calls until the target is reached
  } cases[] = {
      {80, 0, 100, 0, 50, {20, 40, 50}},
      {0, 0, 100, 0, 50, {50}},
      {50, 0, 100, 90, 0, {40, 0}},
      {50, 100, -100, 0, 80, {50, 80}},  // a reversed range steps by its size
      // A smoothing past 100 still steps toward the target (by the smallest step), never away.
      {150, 0, 100, 10, 10.0000000001, {10.0000000001}},
      // A range of no size gives no step: the target is applied whole.
      {50, 5, 0, 0, 3, {3}},
  };
  for (const auto& c : cases) {
    member_->smoothing = c.smoothing;
    layer_->SetValueRange(c.minimum, c.span);
    member_->value = c.start;
    for (double expected : c.steps) {
      double applied = -99;
      EXPECT_EQ(member_->StepToward(c.target, &applied), 1) << c.smoothing;
      EXPECT_DOUBLE_EQ(applied, expected) << c.smoothing;
      EXPECT_DOUBLE_EQ(member_->value, expected) << c.smoothing;
    }
    double untouched = -99;
    EXPECT_EQ(member_->StepToward(c.target, &untouched), 0) << c.smoothing;
    EXPECT_EQ(untouched, -99);
  }
}

TEST_F(MemberValue, SetInteractiveChoosesTheMode) {
  EXPECT_EQ(member_->mode, 5);
  EXPECT_EQ(member_->SetInteractive(7), 1);
  EXPECT_EQ(member_->mode, 1);
  EXPECT_EQ(member_->SetInteractive(0), 5);
  EXPECT_EQ(member_->mode, 5);
}

TEST_F(MemberValue, AngleValueFromPointReadsTheLayersArc) {
  root_.canvas = Gdiplus::RectF(0, 0, 200, 200);  // layer centre (100, 100)
  // Angles come from pi taken as 3.1415927, hence the tolerance. Default arc: 30 degrees for 0 to 330 degrees for 100; dial angles start at the bottom and
  // turn clockwise (90 at the left, 180 at the top).
  const struct {
    int x, y, snap;
    double expected;
  } cases[] = {
      {100, 10, 0, 50},   // top: 180 degrees, the middle of the arc
      {10, 100, 0, 20},   // left: 90 degrees
      {190, 100, 0, 80},  // right: 270 degrees
      {95, 190, 0, 0},    // just left of the bottom, in the gap: held to the range
      {40, 130, 1, 10},   // about 63 degrees snaps to the stop at 60 (11 stops)
  };
  for (const auto& c : cases) {
    member_->value = -1;
    double out = -99;
    ASSERT_EQ(member_->AngleValueFromPoint(&out, c.snap, c.x, c.y), 1) << c.x << "," << c.y;
    EXPECT_NEAR(out, c.expected, 1e-5) << c.x << "," << c.y;
  }
  // The same value as now gives no change.
  double out = -99;
  member_->value = -1;
  ASSERT_EQ(member_->AngleValueFromPoint(&out, 0, 100, 10), 1);
  member_->value = out;
  out = -99;
  EXPECT_EQ(member_->AngleValueFromPoint(&out, 0, 100, 10), 0);
  EXPECT_EQ(out, -99);
  // The centre itself still gives a value within the range.
  member_->value = -1;
  ASSERT_EQ(member_->AngleValueFromPoint(&out, 0, 100, 100), 1);
  EXPECT_GE(out, 0);
  EXPECT_LE(out, 100);
  // No parent, no value.
  GMember loose;
  EXPECT_EQ(loose.AngleValueFromPoint(&out, 0, 1, 1), 0);
}

TEST(MemberValueLoose, AnElementWithoutALayerHasAnEmptyRange) {
  GMember loose;
  loose.value = 4;
  double min = -1, max = -1, v = -1;
  loose.GetRange(&min, &max, &v);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
  EXPECT_EQ(v, 4);
}

}  // namespace
