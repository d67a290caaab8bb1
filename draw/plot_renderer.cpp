#include "draw/plot_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "draw/fill.h"
#include "draw/font.h"
#include "draw/plot_curve_band.h"
#include "draw/render_state.h"
#include "draw/scale_text.h"
#include "platform/gdiplus/pen.h"

namespace Draw3 {

using GGauge::PlotAxisSettings;
using GGauge::PlotChannelList;
using GGauge::PlotChannelSettings;
using GGauge::PlotPoint;
using Gdiplus::Graphics;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Lines per major interval; a stored minor count below 0 counts as none. Wide enough for the
// largest stored count.
long long LinesPerMajor(const PlotAxisSettings& a) { return (long long)std::max(a.minorCount, 0) + 1; }

// More grid lines than any plot can show come only from damaged or hostile settings: such an axis
// gets no grid (nor ticks and labels) rather than a list that exhausts memory.
constexpr double kMaxGridLines = 100000;

// A grid index from a scroll position; far-scrolled plots saturate instead of overflowing.
int ToIndex(double v, long long lines) {
  const double top = double(INT_MAX) - double(lines) - 1;
  if (!(v > 0)) return 0;
  return v >= top ? int(top) : int(v);
}

// Evenly spaced lines from `start` while they stay within `length` (the Y grid and the XY grid).
void FixedGrid(const PlotAxisSettings& a, double start, double length, std::vector<double>& positions,
               std::vector<int>& majors, std::vector<int>& indexes) {
  if (a.tickCount <= 1 || !std::isfinite(length)) return;
  const long long per = LinesPerMajor(a);
  const double step = length / (a.tickCount - 1) / double(per);
  if (std::fabs(step) < 1e-8) return;
  if ((length + 1e-8) / step >= kMaxGridLines) return;
  for (int i = 0; i * step <= length + 1e-8; ++i) {
    positions.push_back(start + i * step);
    majors.push_back(i % per == 0 ? 1 : 0);
    indexes.push_back(i);
  }
}

std::wstring LabelText(const PlotAxisSettings& a, int index) {
  const double value = index * a.span / (a.tickCount - 1) / double(LinesPerMajor(a)) + a.minimum;
  std::wstring text;
  FormatScaleNumber(value, text, std::max(a.decimals, 0));
  return text + a.suffix;
}

void MakeLabelFont(GFont& font, const std::wstring& face, Gdiplus::ARGB color, int bold, double height) {
  font.face = face;
  font.color = color;
  font.weight = bold ? 700 : 400;
  font.height = int(std::trunc(height));
}

void FillBox(Graphics& g, int type, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const RectF& r) {
  GFill fill(type, nullptr);
  fill.color1 = c1;
  fill.color2 = c2;
  Gdiplus::GraphicsPath path;
  path.AddRectangle(r);
  fill.Fill(g, &path, r);
}

// Every sample of the channel in pixels, in order.
std::vector<PointF> PixelsOf(const GPlotControl& plot, const PlotChannelSettings& channel) {
  std::vector<PointF> pts;
  pts.reserve(channel.points.size());
  for (const PlotPoint& p : channel.points) pts.push_back(plot.SampleToPixel(p));
  return pts;
}

// Where the curve has more samples than its pixel columns can show, the band each column's samples
// span is filled instead of stroking every sample: the same picture at a fraction of the cost. Only
// under transforms that keep pixel columns upright; false when the curve is left to the stroke.
bool FillDenseLine(Graphics& graphics, const std::vector<PointF>& line, const Gdiplus::Pen& pen, Gdiplus::ARGB color) {
  Gdiplus::Matrix world;
  graphics.GetTransform(&world);
  Gdiplus::REAL m[6];
  world.GetElements(m);
  if (m[1] != 0 || m[2] != 0 || m[0] == 0 || m[3] == 0) return false;
  // In device pixels, where the stroke is never thinner than one pixel.
  const double sx = m[0], sy = m[3];
  const double width = std::max(double(pen.GetWidth()), 1.0 / std::min(std::fabs(sx), std::fabs(sy)));
  std::vector<PointF> device;
  device.reserve(line.size());
  for (const PointF& p : line) device.emplace_back(float(p.X * sx + m[4]), float(p.Y * sy + m[5]));
  auto toWorld = [&](std::vector<PointF>& points) {
    for (PointF& p : points) p = PointF(float((p.X - m[4]) / sx), float((p.Y - m[5]) / sy));
  };
  // Each column of the band is one vertical run; where the target does not take runs, the band
  // is filled as a polygon.
  std::vector<PointF> boxes = ColumnBoxes(device, width * std::fabs(sy) / 2);
  if (boxes.empty()) return false;
  toWorld(boxes);
  if (graphics.FillColumnBoxes(Gdiplus::Color(color), boxes.data(), int(boxes.size() / 2)) == Gdiplus::Ok) return true;
  std::vector<PointF> band = ColumnBand(device, width * std::fabs(sy) / 2);
  toWorld(band);
  Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  graphics.FillPolygon(&brush, band.data(), int(band.size()));
  return true;
}

}  // namespace

