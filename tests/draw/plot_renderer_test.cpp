// Plot renderer: scrolling, sample trimming, step lines, dense curves, grid styles, mirroring, axes,
// legend and the caller's clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "draw/plot_renderer.h"
#include "platform/gdiplus/region.h"
#include "stream/byte_stream.h"
#include "tests/draw/readout_canvas.h"

namespace {

using GGauge::PlotAxisSettings;
using GGauge::PlotChannelList;
using GGauge::PlotChannelSettings;
using Gdiplus::ARGB;
using Gdiplus::PointF;
using Gdiplus::RectF;
using readout::Canvas;

// A 200 x 200 layer: the default plot area (13, 25, 65, 50) is (26, 50, 130, 100) in pixels and
// the real-time unit is 1 pixel.
constexpr float kLeft = 26, kTop = 50, kWidth = 130, kHeight = 100;
constexpr float kRight = kLeft + kWidth, kBottom = kTop + kHeight;

struct Plot {
  Plot() {
    x.tickCount = 11;
    x.minorCount = 0;
    y.tickCount = 6;
    y.minorCount = 0;
    control.gridColor = readout::kGreen;
    control.gridWidth = 1;
  }
  void Layout(PlotChannelList* channels) { control.Layout(&x, &y, channels, 0, 0, 200, 200); }

  PlotAxisSettings x, y;
  Draw3::GPlotControl control;
};

PlotChannelSettings Channel(ARGB color = readout::kRed) {
  PlotChannelSettings ch;
  ch.color = color;
  return ch;
}

// The mean row of the reddish pixels in a column, if any.
std::optional<double> RedRow(const Canvas& c, int x) {
  double sum = 0, weight = 0;
  for (int y = 0; y < 200; ++y) {
    const ARGB p = c.bitmap.GetPixelArgb(x, y);
    const double red = readout::Channel(p, 16) - readout::Channel(p, 8);
    if (red > 60) {
      sum += red * y;
      weight += red;
    }
  }
  if (weight == 0) return std::nullopt;
  return sum / weight;
}

bool Ink(const Canvas& c, int x, int y) { return !readout::Near(c.bitmap.GetPixelArgb(x, y), readout::kWhite, 30); }

TEST(GPlotControl, RealTimePlotScrollsTheNewestSampleToTheRightEdge) {
  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror ? "mirrored" : "plain");
    Plot plot;
    plot.control.mirrorX = mirror;
    // Samples (10 k, 5 k) up to the newest at x 130, beyond the axis end 100.
    PlotChannelSettings ch = Channel();
    for (int k = 0; k <= 13; ++k) ch.points.push_back({float(10 * k), float(5 * k)});
    PlotChannelList list{&ch};
    plot.Layout(&list);

    // The scroll is 30 % of the width, three whole grid steps: the grid stays on the edges and its
    // lines carry the values 30, 40, ... 130.
    EXPECT_EQ(plot.control.gridAligned, 1);
    ASSERT_EQ(plot.control.xLineIndexes.size(), 11u);
    EXPECT_EQ(plot.control.xLineIndexes.front(), 3);
    EXPECT_EQ(plot.control.xLineIndexes.back(), 13);
    EXPECT_DOUBLE_EQ(plot.control.xGridPositions.front(), kLeft);
    EXPECT_NEAR(plot.control.xGridPositions.back(), kRight, 1e-4);

    Canvas canvas(200, 200);
    plot.control.DrawChannels(canvas.graphics, &list);
    // The visible curve runs from the sample at 30 on the left edge to the one at 130 on the right.
    auto expectedRow = [&](double px) {
      const double value = 30 + (px - kLeft) / kWidth * 100;  // x value shown at that column
      return kBottom - value / 2;
    };
    for (int px : {40, 90, 150}) {
      const int column = mirror ? int(kLeft + kRight) - px : px;
      const auto row = RedRow(canvas, column);
      ASSERT_TRUE(row) << "column " << column;
      EXPECT_NEAR(*row, expectedRow(px), 1.5) << "column " << column;
    }
    // Nothing leaves the plot area.
    EXPECT_FALSE(RedRow(canvas, int(kRight) + 3));
    EXPECT_FALSE(RedRow(canvas, int(kLeft) - 3));
  }
}

