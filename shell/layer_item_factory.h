#pragma once
// The layer tree's items for model objects: a name, the type name as caption, the 28 x 28 icon
// of the object's kind cut from the element icon strip, and the object as key.
#include <memory>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "controls/layer_items.h"
#include "model/data_root.h"

// Where the object's icon lies in the icon strip (PNG 270).
int LayerIconX(const GGauge::GDataSystem& object);
// The name the tree shows; empty lets the caption show.
std::wstring LayerItemName(const GGauge::GDataSystem& object);

// Items cut their icons from the strip (the icon strip of the shared images).
std::unique_ptr<LayerDataGroup> MakeGroupItem(GGauge::GGroupLayer* layer, const GdiCanvas& iconStrip);
std::unique_ptr<LayerDataMember> MakeMemberItem(GGauge::GDataSystem* element, const GdiCanvas& iconStrip);
// A group item with member items for a layer, a member item for an element, null otherwise.
std::unique_ptr<LayerObj> MakeLayerItem(GGauge::GDataSystem* object, const GdiCanvas& iconStrip);
