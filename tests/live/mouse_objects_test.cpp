/*
 * Tests the mouse objects that a CMouseFactory builds over a gauge's elements: which elements get
 * one, which one a point hits, and how presses and drags change the element values. The fixture
 * holds a headless window and a one-layer root; a test adds elements, sets their modes and then
 * builds the set. Some tests go through HitTest and Press, which also involve the active object
 * and the mouse capture, while others call OnPress and OnDrag on one object directly. The calls
 * return 1 when a value changed and 0 when it did not.
 */
#include "live/mouse_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "platform/afx/afx.h"
#include "platform/win/headless/headless_backend.h"

namespace {

using namespace GGauge;

// A 200 x 200 gauge: one layer over the whole canvas, arc from 30 degrees over 300, range 0-100
// with 11 divisions, centre (100, 100).
class MouseObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    owner.CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200),
                   nullptr, 0);
    root.canvas = Gdiplus::RectF(0, 0, 200, 200);
    root.RebuildNameSet();
    layer = root.AddLayer(std::make_unique<GGroupLayer>());
  }
  void TearDown() override { owner.DestroyWindow(); }

  // Elements added earlier lie above those added later, so the order of the Add calls decides the
  // order of the objects and which one is hit.
  template <typename T>
  T* Add() {
    return static_cast<T*>(root.AddMember(layer, std::make_unique<T>()));
  }
  // The objects are made from the elements as they are at this moment, so modes and snapping have
  // to be set before the call.
  std::unique_ptr<CMouseFactory> Build() {
    auto set = CMouseFactory::Create(&root, &owner, 200, 200);
    set->Build();
    return set;
  }
  // The pixel at dial angle a (0 at the bottom, clockwise on screen) and distance r from the centre.
  static CPoint At(double a, double r) {
    const double rad = a * 3.1415927 / 180.0;
    // At(180, 60) gives (100, 40), straight above the centre, and At(90, 80) gives (20, 100), to
    // the left of it.
    return CPoint(int(std::lround(100 - r * std::sin(rad))), int(std::lround(100 + r * std::cos(rad))));
  }

  // Declared first, so it is constructed before the window and destroyed after it.
  win::HeadlessBackend backend;
  CWnd owner;
  GDataRoot root;
  GGroupLayer* layer = nullptr;
};

TEST_F(MouseObjects, DisplayOnlyGaugesGetNoObjects) {
  Add<GMemberCap>();
  Add<GMemberNeedleRound>();
  auto set = Build();
  EXPECT_FALSE(set->HasInteractiveMembers());
  // Even the cap gets no shield here, because nothing below it reacts to the mouse.
  EXPECT_TRUE(set->objects.empty());
  EXPECT_EQ(set->HitTest(100, 100), nullptr);
  EXPECT_EQ(set->Press(100, 100), 0);
}

TEST_F(MouseObjects, BuildsOneObjectPerModeInTreeOrder) {
  auto* cap = Add<GMemberCap>();  // top: a shield
  auto* needle = Add<GMemberNeedleRound>();
  needle->SetInteractive(1);
  auto* knob = Add<GMbKnob>();
  knob->SetInteractive(1);
  knob->snapToDivisions = 1;
  auto* button = Add<GMbImageBtnEx>();
  button->mode = 0;
  auto* odd = Add<GMemberNeedleRound>();
  odd->mode = 3;
  auto set = Build();
  ASSERT_EQ(set->objects.size(), 5u);
  EXPECT_EQ(set->objects[0]->element, nullptr);
  EXPECT_NE(set->objects[0]->region, nullptr);
  EXPECT_NE(dynamic_cast<CCircularGaugeObj*>(set->objects[1].get()), nullptr);
  auto* knobObj = dynamic_cast<CKnobObj*>(set->objects[2].get());
  ASSERT_NE(knobObj, nullptr);
  EXPECT_EQ(knobObj->snapToDivisions, 1);
  EXPECT_NE(dynamic_cast<CButtonObj*>(set->objects[3].get()), nullptr);
  // typeid demands exactly the base class; a dynamic_cast would accept the derived objects too.
  EXPECT_EQ(typeid(*set->objects[4]), typeid(CMouseObj));
  EXPECT_EQ(set->objects[4]->element, odd);
  EXPECT_EQ(set->objects[4]->OnPress(1, 1), 0);
  (void)cap;
}

