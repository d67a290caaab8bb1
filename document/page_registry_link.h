#pragma once
// What the document manager needs of the property-page registry (CDevDataMgr), which lives on a
// higher floor: the registry implements this and the application hands down a factory for it.
#include <memory>

#include "document/notify.h"

class CMultiLayerControl;

class IPageRegistry : public INotify {
 public:
  // Every page deleted; no current page, element or layer tree.
  virtual void RemoveAll() = 0;
  // On binding: no current page, no current element, and the design page's layer tree.
  virtual void BindLayerTree(CMultiLayerControl* layerTree) = 0;
  virtual CMultiLayerControl* GetLayerTree() const = 0;
};

using PageRegistryFactory = std::unique_ptr<IPageRegistry> (*)();
