/*
 * Builds two plot documents and adds them to the template list. Each Build opens a Recipe, flags
 * the root as a plot and adds a single DMPlotLayer, whose control takes the plot area, grid and
 * fills. Captions, axes, legend and channels then go into that layer, because Add works on the
 * layer added last. Finish ends the build and hands the tree to the caller.
 */
#include "templates/plots.h"

#include "entries/plot_channel_entry.h"
#include "model/label_element.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "templates/recipe.h"
#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// Edges follow from start plus size: x 10.5 with width 78 ends at 88.5, and y 36 with height 26
// ends at 62.
void PlotArea(Draw3::GPlotControl& c, float x, float y, float w, float h) {
  c.plotArea.X = x;
  c.plotArea.Y = y;
  c.plotArea.Width = w;
  c.plotArea.Height = h;
}

// Captions lie in units of the plot area; the Y captions are turned upright.
constexpr auto kUpright = [](GMemberLabel& e) { e.angle = 270; };

// The axis settings both charts share; colours are the caller's.
void AxisScale(PlotAxisSettings& a, double tickOffset, int majorCount, int minorCount, double labelOffset) {
  // The sign of the two offsets is the caller's choice: both charts pass -2 for the X axis and 2
  // for the Y axis.
  a.axisOffset = tickOffset;
  a.tickCount = majorCount;
  a.minorCount = minorCount;
  a.majorLength = 2;
  a.minorLength = 1;
  a.fontSize = 10;
  a.labelOffset = labelOffset;
  // The scale runs from 0 to 0 + 100. With a tick at both ends, 11 major ticks stand 10 apart and
  // 6 stand 20 apart.
  a.minimum = 0;
  a.span = 100;
}

}  // namespace

std::unique_ptr<GDataRoot> CLibPlot2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Root().isPlot = 1;
  // The layer must come before the first Caption or Add, which need a layer to go into. Its
  // settings run on the new layer before it joins the root, so the control has to exist from
  // construction.
  r.Layer<DMPlotLayer>([](DMPlotLayer& l) {
    Draw3::GPlotControl& c = *l.control;
    PlotArea(c, 10.5f, 36, 78, 26);
    c.gridStyle = 1;
    c.gridColor = 0xFF808080;
    c.percentData = 1;
  });
  Caption(r, L"Dravimont Demo Chart", {0xFFFFFFFF, 14, 1}, 50, -15);
  Caption(r, L"X Axis", {0xFFFFFFFF, 12, 1}, 50, 123);
  Caption(r, L"Y Axis", {0xFFFFFFFF, 12, 1}, -125, 50, kUpright);
  r.Add<DMMbPlotAxesX>([](DMMbPlotAxesX& e) {
    AxisScale(e.settings, -2, 11, 3, -2);
    e.settings.visible = 1;
  });
  r.Add<DMMbPlotAxesY>([](DMMbPlotAxesY& e) {
    AxisScale(e.settings, 2, 6, 2, 2);
    e.settings.visible = 1;
  });
  r.Add<DMMbPlotLegend>([](DMMbPlotLegend& e) {
    e.settings.offsetX = -3.5;
    e.settings.offsetY = 0;
    e.settings.spacing = 0.5;
    e.settings.fontSize = 10.5;
  });
  // Each channel takes the colour the channels before it use least.
  PlotChannelPalette palette;
  // The colour is picked while the settings run, but it is counted only after Add has returned,
  // through the reference to the added channel.
  DMMbPlotChannel& ch1 = r.Add<DMMbPlotChannel>([&](DMMbPlotChannel& e) {
    e.FillSampleData(0);
    e.settings.color = palette.LeastUsedColor();
    e.settings.name = L"CH1";
  });
  // Has to run before CH2 picks its colour; without it the palette would still hold CH1's colour
  // as unused.
  palette.CountColor(ch1.settings.color);
  // The line style goes first: the sample set depends on it.
  DMMbPlotChannel& ch2 = r.Add<DMMbPlotChannel>([&](DMMbPlotChannel& e) {
    e.settings.color = palette.LeastUsedColor();
    e.settings.lineStyle = 1;
    e.settings.name = L"CH2";
    // Passes the same argument as CH1; the lineStyle of 1 set above is what can make the samples
    // differ.
    e.FillSampleData(0);
  });
  palette.CountColor(ch2.settings.color);
  DMMbPlotChannel& ch3 = r.Add<DMMbPlotChannel>([&](DMMbPlotChannel& e) {
    e.settings.color = palette.LeastUsedColor();
    e.settings.name = L"CH3";
    e.FillSampleData(1);
  });
  palette.CountColor(ch3.settings.color);
  return r.Finish();
}

