// A needle-sized picture turned onto a 400 x 400 target at a new angle on every draw, as a live
// gauge draws its pointer and the pointer's shadow.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/matrix.h"

namespace {

using namespace Gdiplus;

// A tapered opaque body with a clear margin, or the same outline in a translucent shadow colour.
std::unique_ptr<Bitmap> NeedlePicture(bool shadow) {
  auto b = std::make_unique<Bitmap>(38, 206);
  for (int y = 2; y < 204; ++y) {
    const int half = 2 + (y * 15) / 206;
    for (int x = 19 - half; x < 19 + half; ++x)
      b->SetPixel(x, y, shadow ? Color(0x50, 0, 0, 0) : Color(255, BYTE(200 - y / 2), 40, BYTE(x * 6)));
  }
  return b;
}

void TurnedNeedle(benchmark::State& state) {
  const bool shadow = state.range(0) != 0;
  Bitmap target(400, 400);
  Graphics g(&target);
  g.Clear(Color(0xFF808080u));
  const std::unique_ptr<Bitmap> needle = NeedlePicture(shadow);
  double angle = 0;
  for (auto _ : state) {
    angle = angle >= 270 ? 0 : angle + 1.9;
    Matrix m;
    m.RotateAt(REAL(angle), PointF(200, 200));
    g.SetTransform(&m);
    g.DrawImage(needle.get(), 181.0f, 15.0f, 38.0f, 206.0f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TurnedNeedle)->Arg(0)->Arg(1);

}  // namespace