GPlotControl::GPlotControl() : plotArea(AnchorTopLeft, 13, 25, 65, 50), layerRect(RectF(0, 0, 100, 100)) {}

PointF GPlotControl::ValueToPixel(double vx, double vy) const {
  if (!xAxisSettings || !yAxisSettings) return PointF(plotRect.X, plotRect.Y + plotRect.Height);
  const double x = plotRect.X + (vx - xAxisSettings->minimum) * plotRect.Width / xAxisSettings->span;
  const double y = plotRect.Y + plotRect.Height -
                   (vy - yAxisSettings->minimum) * plotRect.Height / yAxisSettings->span;
  return PointF(float(x), float(y));
}

double GPlotControl::SampleX(const PlotPoint& p) const {
  if (percentData && xAxisSettings) return p.x * xAxisSettings->span / 100 + xAxisSettings->minimum;
  return p.x;
}

double GPlotControl::SampleY(const PlotPoint& p) const {
  if (percentData && yAxisSettings) return p.y * yAxisSettings->span / 100 + yAxisSettings->minimum;
  return p.y;
}

PlotPoint GPlotControl::GetChannelPoint(const PlotChannelSettings& channel, size_t k) {
  return channel.points.at(k);
}

PlotPoint GPlotControl::GetChannelPointAt(const PlotChannelList& channels, size_t i, size_t k) {
  return GetChannelPoint(*channels.at(i), k);
}

float GPlotControl::MirrorX(float x) const { return plotRect.X + plotRect.Width - (x - plotRect.X); }

void GPlotControl::ClearCaches() {
  xAxisSettings = nullptr;
  yAxisSettings = nullptr;
  xGridPositions.clear();
  yGridPositions.clear();
  xMajorFlags.clear();
  yMajorFlags.clear();
  xLineIndexes.clear();
  yLineIndexes.clear();
}

// ---- layout ----

void GPlotControl::Layout(const PlotAxisSettings* xAxis, const PlotAxisSettings* yAxis,
                          PlotChannelList* channels, float x, float y, float width, float height) {
  // Both axes are needed for every position the renderer computes.
  if (!xAxis || !yAxis) return;
  ClearCaches();
  xAxisSettings = xAxis;
  yAxisSettings = yAxis;
  layerRect = Position(RectF(x, y, width, height));
  RectF area;
  MapPercentRect(layerRect, plotArea, area);
  plotRect = Position(area);
  centerX = plotRect.X + plotRect.Width / 2;
  centerY = plotRect.Y + plotRect.Height / 2;
  if (xyMode == 1) {
    LayoutXY();
    return;
  }
  unit = std::min(plotRect.Width, plotRect.Height) / 100;

  // The window ends at the axis end or at the newest sample beyond it.
  const double xmin = xAxis->minimum, xspan = xAxis->span;
  double end = xmin + xspan;
  if (channels) {
    for (const PlotChannelSettings* ch : *channels) {
      if (!ch || ch->points.size() < 2) continue;
      const double newest = SampleX(ch->points.back());
      if (std::fabs(newest - xmin) > std::fabs(end - xmin)) end = newest;
    }
  }
  double scroll = 0;
  if (xspan != 0 && std::fabs(end - xmin) > xspan)
    scroll = double(ValueToPixel(end, 0).X) - plotRect.Width - plotRect.X;
  if (!std::isfinite(scroll)) scroll = 0;

  if (xAxis->tickCount > 1) {
    const long long per = LinesPerMajor(*xAxis);
    const long long lines = (long long)(xAxis->tickCount - 1) * per;
    const double step = double(plotRect.Width) / (xAxis->tickCount - 1) / double(per);
    if (std::isfinite(step) && std::fabs(step) >= 1e-8 && double(lines) < kMaxGridLines) {
      long long count;
      int first;
      double start;
      if (std::fabs(std::trunc(std::fmod(scroll, step))) < 1) {
        gridAligned = 1;
        first = ToIndex(std::fabs(std::trunc(scroll / step)), lines);
        start = plotRect.X;
        count = lines + 1;
      } else {
        gridAligned = 0;
        first = ToIndex(std::trunc(std::fabs(std::trunc(scroll) / step) + 1), lines);
        start = plotRect.X + first * step - scroll;
        count = lines;
      }
      for (long long i = 0; i < count; ++i) {
        const int index = first + int(i);
        xGridPositions.push_back(start + double(i) * step);
        xMajorFlags.push_back(index % per == 0 ? 1 : 0);
        xLineIndexes.push_back(index);
      }
    }
  }
  LayoutYGrid();
}

