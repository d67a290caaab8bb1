#pragma once
// Helpers of the template table tests: an element reached by its layer and place, and a tree's
// element kinds as letters.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "model/data_root.h"

namespace TemplateTests {

// Layer and element counted from 0; throws when the tree has no such element or another kind.
template <typename T>
T& At(GGauge::GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

// The element kinds layer by layer, front to back, layers divided by '|'; '?' for a type id the
// letters do not name.
inline std::string Kinds(const GGauge::GDataRoot& root, const std::map<int32_t, char>& letters) {
  std::string out;
  for (const auto& layer : root.layers) {
    if (!out.empty()) out += '|';
    for (const auto& e : layer->children) {
      auto it = letters.find(e->typeId);
      out += it == letters.end() ? '?' : it->second;
    }
  }
  return out;
}

}  // namespace TemplateTests
