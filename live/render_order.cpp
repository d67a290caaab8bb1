/*
 * Turns the layer tree into one flat list, bottom item first, and answers whether two neighbours
 * in that list are a needle and a cap.
 */
#include "live/render_order.h"

using namespace GGauge;

std::vector<RenderItem> FlattenForRender(GDataRoot& root) {
  std::vector<RenderItem> items;
  // Both walks run backwards: layers A and B with children 1 and 2 each give B2, B1, A2, A1.
  for (auto layer = root.layers.rbegin(); layer != root.layers.rend(); ++layer) {
    GGroupLayer* l = layer->get();
    if (l->typeId == kTypeGRotateLayer) {
      items.push_back({l, l});
      continue;
    }
    for (auto child = l->children.rbegin(); child != l->children.rend(); ++child) items.push_back({child->get(), l});
  }
  return items;
}

namespace {

bool IsPointer(int32_t id) {
  return id == kTypeGMemberNeedleBarLine || id == kTypeGMemberNeedleMarkerLine || id == kTypeGMemberNeedleRound;
}

}  // namespace

bool PairsWithNext(const std::vector<RenderItem>& items, size_t i) {
  // Covers an empty list too; writing i + 1 avoids size() - 1, which would wrap at zero.
  if (i + 1 >= items.size()) return false;
  const RenderItem& a = items[i];
  const RenderItem& b = items[i + 1];
  if (a.object->typeId == kTypeGRotateLayer || a.layer != b.layer) return false;
  const int32_t ia = a.object->typeId;
  const int32_t ib = b.object->typeId;
  const bool pair = (IsPointer(ia) && ib == kTypeGMemberCap) || (ia == kTypeGMemberCap && IsPointer(ib));
  return pair && a.object->HasShadow();
}
