// Crafted inputs taken the whole way the designer takes them, as time per input and, as the
// counter peak_MB, the most memory the process held during the input (its resident peak, reset
// before each input).
//   Crafted pictures: a few bytes whose headers or chunks claim huge sizes, decoded.
//   Picture paths: a picture file read and decoded, then used as a picture element, an image knob,
//   a knob strip and two switch states, each element copied as an edit's command copies it and
//   drawn at 400 x 400. Layer record: a layer of huge and non-finite values drawn with the
//   scale elements at 400 x 400.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "model/data_root.h"
#include "model/element_kinds.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/layer.h"
#include "model/picture_element.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"
#include "tests/support/scene.h"

namespace {

using namespace GGauge;
using Bytes = std::vector<unsigned char>;

// The resident peak since the last reset, in MB; the reset makes the next figure start afresh.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A GIF whose screen is side x side with one 1 x 1 frame: the decoder lays the frame on the whole
// screen.
Bytes GifScreen(unsigned side) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  auto u16 = [&b](unsigned v) { b.insert(b.end(), {(unsigned char)v, (unsigned char)(v >> 8)}); };
  u16(side), u16(side);
  b.insert(b.end(), {0x80, 0, 0, 0xFF, 0x80, 0, 0, 0x80, 0xFF, 0x2C});
  u16(0), u16(0), u16(1), u16(1);
  b.insert(b.end(), {0, 2, 2, 0x44, 0x01, 0, 0x3B});
  return b;
}

// A whole 16 x 16 PNG with a chunk after its header that claims `claimed` bytes and holds a few.
Bytes PngWithChunkClaiming(const char* type, unsigned claimed) {
  Gdiplus::Bitmap small(16, 16);
  Bytes png;
  Gdiplus::EncodePng(small, &png);
  Bytes chunk = {(unsigned char)(claimed >> 24), (unsigned char)(claimed >> 16), (unsigned char)(claimed >> 8),
                 (unsigned char)claimed};
  chunk.insert(chunk.end(), type, type + 4);
  const char text[] = "Comment\0a short text\0\0\0\0";
  chunk.insert(chunk.end(), text, text + sizeof text - 1);
  png.insert(png.begin() + 33, chunk.begin(), chunk.end());
  return png;
}

// A 2 x 2 BMP of 8 bits a pixel whose info header and colour table claim the given sizes.
Bytes BmpWithInfo(unsigned headerSize, unsigned colours) {
  Bytes b = {'B', 'M'};
  auto u = [&b](unsigned v, int n) {
    for (int i = 0; i < n; ++i) b.push_back((unsigned char)(v >> (8 * i)));
  };
  u(70, 4), u(0, 4), u(54, 4), u(headerSize, 4), u(2, 4), u(2, 4), u(1, 2), u(8, 2), u(0, 4);
  u(16, 4), u(2835, 4), u(2835, 4), u(colours, 4);
  for (int i = 0; i < 5; ++i) u(0, 4);
  return b;
}

void CraftedPicture(benchmark::State& state, Bytes bytes) {
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    benchmark::DoNotOptimize(Gdiplus::DecodeImage(bytes));
    peak = std::max(peak, PeakMegabytes());
  }
  state.counters["peak_MB"] = peak;
}

// What one edit does with an element: a clone for the page, then the command's two states.
template <typename T>
void CopyAsAnEditDoes(const T& element) {
  std::unique_ptr<T> clone(element.Clone());
  T before(*clone), after(*clone);
  benchmark::DoNotOptimize(&before);
  benchmark::DoNotOptimize(&after);
}

void PicturePath(benchmark::State& state, unsigned side) {
  const auto file = std::filesystem::temp_directory_path() / ("dv-bench-" + std::to_string(getpid()) + ".gif");
  const Bytes gif = GifScreen(side);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(gif.data()), std::streamsize(gif.size()));
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    ImageHolder picture;
    if (ImageHolder::LoadFile(file.wstring(), picture)) {
      support::Gauge scene(400, 400);
      auto* element = scene.Add(std::make_unique<GMbImage>());
      element->SetPicture(&picture);
      auto* knob = scene.Add(std::make_unique<GMbImageKnob>());
      knob->SetPicture(&picture);
      auto* strip = scene.Add(std::make_unique<GMbKnob>());
      FillHelper::SetRotaryStrip(strip->fill, picture);
      strip->fill.usePicture = 1;
      strip->style = kStyleUserPicture;
      auto* states = scene.Add(std::make_unique<GMbImageState>());
      states->ClearStates();
      states->AddStateFromImage(picture, 0);
      states->AddStateFromImage(picture, 1);
      CopyAsAnEditDoes(*element);
      CopyAsAnEditDoes(*knob);
      CopyAsAnEditDoes(*strip);
      CopyAsAnEditDoes(*states);
      std::unique_ptr<GDataRoot> preview(scene.root.Clone());
      scene.Draw();
      preview->Draw(scene.canvas.graphics);
    }
    peak = std::max(peak, PeakMegabytes());
  }
  std::filesystem::remove(file);
  state.counters["peak_MB"] = peak;
}

void HugeLayer(benchmark::State& state, double start, double sweep, double minimum, double span) {
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    support::Gauge scene(400, 400);
    scene.layer->rect = Gdiplus::RectF(-1e33f, -1e33f, 2e33f, 1e33f);
    scene.layer->divisions = 2004318071;
    scene.layer->startAngle = start;
    scene.layer->sweepAngle = sweep;
    scene.layer->minimum = minimum;
    scene.layer->span = span;
    for (const ElementKind& kind : ElementKinds()) scene.Add(kind.make());
    scene.Draw();
    peak = std::max(peak, PeakMegabytes());
  }
  state.counters["peak_MB"] = peak;
}

const double kInf = std::numeric_limits<double>::infinity();

BENCHMARK_CAPTURE(CraftedPicture, PngText992MB, PngWithChunkClaiming("tEXt", 992u << 20))->Iterations(1);
BENCHMARK_CAPTURE(CraftedPicture, BmpHeader4GB, BmpWithInfo(0xFFFFFF01u, 0))->Iterations(1);
BENCHMARK_CAPTURE(CraftedPicture, BmpPalette4G, BmpWithInfo(56, 0xEFEFEFEFu))->Iterations(1);
BENCHMARK_CAPTURE(PicturePath, Gif2048, 2048u)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PicturePath, Gif4096, 4096u)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PicturePath, Gif7710, 7710u)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(HugeLayer, Near1e267, 3e267, 3e267, -3e267, 3e267)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(HugeLayer, Infinite, kInf, -kInf, std::nan(""), kInf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
