#pragma once
// What the document manager and the tree commands need of the design page, which lives on a
// higher floor and implements this.
#include <memory>

namespace GGauge {
class GDataRoot;
class GDataSystem;
}  // namespace GGauge
class CMultiLayerControl;
class LayerObj;

class IDesignPage {
 public:
  virtual ~IDesignPage() = default;
  // Both design previews get the current state.
  virtual void RefreshPreviews() = 0;
  // The layer tree rebuilt from the current root, ending with a notified selection.
  virtual void RebuildLayerList() = 0;
  // A group item with its member items for a layer, a member item for an element.
  virtual std::unique_ptr<LayerObj> MakeLayerItem(GGauge::GDataSystem* object) = 0;
  virtual CMultiLayerControl* GetLayerTree() = 0;
};
