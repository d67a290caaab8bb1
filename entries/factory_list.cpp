/*
 * Supplies the catalogue as one ordered list that pairs each factory's class name with a caption,
 * a group number and a function that creates it. Nothing is constructed when the list is built: a
 * factory comes into being when a caller invokes the row's function, and the caller then owns it.
 * The list is made on the first call and the same one is handed out afterwards.
 */
#include "entries/element_factories.h"

namespace {

// Gives the rows one common function type: each instance creates its own class but returns a
// pointer to the base. The class must be default-constructible, so a factory that needs
// constructor arguments can't be listed this way.
template <typename T>
std::unique_ptr<CAtomBase> Make() {
  return std::make_unique<T>();
}

}  // namespace

const std::vector<ElementFactoryInfo>& ElementFactories() {
  // The class name is the only text that tells rows apart. Captions repeat across groups, as
  // "Pointer" does in 1 and 2, and even within a group, as "Knob" does in 7. Rows aren't sorted by
  // group number either: the two rows of group 5 come before the one of group 4.
  static const std::vector<ElementFactoryInfo> list = {
      {"CAtomLabel", L"Label", 0, Make<CAtomLabel>},
      {"CAtomImage", L"Picture", 0, Make<CAtomImage>},
      {"CAtomLayer", L"Control Layer", 0, Make<CAtomLayer>},
      {"CAtomRotateLayer", L"Rotate Layer", 0, Make<CAtomRotateLayer>},
      {"CAtomNeedleRound", L"Pointer", 1, Make<CAtomNeedleRound>},
      {"CAtomNeedleRoundMarker", L"Marker", 1, Make<CAtomNeedleRoundMarker>},
      {"CAtomCap", L"Cap", 1, Make<CAtomCap>},
      {"CAtomTicksRound", L"Tick Marks", 1, Make<CAtomTicksRound>},
      {"CAtomTicksRoundAdv", L"Adv Tick Marks", 1, Make<CAtomTicksRoundAdv>},
      {"CAtomTicksTextRound", L"Tick-Mark Labels", 1, Make<CAtomTicksTextRound>},
      {"CAtomTicksTextRoundAdv", L"Adv Tick Labels", 1, Make<CAtomTicksTextRoundAdv>},
      {"CAtomTicksRangeRound", L"Scale Appearance", 1, Make<CAtomTicksRangeRound>},
      {"CAtomRangeRound", L"RangeBar", 1, Make<CAtomRangeRound>},
      {"CAtomNeedleLineThermometer", L"Themometer Pointer", 2, Make<CAtomNeedleLineThermometer>},
      {"CAtomNeedleLineMarker", L"Pointer", 2, Make<CAtomNeedleLineMarker>},
      {"CAtomNeedleLineBar", L"Bar Pointer", 2, Make<CAtomNeedleLineBar>},
      {"CAtomTicksLine", L"Tick Marks", 2, Make<CAtomTicksLine>},
      {"CAtomTicksLineText", L"Tick-Mark Labels", 2, Make<CAtomTicksLineText>},
      {"CAtomTicksLineRange", L"Scale Appearance", 2, Make<CAtomTicksLineRange>},
      {"CAtomLinearRange", L"RangeBar", 2, Make<CAtomLinearRange>},
      {"CAtomBackgroundRound", L"Circle", 3, Make<CAtomBackgroundRound>},
      {"CAtomBackgroundRect", L"Rectangle", 3, Make<CAtomBackgroundRect>},
      {"CAtomBackgroundRoundRect", L"Rounded Rectangle", 3, Make<CAtomBackgroundRoundRect>},
      {"CAtomBackgroundSemi", L"Semi-Circle", 3, Make<CAtomBackgroundSemi>},
      {"CAtomBgCapsuler", L"Capsule", 3, Make<CAtomBgCapsuler>},
      {"CAtomBackgroundFanShaped", L"Pie", 3, Make<CAtomBackgroundFanShaped>},
      {"CAtomIndicatorState", L"State Indicator", 5, Make<CAtomIndicatorState>},
      {"CAtomImageState", L"State Indicator", 5, Make<CAtomImageState>},
      {"CAtomNumericalLed", L"7-Segment LED", 4, Make<CAtomNumericalLed>},
      {"CAtomImageBtn", L"Switch", 6, Make<CAtomImageBtn>},
      {"CAtomKnob", L"Knob", 7, Make<CAtomKnob>},
      {"CAtomImageKnob", L"Knob", 7, Make<CAtomImageKnob>},
      {"CAtomLabware", L"Lab", 8, Make<CAtomLabware>},
  };
  // The reference stays valid until the program ends, since the list is a function-level static,
  // and callers can't alter it.
  return list;
}
