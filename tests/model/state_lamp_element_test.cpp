// The state indicator: which lamp and colours show for a value, where the lamp lies, the presets
// and the state range.
#include <gtest/gtest.h>

#include "draw/state_painter.h"
#include "tests/support/scene.h"
#include "model/element_state_lamp.h"

namespace {

using namespace GGauge;
using support::Scene;

// Green when green dominates, grey when the channels are even.
bool Greenish(Gdiplus::ARGB c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return g > r + 40 && g > b + 40;
}
bool Greyish(Gdiplus::ARGB c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return std::abs(r - g) < 12 && std::abs(g - b) < 12 && r < 235;
}

// The painter's own drawing of one state, to compare with what the element draws.
std::unique_ptr<support::Canvas> PainterAlone(const Gdiplus::RectF& rect, int style, Gdiplus::ARGB c1,
                                                   Gdiplus::ARGB c2, int w, int h) {
  auto canvas = std::make_unique<support::Canvas>(w, h);
  Draw3::GPaintIndicatorState painter;
  painter.rect = Draw3::Position(rect);
  painter.styles = {style};
  painter.colours1 = {c1};
  painter.colours2 = {c2};
  painter.currentState = 0;
  painter.Draw(canvas->graphics);
  return canvas;
}

TEST(StateIndicator, ShowsTheLampOfTheCurrentState) {
  Scene s(100, 100);
  auto* lamp = s.Add<GMbIndicatorState>();
  auto canvas = s.Render();
  EXPECT_TRUE(Greenish(canvas->At(50, 50)));
  EXPECT_TRUE(support::SamePixels(
      *canvas, *PainterAlone({0, 0, 100, 100}, 2, 0xFF7CFC00u, 0xFF006400u, 100, 100)));
  // The value picks the state, truncated toward zero.
  const struct {
    double value;
    int state;
    bool drawn;
  } cases[] = {{1.7, 1, true}, {0.9, 0, true}, {-0.5, 0, true}, {2, 2, false}, {-1, -1, false}, {1e12, INT32_MAX, false}};
  for (const auto& c : cases) {
    lamp->SetValue(c.value);
    EXPECT_EQ(lamp->GetState(), c.state) << c.value;
    EXPECT_EQ(lamp->GetValue(), double(c.state));
    canvas = s.Render();
    EXPECT_EQ(!canvas->Blank(), c.drawn) << c.value;
    if (c.state == 1) {
      EXPECT_TRUE(Greyish(canvas->At(50, 50)));
      EXPECT_TRUE(support::SamePixels(
          *canvas, *PainterAlone({0, 0, 100, 100}, 2, 0xFFA3A3A3u, 0xFF3C3C3Cu, 100, 100)));
    }
  }
}

TEST(StateIndicator, OwnRectangleIsMappedIntoTheLayersLogicalBox) {
  Scene s(200, 200, {0, 25, 100, 50});  // a 200 x 100 layer at (0, 50)
  auto* lamp = s.Add<GMbIndicatorState>();
  lamp->fitLayer = 0;
  lamp->ApplyColorPreset(12);  // rectangular lamps fill their whole box
  const support::Box ink = s.Render()->Ink(10);
  EXPECT_NEAR(ink.left, 92, 1);
  EXPECT_NEAR(ink.right, 108, 1);
  EXPECT_NEAR(ink.top, 50 + 42, 1);
  EXPECT_NEAR(ink.bottom, 50 + 58, 1);
}

TEST(StateIndicator, PresetsBuildTheStateLists) {
  const struct {
    int preset;
    std::vector<int32_t> styles;
    std::vector<Gdiplus::ARGB> colors1, colors2;
  } cases[] = {
      {0, {0, 0}, {0xFF7CFC00u, 0xFFA3A3A3u}, {0xFF006400u, 0xFF3C3C3Cu}},
      {5, {1, 1}, {0xFFFF0000u, 0xFFA3A3A3u}, {0xFF8B0000u, 0xFF3C3C3Cu}},
      {10, {2, 2}, {0xFFFFFF00u, 0xFFA3A3A3u}, {0xFFEAC401u, 0xFF3C3C3Cu}},
      {15, {3}, {0xFFA3A3A3u}, {0xFF3C3C3Cu}},
      {16, {}, {}, {}},
      {-1, {}, {}, {}},
  };
  for (const auto& c : cases) {
    GMbIndicatorState lamp;
    lamp.SetState(1);
    lamp.ApplyColorPreset(c.preset);
    EXPECT_EQ(lamp.lampStyles, c.styles) << c.preset;
    EXPECT_EQ(lamp.colors1, c.colors1) << c.preset;
    EXPECT_EQ(lamp.colors2, c.colors2) << c.preset;
    EXPECT_EQ(lamp.state, 1) << c.preset;  // presets leave the state alone
  }
  // One grey state: state 1 now lies past the list and nothing is drawn.
  Scene s(100, 100);
  auto* lamp = s.Add<GMbIndicatorState>();
  lamp->ApplyColorPreset(15);
  lamp->SetState(1);
  EXPECT_TRUE(s.Render()->Blank());
  lamp->SetState(0);
  EXPECT_FALSE(s.Render()->Blank());
  // A lamp style that names no lamp draws nothing.
  lamp->lampStyles[0] = 42;
  EXPECT_TRUE(s.Render()->Blank());
}

TEST(StateIndicator, RangeAndValueRulesWorkOnStateIndexes) {
  GMbIndicatorState lamp;
  int first = -1, last = -1, current = -1;
  lamp.GetStateRange(&first, &last, &current);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(current, 0);
  const struct {
    double x;
    int in;
    double nearest;
  } cases[] = {{2.5, 0, 1}, {-1, 0, 0}, {1.9, 1, -7}, {-0.5, 1, -7}};
  for (const auto& c : cases) {
    double n = -7;
    EXPECT_EQ(lamp.InRange(c.x, &n), c.in) << c.x;
    EXPECT_EQ(n, c.nearest) << c.x;
  }
  double applied = -7;
  lamp.smoothing = 90;  // ignored: states jump
  EXPECT_EQ(lamp.StepToward(1.4, &applied), 1);
  EXPECT_EQ(lamp.state, 1);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(lamp.StepToward(1.9, &applied), 0);
  lamp.ApplyColorPreset(99);
  lamp.GetStateRange(&first, &last, &current);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(lamp.GetOutlinePath(), nullptr);
}

}  // namespace
