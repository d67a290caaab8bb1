/*
 * Compile-time numbers by which an object's class and kind can be told without asking its C++
 * type. Apart from kTypeGObject the type ids lie between 1500 and 1550 and the kinds between 2000
 * and 2003, so the two ranges never meet. The type ids go into written records, so changing a
 * number would break the match with records written earlier.
 */
#pragma once
// Identity constants of the model classes: the type id every object carries (and writes twice at
// the start of its record) and the kind id that tells layers from elements.
#include <cstdint>

namespace GGauge {

inline constexpr int32_t kTypeGObject = 200;  // never written
inline constexpr int32_t kTypeGGroup = 1500;
inline constexpr int32_t kTypeGMember = 1501;
// Same number as kTypeGMember: an id of 1501 alone does not say which of the two classes an object
// is, and one switch cannot have both names as case labels.
inline constexpr int32_t kTypeIMbV3Update = 1501;
inline constexpr int32_t kTypeGDataSystem = 1502;
inline constexpr int32_t kTypeGDataRoot = 1503;
inline constexpr int32_t kTypeGGroupLayer = 1505;
// Shares 1505 with kTypeGGroupLayer, so a comparison with either name gives the same answer.
inline constexpr int32_t kTypeGGroupLayerEx = 1505;
inline constexpr int32_t kTypeGMemberNeedleBarLine = 1506;
inline constexpr int32_t kTypeGMemberCap = 1507;
inline constexpr int32_t kTypeGMemberFrameRound = 1508;
inline constexpr int32_t kTypeGMbFrameFanShaped = 1509;
inline constexpr int32_t kTypeGMemberFrameRect = 1510;
inline constexpr int32_t kTypeGMemberFrameSemiCircular = 1511;
inline constexpr int32_t kTypeGMbFrameCapsule = 1512;
inline constexpr int32_t kTypeGMemberNeedleMarkerLine = 1513;
// The numbering has gaps, at 1504, 1514, 1517, 1535 and 1536, so an id cannot be found by counting
// lines.
inline constexpr int32_t kTypeGMemberNeedleRound = 1515;
inline constexpr int32_t kTypeGMemberMarkerRound = 1516;
inline constexpr int32_t kTypeGMbNeedleThermometer = 1518;
inline constexpr int32_t kTypeGMemberScalesRound = 1519;
inline constexpr int32_t kTypeGMemberScalesLine = 1520;
inline constexpr int32_t kTypeGMemberScalesTextRound = 1521;
inline constexpr int32_t kTypeGMemberScalesTextLine = 1522;
inline constexpr int32_t kTypeGMbRangeCircularAdom = 1523;
inline constexpr int32_t kTypeGMemberRangeRound = 1524;
inline constexpr int32_t kTypeGMemberRangeRoundAdom = 1525;
inline constexpr int32_t kTypeGMemberRangeLinearAdom = 1526;
inline constexpr int32_t kTypeGMemberRangeLinearRect = 1527;
inline constexpr int32_t kTypeGMemberLabel = 1528;
inline constexpr int32_t kTypeGMbNumericalLed = 1529;
inline constexpr int32_t kTypeGMbIndicatorState = 1530;
inline constexpr int32_t kTypeGMbKnob = 1531;
inline constexpr int32_t kTypeGMbImageKnob = 1532;
inline constexpr int32_t kTypeGMbKnobBg = 1533;
inline constexpr int32_t kTypeGMbKnobHandle = 1534;
inline constexpr int32_t kTypeGMbImageBtnEx = 1537;
inline constexpr int32_t kTypeGMbImageState = 1538;
inline constexpr int32_t kTypeGMbImage = 1539;
inline constexpr int32_t kTypeDMPlotLayer = 1540;
inline constexpr int32_t kTypeDMXYPlotLayer = 1541;
inline constexpr int32_t kTypeDMMbPlotAxesX = 1542;
inline constexpr int32_t kTypeDMMbPlotAxesY = 1543;
inline constexpr int32_t kTypeDMMbPlotLegend = 1544;
inline constexpr int32_t kTypeDMMbPlotChannel = 1545;
inline constexpr int32_t kTypeGMbAdvTickLabels = 1546;
inline constexpr int32_t kTypeGMbAdvTickMarks = 1547;
inline constexpr int32_t kTypeGRotateLayer = 1548;
inline constexpr int32_t kTypeGMbLedDateTime = 1549;
inline constexpr int32_t kTypeGMbNeedleLabware = 1550;

inline constexpr int32_t kKindMember = 2000;      // every element
// Telling a group from a layer takes the type id as well, such as 1500 against 1505.
inline constexpr int32_t kKindGroup = 2001;       // groups and all layers
inline constexpr int32_t kKindRoot = 2002;
inline constexpr int32_t kKindDataSystem = 2003;  // a bare named object

}  // namespace GGauge
