// The operations of the root that change the shape of its tree.
#include <algorithm>
#include <iterator>

#include "model/data_root.h"

namespace GGauge {

namespace {

// Searches by address, not by name, and returns end() on a miss. It is a template because layers
// and children hold different pointer types.
template <typename Vec>
auto FindIn(Vec& vec, const GDataSystem* object) {
  return std::find_if(vec.begin(), vec.end(), [object](const auto& p) { return p.get() == object; });
}

}  // namespace

// Adds to the set without emptying it first, so names already reserved stay taken.
void GDataRoot::RebuildNameSet() {
  for (const auto& layer : layers) {
    names.insert(layer->instanceName);
    for (const auto& child : layer->children) names.insert(child->instanceName);
  }
}

// Counts up from 1 until insert succeeds, which tests and reserves the name in one step. With Cap1
// and Cap3 taken, the stem Cap gives Cap2.
std::wstring GDataRoot::MakeUniqueName(const std::wstring& stem) {
  for (unsigned long n = 1;; ++n) {
    std::wstring name = stem + std::to_wstring(n);
    if (names.insert(name).second) return name;
  }
}

// The name is checked against the set as it stands; the tree is not scanned here. The result is
// read back from the vector because the parameter is empty after the move.
GGroupLayer* GDataRoot::AddLayer(std::unique_ptr<GGroupLayer> layer) {
  if (!layer) return nullptr;
  layer->instanceName = MakeUniqueName(layer->typeName);
  layer->parent = this;
  layers.push_back(std::move(layer));
  return layers.back().get();
}

// The layer owns the element afterwards and the returned pointer only refers to it. With a null
// layer the element is destroyed along with the parameter.
GMember* GDataRoot::AddMember(GGroupLayer* layer, std::unique_ptr<GMember> element) {
  if (!layer || !element) return nullptr;
  element->instanceName = MakeUniqueName(element->typeName);
  GMember* raw = element.get();
  layer->children.push_back(std::move(element));
  raw->SetParent(layer);
  return raw;
}

// Hands ownership to the caller, or returns null if the object is not in this tree. A layer leaves
// with all its children still inside.
std::unique_ptr<GDataSystem> GDataRoot::RemoveObject(const GDataSystem* object) {
  if (!object) return nullptr;
  if (auto it = FindIn(layers, object); it != layers.end()) {
    std::unique_ptr<GDataSystem> out = std::move(*it);
    layers.erase(it);
    static_cast<GGroupLayer*>(out.get())->parent = nullptr;
    return out;
  }
  for (const auto& layer : layers) {
    if (auto it = FindIn(layer->children, object); it != layer->children.end()) {
      std::unique_ptr<GDataSystem> out = std::move(*it);
      layer->children.erase(it);
      return out;
    }
  }
  return nullptr;
}

// Walks the tree in order, each layer before its children, and returns what stands just before the
// object. The first layer has nothing before it and gives null, as does an unknown object. Asked
// before RemoveObject, the answer is the reference with which InsertObject puts the object back in
// the same place.
GDataSystem* GDataRoot::FindPrevious(const GDataSystem* object) const {
  GDataSystem* previous = nullptr;
  for (const auto& layer : layers) {
    if (layer.get() == object) return previous;
    previous = layer.get();
    for (const auto& child : layer->children) {
      if (child.get() == object) return previous;
      previous = child.get();
    }
  }
  return nullptr;
}

// Returns null once the tree has taken the object, otherwise the object itself, so a refused one
// is not lost. An element goes first in a reference layer or right after a reference element.
std::unique_ptr<GDataSystem> GDataRoot::InsertObject(std::unique_ptr<GDataSystem> object,
                                                     const GDataSystem* reference) {
  if (!object) return nullptr;
  // Only layers hold elements and only the root holds layers; anything else has no place.
  auto* asLayer = object->kind == kKindGroup ? dynamic_cast<GGroupLayer*>(object.get()) : nullptr;
  auto* asMember = object->kind == kKindMember ? dynamic_cast<GMember*>(object.get()) : nullptr;
  if (!asLayer && !asMember) return object;

  if (!reference) {
    if (!asLayer) return object;
    asLayer->parent = this;
    // The typed pointer refers to the same object, so ownership is released before the new
    // unique_ptr takes it; otherwise two owners would delete it.
    object.release();
    layers.insert(layers.begin(), std::unique_ptr<GGroupLayer>(asLayer));
    return nullptr;
  }

  bool reached = false;
  for (auto it = layers.begin(); it != layers.end(); ++it) {
    GGroupLayer* layer = it->get();
    if (layer == reference) reached = true;
    if (asMember) {
      if (reached) {
        asMember->SetParent(layer);
        layer->children.insert(layer->children.begin(), std::move(object));
        return nullptr;
      }
      if (auto at = FindIn(layer->children, reference); at != layer->children.end()) {
        asMember->SetParent(layer);
        layer->children.insert(std::next(at), std::move(object));
        return nullptr;
      }
    } else {
      // A layer cannot stand among another layer's children, so an element serves as reference
      // only if it is the last child. After the first of three children there is no place and the
      // object is returned.
      const bool afterLastChild = !layer->children.empty() && layer->children.back().get() == reference;
      if ((reference->kind == kKindGroup && reached) || (reference->kind == kKindMember && afterLastChild)) {
        asLayer->parent = this;
        object.release();
        layers.insert(std::next(it), std::unique_ptr<GGroupLayer>(asLayer));
        return nullptr;
      }
    }
  }
  // No place after that reference: the object goes back to the caller.
  return object;
}

// An unknown layer gives layers.size(), which callers can test for or use as the end position.
size_t GDataRoot::FindLayer(const GDataSystem* layer) const {
  return size_t(std::distance(layers.begin(), FindIn(layers, layer)));
}

// The position is updated for each layer searched, so a miss ends with the last layer and an index
// equal to its child count.
GDataRoot::MemberPosition GDataRoot::FindMember(const GDataSystem* element) const {
  MemberPosition pos;
  for (const auto& layer : layers) {
    auto it = FindIn(layer->children, element);
    pos.layer = layer.get();
    pos.index = size_t(std::distance(layer->children.begin(), it));
    if (it != layer->children.end()) return pos;
  }
  return pos;
}

// Positions past the end are held to the end. Advancing the position after each insert keeps the
// source order: X, Y put at 1 into A, B gives A, X, Y, B. The source has no layers left
// afterwards.
void GDataRoot::InsertLayers(GDataRoot& source, size_t position) {
  position = std::min(position, layers.size());
  for (auto& layer : source.layers) {
    if (!layer) continue;
    layer->parent = this;
    layers.insert(layers.begin() + std::ptrdiff_t(position++), std::move(layer));
  }
  source.layers.clear();
}

// Takes only the children of the source's first layer; that layer stays in the source, emptied.
void GDataRoot::InsertMembers(GDataRoot& source, GGroupLayer* layer, size_t position) {
  if (!layer || source.layers.empty() || !source.layers.front()) return;
  auto& incoming = source.layers.front()->children;
  position = std::min(position, layer->children.size());
  for (auto& child : incoming) {
    if (!child) continue;
    // The pointer is saved before the move, which leaves child null, and is needed to set the new
    // parent.
    GDataSystem* raw = child.get();
    layer->children.insert(layer->children.begin() + std::ptrdiff_t(position++), std::move(child));
    if (auto* member = dynamic_cast<GMember*>(raw)) member->SetParent(layer);
  }
  incoming.clear();
}

// The names in this tree must be in the set before new ones are made. Incoming objects lose their
// old names and get new ones from their type names; the set is emptied at the end.
void GDataRoot::NameIncomingLayers(GDataRoot& source) {
  RebuildNameSet();
  for (const auto& layer : source.layers) {
    layer->instanceName = MakeUniqueName(layer->typeName);
    for (const auto& child : layer->children) child->instanceName = MakeUniqueName(child->typeName);
  }
  names.clear();
}

void GDataRoot::NameIncomingMembers(GDataRoot& source) {
  RebuildNameSet();
  if (!source.layers.empty()) {
    for (const auto& child : source.layers.front()->children) child->instanceName = MakeUniqueName(child->typeName);
  }
  names.clear();
}

// Naming has to come first, because InsertLayers empties the source.
void GDataRoot::InsertLayersRenamed(GDataRoot& source, size_t position) {
  NameIncomingLayers(source);
  InsertLayers(source, position);
}

void GDataRoot::InsertMembersRenamed(GDataRoot& source, GGroupLayer* layer, size_t position) {
  if (!layer) return;
  NameIncomingMembers(source);
  InsertMembers(source, layer, position);
}

void GDataRoot::InsertNewObjects(const GDataSystem* selected, GDataRoot& source, int layerMode) {
  InsertNewObjectsImpl(selected, source, layerMode, false);
}

void GDataRoot::InsertNewObjectsRenamed(const GDataSystem* selected, GDataRoot& source, int layerMode) {
  InsertNewObjectsImpl(selected, source, layerMode, true);
}

// Without a selection whole layers go to the front, whatever layerMode says. With layerMode set
// they go before the selected layer or the layer holding the selected element. Otherwise only
// elements move: to the front of the selected layer, or before the selected element, which shifts
// back by the number inserted.
void GDataRoot::InsertNewObjectsImpl(const GDataSystem* selected, GDataRoot& source, int layerMode, bool rename) {
  auto layersAt = [&](size_t position) {
    rename ? InsertLayersRenamed(source, position) : InsertLayers(source, position);
  };
  auto membersAt = [&](GGroupLayer* layer, size_t position) {
    rename ? InsertMembersRenamed(source, layer, position) : InsertMembers(source, layer, position);
  };
  if (!selected) {
    layersAt(0);
    return;
  }
  if (layerMode) {
    if (selected->kind == kKindGroup) {
      layersAt(FindLayer(selected));
    } else if (selected->kind == kKindMember) {
      const MemberPosition at = FindMember(selected);
      if (at.layer) layersAt(FindLayer(at.layer));
    }
    return;
  }
  if (selected->kind == kKindGroup) {
    // Only a layer of this tree takes the elements, so they never end up in another tree.
    const size_t index = FindLayer(selected);
    if (index < layers.size()) membersAt(layers[index].get(), 0);
  } else if (selected->kind == kKindMember) {
    const MemberPosition at = FindMember(selected);
    if (at.layer) membersAt(at.layer, at.index);
  }
}

}  // namespace GGauge