TEST_F(MouseObjects, ACapAboveANeedleShieldsItsHub) {
  auto* cap = Add<GMemberCap>();
  auto* needle = Add<GMemberNeedleRound>();
  needle->SetInteractive(1);
  needle->value = 50;  // points at dial angle 180: straight up
  auto set = Build();
  CMouseObj* onCap = set->HitTest(100, 100);
  ASSERT_NE(onCap, nullptr);
  EXPECT_EQ(onCap->element, nullptr);
  EXPECT_EQ(set->Press(100, 100), 0);
  EXPECT_EQ(set->active, nullptr);
  EXPECT_EQ(::GetCapture(), nullptr);

  const CPoint tip = At(180, 60);
  CMouseObj* onNeedle = set->HitTest(tip.x, tip.y);
  ASSERT_NE(onNeedle, nullptr);
  EXPECT_EQ(onNeedle->element, needle);
  EXPECT_EQ(set->Press(tip.x, tip.y), 0);  // a needle press changes nothing yet
  EXPECT_EQ(set->active, onNeedle);
  EXPECT_EQ(::GetCapture(), owner.GetSafeHwnd());
  EXPECT_EQ(needle->value, 50);
  (void)cap;
}

TEST_F(MouseObjects, DraggingANeedleFollowsTheAngleAndPinsPastTheEnds) {
  auto* needle = Add<GMemberNeedleRound>();
  needle->SetInteractive(1);
  needle->value = 50;
  auto set = Build();
  CMouseObj& drag = *set->objects[0];
  struct Case {
    double angle;
    double value;
  } cases[] = {
      {30 + 300 * 0.75, 75},  // on the arc
      {330, 100},             // at the end
      {345, 100},             // past the end, nearer to it
      {15, 0},                // past the start, nearer to it
      {30 + 300 * 0.2, 20},
  };
  for (const Case& c : cases) {
    const CPoint p = At(c.angle, 80);
    // Each case has to change the value left by the one before, or this would return 0. That holds
    // for 330 followed by 345 because of pixel rounding: At(330, 80) is (140, 169), an angle of
    // about 329.9 and a value just under 100, so 345 still moves it up to 100.
    EXPECT_EQ(drag.OnDrag(p.x, p.y), 1) << c.angle;
    EXPECT_NEAR(needle->value, c.value, 0.6) << c.angle;
    EXPECT_NEAR(drag.GetValue(), c.value, 0.6) << c.angle;
    EXPECT_EQ(drag.OnDrag(p.x, p.y), 0) << c.angle;  // the same value again: no change
  }
  EXPECT_EQ(drag.OnRelease(0, 0), 0);
}

TEST_F(MouseObjects, ASnappingKnobOnlyTakesDivisionValues) {
  auto* knob = Add<GMbKnob>();
  knob->SetInteractive(1);
  knob->snapToDivisions = 1;
  knob->value = 50;
  auto set = Build();
  CMouseObj& turn = *set->objects[0];
  std::set<double> seen;
  for (double a = 0; a < 360; a += 7) {
    const CPoint p = At(a, 30);
    turn.OnPress(p.x, p.y);
    turn.OnDrag(p.x + 1, p.y);
    seen.insert(knob->value);
  }
  // Eleven divisions over 0 to 100 lie 10 apart, so a snapped value is a multiple of 10.
  for (double v : seen) EXPECT_EQ(v, 10 * std::round(v / 10)) << v;
  EXPECT_TRUE(seen.count(0));
  EXPECT_TRUE(seen.count(100));
  EXPECT_GE(seen.size(), 10u);

  // The knob object has a snapToDivisions of its own, so a new set is built after the element's
  // flag changes.
  knob->snapToDivisions = 0;
  auto loose = Build();
  // This close to the centre rounding is coarse: the point becomes (91, 92), about 131.6 degrees
  // or value 33.9, hence the tolerance of 1.5.
  const CPoint p = At(30 + 300 * 0.33, 12);  // on the knob's face
  EXPECT_EQ(loose->Press(p.x, p.y), 1);  // a knob press already turns it
  EXPECT_NEAR(knob->value, 33, 1.5);
  EXPECT_NE(knob->value, 30);
}

TEST_F(MouseObjects, ASwitchTogglesStateOneAgainstEveryOther) {
  auto* button = Add<GMbImageBtnEx>();
  button->mode = 0;
  CButtonObj object(button);
  struct Case {
    int before, after;
  } cases[] = {{1, 0}, {0, 1}, {3, 1}, {-2, 1}};
  for (const Case& c : cases) {
    button->state = c.before;
    EXPECT_EQ(object.OnPress(0, 0), 1);  // the layer's top-left corner is inside
    EXPECT_EQ(button->state, c.after) << c.before;
    EXPECT_EQ(object.GetValue(), c.after);
  }
  button->state = 1;
  // The layer covers 0 up to but not including 200 in both directions, so a press at 200 misses
  // and leaves the state alone.
  EXPECT_EQ(object.OnPress(200, 50), 0);  // the right edge is outside
  EXPECT_EQ(object.OnPress(50, 200), 0);
  EXPECT_EQ(object.OnPress(-1, 50), 0);
  EXPECT_EQ(button->state, 1);

  GMbImageBtnEx loose;
  CButtonObj noLayer(&loose);
  EXPECT_EQ(noLayer.OnPress(0, 0), 0);
  CButtonObj none(nullptr);
  EXPECT_EQ(none.GetValue(), 0);
}

}  // namespace