TEST(GPlotControl, UnalignedScrollAddsEdgeLinesAndMirrorsGridAndTicks) {
  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror ? "mirrored" : "plain");
    Plot plot;
    plot.control.mirrorX = mirror;
    plot.control.gridStyle = 4;
    PlotChannelSettings ch = Channel();
    ch.points = {{0, 0}, {133, 0}};
    PlotChannelList list{&ch};
    plot.Layout(&list);
    // Scroll 42.9 px against 13 px steps: lines at 35.1, 48.1, ... with indexes from 4.
    EXPECT_EQ(plot.control.gridAligned, 0);
    ASSERT_EQ(plot.control.xGridPositions.size(), 10u);
    EXPECT_NEAR(plot.control.xGridPositions.front(), 35.1, 1e-3);
    EXPECT_EQ(plot.control.xLineIndexes.front(), 4);

    Canvas canvas(200, 200);
    plot.control.DrawGrid(canvas.graphics);
    const int y = int(kTop + 5);  // between two horizontal lines
    EXPECT_TRUE(Ink(canvas, int(kLeft), y));
    EXPECT_TRUE(Ink(canvas, int(kRight), y));
    EXPECT_EQ(Ink(canvas, 35, y), mirror == 0);
    EXPECT_EQ(Ink(canvas, 147, y), mirror == 1);

    // The X axis ticks follow the grid lines, mirrored with them.
    plot.x.axisOffset = 0;
    plot.x.lineColor = readout::kRed;
    plot.x.showLabels = 0;
    Canvas axis(200, 200);
    plot.control.DrawAxisX(axis.graphics);
    EXPECT_EQ(Ink(axis, 35, int(kBottom) + 1), mirror == 0);
    EXPECT_EQ(Ink(axis, 147, int(kBottom) + 1), mirror == 1);
  }
}

enum Line { None, Dotted, Solid };

// How a grid line shows along its length, away from crossing lines.
Line Look(const Canvas& c, bool vertical, int at, const std::vector<int>& crossings) {
  int ink = 0, blank = 0;
  const int from = vertical ? int(kTop) + 2 : int(kLeft) + 2;
  const int to = vertical ? int(kBottom) - 2 : int(kRight) - 2;
  for (int t = from; t <= to; ++t) {
    bool crossing = false;
    for (int k : crossings) crossing = crossing || std::abs(t - k) <= 1;
    if (crossing) continue;
    (vertical ? Ink(c, at, t) : Ink(c, t, at)) ? ++ink : ++blank;
  }
  if (ink == 0) return None;
  return blank == 0 ? Solid : Dotted;
}

TEST(GPlotControl, GridStylesChooseLinesAndDashes) {
  struct Row {
    int style;
    Line verticalMajor, verticalMinor, horizontalMajor, horizontalMinor;
  };
  const Row rows[] = {
      {0, None, None, Dotted, None},     {1, Dotted, None, Dotted, None},  {2, Dotted, Dotted, Dotted, Dotted},
      {3, None, None, Solid, None},      {4, Solid, None, Solid, None},    {5, Solid, Solid, Solid, Solid},
      {6, Solid, Dotted, Solid, Dotted}, {7, None, None, None, None},      {-1, None, None, None, None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("style " + std::to_string(r.style));
    Plot plot;
    plot.x.tickCount = plot.y.tickCount = 6;
    plot.x.minorCount = plot.y.minorCount = 1;
    plot.control.gridStyle = r.style;
    plot.Layout(nullptr);
    // X lines every 13 px from 26, Y lines every 10 px from 50; even indexes are majors.
    std::vector<int> columns, rows;
    for (int i = 0; i <= 10; ++i) columns.push_back(26 + 13 * i);
    for (int i = 0; i <= 10; ++i) rows.push_back(50 + 10 * i);
    Canvas canvas(200, 200);
    plot.control.DrawGrid(canvas.graphics);
    EXPECT_EQ(Look(canvas, true, 52, rows), r.verticalMajor);
    EXPECT_EQ(Look(canvas, true, 39, rows), r.verticalMinor);
    EXPECT_EQ(Look(canvas, false, 70, columns), r.horizontalMajor);
    EXPECT_EQ(Look(canvas, false, 60, columns), r.horizontalMinor);
  }
}

TEST(GPlotControl, StepLineGoesAcrossThenUpAndSkipsRepeatedX) {
  struct Row {
    int lineStyle;
    bool across, skipped, lastRise, straight;
  };
  // Pixel points (30, 60), (80, 60), (80, 140), (150, 100).
  for (const Row& r : {Row{1, true, false, true, false}, Row{0, false, true, false, true},
                       Row{2, false, false, false, false}}) {
    SCOPED_TRACE("lineStyle " + std::to_string(r.lineStyle));
    Draw3::GPlotControl control;
    PlotChannelSettings ch = Channel();
    ch.lineStyle = r.lineStyle;
    Canvas canvas(200, 200);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    control.DrawChannelLine(canvas.graphics, {{30, 60}, {80, 60}, {80, 140}, {150, 100}}, ch);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeNone);
    EXPECT_EQ(Ink(canvas, 115, 60), r.across);     // the step runs at the previous height
    EXPECT_EQ(Ink(canvas, 80, 100), r.skipped);    // the drop to (80, 140) is not drawn
    EXPECT_EQ(Ink(canvas, 150, 80), r.lastRise);   // then rises to the last point
    EXPECT_EQ(Ink(canvas, 115, 120), r.straight);  // the straight segment (80, 140)-(150, 100)
  }
}