void GPlotControl::LayoutXY() {
  // The XY plot takes its unit from the whole layer, not the plot area.
  unit = std::min(layerRect.Width, layerRect.Height) / 100;
  FixedGrid(*xAxisSettings, plotRect.X, plotRect.Width, xGridPositions, xMajorFlags, xLineIndexes);
  LayoutYGrid();
}

void GPlotControl::LayoutYGrid() {
  FixedGrid(*yAxisSettings, plotRect.Y, plotRect.Height, yGridPositions, yMajorFlags, yLineIndexes);
}

// ---- background, grid, axes, legend ----

void GPlotControl::DrawBackground(Graphics& graphics) {
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeDefault);
  const RectF grown(layerRect.X - 1, layerRect.Y - 1, layerRect.Width + 2, layerRect.Height + 2);
  FillBox(graphics, backFillType, backColor1, backColor2, grown);
  FillBox(graphics, areaFillType, areaColor1, areaColor2, plotRect);
}

void GPlotControl::DrawGrid(Graphics& graphics) {
  bool vertical = true;
  std::optional<Gdiplus::DashStyle> majorDash, minorDash;
  switch (gridStyle) {
    case 0: vertical = false; majorDash = Gdiplus::DashStyleDot; break;
    case 1: majorDash = Gdiplus::DashStyleDot; break;
    case 2: majorDash = minorDash = Gdiplus::DashStyleDot; break;
    case 3: vertical = false; majorDash = Gdiplus::DashStyleSolid; break;
    case 4: majorDash = Gdiplus::DashStyleSolid; break;
    case 5: majorDash = minorDash = Gdiplus::DashStyleSolid; break;
    case 6: majorDash = Gdiplus::DashStyleSolid; minorDash = Gdiplus::DashStyleDot; break;
    default: return;
  }
  auto makePen = [&](std::optional<Gdiplus::DashStyle> dash) -> std::unique_ptr<Gdiplus::Pen> {
    if (!dash) return nullptr;
    auto pen = std::make_unique<Gdiplus::Pen>(Gdiplus::Color(gridColor), float(gridWidth));
    pen->SetDashStyle(*dash);
    return pen;
  };
  const auto majorPen = makePen(majorDash);
  const auto minorPen = makePen(minorDash);
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeDefault);
  const float top = plotRect.Y, bottom = plotRect.Y + plotRect.Height;
  const float left = plotRect.X, right = plotRect.X + plotRect.Width;
  if (vertical) {
    for (size_t i = 0; i < xGridPositions.size(); ++i) {
      const Gdiplus::Pen* pen = xMajorFlags[i] ? majorPen.get() : minorPen.get();
      if (!pen) continue;
      float x = float(xGridPositions[i]);
      if (mirrorX) x = MirrorX(x);
      graphics.DrawLine(pen, x, top, x, bottom);
    }
  }
  // While the grid scrolls between steps the plot's ends carry no line of their own.
  if (gridAligned == 0 && majorPen) {
    graphics.DrawLine(majorPen.get(), left, top, left, bottom);
    graphics.DrawLine(majorPen.get(), right, top, right, bottom);
  }
  for (size_t i = 0; i < yGridPositions.size(); ++i) {
    const Gdiplus::Pen* pen = yMajorFlags[i] ? majorPen.get() : minorPen.get();
    if (!pen) continue;
    const float y = float(yGridPositions[i]);
    graphics.DrawLine(pen, left, y, right, y);
  }
}

void GPlotControl::DrawAxisX(Graphics& graphics) { DrawAxis(graphics, AxisOrientation::Horizontal); }

