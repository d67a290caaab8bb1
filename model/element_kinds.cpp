/*
 * Builds a constant table of the element classes and answers lookups in it by type id or class
 * name. Each row comes from one DV_KIND line, and its maker creates a new element whose ownership
 * passes to the caller. Both lookups scan from the top and return a pointer into the table, or
 * null for no match. The table lasts as long as the program, so those pointers may be kept and
 * must not be freed.
 */
#include "model/element_kinds.h"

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

namespace GGauge {
namespace {

// The result converts to the base pointer, so T must derive from GMember and have a constructor
// without arguments.
template <typename T>
std::unique_ptr<GMember> Make() {
  return std::make_unique<T>();
}

// One class name yields the id constant, the text and the maker, so the three cannot drift apart:
// GMbKnob gives kTypeGMbKnob, "GMbKnob" and the maker of GMbKnob. The order must follow the fields
// of ElementKind.
#define DV_KIND(cls, name) {kType##cls, name, #cls, Make<cls>}

// Type names repeat ("Pointer" stands in six rows), so they cannot serve as a key.
constexpr ElementKind kKinds[] = {
    DV_KIND(GMemberNeedleBarLine, L"Pointer"),
    DV_KIND(GMemberCap, L"Cap"),
    DV_KIND(GMemberFrameRound, L"Background"),
    DV_KIND(GMbFrameFanShaped, L"Background"),
    DV_KIND(GMemberFrameRect, L"Background"),
    DV_KIND(GMemberFrameSemiCircular, L"Background"),
    DV_KIND(GMbFrameCapsule, L"Background"),
    DV_KIND(GMemberNeedleMarkerLine, L"Pointer"),
    DV_KIND(GMemberNeedleRound, L"Pointer"),
    DV_KIND(GMemberMarkerRound, L"Pointer"),
    DV_KIND(GMbNeedleThermometer, L"Pointer"),
    DV_KIND(GMemberScalesRound, L"Circular Tick Marks"),
    DV_KIND(GMemberScalesLine, L"Linear Tick Marks"),
    DV_KIND(GMemberScalesTextRound, L"Circular Tick Mark Labels"),
    DV_KIND(GMemberScalesTextLine, L"Linear Tick Mark Labels"),
    DV_KIND(GMbRangeCircularAdom, L"RangeBar"),
    DV_KIND(GMemberRangeRound, L"Circular Scale Appearance"),
    DV_KIND(GMemberRangeRoundAdom, L"RangeBar"),
    DV_KIND(GMemberRangeLinearAdom, L"RangeBar"),
    DV_KIND(GMemberRangeLinearRect, L"Linear Scale Appearance"),
    DV_KIND(GMemberLabel, L"Label"),
    DV_KIND(GMbNumericalLed, L"DigitalIndicator"),
    DV_KIND(GMbIndicatorState, L"StateIndicator"),
    DV_KIND(GMbKnob, L"Knob"),
    DV_KIND(GMbImageKnob, L"Knob"),
    DV_KIND(GMbKnobBg, L"Temp"),
    DV_KIND(GMbKnobHandle, L"Temp"),
    DV_KIND(GMbImageBtnEx, L"Switch"),
    DV_KIND(GMbImageState, L"ImageStateIndicator"),
    DV_KIND(GMbImage, L"Picture"),
    DV_KIND(DMMbPlotAxesX, L"X-Axis"),
    DV_KIND(DMMbPlotAxesY, L"Y-Axis"),
    DV_KIND(DMMbPlotLegend, L"Legends"),
    DV_KIND(DMMbPlotChannel, L"Channel"),
    DV_KIND(GMbAdvTickLabels, L"Adv Circular Tick Labels"),
    DV_KIND(GMbAdvTickMarks, L"Adv Circular Tick Marks"),
    DV_KIND(GMbLedDateTime, L"DateTime"),
    DV_KIND(GMbNeedleLabware, L"Pointer"),
};

#undef DV_KIND

}  // namespace

std::span<const ElementKind> ElementKinds() { return kKinds; }

const ElementKind* FindElementKind(int32_t typeId) {
  for (const ElementKind& kind : kKinds)
    if (kind.typeId == typeId) return &kind;
  return nullptr;
}

// The comparison is by characters, not by pointer, so it is exact and case-sensitive.
const ElementKind* FindElementKind(std::string_view className) {
  for (const ElementKind& kind : kKinds)
    if (className == kind.className) return &kind;
  return nullptr;
}

}  // namespace GGauge
