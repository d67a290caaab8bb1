#pragma once
// The drawing order the render cache works through, and the pointer-and-cap pairs in it.
#include <cstddef>
#include <vector>

#include "model/data_root.h"

struct RenderItem {
  GGauge::GDataSystem* object = nullptr;  // an element, or a rotate layer as a whole
  GGauge::GGroupLayer* layer = nullptr;   // the layer it was listed from
};

// The root's layers from the last to the first; a rotate layer is one item, any other layer
// gives its members from the last to the first. Bottom first.
std::vector<RenderItem> FlattenForRender(GGauge::GDataRoot& root);

// True when item i has a shadow and forms a pair with item i + 1 of the same layer: a pointer
// (bar-line, marker-line or round needle) and a cap, in either order.
bool PairsWithNext(const std::vector<RenderItem>& items, size_t i);