TEST(GPlotControl, LongRunningChannelKeepsOnlyWhatCanStillShow) {
  // Two samples per x unit over a 100-unit window: about 200 samples are ever visible.
  Plot plot;
  PlotChannelSettings ch = Channel();
  PlotChannelList list{&ch};
  size_t largest = 0;
  int fed = 0;
  std::optional<Canvas> canvas;
  while (fed < 100000) {
    for (int k = 0; k < 250; ++k, ++fed) ch.points.push_back({fed * 0.5f, 50});
    canvas.emplace(200, 200);
    plot.Layout(&list);
    plot.control.DrawChannels(canvas->graphics, &list);
    plot.control.ClearCaches();
    largest = std::max(largest, ch.points.size());
  }
  EXPECT_LE(largest, 2u * 203 + 250);
  // The newest sample is kept, and the curve still reaches both edges of the plot.
  EXPECT_FLOAT_EQ(ch.points.back().x, 99999 * 0.5f);
  EXPECT_LE(ch.points.front().x, ch.points.back().x - 100);
  for (int column : {int(kLeft) + 2, int(kRight) - 2}) {
    const auto row = RedRow(*canvas, column);
    ASSERT_TRUE(row) << "column " << column;
    EXPECT_NEAR(*row, kBottom - 50, 1.0);
  }
}

TEST(GPlotControl, DenseCurveShowsWhatStrokingEverySampleShowed) {
  // 2 000 samples over 104 pixel columns: a slow wave with a ripple of about one period per column.
  Plot plot;
  PlotChannelSettings ch = Channel();
  for (int k = 0; k < 2000; ++k) {
    ch.points.push_back({float(10 + k * 0.04), float(50 + 30 * std::sin(k * 0.01) + 10 * std::sin(k * 0.7))});
  }
  PlotChannelList list{&ch};
  plot.Layout(&list);
  Canvas now(200, 200);
  plot.control.DrawChannels(now.graphics, &list);

  // As the curve was drawn before: every sample joined by the channel's pen, in the same clip.
  std::vector<PointF> samples;
  for (const auto& p : ch.points) samples.push_back(plot.control.ValueToPixel(p.x, p.y));
  Canvas before(200, 200);
  before.graphics.SetClip(RectF(kLeft + 1, kTop + 1, kWidth - 1, kHeight - 1));
  before.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  Gdiplus::Pen pen(Gdiplus::Color(ch.color), float(ch.lineWidth));
  before.graphics.DrawLines(&pen, samples.data(), int(samples.size()));

  auto red = [](const Canvas& c, int x, int y) {
    const ARGB p = c.bitmap.GetPixelArgb(x, y);
    return readout::Channel(p, 16) - readout::Channel(p, 8);
  };
  // Solid ink in one picture has ink at most a pixel away in the other.
  auto covered = [&](const Canvas& solid, const Canvas& other) -> ::testing::AssertionResult {
    for (int y = 1; y < 199; ++y) {
      for (int x = 1; x < 199; ++x) {
        if (red(solid, x, y) < 192) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
          for (int dx = -1; dx <= 1 && !near; ++dx) near = red(other, x + dx, y + dy) > 32;
        }
        if (!near) return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
      }
    }
    return ::testing::AssertionSuccess();
  };
  EXPECT_TRUE(covered(before, now)) << "ink lost";
  EXPECT_TRUE(covered(now, before)) << "ink added";

  // Every column shows the lowest and the highest of its samples.
  std::map<int, std::pair<float, float>> extent;
  for (const PointF& p : samples) {
    auto [it, fresh] = extent.try_emplace(int(std::lround(p.X)), p.Y, p.Y);
    it->second.first = std::min(it->second.first, p.Y);
    it->second.second = std::max(it->second.second, p.Y);
  }
  // (The end columns are only half covered: the curve starts and stops at their middles.)
  for (const auto& [x, span] : extent) {
    const int least = x == extent.begin()->first || x == extent.rbegin()->first ? 32 : 96;
    EXPECT_GT(red(now, x, int(std::lround(span.first))), least) << "column " << x << " top";
    EXPECT_GT(red(now, x, int(std::lround(span.second))), least) << "column " << x << " bottom";
  }
  // The ends stay at the first and last samples.
  const PointF first = samples.front(), last = samples.back();
  EXPECT_GT(red(now, int(std::lround(first.X)), int(std::lround(first.Y))), 64);
  EXPECT_GT(red(now, int(std::lround(last.X)), int(std::lround(last.Y))), 64);
  for (int y = int(kTop) + 1; y < int(kBottom); ++y) {
    EXPECT_LE(red(now, int(std::lround(first.X)) - 2, y), 0) << "left of the first sample, row " << y;
    EXPECT_LE(red(now, int(std::lround(last.X)) + 2, y), 0) << "right of the last sample, row " << y;
  }
}

