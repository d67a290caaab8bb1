#pragma once
// The element kinds of a built tree as one letter each, from the front to the back, layers
// separated by '|', so a table test states a template's drawing order in one string; and the
// loop of such a table: each case built at 128 x 128 from the template list.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "templates/template_list.h"

#include "model/data_root.h"
#include "model/type_ids.h"

namespace TreeKinds {

// I lamp, C cap, N needle, M marker, L label, B band, A scale ring, T tick labels, K tick marks,
// F round frame, R rectangular frame, D numeric read-out; linear: P marker, V bar, U tick labels,
// S tick marks, G band, H strip; W glassware, X picture; ? any other.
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
    case kTypeGMbNumericalLed: return 'D';
    case kTypeGMemberNeedleMarkerLine: return 'P';
    case kTypeGMemberNeedleBarLine: return 'V';
    case kTypeGMemberScalesTextLine: return 'U';
    case kTypeGMemberScalesLine: return 'S';
    case kTypeGMemberRangeLinearAdom: return 'G';
    case kTypeGMemberRangeLinearRect: return 'H';
    case kTypeGMbNeedleLabware: return 'W';
    case kTypeGMbImage: return 'X';
    default: return '?';
  }
}

inline std::string Kinds(const GGauge::GDataRoot& root) {
  std::string out;
  for (const auto& layer : root.layers) {
    if (!out.empty()) out += '|';
    for (const auto& e : layer->children) out += Letter(e->typeId);
  }
  return out;
}

template <typename T>
T& At(GGauge::GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

struct Case {
  const char* name;
  int variant;
  const char* kinds;
  void (*check)(GGauge::GDataRoot&);
};

inline void CheckCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    ASSERT_TRUE(entry);
    std::unique_ptr<GGauge::GDataRoot> root = entry->Build(128, 128, c.variant);
    EXPECT_EQ(Kinds(*root), c.kinds);
    if (c.check) c.check(*root);
  }
}

}  // namespace TreeKinds
