/*
 * Moves the axis, legend and channel records to or from a byte stream. One list of calls serves
 * both directions, so its order is the stored layout: moving, adding or dropping a call shifts
 * what is read after it from existing data. The channel's samples alone need separate branches,
 * because their count must come first.
 */
#include "draw/plot_settings.h"

#include "stream/byte_stream.h"

namespace GGauge {

void PlotAxisSettings::Serialize(ByteStream& s) {
  s.Serialize(position);
  s.Serialize(axisOffset);
  s.Serialize(lineColor);
  s.Serialize(lineWidth);
  s.Serialize(tickCount);
  s.Serialize(minorCount);
  s.Serialize(majorLength);
  s.Serialize(minorLength);
  s.Serialize(fontFace);
  s.Serialize(fontSize);
  s.Serialize(fontColor);
  s.Serialize(fontBold);
  s.Serialize(labelOffset);
  s.Serialize(reserved1);
  s.Serialize(minimum);
  s.Serialize(span);
  s.Serialize(decimals);
  s.Serialize(suffix);
  s.Serialize(reserved2);
  s.Serialize(visible);
  s.Serialize(showLabels);
}

void PlotLegendSettings::Serialize(ByteStream& s) {
  s.Serialize(offsetX);
  s.Serialize(offsetY);
  s.Serialize(reserved);
  s.Serialize(spacing);
  s.Serialize(fontFace);
  s.Serialize(fontSize);
  s.Serialize(fontColor);
  s.Serialize(fontBold);
  s.Serialize(visible);
}

void PlotChannelSettings::Serialize(ByteStream& s) {
  s.Serialize(color);
  s.Serialize(lineWidth);
  s.Serialize(name);
  s.Serialize(lineStyle);
  if (s.IsStoring()) {
    s.WriteInt(int32_t(points.size()));
    for (const PlotPoint& p : points) {
      s.WriteFloat(p.x);
      s.WriteFloat(p.y);
    }
    return;
  }
  // A count of zero or less adds no points. A count of 3 takes six floats, x before y.
  int32_t count = 0;
  s.ReadInt(count);
  // A count beyond the data ends in the stream's past-the-end error, point by point.
  for (int32_t i = 0; i < count; ++i) {
    PlotPoint p;
    s.ReadFloat(p.x);
    s.ReadFloat(p.y);
    points.push_back(p);
  }
}

}  // namespace GGauge