void GPlotControl::DrawAxisY(Graphics& graphics) { DrawAxis(graphics, AxisOrientation::Vertical); }

// One painter for both axes. "Along" runs with the axis line, "across" at right angles to it:
// the X axis lies along x at the bottom (position 0), middle (1) or top (2) of the plot area; the
// Y axis lies along y at its right, middle or left.
void GPlotControl::DrawAxis(Graphics& graphics, AxisOrientation orientation) {
  const bool horizontal = orientation == AxisOrientation::Horizontal;
  const PlotAxisSettings* settings = horizontal ? xAxisSettings : yAxisSettings;
  if (!settings || !settings->visible) return;
  const PlotAxisSettings& a = *settings;
  const std::vector<double>& positions = horizontal ? xGridPositions : yGridPositions;
  const std::vector<int>& majors = horizontal ? xMajorFlags : yMajorFlags;
  const std::vector<int>& indexes = horizontal ? xLineIndexes : yLineIndexes;
  const float alongStart = horizontal ? plotRect.X : plotRect.Y;
  const float alongLength = horizontal ? plotRect.Width : plotRect.Height;
  const float acrossStart = horizontal ? plotRect.Y : plotRect.X;
  const float acrossLength = horizontal ? plotRect.Height : plotRect.Width;
  auto point = [horizontal](float along, float across) {
    return horizontal ? PointF(along, across) : PointF(across, along);
  };
  // Grid positions run along the axis; only the X axis follows the mirror.
  auto alongAt = [&](size_t i) {
    const float along = float(positions[i]);
    return horizontal && mirrorX ? MirrorX(along) : along;
  };

  const double u = unit;
  const double offset = u * a.axisOffset;
  double base = acrossStart + acrossLength;
  if (a.position == 1) base = acrossStart + acrossLength / 2.0;
  if (a.position == 2) base = acrossStart;
  // Where a tick of length len starts: hanging from the line, centred on it, or ending at it.
  auto tickStart = [&](double len) {
    if (a.position == 1) return base - len / 2;
    if (a.position == 2) return double(acrossStart) - len;
    return base;
  };
  {
    SmoothingScope smooth(graphics, Gdiplus::SmoothingModeDefault);
    Gdiplus::Pen pen(Gdiplus::Color(a.lineColor), float(u * a.lineWidth));
    graphics.DrawLine(&pen, point(alongStart, float(base - offset)),
                      point(alongStart + alongLength, float(base - offset)));
    for (size_t i = 0; i < positions.size(); ++i) {
      const double len = u * (majors[i] ? a.majorLength : a.minorLength);
      const double start = tickStart(len) - offset;
      const float along = alongAt(i);
      graphics.DrawLine(&pen, point(along, float(start)), point(along, float(start + len)));
    }
  }
  if (!a.showLabels || a.tickCount < 2) return;
  GFont font;
  MakeLabelFont(font, a.fontFace, a.fontColor, a.fontBold, u * a.fontSize);
  font.Create(graphics);
  const size_t count = positions.size();
  for (size_t i = 0; i < count; ++i) {
    if (!majors[i]) continue;
    // The Y axis's index 0 is the top line, but values grow upwards: count from the bottom.
    const std::wstring text = LabelText(a, indexes[horizontal ? i : count - 1 - i]);
    const float along = alongAt(i);
    const PointF at = point(along, 0);
    RectF box;
    font.MeasureString(text, graphics, at.X, at.Y, 0, box);
    const float size = horizontal ? box.Height : box.Width;
    double across = acrossStart + acrossLength + size / 2 + u * a.majorLength;
    if (a.position == 1) across = acrossStart + acrossLength / 2.0;
    if (a.position == 2) across = acrossStart - size / 2 - u * a.majorLength;
    across -= offset + u * a.labelOffset;
    const PointF centre = point(along, float(across));
    font.DrawString(text, graphics, AnchorCenter, centre.X, centre.Y, 0);
  }
}

