#pragma once
// The build steps every catalogue entry and template shares (a root laid out for a size, layers
// and elements made, set up and only then added, the name set cleared at the end), setters named
// after the recipe notation, and bounds-checked access by position for showcase values. How a
// template uses them: templates/recipe.h.
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "model/data_root.h"
#include "model/v3_update.h"

namespace Entries {

class Recipe {
 public:
  // A new root with canvas 0, 0, width, height and the name set started from the empty tree.
  Recipe(int width, int height);
  Recipe(const Recipe&) = delete;
  Recipe& operator=(const Recipe&) = delete;

  template <typename L = GGauge::GGroupLayer, typename Settings>
  L& Layer(Settings&& settings) {
    static_assert(std::is_base_of_v<GGauge::GGroupLayer, L>);
    auto layer = std::make_unique<L>();
    settings(*layer);
    L& added = *layer;
    layer_ = root_->AddLayer(std::move(layer));
    return added;
  }
  template <typename L = GGauge::GGroupLayer>
  L& Layer() {
    return Layer<L>([](L&) {});
  }

  template <typename E, typename Settings>
  E& Add(Settings&& settings) {
    static_assert(std::is_base_of_v<GGauge::GMember, E>);
    if (!layer_) throw std::logic_error("a template adds an element before any layer");
    auto element = std::make_unique<E>();
    settings(*element);
    E& added = *element;
    root_->AddMember(layer_, std::move(element));
    return added;
  }
  template <typename E>
  E& Add() {
    return Add<E>([](E&) {});
  }

  // For the few root fields a recipe writes (isPlot).
  GGauge::GDataRoot& Root() { return *root_; }
  // The layer elements go to; null before the first layer.
  GGauge::GGroupLayer* CurrentLayer() const { return layer_; }

  // Clears the name set and hands the tree over; the Recipe is empty afterwards.
  std::unique_ptr<GGauge::GDataRoot> Finish();

 private:
  std::unique_ptr<GGauge::GDataRoot> root_;
  GGauge::GGroupLayer* layer_ = nullptr;
};

// A row of a variant table; null outside it.
template <typename T, std::size_t N>
const T* Row(const std::array<T, N>& table, int variant) {
  if (variant < 0 || std::size_t(variant) >= N) return nullptr;
  return &table[std::size_t(variant)];
}

// Layers.
inline void Rect(GGauge::GGroupLayer& layer, float x, float y, float w, float h) {
  layer.rect = Gdiplus::RectF(x, y, w, h);
}

// style n: the appearance record's SetStyle, or the plain style field of the read-outs and
// advanced tick labels.
template <typename E>
void Style(E& e, int style) {
  if constexpr (std::is_base_of_v<GGauge::IV3Update, E>)
    e.SetStyle(style);
  else
    e.style = style;
}

// preset n: the element's colour preset.
inline void Preset(GGauge::GMember& e, int preset) { e.ApplyColorPreset(preset); }

// picture PNG n: style -10 with the decoded resource as the fill picture.
inline void Picture(GGauge::IMbV3Update& e, int pngId) { GGauge::IMbV3Update::LoadPictureResource(e, pngId); }

// border t / w / c
template <typename E>
void Border(E& e, int type, float width, Gdiplus::ARGB color) {
  e.border.type = type;
  e.border.width = width;
  e.border.color = color;
}

// fill t / c1 / c2
template <typename E>
void Fill(E& e, int type, Gdiplus::ARGB color1, Gdiplus::ARGB color2) {
  e.fill.type = type;
  e.fill.color1 = color1;
  e.fill.color2 = color2;
}

// background t / c1 / c2: the tube of a thermometer, the empty glass of a vessel.
template <typename E>
void Background(E& e, int type, Gdiplus::ARGB color1, Gdiplus::ARGB color2) {
  e.background.type = type;
  e.background.color1 = color1;
  e.background.color2 = color2;
}

// rim t / c1 / c2 of a frame.
template <typename E>
void Rim(E& e, int type, Gdiplus::ARGB color1, Gdiplus::ARGB color2) {
  e.rim.type = type;
  e.rim.color1 = color1;
  e.rim.color2 = color2;
}

// rimWidth of a frame.
template <typename E>
void RimWidth(E& e, double width) {
  e.rim.rimWidth = width;
}

// w / l / r of a needle, marker or tick element.
template <typename E>
void WLR(E& e, double width, double length, double radius) {
  e.width = width;
  e.length = length;
  e.radius = radius;
}

// widths a / b of a band: startWidth / endWidth.
template <typename E>
void Widths(E& e, double start, double end) {
  e.startWidth = start;
  e.endWidth = end;
}

// percent s / n of a band: startPercent / spanPercent (rangeMode is not written).
template <typename E>
void Percent(E& e, double start, double span) {
  e.startPercent = start;
  e.spanPercent = span;
}

// font c / s [bold]: a bold that is not named is not written.
template <typename E>
void Font(E& e, Gdiplus::ARGB color, double size) {
  e.font.color = color;
  e.font.size = size;
}
template <typename E>
void Font(E& e, Gdiplus::ARGB color, double size, int bold) {
  Font(e, color, size);
  e.font.bold = bold;
}

// shadow x / y [colour c]
template <typename E>
void Shadow(E& e, float dx, float dy) {
  e.shadow.enabled = 1;
  e.shadow.dx = dx;
  e.shadow.dy = dy;
}
template <typename E>
void Shadow(E& e, float dx, float dy, Gdiplus::ARGB color) {
  Shadow(e, dx, dy);
  e.shadow.color = color;
}

// mask x, y, w, h: a rectangle mask in the design space.
template <typename E>
void Mask(E& e, float x, float y, float w, float h) {
  e.mask.enabled = 1;
  e.mask.shape = 0;
  e.mask.rect.X = x;
  e.mask.rect.Y = y;
  e.mask.rect.Width = w;
  e.mask.rect.Height = h;
}

// n per division: minor ticks between the major positions.
template <typename E>
void MinorTicks(E& e, int perDivision) {
  e.ticks.minorTicks = 1;
  e.ticks.minorCount = perDivision;
}
// major ticks: written where a recipe names it.
template <typename E>
void MajorTicks(E& e) {
  e.ticks.minorTicks = 0;
}

// at x, y: a label's anchor.
template <typename E>
void At(E& e, double x, double y) {
  e.x = x;
  e.y = y;
}

// Showcase values by the recipes' numbering: layer n and element n of that layer, from 1.
GGauge::GGroupLayer* LayerAt(GGauge::GDataRoot* root, int layerNo);
GGauge::GDataSystem* ElementAt(GGauge::GDataRoot* root, int layerNo, int elementNo);
void SetValueAt(GGauge::GDataRoot* root, int layerNo, int elementNo, double value);
void SetLayerValueAt(GGauge::GDataRoot* root, int layerNo, double value);
void SetLayerRectAt(GGauge::GDataRoot* root, int layerNo, float x, float y, float w, float h);
void SetDateTimeAt(GGauge::GDataRoot* root, int layerNo, int elementNo, int year, int month, int day, int hour,
                   int minute, int second);

}  // namespace Entries
