// Fills and strokes at 400 x 400 with anti-aliasing, as element painters use them.
#include <benchmark/benchmark.h>

#include "platform/gdiplus/graphics.h"

namespace {

using namespace Gdiplus;

constexpr int kSize = 400;

// The bitmap comes before the graphics built on it. The circle spans 10 to 390 both ways.
struct Scene {
  Bitmap bitmap{kSize, kSize};
  Graphics g{&bitmap};
  GraphicsPath circle;
  Scene() {
    g.SetSmoothingMode(SmoothingModeHighQuality);
    circle.AddEllipse(10, 10, kSize - 20, kSize - 20);
  }
};

// The caller makes the brush, so its construction stays outside the timed loop.
void FillCircle(benchmark::State& state, const Brush& brush) {
  Scene s;
  for (auto _ : state) s.g.FillPath(&brush, &s.circle);
}

void SolidCircle(benchmark::State& state) {
  SolidBrush b(Color(0xFF3080C0u));
  FillCircle(state, b);
}
BENCHMARK(SolidCircle);

void LinearGradientCircle(benchmark::State& state) {
  // The gradient spans 9 to 391, one pixel beyond the circle on each side, so the anti-aliased rim
  // does not reach the point where the gradient repeats.
  LinearGradientBrush b(RectF(9, 9, kSize - 18, kSize - 18), Color(0xFFFF0000u), Color(0xFF0000FFu),
                        LinearGradientModeForwardDiagonal);
  FillCircle(state, b);
}
BENCHMARK(LinearGradientCircle);

void TubeBlendCircle(benchmark::State& state) {
  LinearGradientBrush b(RectF(9, 9, kSize - 18, kSize - 18), Color(0xFF404040u), Color(0xFFF0F0F0u),
                        LinearGradientModeHorizontal);
  // A factor is the share of the end colour: dark at both sides and lightest at position 0.5, x =
  // 9 + 191 = 200.
  const REAL factors[5] = {0, 0.5f, 1, 0.5f, 0};
  const REAL positions[5] = {0, 0.3f, 0.5f, 0.7f, 1};
  b.SetBlend(factors, positions, 5);
  FillCircle(state, b);
}
BENCHMARK(TubeBlendCircle);

void PathGradientCircle(benchmark::State& state) {
  Scene s;
  PathGradientBrush b(&s.circle);
  b.SetCenterColor(Color(0xFFFFFFFFu));
  Color rim(0xFF006400u);
  // SetSurroundColors takes the count by pointer, hence the variable.
  INT one = 1;
  b.SetSurroundColors(&rim, &one);
  for (auto _ : state) s.g.FillPath(&b, &s.circle);
}
BENCHMARK(PathGradientCircle);

void DashedPath(benchmark::State& state) {
  Scene s;
  GraphicsPath p;
  // The arc ends at 135 + 270 = 405, that is 45 degrees. The figure is still open, so AddLine
  // first joins that end to the centre.
  p.AddArc(20, 20, kSize - 40, kSize - 40, 135, 270);
  p.AddLine(kSize / 2.0f, kSize / 2.0f, kSize - 20.0f, kSize - 20.0f);
  Pen pen(Color(0xFF000000u), 2);
  pen.SetDashStyle(DashStyleDashDot);
  for (auto _ : state) s.g.DrawPath(&pen, &p);
}
BENCHMARK(DashedPath);

}  // namespace
