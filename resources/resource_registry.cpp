/*
 * Scans the embedded resource table in order, so the first entry matching both id and type wins.
 */
#include "resources/resource_registry.h"

namespace dvres {

std::span<const unsigned char> Find(std::string_view type, int id) {
  for (std::size_t i = 0; i < detail::kEntryCount; ++i) {
    const detail::Entry& e = detail::kEntries[i];
    if (e.id == id && type == e.type) return {e.data, e.size};
  }
  return {};
}

}  // namespace dvres
