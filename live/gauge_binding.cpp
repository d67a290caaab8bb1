/*
 * Keeps a private copy of a gauge and a name table of the elements in it that can take a value.
 * SetGauge replaces the copy and Rebuild fills the table by walking the layers; FindElement and
 * GetBindableElements then only read it. GetValueKind decides which elements qualify. The table
 * points into the copy, so the two must always be renewed together.
 */
#include "live/gauge_binding.h"

#include <algorithm>

#include "model/member.h"
#include "model/type_ids.h"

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
  // Where one name is the beginning of the other, the shorter sorts first.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return Utf16Rank(x) < Utf16Rank(y); });
}

bool GaugeBinding::GetValueKind(const GDataSystem* object, int* kind) {
  // The runs of ids take in the ids of no class between their ends (1514, 1517, 1535, 1536).
  const auto within = [](int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; };
  // A null object, or an id that no branch below accepts, leaves this value, and the function
  // returns false.
  int k = kValueNone;
  if (object) {
    const int32_t id = object->typeId;
    if (id == kTypeGMemberNeedleBarLine || within(id, kTypeGMemberNeedleMarkerLine, kTypeGMbNeedleThermometer) ||
        within(id, kTypeGMbKnob, kTypeGMbKnobHandle) || id == kTypeDMMbPlotChannel ||
        id == kTypeGMbNeedleLabware) {
      k = kValueRange;
    } else if (id == kTypeGMbIndicatorState || id == kTypeGMbImageState) {
      k = kValueState;
    } else if (id == kTypeGMbNumericalLed) {
      k = kValueNumeric;
    } else if (within(id, kTypeGMbKnobHandle + 1, kTypeGMbImageBtnEx)) {
      // Starting one past the knob handle keeps this run clear of the range kinds tested above.
      k = kValueButton;
    } else if (id == kTypeGRotateLayer) {
      k = kValueRotateLayer;
    } else if (id == kTypeGMbLedDateTime) {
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
  // Must come last: it walks the new copy and drops table entries that pointed into the old one. A
  // null source leaves the table empty.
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
  // Layers and children are walked from last to first. As the first name entered is kept, the
  // later of two elements with the same name is the one that gets bound.
  for (auto layer = root->layers.rbegin(); layer != root->layers.rend(); ++layer) {
    GGroupLayer* l = layer->get();
    // Outside a plot, a rotate layer is bound as a whole and its children are skipped, so they
    // can't be found by name.
    if (!plot && l->typeId == kTypeGRotateLayer) {
      Enter(l);
      continue;
    }
    for (auto child = l->children.rbegin(); child != l->children.rend(); ++child) {
      GDataSystem* object = child->get();
      if (!GetValueKind(object)) continue;
      Enter(object);
      // Plot elements and non-members are entered without having their value adjusted.
      if (plot || !object->IsMember()) continue;
      auto* member = static_cast<GMember*>(object);
      // InRange is given the same variable to read and to write, and what it leaves there is
      // stored in the element.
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
  // The pointer belongs to the copy held here and is no longer valid after the next SetGauge, so
  // look the name up again instead of keeping it.
  return it == elements.end() ? nullptr : it->second;
}
