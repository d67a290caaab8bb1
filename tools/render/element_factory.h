#pragma once
// The elements the render tool can build, by class name or type id.
#include <memory>
#include <string>
#include <vector>

#include "model/member.h"

namespace dvtools {

// A new element of the named class ("GMemberCap" or "1507"); null for an unknown name.
std::unique_ptr<GGauge::GMember> CreateElement(const std::string& name);
// "type id  class name" of every element the tool knows, one per entry.
std::vector<std::string> KnownElements();
// Sets the element's built-in look: the appearance style, or the style field of the read-outs.
// False when the element has no style to set.
bool SetElementStyle(GGauge::GMember& element, int style);

}  // namespace dvtools
