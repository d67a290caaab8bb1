#pragma once
// The root-layer-element fixture: a root with a canvas of w x h pixels and one layer over a design
// rectangle, elements added to that layer, and renders of the whole gauge on a white canvas.
#include <memory>

#include "model/data_root.h"
#include "model/layer.h"
#include "tests/support/canvas.h"

namespace support {

struct Scene {
  Scene(int w, int h, Gdiplus::RectF design = {0, 0, 100, 100}) : width(w), height(h) {
    root.canvas = Gdiplus::RectF(0, 0, float(w), float(h));
    root.RebuildNameSet();
    layer = root.AddLayer(std::make_unique<GGauge::GGroupLayer>());
    layer->rect = design;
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

  // A fresh white canvas with the whole gauge drawn.
  std::unique_ptr<Canvas> Render() {
    auto canvas = std::make_unique<Canvas>(width, height);
    root.Draw(canvas->graphics);
    return canvas;
  }
  // Only the element's shadow.
  std::unique_ptr<Canvas> RenderShadow(GGauge::GDataSystem& element) {
    auto canvas = std::make_unique<Canvas>(width, height);
    element.DrawShadow(canvas->graphics);
    return canvas;
  }

  int width, height;
  GGauge::GDataRoot root;
  GGauge::GGroupLayer* layer = nullptr;
};

// A scene holding one element of type T.
template <typename T>
struct Placed : Scene {
  explicit Placed(int w = 200, int h = 200) : Scene(w, h), element(Add<T>()) {}
  T* element;
};

// A scene with one white canvas that every Draw paints over.
struct Gauge : Scene {
  Gauge(int width, int height) : Scene(width, height), canvas(width, height) {}
  void Draw() { root.Draw(canvas.graphics); }
  Gdiplus::ARGB At(int x, int y) const { return canvas.At(x, y); }

  Canvas canvas;
};

}  // namespace support