void GPlotControl::DrawLegend(Graphics& graphics, const GGauge::PlotLegendSettings& legend,
                              const PlotChannelList* channels) {
  if (!channels || !legend.visible) return;
  const double u = unit;
  const double f = u * legend.fontSize;
  GFont font;
  MakeLabelFont(font, legend.fontFace, legend.fontColor, legend.fontBold, f);
  font.Create(graphics);
  const double row = std::trunc(f * 1.1 + u * legend.spacing);
  const double left = plotRect.X + plotRect.Width - u * legend.offsetX;
  const double top = plotRect.Y - u * legend.offsetY;
  for (size_t i = 0; i < channels->size(); ++i) {
    const PlotChannelSettings* ch = (*channels)[i];
    if (!ch) continue;
    const double r = double(i) * row;
    {
      SmoothingScope smooth(graphics, Gdiplus::SmoothingModeDefault);
      Gdiplus::SolidBrush swatch{Gdiplus::Color(ch->color)};
      graphics.FillRectangle(&swatch, float(left), float(top + f * 0.25 + r), float(f * 1.1),
                             float(f * 0.5));
    }
    font.DrawString(ch->name, graphics, AnchorTopLeft, float(left + f * 1.1 + f * 0.3), float(top + r), 0);
  }
}

// ---- curves ----

void GPlotControl::DrawChannels(Graphics& graphics, PlotChannelList* channels) {
  if (!channels || !xAxisSettings || !yAxisSettings) return;
  // A zero span puts every sample at infinity: no curve.
  if (xAxisSettings->span == 0 || yAxisSettings->span == 0) return;
  // The curves stay inside the plot area and inside whatever clip the caller has set.
  const GraphicsStateScope keep(graphics);
  graphics.SetClip(RectF(plotRect.X + 1, plotRect.Y + 1, plotRect.Width - 1, plotRect.Height - 1),
                   Gdiplus::CombineModeIntersect);
  for (auto it = channels->rbegin(); it != channels->rend(); ++it) {
    PlotChannelSettings* ch = *it;
    if (!ch || ch->points.size() < 2) continue;
    if (xyMode == 1) {
      DrawChannelLine(graphics, PixelsOf(*this, *ch), *ch);
    } else {
      DrawRealTimeChannel(graphics, *ch);
    }
  }
}

void GPlotControl::DrawRealTimeChannel(Graphics& graphics, PlotChannelSettings& ch) {
  const double end = xAxisSettings->minimum + xAxisSettings->span;
  const bool forward = xAxisSettings->span >= 0;
  const PlotPoint newest = ch.points.back();
  const double newestX = SampleX(newest);
  if (forward ? newestX <= end : newestX >= end) {
    DrawChannelLine(graphics, PixelsOf(*this, ch), ch);
    return;
  }
  // Scrolled: collect from the newest sample back to the first one that lies left of the view
  // once shifted (it is kept so the curve reaches the edge), or that lies right of the newest.
  const float p = SampleToPixel(newest).X;
  const float viewLeft = p - plotRect.Width;
  std::vector<PointF> pts;
  for (auto it = ch.points.rbegin(); it != ch.points.rend(); ++it) {
    const PointF px = SampleToPixel(*it);
    pts.push_back(px);
    if (px.X < viewLeft || px.X > p + 1) break;
  }
  const float shift = -(p - plotRect.Width) + plotRect.X;
  for (PointF& pt : pts) pt.X += shift;
  // Samples older than the one just outside the view will never show again.
  const size_t n = ch.points.size(), collected = pts.size();
  if (n > 2 * collected && (collected > 50 || n > 50))
    ch.points.erase(ch.points.begin(), ch.points.begin() + std::ptrdiff_t(n - collected - 1));
  DrawChannelLine(graphics, std::move(pts), ch);
}

void GPlotControl::DrawChannelLine(Graphics& graphics, std::vector<PointF> line,
                                   const PlotChannelSettings& channel) {
  if (line.empty()) return;
  if (channel.lineStyle == 1) {
    // Horizontal to the next x, then vertical to its y; samples at the same x are skipped.
    std::vector<PointF> steps;
    PointF prev = line.front();
    steps.push_back(prev);
    for (size_t i = 1; i < line.size(); ++i) {
      const PointF& q = line[i];
      if (std::fabs(q.X - prev.X) < 0.0001f) continue;
      steps.push_back(PointF(q.X, prev.Y));
      steps.push_back(q);
      prev = q;
    }
    if (steps.size() < 2) steps.push_back(line.back());
    line = std::move(steps);
  } else if (channel.lineStyle != 0) {
    return;
  }
  if (mirrorX)
    for (PointF& pt : line) pt.X = MirrorX(pt.X);
  SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
  Gdiplus::Pen pen(Gdiplus::Color(channel.color), float(channel.lineWidth));
  if (!FillDenseLine(graphics, line, pen, channel.color)) graphics.DrawLines(&pen, line.data(), int(line.size()));
}

}  // namespace Draw3
