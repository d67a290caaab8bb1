#pragma once
// A named object that owns an ordered list of children; the base of every layer.
#include <memory>
#include <vector>

#include "model/object.h"

namespace GGauge {

class GDataRoot;

class GGroup : public GDataSystem {
 public:
  GGroup();
  // Clones every child in order. The copy is in no tree yet, and its children get their new
  // parent from the most-derived Clone, once the copy is fully built.
  GGroup(const GGroup& other);
  GGroup& operator=(const GGroup&) = delete;
  ~GGroup() override;

  GGroup* Clone() const override { return new GGroup(*this); }
  // Children from the last to the first, so index 0 lies on top.
  void Draw(Gdiplus::Graphics& graphics) override;

  // Index 0 is the front.
  std::vector<std::unique_ptr<GDataSystem>> children;
  GDataRoot* parent = nullptr;  // not owned; null until placed in a tree
};

}  // namespace GGauge