TEST(GPlotControl, PercentDataReadsSamplesAsSharesOfTheAxisSpans) {
  // X 0 to 200, Y -50 to 50: the sample (50, 25) means the values (100, -25) in percent mode and
  // stands at the values (50, 25) otherwise.
  for (int percent : {1, 0}) {
    SCOPED_TRACE(percent ? "percent" : "values");
    Plot plot;
    plot.x.span = 200;
    plot.y.minimum = -50;
    plot.control.percentData = percent;
    PlotChannelSettings ch = Channel();
    ch.points = {{0, 25}, {50, 25}, {100, 25}};
    PlotChannelList list{&ch};
    plot.Layout(&list);
    EXPECT_EQ(plot.control.xLineIndexes.front(), 0) << "the window does not scroll";
    Canvas canvas(200, 200);
    plot.control.DrawChannels(canvas.graphics, &list);
    const auto row = RedRow(canvas, int(kLeft + kWidth / 4));
    ASSERT_TRUE(row);
    EXPECT_NEAR(*row, percent ? kTop + kHeight * 0.75 : kTop + kHeight * 0.25, 1.5);
    // In percent mode the curve spans the whole width; as values it stops at x 100 of 200.
    EXPECT_EQ(RedRow(canvas, int(kRight) - 4).has_value(), percent == 1);
  }
}

TEST(GPlotControl, SingleSampleChannelNeitherDrawsNorScrolls) {
  Plot plot;
  PlotChannelSettings lone = Channel();
  lone.points = {{500, 50}};
  PlotChannelList list{&lone};
  plot.Layout(&list);
  EXPECT_EQ(plot.control.xLineIndexes.front(), 0);
  Canvas canvas(200, 200), blank(200, 200);
  plot.control.DrawChannels(canvas.graphics, &list);
  EXPECT_TRUE(readout::SamePixels(canvas.bitmap, blank.bitmap));
}

TEST(GPlotControl, CurvesKeepTheCallersClip) {
  Plot plot;
  PlotChannelSettings ch = Channel();
  ch.points = {{0, 50}, {100, 50}};
  PlotChannelList list{&ch};
  plot.Layout(&list);

  Canvas canvas(200, 200);
  canvas.graphics.SetClip(RectF(0, 0, 90, 200));
  plot.control.DrawChannels(canvas.graphics, &list);
  EXPECT_TRUE(RedRow(canvas, 60));
  EXPECT_FALSE(RedRow(canvas, 120));  // the caller's clip held during the draw
  Gdiplus::Region after;
  canvas.graphics.GetClip(&after);
  RectF bounds;
  after.GetBounds(&bounds);
  EXPECT_EQ(bounds, RectF(0, 0, 90, 200));

  Canvas open(200, 200);
  plot.control.DrawChannels(open.graphics, &list);
  Gdiplus::Region none;
  open.graphics.GetClip(&none);
  EXPECT_TRUE(none.IsInfinite());
  EXPECT_TRUE(RedRow(open, 120));
}

