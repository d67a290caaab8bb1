#pragma once
// The settings records of a plot's parts: its axes, its legend and its data channels. The plot
// layer's part elements own them and hand them to the plot renderer at every draw.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/gdiplus/types.h"

class ByteStream;

namespace GGauge {

// Percent units are hundredths of the smaller side of the plot box.
struct PlotAxisSettings {
  int32_t position = 0;  // 0 far edge (X bottom, Y right), 1 middle, 2 near edge (X top, Y left)
  double axisOffset = -2.0;  // line, ticks and labels move by -axisOffset units
  Gdiplus::ARGB lineColor = 0xFFFFFFFF;
  double lineWidth = 0.1;
  int32_t tickCount = 6;
  int32_t minorCount = 1;
  double majorLength = 2.0;
  double minorLength = 1.0;
  std::wstring fontFace = L"Verdana";
  double fontSize = 4.0;
  Gdiplus::ARGB fontColor = 0xFFFFFFFF;
  int32_t fontBold = 0;
  double labelOffset = -2.0;
  int32_t reserved1 = 0;
  double minimum = 0.0;
  double span = 100.0;  // negative: the axis runs backwards
  int32_t decimals = 0;
  std::wstring suffix;
  int32_t reserved2 = 0;
  int32_t visible = 1;
  int32_t showLabels = 1;

  // The fields in order, written or read by the stream's flag.
  void Serialize(ByteStream& stream);
};

struct PlotLegendSettings {
  double offsetX = -3.0;  // the legend's left edge lies offsetX units left of the plot's right edge
  double offsetY = 0.0;   // its top lies offsetY units above the plot's top
  int32_t reserved = 0;
  double spacing = 1.0;
  std::wstring fontFace = L"Verdana";
  double fontSize = 5.0;
  Gdiplus::ARGB fontColor = 0xFFFFFFFF;
  int32_t fontBold = 0;
  int32_t visible = 1;

  void Serialize(ByteStream& stream);
};

struct PlotPoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const PlotPoint& a, const PlotPoint& b) { return a.x == b.x && a.y == b.y; }
};

struct PlotChannelSettings {
  Gdiplus::ARGB color = 0xFFFF0000;
  double lineWidth = 1.0;
  std::wstring name = L"Channel";
  int32_t lineStyle = 0;  // 0 straight lines, 1 steps, other values draw nothing
  std::deque<PlotPoint> points;  // in order of arrival

  // color, lineWidth, name, lineStyle, the point count, then x and y of every point. Reading
  // appends the points read to those already held.
  void Serialize(ByteStream& stream);
};

// The channels of one plot, in the plot's order. The renderer may drop samples from them.
using PlotChannelList = std::vector<PlotChannelSettings*>;

}  // namespace GGauge