// Takes no palette: both channels have fixed colours, chosen along with the light fills and black
// text.
std::unique_ptr<GDataRoot> CLibPlot3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Root().isPlot = 1;
  r.Layer<DMPlotLayer>([](DMPlotLayer& l) {
    Draw3::GPlotControl& c = *l.control;
    PlotArea(c, 14, 36, 74, 26);
    c.gridStyle = 1;
    c.gridColor = 0xFF808080;
    c.backFillType = Draw3::FillLinearHorizontal;
    c.backColor1 = 0xFFF5F5F5;
    c.backColor2 = 0xFFE6E6FA;
    c.areaFillType = Draw3::FillLinearVertical;
    c.areaColor1 = 0xFFFFFFFF;
    c.areaColor2 = 0xFFFFFFBE;
    c.percentData = 1;
  });
  Caption(r, L"Dravimont Demo Chart", {0xFF000000, 14, 0}, 50, -24);
  Caption(r, L"Production Report", {0xFF000000, 12, 0}, 50, -10);
  Caption(r, L"X Axis", {0xFF000000, 12, 0}, 50, 122);
  Caption(r, L"(time,days)", {0xFF000000, 11, 0}, 50, 135);
  Caption(r, L"Y Axis", {0xFF000000, 12, 0}, -130, 50, kUpright);
  Caption(r, L"(units/hour)", {0xFF000000, 11, 0}, -120, 50, kUpright);
  // AxisScale leaves colours to its caller, so this wrapper adds the same black to the lines and
  // numbers of both axes.
  auto blackAxis = [](PlotAxisSettings& a, double tickOffset, int majorCount, int minorCount, double labelOffset) {
    AxisScale(a, tickOffset, majorCount, minorCount, labelOffset);
    a.lineColor = 0xFF000000;
    a.fontColor = 0xFF000000;
  };
  r.Add<DMMbPlotAxesX>([&](DMMbPlotAxesX& e) { blackAxis(e.settings, -2, 11, 3, -2); });
  r.Add<DMMbPlotAxesY>([&](DMMbPlotAxesY& e) { blackAxis(e.settings, 2, 6, 2, 2); });
  r.Add<DMMbPlotLegend>([](DMMbPlotLegend& e) {
    e.settings.offsetX = -3;
    e.settings.offsetY = 0;
    e.settings.spacing = 0.5;
    e.settings.fontSize = 10.5;
    e.settings.fontColor = 0xFF000000;
  });
  r.Add<DMMbPlotChannel>([](DMMbPlotChannel& e) {
    e.FillSampleData(0);
    e.settings.color = 0xFFC83787;
    e.settings.name = L"CH1";
  });
  r.Add<DMMbPlotChannel>([](DMMbPlotChannel& e) {
    e.settings.color = 0xFF008000;
    e.settings.name = L"CH2";
    e.FillSampleData(1);
  });
  return r.Finish();
}

namespace Templates {

// Appends to the list and leaves earlier entries in place. The 1 matches the single look each
// Build gives, as both ignore the variant.
void AddPlots(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibPlot2", L"Plot", 1, Make<CLibPlot2>},
      {"CLibPlot3", L"Plot", 1, Make<CLibPlot3>},
  });
}

}  // namespace Templates
