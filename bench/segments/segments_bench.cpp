// One frame of a real-time plot and of a segment read-out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "draw/digital_display.h"
#include "draw/plot_renderer.h"
#include "draw/segment_display.h"
#include "platform/gdiplus/graphics.h"

namespace {

// A 400 x 300 real-time plot with axes, labels, legend and four channels of 2 000 visible samples
// (slow waves with a ripple, about eight samples per pixel column).
void BM_RealTimePlotFrame(benchmark::State& state) {
  GGauge::PlotAxisSettings x, y;
  y.position = 2;
  y.axisOffset = y.labelOffset = 2;
  GGauge::PlotLegendSettings legend;
  std::vector<GGauge::PlotChannelSettings> channels(4);
  GGauge::PlotChannelList list;
  const Gdiplus::ARGB colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0080FF, 0xFFFFFF00};
  for (int c = 0; c < 4; ++c) {
    channels[c].color = colours[c];
    for (int k = 0; k < 2000; ++k)
      channels[c].points.push_back({k * 0.05f, float(50 + 30 * std::sin(k * 0.01 + c) + 2 * std::sin(k * 0.7))});
    list.push_back(&channels[c]);
  }
  Draw3::GPlotControl plot;
  Gdiplus::Bitmap canvas(400, 300);
  Gdiplus::Graphics g(&canvas);
  for (auto _ : state) {
    plot.Layout(&x, &y, &list, 0, 0, 400, 300);
    plot.DrawBackground(g);
    plot.DrawGrid(g);
    plot.DrawAxisX(g);
    plot.DrawAxisY(g);
    plot.DrawLegend(g, legend, &list);
    plot.DrawChannels(g, &list);
    plot.ClearCaches();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RealTimePlotFrame);

// A six-digit seven-segment read-out as the numeric element draws it: prepare, draw, release.
void BM_SegmentReadoutFrame(benchmark::State& state) {
  Gdiplus::Bitmap canvas(400, 100);
  Gdiplus::Graphics g(&canvas);
  double value = 1234.56;
  for (auto _ : state) {
    Draw3::GSegmentDisplay display;
    display.Prepare(Gdiplus::RectF(0, 0, 400, 100), 6, 2, L' ', true, 0xFFFF0000, 0xFF00FF00, 0xFF202020);
    display.DrawNumber(g, value);
    display.Release();
    value += 0.01;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SegmentReadoutFrame);

// The typical gauge's read-out (eight digits over a 400 x 400 layer, the value changing every
// frame) in italic segments with unlit segments shown, or in text digits; its cells drawn
// directly or composited from pictures.
template <typename Display>
void Readout400(benchmark::State& state, bool cached) {
  Gdiplus::Bitmap canvas(400, 400);
  Gdiplus::Graphics g(&canvas);
  Draw3::GSegmentCellCache cache;
  const Gdiplus::RectF layer(0, 0, 400, 400);
  double value = 0;
  for (auto _ : state) {
    value = value >= 100 ? 0 : value + 0.7;
    Display display;
    if constexpr (std::is_same_v<Display, Draw3::GSegmentDisplay>) {
      display.Prepare(layer, 8, 1, L' ', true, 0xFF2363B8u, 0xFFDC143Cu, 0xFFE6E6E6u);
    } else {
      display.Prepare(layer, 8, 0xFF2363B8u, 0xFFDC143Cu, 1, L' ');
    }
    display.DrawNumber(g, value, cached ? &cache : nullptr);
    benchmark::ClobberMemory();
  }
}
void SegmentReadout400Direct(benchmark::State& state) { Readout400<Draw3::GSegmentDisplay>(state, false); }
void SegmentReadout400Cached(benchmark::State& state) { Readout400<Draw3::GSegmentDisplay>(state, true); }
void TextReadout400Direct(benchmark::State& state) { Readout400<Draw3::GDigitalDisplay3>(state, false); }
void TextReadout400Cached(benchmark::State& state) { Readout400<Draw3::GDigitalDisplay3>(state, true); }
BENCHMARK(SegmentReadout400Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(SegmentReadout400Cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextReadout400Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextReadout400Cached)->Unit(benchmark::kMicrosecond);

}  // namespace
