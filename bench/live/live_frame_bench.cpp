// One live frame of a typical gauge drawn from the render cache into a preview's frame buffer,
// next to the copy of one full-size picture into the same buffer by our own drawing code
// (FullSizeCopy). The summary reads every figure, these included, against Cairo's own copy of
// such a picture (bench_main).
#include <benchmark/benchmark.h>

#include "bench/common/image_copy.h"
#include "canvas/image_draw.h"
#include "canvas/memory_dc.h"
#include "live/gauge_binding.h"
#include "live/render_cache.h"
#include "platform/gdiplus/graphics.h"
#include "templates/halvard_circular.h"
#include "tests/live/typical_gauge.h"

namespace {

constexpr int kSize = 400;

// One opaque 400 x 400 picture drawn at the origin of the frame buffer.
void FullSizeCopy(benchmark::State& state) {
  MemoryDC frame;
  MemoryDC::Create(frame, kSize, kSize);
  Gdiplus::Graphics target(frame.dc.get());
  ImageHolder picture;
  ImageHolder::CreateBitmap(nullptr, picture, kSize, kSize);
  {
    auto g = ImageHolder::CreateGraphics(picture, Gdiplus::SmoothingModeHighQuality);
    live_test::TypicalGauge gauge = live_test::MakeTypicalGauge();
    gauge.root->canvas = Gdiplus::RectF(0, 0, kSize, kSize);
    g->Clear(Gdiplus::Color(0xFF808080u));
    gauge.root->Draw(*g);
  }
  for (auto _ : state) {
    DrawImageAt(target, 0, 0, picture);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FullSizeCopy)->Unit(benchmark::kMicrosecond);

// Frames for the values to run from 0 to 100 once.
constexpr int kSweepFrames = 144;

// Round frame, tick marks, tick labels, a numeric read-out, a needle with a shadow and a cap,
// the needle and the read-out changing on every frame; side x side pixels.
void DrawLiveFrames(benchmark::State& state, int side) {
  MemoryDC frame;
  MemoryDC::Create(frame, side, side);
  Gdiplus::Graphics target(frame.dc.get());
  live_test::TypicalGauge gauge = live_test::MakeTypicalGauge();
  RenderSettings settings;
  settings.width = side;
  settings.height = side;
  settings.root = gauge.root.get();
  auto cache = CImageFactory::Create(settings);
  cache->Build();
  double value = 0;
  const auto next = [&] {
    value = value >= 100 ? 0 : value + 0.7;
    gauge.needle->value = value;
    gauge.readout->value = value;
    cache->Draw(target);
  };
  // One sweep of the values first, as a running view has drawn: the read-out makes a cell's
  // picture the first time a character shows there, and at large sizes the few frames timed
  // would otherwise be mostly those.
  for (int i = 0; i < kSweepFrames; ++i) next();
  for (auto _ : state) {
    next();
    benchmark::ClobberMemory();
  }
}

void LiveFrame(benchmark::State& state) { DrawLiveFrames(state, kSize); }
BENCHMARK(LiveFrame)->Unit(benchmark::kMicrosecond);

// The same frame from small to large: each figure is read against the copy of a picture of its
// own size, so that any step in the cost per pixel shows.
constexpr int kSides[] = {200, 400, 800, 1200, 1400, 1600, 2000};

void LiveFrameAt(benchmark::State& state) { DrawLiveFrames(state, int(state.range(0))); }

// Each size's copy runs right before its frame, so that both meet the machine in the same state.
const bool kSizedRegistered = [] {
  for (int side : kSides) {
    benchmark::RegisterBenchmark("SizedImageCopy", SizedImageCopy)->Arg(side)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LiveFrameAt", LiveFrameAt)->Arg(side)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// The cache's own share of that frame: its static pictures alone, drawn as the frame draws them.
void LiveFrameStaticPictures(benchmark::State& state) {
  MemoryDC frame;
  MemoryDC::Create(frame, kSize, kSize);
  Gdiplus::Graphics target(frame.dc.get());
  live_test::TypicalGauge gauge = live_test::MakeTypicalGauge();
  RenderSettings settings;
  settings.width = kSize;
  settings.height = kSize;
  settings.root = gauge.root.get();
  auto cache = CImageFactory::Create(settings);
  cache->Build();
  for (auto _ : state) {
    for (const auto& record : cache->records)
      if (record->kind == kRecordStaticPicture && record->picture)
        DrawImageAt(target, record->x, record->y, *record->picture);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(LiveFrameStaticPictures)->Unit(benchmark::kMicrosecond);

// The start-up template at 400 x 400, every value-driven element changing on every frame.
void LiveFrameStartupTemplate(benchmark::State& state) {
  MemoryDC frame;
  MemoryDC::Create(frame, kSize, kSize);
  Gdiplus::Graphics target(frame.dc.get());
  std::unique_ptr<GGauge::GDataRoot> root = CLibHalvardCircular6().Build(kSize, kSize, 0);
  std::vector<GGauge::GDataSystem*> live;
  for (auto& layer : root->layers)
    for (auto& child : layer->children)
      if (GaugeBinding::GetValueKind(child.get())) live.push_back(child.get());
  RenderSettings settings;
  settings.width = kSize;
  settings.height = kSize;
  settings.root = root.get();
  auto cache = CImageFactory::Create(settings);
  cache->Build();
  double value = 0;
  for (auto _ : state) {
    value = value >= 100 ? 0 : value + 0.7;
    for (GGauge::GDataSystem* element : live) element->SetValue(value);
    cache->Draw(target);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(LiveFrameStartupTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
