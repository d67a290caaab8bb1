#pragma once
// The gauge the design page's element preview shows for the selected object: the object alone,
// in a copy of its layer, in a temporary root of the preview's size.
#include <memory>

#include "model/data_root.h"

// An element: its copy alone in an empty copy of its layer (plot parts take their layer's axis
// and legend settings, and the plot's backgrounds are left unfilled). A layer: a copy with all
// its children. Anything else (or an element without a layer): null. plotRoot: the current root
// is a plot root.
std::unique_ptr<GGauge::GDataRoot> BuildPartPreviewRoot(const GGauge::GDataSystem& object, int width, int height,
                                                        bool plotRoot);