TEST(GPlotControl, AxesSitByPositionAndOffset) {
  struct Row {
    int position;
    double axisOffset;
    float lineAt;  // row of the X axis line, column of the Y axis line
    float xTickProbe, yTickProbe;  // a pixel on the major tick at x 52 (X) or y 70 (Y)
  };
  // Unit 1: majors 2 long; ticks hang from the line, are centred on it, or end at the edge.
  const Row xRows[] = {{0, 0, kBottom, kBottom + 1, 0}, {1, 0, kTop + 50, kTop + 50, 0}, {2, 0, kTop, kTop - 1, 0},
                       {0, -2, kBottom + 2, kBottom + 3, 0}};
  for (const Row& r : xRows) {
    SCOPED_TRACE("X position " + std::to_string(r.position) + " offset " + std::to_string(r.axisOffset));
    Plot plot;
    plot.x.tickCount = 6;
    plot.x.position = r.position;
    plot.x.axisOffset = r.axisOffset;
    plot.x.lineColor = readout::kRed;
    plot.x.lineWidth = 1;
    plot.x.showLabels = 0;
    plot.Layout(nullptr);
    Canvas canvas(200, 200);
    plot.control.DrawAxisX(canvas.graphics);
    EXPECT_TRUE(Ink(canvas, 90, int(r.lineAt)));
    EXPECT_TRUE(Ink(canvas, 52, int(r.xTickProbe)));
    EXPECT_FALSE(Ink(canvas, 59, int(r.xTickProbe) == int(r.lineAt) ? int(r.lineAt) + 3 : int(r.xTickProbe)));
  }
  const Row yRows[] = {{0, 0, kRight, 0, kRight + 1}, {2, 0, kLeft, 0, kLeft - 1}, {2, 2, kLeft - 2, 0, kLeft - 3}};
  for (const Row& r : yRows) {
    SCOPED_TRACE("Y position " + std::to_string(r.position) + " offset " + std::to_string(r.axisOffset));
    Plot plot;
    plot.y.tickCount = 6;
    plot.y.position = r.position;
    plot.y.axisOffset = r.axisOffset;
    plot.y.lineColor = readout::kRed;
    plot.y.lineWidth = 1;
    plot.y.showLabels = 0;
    plot.Layout(nullptr);
    Canvas canvas(200, 200);
    plot.control.DrawAxisY(canvas.graphics);
    EXPECT_TRUE(Ink(canvas, int(r.lineAt), 95));
    EXPECT_TRUE(Ink(canvas, int(r.yTickProbe), 70));
    EXPECT_FALSE(Ink(canvas, int(r.yTickProbe), 75));
  }
  // A hidden axis draws nothing.
  Plot hidden;
  hidden.x.visible = 0;
  hidden.Layout(nullptr);
  Canvas canvas(200, 200), blank(200, 200);
  hidden.control.DrawAxisX(canvas.graphics);
  EXPECT_TRUE(readout::SamePixels(canvas.bitmap, blank.bitmap));
}

TEST(GPlotControl, LegendRowsCarryEachChannelsSwatch) {
  Plot plot;
  plot.Layout(nullptr);
  PlotChannelSettings a = Channel(readout::kRed), b = Channel(readout::kBlue);
  a.name = b.name = L"";
  PlotChannelList list{&a, &b};
  GGauge::PlotLegendSettings legend;
  Canvas canvas(200, 200);
  plot.control.DrawLegend(canvas.graphics, legend, &list);
  // Font 5 px: swatches 5.5 x 2.5 at x 159, rows 6 px apart from y 51.25.
  EXPECT_TRUE(readout::Near(canvas.At(161, 52), readout::kRed));
  EXPECT_TRUE(readout::Near(canvas.At(161, 58), readout::kBlue));
  EXPECT_TRUE(readout::Near(canvas.At(161, 55), readout::kWhite));
}

