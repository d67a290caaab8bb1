#pragma once
// The build the element factories share: one layer, one element.
#include <memory>

#include "entries/build_steps.h"

namespace Entries {

// layerSettings writes the layer, settings the element before it is added, afterAdding the
// element once it is in the layer (the variant's preset or style, for most kinds).
template <typename E, typename LayerSettings, typename Settings, typename AfterAdding>
std::unique_ptr<GGauge::GDataRoot> OneElementTree(int width, int height, LayerSettings&& layerSettings,
                                                  Settings&& settings, AfterAdding&& afterAdding) {
  Recipe r(width, height);
  r.Layer(layerSettings);
  E& e = r.Add<E>(settings);
  afterAdding(e);
  return r.Finish();
}

inline auto AtRect(const Gdiplus::RectF& rect) {
  return [rect](GGauge::GGroupLayer& l) { l.rect = rect; };
}

inline auto PresetStep(int preset) {
  return [preset](GGauge::GMember& e) { Preset(e, preset); };
}

inline auto NoStep() {
  return [](auto&) {};
}

}  // namespace Entries
