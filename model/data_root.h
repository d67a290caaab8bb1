#pragma once
// The document root: the ordered layers of a gauge, the canvas they are laid out in, and the
// operations that change the shape of the tree. Ownership is single: the root owns its layers, a
// layer its elements; an object taken out of the tree goes to the caller, and an object that
// cannot be placed is handed back rather than lost.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/layer.h"
#include "model/member.h"
#include "platform/gdiplus/types.h"

namespace GGauge {

class GDataRoot : public GDataSystem {
 public:
  GDataRoot();
  // Copies canvas, isPlot, reserved and clones of the layers (in order, each given the new root
  // as parent). The name set starts empty.
  GDataRoot(const GDataRoot& other);
  GDataRoot& operator=(const GDataRoot&) = delete;
  ~GDataRoot() override;

  GDataRoot* Clone() const override { return new GDataRoot(*this); }
  // The identity part, canvas, isPlot (from version 2), reserved (from version 3).
  void Serialize(ByteStream& stream) override;
  // Layers from the last to the first, so index 0 lies on top.
  void Draw(Gdiplus::Graphics& graphics) override;

  // Naming.
  // Adds the instance name of every layer and element to names.
  void RebuildNameSet();
  // typeName followed by the first number from 1 up that is not in names; the result is added.
  std::wstring MakeUniqueName(const std::wstring& typeName);

  // Building: the object gets a unique name and goes to the back; returns it.
  GGroupLayer* AddLayer(std::unique_ptr<GGroupLayer> layer);
  // Nothing is added without a layer.
  GMember* AddMember(GGroupLayer* layer, std::unique_ptr<GMember> element);

  // Removing and restoring.
  // Takes a layer, or an element of the first layer that holds it, out of the tree and hands it
  // to the caller; null when the object is in no place of this tree.
  std::unique_ptr<GDataSystem> RemoveObject(const GDataSystem* object);
  // The object just before the given one in tree order (layer 0, its elements, layer 1, ...);
  // null for the first layer or an object not in the tree.
  GDataSystem* FindPrevious(const GDataSystem* object) const;
  // Puts an object back after the reference in tree order (no reference: a layer goes to the
  // front). Returns null when the object was placed; an object that has no place there is
  // handed back.
  std::unique_ptr<GDataSystem> InsertObject(std::unique_ptr<GDataSystem> object, const GDataSystem* reference);

  // Inserting what a catalogue entry built. The objects move from the source root into this one,
  // so the source no longer lists them.
  // The index of the layer in layers; layers.size() when absent.
  size_t FindLayer(const GDataSystem* layer) const;
  struct MemberPosition {
    GGroupLayer* layer = nullptr;
    size_t index = 0;
  };
  // The layer holding the element and its index there; when absent, the end of the last layer
  // (no layer at all when the root has none).
  MemberPosition FindMember(const GDataSystem* element) const;
  // All the source's layers, in order, before the position.
  void InsertLayers(GDataRoot& source, size_t position);
  // All elements of the source's first layer, in order, before the position in the layer.
  void InsertMembers(GDataRoot& source, GGroupLayer* layer, size_t position);
  // The same, the incoming objects first given names unique in this root.
  void InsertLayersRenamed(GDataRoot& source, size_t position);
  void InsertMembersRenamed(GDataRoot& source, GGroupLayer* layer, size_t position);
  // Places the source's objects relative to the selection: no selection puts its layers at the
  // front; layer mode puts them before the selected layer (or the selected element's layer);
  // otherwise its elements go to the front of the selected layer or before the selected
  // element. What is not inserted stays in the source.
  void InsertNewObjects(const GDataSystem* selected, GDataRoot& source, int layerMode);
  void InsertNewObjectsRenamed(const GDataSystem* selected, GDataRoot& source, int layerMode);

  // Index 0 is the front (drawn last, on top).
  std::vector<std::unique_ptr<GGroupLayer>> layers;
  // Instance names in use while naming; empty between operations, never copied or stored.
  std::set<std::wstring> names;
  Gdiplus::RectF canvas{0, 0, 100, 100};
  int32_t isPlot = 0;
  int32_t reserved = 4;

 private:
  void InsertNewObjectsImpl(const GDataSystem* selected, GDataRoot& source, int layerMode, bool rename);
  // Gives each incoming layer and its elements, or each incoming element, a unique name.
  void NameIncomingLayers(GDataRoot& source);
  void NameIncomingMembers(GDataRoot& source);
};

// The first object in tree order (each layer before its elements) whose instance name is exactly
// name; null when there is none or no root.
GDataSystem* FindByName(const std::wstring& name, GDataRoot* root);

}  // namespace GGauge