TEST(GPlotControl, XYPlotTakesItsUnitFromTheLayerAndKeepsItsAxes) {
  Plot plot;
  plot.control.xyMode = 1;
  PlotChannelSettings ch = Channel();
  ch.points = {{0, 0}, {300, 100}};
  PlotChannelList list{&ch};
  plot.Layout(&list);
  EXPECT_FLOAT_EQ(plot.control.unit, 2.0f);
  ASSERT_EQ(plot.control.xLineIndexes.size(), 11u);
  EXPECT_EQ(plot.control.xLineIndexes.front(), 0);
  Canvas canvas(200, 200);
  plot.control.DrawChannels(canvas.graphics, &list);
  EXPECT_EQ(ch.points.size(), 2u);
  EXPECT_TRUE(RedRow(canvas, 40));

  plot.control.xyMode = 0;
  plot.Layout(&list);
  EXPECT_FLOAT_EQ(plot.control.unit, 1.0f);
}

// Tick and minor counts come from stored files: counts that would ask for more lines than any
// plot can show leave that axis without a grid instead of exhausting memory.
TEST(GPlotControl, AbsurdLineCountsLeaveTheAxisWithoutAGrid) {
  struct Case {
    const char* name;
    int xyMode;
    bool onX;
    int tickCount, minorCount;
  };
  const Case cases[] = {
      {"real-time, largest minor count", 0, true, 6, INT_MAX},
      {"real-time, huge tick count", 0, true, 100000000, 0},
      {"XY, largest minor count on X", 1, true, 6, INT_MAX},
      {"XY, huge tick count on Y", 1, false, 100000000, 1},
      {"real-time, huge counts on Y", 0, false, 50000, 50000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plot plot;
    plot.control.xyMode = c.xyMode;
    PlotAxisSettings& absurd = c.onX ? plot.x : plot.y;
    absurd.tickCount = c.tickCount;
    absurd.minorCount = c.minorCount;
    PlotChannelSettings ch = Channel();
    ch.points = {{0, 0}, {130, 50}};
    PlotChannelList list{&ch};
    plot.Layout(&list);
    const auto& absurdLines = c.onX ? plot.control.xGridPositions : plot.control.yGridPositions;
    const auto& saneLines = c.onX ? plot.control.yGridPositions : plot.control.xGridPositions;
    EXPECT_TRUE(absurdLines.empty());
    EXPECT_FALSE(saneLines.empty());
    Canvas canvas(200, 200);
    plot.control.DrawGrid(canvas.graphics);
    plot.control.DrawAxisX(canvas.graphics);
    plot.control.DrawAxisY(canvas.graphics);
    plot.control.DrawChannels(canvas.graphics, &list);
  }
}

TEST(PlotSettings, RecordsRoundTripAndChannelsAppendOnRead) {
  PlotAxisSettings axis;
  axis.position = 2;
  axis.fontFace = L"Tahoma";
  axis.span = -50;
  axis.suffix = L" °C";
  axis.showLabels = 0;
  PlotChannelSettings ch;
  ch.name = L"Flow";
  ch.lineStyle = 1;
  ch.points = {{1, 2}, {3, 4}, {5, 6}};
  ByteStream out;
  axis.Serialize(out);
  ch.Serialize(out);

  ByteStream in(out.bytes);
  PlotAxisSettings axisBack;
  axisBack.Serialize(in);
  PlotChannelSettings chBack;
  chBack.points = {{-1, -1}, {-2, -2}};
  chBack.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(axisBack.position, 2);
  EXPECT_EQ(axisBack.fontFace, L"Tahoma");
  EXPECT_EQ(axisBack.span, -50);
  EXPECT_EQ(axisBack.suffix, L" °C");
  EXPECT_EQ(axisBack.showLabels, 0);
  EXPECT_EQ(chBack.name, L"Flow");
  EXPECT_EQ(chBack.lineStyle, 1);
  ASSERT_EQ(chBack.points.size(), 5u);
  EXPECT_EQ(chBack.points[2], (GGauge::PlotPoint{1, 2}));
  EXPECT_EQ(chBack.points[4], (GGauge::PlotPoint{5, 6}));

  // Nothing but the fields: the axis has 11 int32, 8 doubles and two strings ("Verdana" and an
  // empty suffix, each with its NUL); the legend 4 doubles, 4 int32 and one string.
  ByteStream axisBytes, legendBytes;
  PlotAxisSettings().Serialize(axisBytes);
  GGauge::PlotLegendSettings().Serialize(legendBytes);
  EXPECT_EQ(axisBytes.Size(), 11u * 4 + 8 * 8 + 8 + 1);
  EXPECT_EQ(legendBytes.Size(), 4u * 8 + 4 * 4 + 8);
}

}  // namespace
