/*
 * Copies, destroys and paints an owned list of children; copying skips empty slots, so a copy can
 * be shorter, and painting runs backwards over the list.
 */
#include "model/group.h"

namespace GGauge {

GGroup::GGroup() {
  typeId = kTypeGGroup;
  kind = kKindGroup;
}

GGroup::GGroup(const GGroup& other) : GDataSystem(other) {
  children.reserve(other.children.size());
  for (const auto& child : other.children) {
    if (child) children.emplace_back(child->Clone());
  }
}

GGroup::~GGroup() { children.clear(); }

void GGroup::Draw(Gdiplus::Graphics& graphics) {
  for (size_t i = children.size(); i-- > 0;) {
    if (children[i]) children[i]->Draw(graphics);
  }
}

}  // namespace GGauge
