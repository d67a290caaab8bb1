#pragma once
// The one-layer element scene with a single white canvas that every Draw paints over.
#include "tests/model/element_scene.h"

namespace gauge_test {

struct Gauge : element_test::Scene {
  Gauge(int width, int height) : Scene(width, height), canvas(width, height) {}
  void Draw() { root.Draw(canvas.graphics); }
  Gdiplus::ARGB At(int x, int y) const { return canvas.At(x, y); }

  painters::Canvas canvas;
};

}  // namespace gauge_test
