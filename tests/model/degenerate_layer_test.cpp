/*
 * Crosses a list of element makers with a list of layers holding degenerate numbers, and draws
 * each pair on a small canvas of its own. A maker couples a label for failure messages with a
 * factory, so each round gets a fresh element. Within a round the layer is spoiled first, then the
 * element is added and drawn, then its shadow. The checks that follow look at the graphics state,
 * the outline points and a pixel painted later. Finishing the loops is itself part of the test,
 * since a hang or crash would stop them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/scene.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "platform/gdiplus/brush.h"

namespace {

using namespace GGauge;
using support::Gauge;

struct Maker {
  const char* name;
  std::function<std::unique_ptr<GMember>()> make;
};

// T cannot be deduced from a generic lambda, so callers name the element type and the lambda's
// auto& then binds to T&.
template <typename T>
Maker Make(const char* name, std::function<void(T&)> setup = nullptr) {
  // The setup is captured by value, so the factory outlives this call and can run once per layer.
  // An empty std::function tests false, which leaves the element at its defaults.
  return {name, [setup] {
            auto element = std::make_unique<T>();
            if (setup) setup(*element);
            return std::unique_ptr<GMember>(std::move(element));
          }};
}

// Rows that repeat a class differ in the style or mode they set. The adv ticks also bring a sweep
// of 1e300 of their own, on top of whatever the layer holds.
std::vector<Maker> Elements() {
  return {
      Make<GMemberFrameRound>("round frame"),
      Make<GMemberFrameRound>("glass frame", [](auto& f) { f.SetStyle(3); }),
      Make<GMemberFrameRound>("fan frame style", [](auto& f) { f.SetStyle(24); }),
      Make<GMemberFrameRound>("thermometer frame", [](auto& f) { f.SetStyle(30); }),
      Make<GMemberFrameRound>("plate frame", [](auto& f) { f.SetStyle(32); }),
      Make<GMemberFrameRound>("picture frame", [](auto& f) { f.SetStyle(13); }),
      Make<GMemberFrameRect>("rect frame"),
      Make<GMbFrameCapsule>("capsule frame"),
      Make<GMbFrameFanShaped>("fan frame"),
      Make<GMemberFrameSemiCircular>("half-disc frame", [](auto& f) { f.SetStyle(2); }),
      Make<GMbRangeCircularAdom>("range bar"),
      Make<GMbRangeCircularAdom>("value range bar", [](auto& b) { b.rangeMode = 3; }),
      Make<GMemberRangeRound>("scale band"),
      Make<GMemberRangeRoundAdom>("own-range bar", [](auto& b) { b.rangeMode = 2; }),
      Make<GMemberRangeLinearAdom>("linear range bar"),
      Make<GMemberRangeLinearRect>("linear scale strip"),
      Make<GMemberScalesRound>("round ticks"),
      Make<GMemberScalesRound>("round minor ticks", [](auto& t) { t.ticks.minorTicks = 1; }),
      Make<GMbAdvTickMarks>("adv ticks", [](auto& t) { t.useCustomAngle = 1; t.arcSweep = 1e300; }),
      Make<GMemberScalesLine>("linear ticks", [](auto& t) { t.shadow.enabled = 1; }),
      Make<GMemberScalesTextRound>("round labels"),
      Make<GMbAdvTickLabels>("adv labels"),
      Make<GMemberScalesTextLine>("line labels", [](auto& l) { l.decimals = -2; }),
  };
}

// Layers whose numbers place nothing sensibly: nothing may hang or crash, and the graphics must
// stay usable for what is drawn after the element.
TEST(DegenerateLayers, ElementsDrawNothingBrokenAndLeaveTheGraphicsUsable) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::function<void(GGroupLayer&)> change;
  } layers[] = {
      {"zero span", [](GGroupLayer& l) { l.span = 0; }},
      {"NaN start", [nan](GGroupLayer& l) { l.startAngle = nan; }},
      {"infinite sweep", [inf](GGroupLayer& l) { l.sweepAngle = inf; }},
      {"huge sweep", [](GGroupLayer& l) { l.sweepAngle = 1e300; }},
      {"NaN minimum", [nan](GGroupLayer& l) { l.minimum = nan; }},
      {"no divisions", [](GGroupLayer& l) { l.divisions = 0; }},
      {"negative divisions", [](GGroupLayer& l) { l.divisions = -7; }},
      {"empty rectangle", [](GGroupLayer& l) { l.rect = Gdiplus::RectF(50, 50, 0, 0); }},
      {"NaN rectangle", [nan](GGroupLayer& l) { l.rect = Gdiplus::RectF(0, 0, float(nan), 100); }},
  };
  for (const auto& layer : layers) {
    for (const Maker& maker : Elements()) {
      Gauge g(80, 80);
      layer.change(*g.layer);
      GMember* element = g.Add(maker.make());
      // A marker value: if drawing changes the smoothing mode and does not put it back, the
      // comparison below fails.
      g.canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
      element->Draw(g.canvas.graphics);
      element->DrawShadow(g.canvas.graphics);
      EXPECT_EQ(g.canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed)
          << maker.name << " / " << layer.name;
      // An element may have no outline, and then there is nothing to check.
      if (const auto path = element->GetOutlinePath()) {
        for (const Gdiplus::PointF& p : path->Points()) {
          EXPECT_FALSE(std::isnan(p.X) || std::isnan(p.Y)) << maker.name << " / " << layer.name;
        }
      }
      // Later drawing still reaches the surface.
      Gdiplus::SolidBrush red(Gdiplus::Color(0xFFFF0000u));
      // The probe at (1, 1) lies inside this 3 x 3 square. A clip or transform left behind by the
      // element could keep the red from landing there.
      g.canvas.graphics.FillRectangle(&red, 0.0f, 0.0f, 3.0f, 3.0f);
      EXPECT_EQ(g.At(1, 1), 0xFFFF0000u) << maker.name << " / " << layer.name;
    }
  }
}

}  // namespace
