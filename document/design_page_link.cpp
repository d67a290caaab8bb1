/*
 * Turns a root's layers into group items, keeping their order.
 */
#include "document/design_page_link.h"

#include "controls/layer_items.h"
#include "model/data_root.h"

std::vector<std::unique_ptr<LayerDataGroup>> IDesignPage::CollectLayerItems(GGauge::GDataRoot& source) {
  std::vector<std::unique_ptr<LayerDataGroup>> items;
  for (const auto& layer : source.layers) {
    std::unique_ptr<LayerObj> item = MakeLayerItem(layer.get());
    // The kind is checked before the unchecked cast; an item of another kind is destroyed here.
    if (item && item->kind == LayerObj::kGroup) items.emplace_back(static_cast<LayerDataGroup*>(item.release()));
  }
  return items;
}
