#pragma once
// The element kinds of a built tree as one letter each, from the front to the back, layers
// separated by '|', so a table test states a template's drawing order in one string; an element by
// its place; and a runner for tables of recipe cases.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "model/data_root.h"
#include "model/type_ids.h"
#include "templates/template_list.h"

namespace TreeKinds {

// I lamp, C cap, N needle, M marker, L label, B band, A scale ring, T tick labels, K tick marks,
// F round frame, R rectangular frame, O semicircular frame, D numeric read-out; free labels and
// marks round an arc: Y labels, Z marks; linear: P marker, V bar, U tick labels, S tick marks,
// G band, H strip; W glassware, X picture; plot parts: x and y axes, g legend, c channel; ? any
// other.
inline char Letter(int32_t typeId) {
  using namespace GGauge;
  switch (typeId) {
    case kTypeGMbIndicatorState: return 'I';
    case kTypeGMemberCap: return 'C';
    case kTypeGMemberNeedleRound: return 'N';
    case kTypeGMemberMarkerRound: return 'M';
    case kTypeGMemberLabel: return 'L';
    case kTypeGMbRangeCircularAdom: return 'B';
    case kTypeGMemberRangeRound: return 'A';
    case kTypeGMemberScalesTextRound: return 'T';
    case kTypeGMemberScalesRound: return 'K';
    case kTypeGMemberFrameRound: return 'F';
    case kTypeGMemberFrameRect: return 'R';
    case kTypeGMemberFrameSemiCircular: return 'O';
    case kTypeGMbNumericalLed: return 'D';
    case kTypeGMbAdvTickLabels: return 'Y';
    case kTypeGMbAdvTickMarks: return 'Z';
    case kTypeGMemberNeedleMarkerLine: return 'P';
    case kTypeGMemberNeedleBarLine: return 'V';
    case kTypeGMemberScalesTextLine: return 'U';
    case kTypeGMemberScalesLine: return 'S';
    case kTypeGMemberRangeLinearAdom: return 'G';
    case kTypeGMemberRangeLinearRect: return 'H';
    case kTypeGMbNeedleLabware: return 'W';
    case kTypeGMbImage: return 'X';
    case kTypeDMMbPlotAxesX: return 'x';
    case kTypeDMMbPlotAxesY: return 'y';
    case kTypeDMMbPlotLegend: return 'g';
    case kTypeDMMbPlotChannel: return 'c';
    default: return '?';
  }
}

// A rotating layer starts with "r:", a plot layer with "p:".
inline std::string Kinds(const GGauge::GDataRoot& root) {
  std::string out;
  for (const auto& layer : root.layers) {
    if (!out.empty()) out += '|';
    if (layer->typeId == GGauge::kTypeGRotateLayer) out += "r:";
    if (layer->typeId == GGauge::kTypeDMPlotLayer) out += "p:";
    for (const auto& e : layer->children) out += Letter(e->typeId);
  }
  return out;
}

// The same with a table's own letters; '?' for a type id the table does not name.
inline std::string Kinds(const GGauge::GDataRoot& root, const std::map<int32_t, char>& letters) {
  std::string out;
  for (const auto& layer : root.layers) {
    if (!out.empty()) out += '|';
    for (const auto& e : layer->children) {
      auto it = letters.find(e->typeId);
      out += it == letters.end() ? '?' : it->second;
    }
  }
  return out;
}

// Layer and element counted from 0.
template <typename T>
T& At(GGauge::GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

// A registered template and variant built at 160 x 160: the kinds it must hold, then the values to
// check.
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
    EXPECT_EQ(Kinds(*root), c.kinds);
    c.check(*root);
  }
}

}  // namespace TreeKinds
