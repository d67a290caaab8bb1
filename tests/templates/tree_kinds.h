#pragma once
// What the template tests read from a built tree: the element kinds layer by layer, an element by
// its place, and a table of recipe cases checked against built trees.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "model/data_root.h"
#include "model/type_ids.h"
#include "templates/template_list.h"

namespace TemplateTests {

// One letter per element from the front to the back, layers from the front joined by '|', a
// rotating layer marked "r:" and a plot layer "p:". C cap, N round needle, M round marker, L label,
// D numeric read-out, I picture, B band, A scale arc, T value labels, K ticks, X advanced ticks,
// W advanced labels, F round frame, S semicircular frame, x / y axes, g legend, c channel.
inline std::string TreeKinds(const GGauge::GDataRoot& root) {
  using namespace GGauge;
  std::string out;
  for (const auto& layer : root.layers) {
    if (!out.empty()) out += '|';
    if (layer->typeId == kTypeGRotateLayer) out += "r:";
    if (layer->typeId == kTypeDMPlotLayer) out += "p:";
    for (const auto& e : layer->children) {
      switch (e->typeId) {
        case kTypeGMemberCap: out += 'C'; break;
        case kTypeGMemberNeedleRound: out += 'N'; break;
        case kTypeGMemberMarkerRound: out += 'M'; break;
        case kTypeGMemberLabel: out += 'L'; break;
        case kTypeGMbNumericalLed: out += 'D'; break;
        case kTypeGMbImage: out += 'I'; break;
        case kTypeGMbRangeCircularAdom: out += 'B'; break;
        case kTypeGMemberRangeRound: out += 'A'; break;
        case kTypeGMemberScalesTextRound: out += 'T'; break;
        case kTypeGMemberScalesRound: out += 'K'; break;
        case kTypeGMbAdvTickMarks: out += 'X'; break;
        case kTypeGMbAdvTickLabels: out += 'W'; break;
        case kTypeGMemberFrameRound: out += 'F'; break;
        case kTypeGMemberFrameSemiCircular: out += 'S'; break;
        case kTypeDMMbPlotAxesX: out += 'x'; break;
        case kTypeDMMbPlotAxesY: out += 'y'; break;
        case kTypeDMMbPlotLegend: out += 'g'; break;
        case kTypeDMMbPlotChannel: out += 'c'; break;
        default: out += '?';
      }
    }
  }
  return out;
}

// Layer and element counted from 0.
template <typename T>
T& ElementOf(GGauge::GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

// A template and variant built at 160 x 160: the kinds it must hold, then the values to check.
struct RecipeCase {
  const char* name;
  int variant;
  const char* kinds;
  std::function<void(GGauge::GDataRoot&)> check;
};

inline void CheckRecipes(std::initializer_list<RecipeCase> cases) {
  for (const RecipeCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " variant " + std::to_string(c.variant));
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    ASSERT_TRUE(entry);
    std::unique_ptr<GGauge::GDataRoot> root = entry->Build(160, 160, c.variant);
    EXPECT_EQ(TreeKinds(*root), c.kinds);
    c.check(*root);
  }
}

}  // namespace TemplateTests
