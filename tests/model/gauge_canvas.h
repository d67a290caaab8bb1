#pragma once
// A one-layer gauge on a white canvas for element tests: the root's canvas is the bitmap, the
// layer covers the design square (or a part of it), and elements are added to the layer.
#include <memory>

#include "model/data_root.h"
#include "model/layer.h"
#include "model/member.h"
#include "tests/draw/painter_canvas.h"

namespace gauge_test {

struct Gauge {
  Gauge(int width, int height) : canvas(width, height) {
    root.canvas = Gdiplus::RectF(0, 0, float(width), float(height));
    layer = root.AddLayer(std::make_unique<GGauge::GGroupLayer>());
  }
  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    T* raw = element.get();
    root.AddMember(layer, std::move(element));
    return raw;
  }
  template <typename T>
  T* Add() {
    return Add(std::make_unique<T>());
  }
  void Draw() { root.Draw(canvas.graphics); }
  Gdiplus::ARGB At(int x, int y) const { return canvas.At(x, y); }

  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = nullptr;
  painters::Canvas canvas;
};

}  // namespace gauge_test
