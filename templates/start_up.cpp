/*
 * Builds the start-up gauge's tree; the entry object dies on return, the tree passes to the
 * caller.
 */
#include "templates/start_up.h"

#include "templates/halvard_circular.h"

namespace Templates {

std::unique_ptr<GGauge::GDataRoot> BuildStartUpGauge(int width, int height) {
  const auto entry = std::make_unique<CLibHalvardCircular6>();
  return entry->Build(width, height, entry->selectedVariant);
}

}  // namespace Templates
