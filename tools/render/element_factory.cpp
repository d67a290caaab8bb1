#include "tools/render/element_factory.h"

#include <functional>

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/plot_parts.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"

namespace dvtools {
namespace {

struct Entry {
  int typeId;
  const char* name;
  std::function<std::unique_ptr<GGauge::GMember>()> make;
};

template <typename T>
std::unique_ptr<GGauge::GMember> Make() {
  return std::make_unique<T>();
}

const std::vector<Entry>& Entries() {
  using namespace GGauge;
  static const std::vector<Entry> entries = {
      {kTypeGMemberNeedleBarLine, "GMemberNeedleBarLine", Make<GMemberNeedleBarLine>},
      {kTypeGMemberCap, "GMemberCap", Make<GMemberCap>},
      {kTypeGMemberFrameRound, "GMemberFrameRound", Make<GMemberFrameRound>},
      {kTypeGMbFrameFanShaped, "GMbFrameFanShaped", Make<GMbFrameFanShaped>},
      {kTypeGMemberFrameRect, "GMemberFrameRect", Make<GMemberFrameRect>},
      {kTypeGMemberFrameSemiCircular, "GMemberFrameSemiCircular", Make<GMemberFrameSemiCircular>},
      {kTypeGMbFrameCapsule, "GMbFrameCapsule", Make<GMbFrameCapsule>},
      {kTypeGMemberNeedleMarkerLine, "GMemberNeedleMarkerLine", Make<GMemberNeedleMarkerLine>},
      {kTypeGMemberNeedleRound, "GMemberNeedleRound", Make<GMemberNeedleRound>},
      {kTypeGMemberMarkerRound, "GMemberMarkerRound", Make<GMemberMarkerRound>},
      {kTypeGMbNeedleThermometer, "GMbNeedleThermometer", Make<GMbNeedleThermometer>},
      {kTypeGMemberScalesRound, "GMemberScalesRound", Make<GMemberScalesRound>},
      {kTypeGMemberScalesLine, "GMemberScalesLine", Make<GMemberScalesLine>},
      {kTypeGMemberScalesTextRound, "GMemberScalesTextRound", Make<GMemberScalesTextRound>},
      {kTypeGMemberScalesTextLine, "GMemberScalesTextLine", Make<GMemberScalesTextLine>},
      {kTypeGMbRangeCircularAdom, "GMbRangeCircularAdom", Make<GMbRangeCircularAdom>},
      {kTypeGMemberRangeRound, "GMemberRangeRound", Make<GMemberRangeRound>},
      {kTypeGMemberRangeRoundAdom, "GMemberRangeRoundAdom", Make<GMemberRangeRoundAdom>},
      {kTypeGMemberRangeLinearAdom, "GMemberRangeLinearAdom", Make<GMemberRangeLinearAdom>},
      {kTypeGMemberRangeLinearRect, "GMemberRangeLinearRect", Make<GMemberRangeLinearRect>},
      {kTypeGMemberLabel, "GMemberLabel", Make<GMemberLabel>},
      {kTypeGMbNumericalLed, "GMbNumericalLed", Make<GMbNumericalLed>},
      {kTypeGMbIndicatorState, "GMbIndicatorState", Make<GMbIndicatorState>},
      {kTypeGMbKnob, "GMbKnob", Make<GMbKnob>},
      {kTypeGMbImageKnob, "GMbImageKnob", Make<GMbImageKnob>},
      {kTypeGMbKnobBg, "GMbKnobBg", Make<GMbKnobBg>},
      {kTypeGMbKnobHandle, "GMbKnobHandle", Make<GMbKnobHandle>},
      {kTypeGMbImageBtnEx, "GMbImageBtnEx", Make<GMbImageBtnEx>},
      {kTypeGMbImageState, "GMbImageState", Make<GMbImageState>},
      {kTypeGMbImage, "GMbImage", Make<GMbImage>},
      {kTypeDMMbPlotAxesX, "DMMbPlotAxesX", Make<DMMbPlotAxesX>},
      {kTypeDMMbPlotAxesY, "DMMbPlotAxesY", Make<DMMbPlotAxesY>},
      {kTypeDMMbPlotLegend, "DMMbPlotLegend", Make<DMMbPlotLegend>},
      {kTypeDMMbPlotChannel, "DMMbPlotChannel", Make<DMMbPlotChannel>},
      {kTypeGMbAdvTickLabels, "GMbAdvTickLabels", Make<GMbAdvTickLabels>},
      {kTypeGMbAdvTickMarks, "GMbAdvTickMarks", Make<GMbAdvTickMarks>},
      {kTypeGMbLedDateTime, "GMbLedDateTime", Make<GMbLedDateTime>},
      {kTypeGMbNeedleLabware, "GMbNeedleLabware", Make<GMbNeedleLabware>},
  };
  return entries;
}

}  // namespace

std::unique_ptr<GGauge::GMember> CreateElement(const std::string& name) {
  for (const Entry& e : Entries())
    if (name == e.name || name == std::to_string(e.typeId)) return e.make();
  return nullptr;
}

std::vector<std::string> KnownElements() {
  std::vector<std::string> list;
  for (const Entry& e : Entries()) list.push_back(std::to_string(e.typeId) + "  " + e.name);
  return list;
}

bool SetElementStyle(GGauge::GMember& element, int style) {
  if (auto* appearance = dynamic_cast<GGauge::IV3Update*>(&element)) {
    appearance->SetStyle(style);
    return true;
  }
  if (auto* led = dynamic_cast<GGauge::GMbNumericalLed*>(&element)) {
    led->style = style;
    return true;
  }
  if (auto* clock = dynamic_cast<GGauge::GMbLedDateTime*>(&element)) {
    clock->style = style;
    return true;
  }
  return false;
}

}  // namespace dvtools
