// Cost of building and filling each shape at 400 x 400 (anti-aliased, solid brush).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "draw/shapes_basic.h"
#include "draw/shapes_gauge.h"
#include "draw/shapes_glass.h"
#include "platform/gdiplus/graphics.h"

namespace {

using namespace Draw3;
// The offsets written as plain numbers in Shapes assume 400, so changing this size alone would
// leave those shapes off centre.
constexpr int kSize = 400;

// A benchmark name with a recipe for its shape. The recipe makes a new object on each call, so a
// timed pass can include construction.
struct Entry {
  const char* name;
  std::function<std::unique_ptr<GShape>()> build;
};

// Builds nothing yet: it returns a function that makes an S, gives it the full square as bounds
// and then applies setup. Because setup runs last, it can replace the bounds as well as set fields
// only S has.
template <class S, class F>
Entry Shape(const char* name, F setup) {
  // The setup is captured by copy because the returned function outlives this call.
  return {name, [setup] {
            auto s = std::make_unique<S>();
            s->X = 0; s->Y = 0; s->Width = kSize; s->Height = kSize;
            setup(*s);
            return std::unique_ptr<GShape>(std::move(s));
          }};
}

std::vector<Entry> Shapes() {
  // The generic parameter lets one empty setup serve shapes of different types.
  auto none = [](auto&) {};
  return {
      Shape<GShapeRect>("Rect", none),
      Shape<GShapeEllipse>("Ellipse", none),
      Shape<GShapeRound>("Round", none),
      Shape<GShapeCircle>("Circle", none),
      Shape<GShapeRoundRect>("RoundRect", none),
      Shape<GShapeRoundRect2>("RoundRect2", [](auto& s) { s.cornerPercent = 15; }),
      Shape<GShapeDiamond>("Diamond", none),
      Shape<GShapeDiamond2>("Diamond2", none),
      Shape<GShapeTriangle>("Triangle", none),
      Shape<GShapeTrapezoid>("Trapezoid", none),
      Shape<GShapeWedge>("Wedge", none),
      Shape<GShapeOctagon>("Octagon", none),
      Shape<GShapeCapsule>("Capsule", [](auto& s) { s.Height = kSize / 2; }),
      Shape<GShapeSemiCircular2>("SemiCircular2", [](auto& s) { s.baseHeight = 40; }),
      Shape<GShapeSemiCircular3>("SemiCircular3", none),
      Shape<GShapeSemiCircularAndRect>("SemiCircularAndRect", [](auto& s) { s.Width = kSize / 2; }),
      Shape<GShapeCustom>("Custom", [](auto& s) {
        // Centred across the canvas: 160 + 80 + 160 = 400. Y and Height keep the full-square
        // values.
        s.Width = 80; s.X = 160; s.tipWidthRatio = 0.3f; s.shoulderRatio = 0.2f;
      }),
      Shape<GShapeThermometerEx>("ThermometerEx", [](auto& s) { s.X = 170; s.Width = 60; s.Height = 300; }),
      Shape<GShapeThermometerEx2>("ThermometerEx2", [](auto& s) {
        s.X = 170; s.Width = 60; s.Height = 300; s.bulbPercent = 160; s.capPercent = 30;
      }),
      Shape<GShapeThermometerEx2Right>("ThermometerEx2Right", [](auto& s) {
        // The bounds of ThermometerEx2 laid on their side: 300 wide and 60 high, ending at the
        // right edge (100 + 300 = 400) and centred at y = 170 + 30 = 200. The percentages match
        // that entry, so the two figures can be compared.
        s.X = 100; s.Y = 170; s.Width = 300; s.Height = 60; s.bulbPercent = 160; s.capPercent = 30;
      }),
      Shape<GShapeFanShaped>("FanShaped", [](auto& s) {
        s.sideAngle = 10; s.apexPercent = 200; s.hubPercent = 40; s.startAngle = 45; s.sweepAngle = 270;
      }),
      Shape<GShapeFanShaped2>("FanShaped2", [](auto& s) {
        s.rimExtension = 8; s.hubAngle = 24; s.hubPercent = 40; s.startAngle = 90; s.sweepAngle = 180;
      }),
      Shape<GShapeRange>("Range", [](auto& s) {
        s.startWidth = 20; s.endWidth = 60; s.startAngle = 30; s.endAngle = 330; s.placement = 0;
      }),
      Shape<GShapeLinearRange>("LinearRange", [](auto& s) { s.Height = 80; s.cutCorner = 2; s.horizontal = 1; }),
      Shape<GShapeWheel>("Wheel", [](auto& s) { s.toothCount = 15; s.innerRatio = 0.96f; s.toothRatio = 0.5f; }),
      Shape<GShapeWheel2>("Wheel2", none),
      Shape<GShapeLabware>("Labware", [](auto& s) { s.type = 1; s.neckWidth = 80; s.bodyWidth = 240; }),
  };
}

// The order of the members matters: graphics is constructed on the bitmap's address, so the bitmap
// must come first, and it is then also destroyed last.
struct Canvas {
  Gdiplus::Bitmap bitmap{kSize, kSize};
  Gdiplus::Graphics graphics{&bitmap};
  Gdiplus::SolidBrush brush{Gdiplus::Color(0xFF3366CCu)};
  Canvas() { graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality); }
};

// Times construction, path building, the fill and the release of both objects. The canvas is set
// up once outside the loop and is not cleared between passes, so each pass fills over the last
// one.
void BuildAndFill(benchmark::State& state, const Entry& entry) {
  Canvas canvas;
  for (auto _ : state) {
    std::unique_ptr<GShape> shape = entry.build();
    // The caller owns the path that CreatePath returns; without this holder every pass would leak
    // one.
    std::unique_ptr<Gdiplus::GraphicsPath> path(shape->CreatePath());
    canvas.graphics.FillPath(&canvas.brush, path.get());
    benchmark::DoNotOptimize(path.get());
  }
}

// Registered before main runs, one benchmark per shape.
const bool kRegistered = [] {
  for (const Entry& e : Shapes()) {
    // The entry is captured by copy because the vector from Shapes is gone once this loop ends,
    // long before the benchmark runs.
    benchmark::RegisterBenchmark(e.name, [e](benchmark::State& state) { BuildAndFill(state, e); });
  }
  return true;
}();

}  // namespace
