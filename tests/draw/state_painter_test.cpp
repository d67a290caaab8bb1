/*
 * Checks a painter that picks one lamp out of parallel lists of styles and colours by its current
 * state. Drawing and the hit path go through the same selection, so both are checked for each
 * state: a valid index gives ink and a path, an invalid one gives neither.
 */
#include "draw/state_painter.h"

#include <gtest/gtest.h>

#include "draw/lamp_styles.h"
#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using support::Canvas;
using support::kBlue;
using support::kRed;

GPaintIndicatorState ThreeStates() {
  GPaintIndicatorState s;
  s.styles = {LampRect2, LampRect, LampCircular};
  s.colours1 = {kRed, kBlue, kRed};
  s.colours2 = {kRed, kBlue, kRed};
  return s;
}

TEST(StatePainter, DrawsTheCurrentStatesLampInItsRectangle) {
  GPaintIndicatorState s = ThreeStates();
  // The rectangle is not set by ThreeStates, so these are the painter's defaults.
  EXPECT_EQ(s.rect.X, 40);
  EXPECT_EQ(s.rect.Width, 20);
  s.currentState = 1;
  Canvas canvas(100, 100);
  s.Draw(canvas.graphics);
  EXPECT_TRUE(support::Near(canvas.At(50, 50), kBlue, 8));
  const std::unique_ptr<Gdiplus::GraphicsPath> hit = s.GetHitPath();
  ASSERT_NE(hit, nullptr);
  // (41, 41) is inside the corner of the rectangle but about 12.7 from the centre (50, 50), beyond
  // the circle's radius of 10.
  EXPECT_TRUE(hit->IsVisible(41, 41)) << "a rectangular style's hit path is the rectangle";

  s.currentState = 2;
  EXPECT_FALSE(s.GetHitPath()->IsVisible(41, 41)) << "a round style's is the circle";
}

// States and styles come from stored values: anything that names no lamp draws nothing.
TEST(StatePainter, StateOrStyleOutOfRangeDrawsNothing) {
  struct Case { const char* name; int state; int style; size_t colours; } cases[] = {
      {"negative state", -1, LampRect, 3},
      {"state past the lists", 3, LampRect, 3},
      {"style without a lamp", 0, 8, 3},
      {"negative style", 0, -1, 3},
      {"colour lists shorter than the styles", 2, LampRect, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GPaintIndicatorState s = ThreeStates();
    s.styles[0] = c.style;
    // Cutting the colours to two while three styles remain makes state 2 valid in one list only.
    s.colours1.resize(c.colours);
    s.colours2.resize(c.colours);
    s.currentState = c.state;
    Canvas canvas(100, 100);
    s.Draw(canvas.graphics);
    EXPECT_TRUE(canvas.Blank());
    EXPECT_EQ(s.GetHitPath(), nullptr);
  }
}

}  // namespace
