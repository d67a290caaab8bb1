#pragma once
// The element kinds of a built tree as one letter each, from the front to the back, layers
// separated by '|', so a table test states a template's drawing order in one string.
#include <string>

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

}  // namespace TreeKinds
