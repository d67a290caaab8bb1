// The gallery's first thumbnail pass: every registered entry built and drawn at 128 x 128 in the
// variant it starts with, and every variant of every entry at 80 x 80 as the strip shows them,
// next to the full-size image copy of the shared main. One benchmark per entry at 128 x 128
// ("Entry128/<class>") shows which entries cost the most.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "catalog/gallery_registration.h"
#include "templates/start_up.h"

namespace {

struct Gallery {
  AtomCatalogue catalogue;
  std::vector<GalleryEntry> entries;  // registration order
};

Gallery& TheGallery() {
  static Gallery* gallery = [] {
    auto* g = new Gallery;
    std::unique_ptr<GGauge::GDataRoot> design = Templates::BuildStartUpGauge(160, 160);
    g->entries = RegisterGalleryEntries(g->catalogue, design.get());
    return g;
  }();
  return *gallery;
}

void FirstPass128(benchmark::State& state) {
  Gallery& g = TheGallery();
  for (auto _ : state) {
    for (const GalleryEntry& e : g.entries) {
      GdiCanvas canvas;
      e.entry->RenderThumbnail(canvas, 128, 128, 0);
      benchmark::DoNotOptimize(canvas.bitmap.get());
    }
  }
  state.counters["entries"] = double(g.entries.size());
}
BENCHMARK(FirstPass128)->Unit(benchmark::kMillisecond);

void AllVariants80(benchmark::State& state) {
  Gallery& g = TheGallery();
  int variants = 0;
  for (auto _ : state) {
    variants = 0;
    for (const GalleryEntry& e : g.entries) {
      for (int v = 0; v < e.entry->variantCount; ++v, ++variants) {
        GdiCanvas canvas;
        e.entry->RenderThumbnail(canvas, 80, 80, v);
        benchmark::DoNotOptimize(canvas.bitmap.get());
      }
    }
  }
  state.counters["variants"] = double(variants);
}
BENCHMARK(AllVariants80)->Unit(benchmark::kMillisecond);

void Entry128(benchmark::State& state, CAtomBase* entry) {
  for (auto _ : state) {
    GdiCanvas canvas;
    entry->RenderThumbnail(canvas, 128, 128, 0);
    benchmark::DoNotOptimize(canvas.bitmap.get());
  }
}

const bool kRegistered = [] {
  for (const GalleryEntry& e : TheGallery().entries) {
    const std::string name = std::string("Entry128/") + e.className;
    benchmark::RegisterBenchmark(name.c_str(), Entry128, e.entry)->Unit(benchmark::kMicrosecond)->MinTime(0.05);
  }
  return true;
}();

}  // namespace
