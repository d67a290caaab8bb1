#include "live/gauge_binding.h"

#include <algorithm>

#include "model/member.h"

using namespace GGauge;

namespace {

// A code point's place in UTF-16 code-unit order: the units E000-FFFF sort after the surrogates
// that encode the code points past FFFF.
uint32_t Utf16Rank(wchar_t c) {
  const uint32_t cp = static_cast<uint32_t>(c);
  return (cp >= 0xE000 && cp <= 0xFFFF) ? cp + 0x100000 : cp;
}

}  // namespace

bool OrdinalLess::operator()(const std::wstring& a, const std::wstring& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return Utf16Rank(x) < Utf16Rank(y); });
}

bool GaugeBinding::GetValueKind(const GDataSystem* object, int* kind) {
  int k = kValueNone;
  if (object) {
    const int id = object->typeId;
    if (id == 1506 || (id >= 1513 && id <= 1518) || (id >= 1531 && id <= 1534) || id == 1545 || id == 1550) {
      k = kValueRange;
    } else if (id == 1530 || id == 1538) {
      k = kValueState;
    } else if (id == 1529) {
      k = kValueNumeric;
    } else if (id >= 1535 && id <= 1537) {
      k = kValueButton;
    } else if (id == 1548) {
      k = kValueRotateLayer;
    } else if (id == 1549) {
      k = kValueDateTime;
    }
  }
  if (kind) *kind = k;
  return k != kValueNone;
}

void GaugeBinding::SetGauge(const GDataRoot* source) {
  root.reset();
  if (source) root.reset(source->Clone());
  sourceRoot = source;
  Rebuild();
}

void GaugeBinding::Enter(GDataSystem* object) {
  // The first object met under a name keeps it.
  elements.emplace(object->instanceName, object);
}

void GaugeBinding::Rebuild() {
  elements.clear();
  if (!root) return;
  const bool plot = root->isPlot == 1;
  for (auto layer = root->layers.rbegin(); layer != root->layers.rend(); ++layer) {
    GGroupLayer* l = layer->get();
    if (!plot && l->typeId == kTypeGRotateLayer) {
      Enter(l);
      continue;
    }
    for (auto child = l->children.rbegin(); child != l->children.rend(); ++child) {
      GDataSystem* object = child->get();
      if (!GetValueKind(object)) continue;
      Enter(object);
      if (plot || !object->IsMember()) continue;
      auto* member = static_cast<GMember*>(object);
      double nearest = member->GetValue();
      member->InRange(nearest, &nearest);
      member->SetIfChanged(nearest);
    }
  }
}

std::vector<std::wstring> GaugeBinding::GetBindableElements() const {
  std::vector<std::wstring> names;
  names.reserve(elements.size());
  for (const auto& entry : elements) names.push_back(entry.first);
  return names;
}

GDataSystem* GaugeBinding::FindElement(const std::wstring& name) const {
  auto it = elements.find(name);
  return it == elements.end() ? nullptr : it->second;
}
