/*
 * Creates, copies, stores and draws the root of a gauge and finds objects by name. Serialize
 * stores the root's own fields and not its layers, which the document writer puts out as records
 * of their own.
 */
#include "model/data_root.h"

namespace GGauge {

GDataRoot::GDataRoot() {
  typeId = kTypeGDataRoot;
  kind = kKindRoot;
  version.current = 3;
}

GDataRoot::GDataRoot(const GDataRoot& other)
    : GDataSystem(other), canvas(other.canvas), isPlot(other.isPlot), reserved(other.reserved) {
  layers.reserve(other.layers.size());
  for (const auto& layer : other.layers) {
    if (!layer) continue;
    std::unique_ptr<GGroupLayer> copy(layer->Clone());
    // The clone belongs to this root now, so its parent must not lead to the source.
    copy->parent = this;
    layers.push_back(std::move(copy));
  }
}

GDataRoot::~GDataRoot() {
  layers.clear();
  names.clear();
}

void GDataRoot::Serialize(ByteStream& stream) {
  GDataSystem::Serialize(stream);
  stream.Serialize(canvas.X);
  stream.Serialize(canvas.Y);
  stream.Serialize(canvas.Width);
  stream.Serialize(canvas.Height);
  // Data of version 1 holds neither field, and version 2 lacks reserved; what is absent keeps its
  // present value.
  if (stream.IsStoring() || version.loaded > 1) stream.Serialize(isPlot);
  if (stream.IsStoring() || version.loaded > 2) stream.Serialize(reserved);
}

void GDataRoot::Draw(Gdiplus::Graphics& graphics) {
  // The test comes before the decrement, so the unsigned index stops after 0 and an empty list
  // draws nothing.
  for (size_t i = layers.size(); i-- > 0;) {
    if (layers[i]) layers[i]->Draw(graphics);
  }
}

GDataSystem* FindByName(const std::wstring& name, GDataRoot* root) {
  if (!root) return nullptr;
  for (const auto& layer : root->layers) {
    if (layer->instanceName == name) return layer.get();
    for (const auto& child : layer->children) {
      if (child->instanceName == name) return child.get();
    }
  }
  return nullptr;
}

}  // namespace GGauge
