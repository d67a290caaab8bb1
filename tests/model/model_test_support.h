#pragma once
// Small fixtures shared by the model tests.
#include <memory>
#include <string>
#include <vector>

#include "model/data_root.h"
#include "model/layer.h"
#include "model/member.h"

namespace model_test {

// An element that notes its instance name in a shared log when it is drawn.
class Probe : public GGauge::GMember {
 public:
  explicit Probe(std::vector<std::wstring>* log = nullptr) : log_(log) { typeName = L"Probe"; }
  Probe* Clone() const override { return new Probe(*this); }
  void Draw(Gdiplus::Graphics&) override {
    if (log_) log_->push_back(instanceName);
  }

 private:
  std::vector<std::wstring>* log_;
};

// A root whose layers hold the given numbers of probes, named by the builder (ControlLayer1,
// Probe1, ...).
inline std::unique_ptr<GGauge::GDataRoot> MakeRoot(std::vector<int> membersPerLayer,
                                                   std::vector<std::wstring>* log = nullptr) {
  auto root = std::make_unique<GGauge::GDataRoot>();
  root->RebuildNameSet();
  for (int n : membersPerLayer) {
    GGauge::GGroupLayer* layer = root->AddLayer(std::make_unique<GGauge::GGroupLayer>());
    for (int i = 0; i < n; ++i) root->AddMember(layer, std::make_unique<Probe>(log));
  }
  root->names.clear();
  return root;
}

// The tree in order as "layer:child,child|layer:..." of instance names.
inline std::wstring Shape(const GGauge::GDataRoot& root) {
  std::wstring s;
  for (const auto& layer : root.layers) {
    if (!s.empty()) s += L"|";
    s += layer->instanceName + L":";
    for (size_t i = 0; i < layer->children.size(); ++i) s += (i ? L"," : L"") + layer->children[i]->instanceName;
  }
  return s;
}

}  // namespace model_test
