/*
 * Finds, lists and styles elements through the model's table of element kinds, so that the
 * description parser needs no element list of its own.
 */
#include "tools/render/element_factory.h"

#include "model/element_kinds.h"
#include "model/element_readouts.h"
#include "model/v3_update.h"

namespace dvtools {

// The class name is tried first, then the type id as decimal text, so 1507 can match but 01507
// cannot.
std::unique_ptr<GGauge::GMember> CreateElement(const std::string& name) {
  const GGauge::ElementKind* kind = GGauge::FindElementKind(name);
  for (const GGauge::ElementKind& k : GGauge::ElementKinds())
    if (!kind && name == std::to_string(k.typeId)) kind = &k;
  return kind ? kind->make() : nullptr;
}

std::vector<std::string> KnownElements() {
  std::vector<std::string> list;
  for (const GGauge::ElementKind& k : GGauge::ElementKinds())
    list.push_back(std::to_string(k.typeId) + "  " + k.className);
  return list;
}

bool SetElementStyle(GGauge::GMember& element, int style) {
  // Tested first, so an element with this interface gets SetStyle and not a plain field write.
  if (auto* appearance = dynamic_cast<GGauge::IV3Update*>(&element)) {
    appearance->SetStyle(style);
    return true;
  }
  if (auto* led = dynamic_cast<GGauge::GMbNumericalLed*>(&element)) {
    led->style = style;
    return true;
  }
  if (auto* clock = dynamic_cast<GGauge::GMbLedDateTime*>(&element)) {
    clock->style = style;
    return true;
  }
  return false;
}

}  // namespace dvtools
