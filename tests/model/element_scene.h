#pragma once
// A one-layer gauge drawn into a white canvas, for the element tests: the root's canvas, the
// layer's design rectangle, and pixel probes of what the elements drew.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/data_root.h"
#include "model/layer.h"
#include "tests/draw/painter_canvas.h"

namespace element_test {

using painters::Box;
using painters::Canvas;

struct Scene {
  // A canvas of w x h pixels with one layer over the design rectangle.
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

// Colour closeness by the largest channel difference.
inline bool Close(Gdiplus::ARGB a, Gdiplus::ARGB b, int tolerance = 24) {
  return painters::Distance(a, b) <= tolerance;
}

// The box of the pixels close to a colour.
inline Box InkOf(const Canvas& canvas, Gdiplus::ARGB colour, int tolerance = 24) {
  return canvas.Where([colour, tolerance](Gdiplus::ARGB c) { return Close(c, colour, tolerance); });
}

using painters::SamePixels;

}  // namespace element_test
