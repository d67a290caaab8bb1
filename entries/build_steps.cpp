/*
 * Starts and finishes the tree an entry builds, and offers helpers that address its layers and
 * elements by number. LayerAt and ElementAt do the checking for the setters, so a null root or a
 * number out of range makes a setter do nothing.
 */
#include "entries/build_steps.h"

namespace Entries {

Recipe::Recipe(int width, int height) : root_(std::make_unique<GGauge::GDataRoot>()) {
  root_->canvas = Gdiplus::RectF(0, 0, float(width), float(height));
  root_->RebuildNameSet();
}

std::unique_ptr<GGauge::GDataRoot> Recipe::Finish() {
  if (root_) root_->names.clear();
  layer_ = nullptr;
  // Moving root_ out leaves it null, so a second Finish returns null; the test on root_ above
  // covers that case.
  return std::move(root_);
}

GGauge::GGroupLayer* LayerAt(GGauge::GDataRoot* root, int layerNo) {
  // Numbers count from 1, so layer 2 is index 1. Values below 1 are refused before the cast, which
  // would turn a negative number into a huge one.
  if (!root || layerNo < 1 || size_t(layerNo) > root->layers.size()) return nullptr;
  return root->layers[size_t(layerNo) - 1].get();
}

GGauge::GDataSystem* ElementAt(GGauge::GDataRoot* root, int layerNo, int elementNo) {
  GGauge::GGroupLayer* layer = LayerAt(root, layerNo);
  if (!layer || elementNo < 1 || size_t(elementNo) > layer->children.size()) return nullptr;
  return layer->children[size_t(elementNo) - 1].get();
}

void SetValueAt(GGauge::GDataRoot* root, int layerNo, int elementNo, double value) {
  if (GGauge::GDataSystem* element = ElementAt(root, layerNo, elementNo)) element->SetValue(value);
}

void SetLayerValueAt(GGauge::GDataRoot* root, int layerNo, double value) {
  if (GGauge::GGroupLayer* layer = LayerAt(root, layerNo)) layer->SetValue(value);
}

void SetLayerRectAt(GGauge::GDataRoot* root, int layerNo, float x, float y, float w, float h) {
  if (GGauge::GGroupLayer* layer = LayerAt(root, layerNo)) Rect(*layer, x, y, w, h);
}

void SetDateTimeAt(GGauge::GDataRoot* root, int layerNo, int elementNo, int year, int month, int day, int hour,
                   int minute, int second) {
  if (GGauge::GDataSystem* element = ElementAt(root, layerNo, elementNo))
    element->SetDateTime(year, month, day, hour, minute, second);
}

}  // namespace Entries
