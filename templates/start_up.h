#pragma once
// The start-up gauge: what the designer shows before the user picks a template.
#include <memory>

#include "model/data_root.h"

namespace Templates {

// A temporary CLibHalvardCircular6 builds its selected variant (0) at width x height.
std::unique_ptr<GGauge::GDataRoot> BuildStartUpGauge(int width, int height);

}  // namespace Templates
