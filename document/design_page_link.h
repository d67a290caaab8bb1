#pragma once
// What the document manager and the tree commands need of the design page, which lives on a
// higher floor and implements this.
#include <memory>
#include <vector>

namespace GGauge {
class GDataRoot;
class GDataSystem;
}  // namespace GGauge
class CMultiLayerControl;
class LayerDataGroup;
class LayerObj;

class IDesignPage {
 public:
  virtual ~IDesignPage() = default;
  // Both design previews get the current state.
  virtual void RefreshPreviews() = 0;
  // The layer tree rebuilt from the current root, ending with a notified selection.
  virtual void RebuildLayerList() = 0;
  // A group item with its member items for a layer, a member item for an element; null for
  // anything else.
  virtual std::unique_ptr<LayerObj> MakeLayerItem(GGauge::GDataSystem* object) = 0;
  // Group items for the layers of a root, in order (each from MakeLayerItem).
  virtual std::vector<std::unique_ptr<LayerDataGroup>> CollectLayerItems(GGauge::GDataRoot& source);
  virtual CMultiLayerControl* GetLayerTree() = 0;
};
