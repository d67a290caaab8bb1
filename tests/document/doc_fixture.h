#pragma once
// Small gauges for the document tests: layers named L1, L2, ... holding labels named E1, E2, ...
#include <memory>
#include <string>
#include <vector>

#include "model/data_root.h"
#include "model/document.h"
#include "model/label_element.h"
#include "model/layer.h"
#include "stream/byte_stream.h"

namespace doctest {

// layout[i] = number of elements in layer i; names are given in tree order.
inline std::unique_ptr<GGauge::GDataRoot> MakeRoot(const std::vector<int>& layout, const std::wstring& prefix = L"") {
  auto root = std::make_unique<GGauge::GDataRoot>();
  int element = 0;
  for (size_t i = 0; i < layout.size(); ++i) {
    auto layer = std::make_unique<GGauge::GGroupLayer>();
    layer->instanceName = prefix + L"L" + std::to_wstring(i + 1);
    for (int k = 0; k < layout[i]; ++k) {
      auto label = std::make_unique<GGauge::GMemberLabel>();
      label->instanceName = prefix + L"E" + std::to_wstring(++element);
      label->SetParent(layer.get());
      layer->children.push_back(std::move(label));
    }
    layer->parent = root.get();
    root->layers.push_back(std::move(layer));
  }
  return root;
}

// The tree in order as "L1[E1,E2] L2[]".
inline std::wstring Shape(const GGauge::GDataRoot& root) {
  std::wstring out;
  for (const auto& layer : root.layers) {
    if (!out.empty()) out += L' ';
    out += layer->instanceName + L'[';
    bool first = true;
    for (const auto& child : layer->children) {
      if (!first) out += L',';
      first = false;
      out += child->instanceName;
    }
    out += L']';
  }
  return out;
}

// The document bytes of a root.
inline std::vector<uint8_t> Bytes(GGauge::GDataRoot& root) {
  GGauge::GaugeDocument doc;
  doc.root = &root;
  ByteStream stream;
  doc.Write(stream);
  return stream.bytes;
}

}  // namespace doctest
