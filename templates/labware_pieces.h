#pragma once
// Pieces the glassware templates share: the scale layer, value labels, tick marks and the vessel,
// written in the recipes' notation.
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "model/element_columns.h"
#include "model/tick_labels.h"
#include "model/tick_marks_linear.h"
#include "templates/recipe.h"

namespace Templates {

struct Look {  // fill, background or rim t / c1 / c2
  int type;
  Gdiplus::ARGB c1, c2;
};
struct Line {  // border t / w / c
  int type;
  float width;
  Gdiplus::ARGB color;
};
struct Place {  // placement / offset
  int placement;
  double offset;
};

// The shape of a table row; none outside the table.
template <std::size_t N>
std::optional<int> ShapeAt(const std::array<int, N>& shapes, int index) {
  const int* shape = Row(shapes, index);
  return shape ? std::optional<int>(*shape) : std::nullopt;
}

// A glassware layer: rect, the range where the recipe names one, division count.
inline void GlassLayer(Recipe& r, float x, float y, float w, float h, int divisions,
                       std::optional<std::pair<double, double>> range = {}) {
  r.Layer([=](GGauge::GGroupLayer& l) {
    Rect(l, x, y, w, h);
    if (range) {
      l.minimum = range->first;
      l.span = range->second;
    }
    l.divisions = divisions;
  });
}

// Value labels; a place or bold the recipe does not name is not written.
inline void Labels(Recipe& r, std::optional<Place> place, Gdiplus::ARGB color, double size, std::optional<int> bold,
                   int showFirst, int showLast) {
  r.Add<GGauge::GMemberScalesTextLine>([&](GGauge::GMemberScalesTextLine& e) {
    if (place) {
      e.offset = place->offset;
      e.placement = place->placement;
    }
    if (bold)
      Font(e, color, size, *bold);
    else
      Font(e, color, size);
    e.showFirst = showFirst;
    e.showLast = showLast;
  });
}

// Tick marks, always without an outline and with the fill 0 / colour / 0xFF8CA6D6; ticks.minorTicks
// 0 draws the major ticks, 1 the minor ones; a minor count the recipe does not name is not written.
inline void TickMarks(Recipe& r, Gdiplus::ARGB color, double width, double length, std::optional<Place> place,
                      int minorTicks, std::optional<int> minorCount, int showFirst, int showLast) {
  r.Add<GGauge::GMemberScalesLine>([&](GGauge::GMemberScalesLine& e) {
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 0, color, 0xFF8CA6D6);
    e.width = width;
    e.length = length;
    if (place) {
      e.offset = place->offset;
      e.placement = place->placement;
    }
    e.ticks.minorTicks = minorTicks;
    if (minorCount) e.ticks.minorCount = *minorCount;
    e.showFirst = showFirst;
    e.showLast = showLast;
  });
}

// Vessel s: w1 / h1 / h2 / w2 with its outline, liquid and glass; what is not given is not
// written.
inline void Vessel(Recipe& r, std::optional<int> shape, double w1, double h1, double h2, std::optional<double> w2,
                   Line border, std::optional<Look> liquid, std::optional<Look> glass) {
  r.Add<GGauge::GMbNeedleLabware>([&](GGauge::GMbNeedleLabware& e) {
    if (shape) e.shapeStyle = *shape;
    e.w1 = w1;
    e.h1 = h1;
    e.h2 = h2;
    if (w2) e.w2 = *w2;
    Border(e, border.type, border.width, border.color);
    if (liquid) Fill(e, liquid->type, liquid->c1, liquid->c2);
    if (glass) Background(e, glass->type, glass->c1, glass->c2);
  });
}

}  // namespace Templates
