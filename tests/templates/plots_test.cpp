/*
 * Builds two plot templates and compares their trees with stated values, then follows a tree into
 * its two outputs: pixels and document bytes. Each built root is searched by layer and element
 * index, and the Kinds string checked first in the chart tests shows which index holds which kind.
 * The drawing test locates the title by its bright pixels, and the writing test reads fixed
 * offsets in the stream. A tree must outlive the references, controls and documents that point
 * into it.
 */
#include "templates/plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/document.h"
#include "model/label_element.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "model/tree_text.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;
using TreeKinds::Kinds;

namespace {

// The cast is to a reference, so a first layer of another type throws std::bad_cast and fails the
// test, as a tree without layers does through at().
DMPlotLayer& PlotOf(GDataRoot& root) { return dynamic_cast<DMPlotLayer&>(*root.layers.at(0)); }

// The returned reference points into the tree, so root must stay alive while it is used. Element
// counts from 0 over all parts of the first layer, not over the channels alone.
const PlotChannelSettings& ChannelAt(GDataRoot& root, size_t element) {
  return At<DMMbPlotChannel>(root, 0, element).settings;
}

}  // namespace

TEST(PlotsTest, DarkChartAsStated) {
  CLibPlot2 plot;
  EXPECT_EQ(plot.name, L"Plot");
  std::unique_ptr<GDataRoot> root = plot.Build(160, 160, 0);
  EXPECT_EQ(root->isPlot, 1);
  ASSERT_EQ(root->layers.size(), 1u);
  // This order fixes the indices used below: labels 0 to 2, axes 3 and 4, legend 5, channels 6 to
  // 8.
  EXPECT_EQ(Kinds(*root), "p:LLLxygccc");
  DMPlotLayer& layer = PlotOf(*root);
  EXPECT_EQ(layer.instanceName, L"Plot1");
  const Draw3::GPlotControl& c = *layer.control;
  EXPECT_EQ(c.plotArea.X, 10.5f);
  EXPECT_EQ(c.plotArea.Height, 26);
  EXPECT_EQ(c.gridStyle, 1);
  EXPECT_EQ(c.gridColor, 0xFF808080u);
  EXPECT_EQ(c.percentData, 1);
  EXPECT_EQ(c.backFillType, 0);
  EXPECT_EQ(c.backColor1, 0xFF000000u);

  EXPECT_EQ(At<GMemberLabel>(*root, 0, 0).text, L"Dravimont Demo Chart");
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 0).y, -15);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 2).angle, 270);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 2).font.bold, 1);
  // The parts registered with the layer as they were added.
  ASSERT_NE(layer.GetXAxis(), nullptr);
  // These are ASSERTs because the lines below dereference the pointers.
  ASSERT_NE(layer.GetYAxis(), nullptr);
  ASSERT_NE(layer.GetLegend(), nullptr);
  EXPECT_EQ(layer.GetXAxis()->settings.tickCount, 11);
  EXPECT_EQ(layer.GetXAxis()->settings.minorCount, 3);
  EXPECT_EQ(layer.GetXAxis()->settings.axisOffset, -2);
  EXPECT_EQ(layer.GetXAxis()->settings.lineColor, 0xFFFFFFFFu);
  EXPECT_EQ(layer.GetYAxis()->settings.tickCount, 6);
  EXPECT_EQ(layer.GetYAxis()->settings.labelOffset, 2);
  EXPECT_EQ(layer.GetLegend()->settings.offsetX, -3.5);
  EXPECT_EQ(layer.GetLegend()->settings.fontSize, 10.5);

  // The palette starts unused, so the channels take its first three colours.
  const PlotChannelSettings& ch1 = ChannelAt(*root, 6);
  const PlotChannelSettings& ch2 = ChannelAt(*root, 7);
  const PlotChannelSettings& ch3 = ChannelAt(*root, 8);
  EXPECT_EQ(ch1.color, 0xFFFF0000u);
  EXPECT_EQ(ch2.color, 0xFF00FFFFu);
  EXPECT_EQ(ch3.color, 0xFFFFFF00u);
  EXPECT_EQ(ch1.name, L"CH1");
  ASSERT_EQ(ch1.points.size(), 15u);
  EXPECT_EQ(ch1.points[5], (PlotPoint{35, 75}));
  // CH2's line style is set before its data, so it holds the step set.
  EXPECT_EQ(ch2.lineStyle, 1);
  ASSERT_EQ(ch2.points.size(), 16u);
  // The points checked fit an x step of 6: 1 * 6 = 6, 14 * 6 = 84 and 15 * 6 = 90.
  EXPECT_EQ(ch2.points[1], (PlotPoint{6, 88}));
  EXPECT_EQ(ch2.points[14], (PlotPoint{84, 80}));
  EXPECT_EQ(ch2.points[15], (PlotPoint{90, 80}));
  ASSERT_EQ(ch3.points.size(), 8u);
  EXPECT_EQ(ch3.points.front(), (PlotPoint{0, 0}));
  EXPECT_EQ(ch3.points.back(), (PlotPoint{70, 80}));
}

TEST(PlotsTest, LightChartAsStated) {
  CLibPlot3 plot;
  EXPECT_EQ(plot.name, L"Plot");
  std::unique_ptr<GDataRoot> root = plot.Build(160, 160, 0);
  EXPECT_EQ(root->isPlot, 1);
  // Six labels take 0 to 5, so the axes are 6 and 7, the legend 8 and the channels 9 and 10.
  EXPECT_EQ(Kinds(*root), "p:LLLLLLxygcc");
  const Draw3::GPlotControl& c = *PlotOf(*root).control;
  EXPECT_EQ(c.plotArea.X, 14);
  EXPECT_EQ(c.backFillType, 1);
  EXPECT_EQ(c.backColor2, 0xFFE6E6FAu);
  EXPECT_EQ(c.areaFillType, 3);
  EXPECT_EQ(c.areaColor1, 0xFFFFFFFFu);
  EXPECT_EQ(c.percentData, 1);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 3).text, L"(time,days)");
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 5).x, -120);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 5).angle, 270);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 0).font.bold, 0);
  EXPECT_EQ(At<DMMbPlotAxesX>(*root, 0, 6).settings.lineColor, 0xFF000000u);
  EXPECT_EQ(At<DMMbPlotAxesY>(*root, 0, 7).settings.fontColor, 0xFF000000u);
  EXPECT_EQ(At<DMMbPlotLegend>(*root, 0, 8).settings.fontColor, 0xFF000000u);
  EXPECT_EQ(ChannelAt(*root, 9).color, 0xFFC83787u);
  EXPECT_EQ(ChannelAt(*root, 9).points.size(), 15u);
  EXPECT_EQ(ChannelAt(*root, 10).color, 0xFF008000u);
  EXPECT_EQ(ChannelAt(*root, 10).points.size(), 8u);
}

TEST(PlotsTest, TheVariantIsNotRead) {
  for (const char* name : {"CLibPlot2", "CLibPlot3"}) {
    std::unique_ptr<CAtomBase> t = Templates::MakeTemplate(name);
    // Both a variant that is too high and a negative one must give the tree of variant 0.
    EXPECT_EQ(TreeText(*t->Build(128, 128, 7)), TreeText(*t->Build(128, 128, 0))) << name;
    EXPECT_EQ(TreeText(*t->Build(128, 128, -1)), TreeText(*t->Build(128, 128, 0))) << name;
  }
}

TEST(PlotsTest, TheTitleStandsAboveThePlotAreaInItsUnits) {
  // Plot area 10.5, 36, 78, 26 of a square canvas: its own box has the unit 0.26 and the centre
  // 49.5, 49, so the title's anchor (50, -15) falls at 49.5 %, 32.1 % of the canvas. The title is
  // the only ink above the plot area.
  std::unique_ptr<GDataRoot> root = CLibPlot2().Build(400, 400, 0);
  Gdiplus::Bitmap bitmap(400, 400);
  {
    // The Graphics goes out of scope before the pixels are read.
    Gdiplus::Graphics graphics(&bitmap);
    root->Draw(graphics);
  }
  // The box starts inside out, so the first bright pixel sets all four sides. If none is found,
  // right stays -1, which the ASSERT below catches.
  int left = 400, right = -1, top = 400, bottom = -1;
  // The plot area starts at 36 % of 400, which is row 144, so stopping before row 140 keeps its
  // frame and contents out of the box.
  for (int y = 0; y < 140; ++y) {
    for (int x = 0; x < 400; ++x) {
      const Gdiplus::ARGB p = bitmap.GetPixelArgb(x, y);
      // All three colour bytes must exceed 0x80, which takes in light text and leaves out the
      // black background and dark edge pixels. Alpha is not looked at.
      if ((p & 0xFF) > 0x80 && ((p >> 8) & 0xFF) > 0x80 && ((p >> 16) & 0xFF) > 0x80) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "no title drawn";
  EXPECT_NEAR((left + right) / 2.0, 0.495 * 400, 3);
  // Down the canvas the anchor is 49 + (-15 - 50) * 0.26 = 32.1 %, or 128.4 pixels; across, it is
  // 49.5 %, or 198 pixels. The tolerances allow for the shape of the glyphs.
  EXPECT_NEAR((top + bottom) / 2.0, 0.321 * 400, 4);
  EXPECT_EQ(bitmap.GetPixelArgb(5, 5), 0xFF000000u) << "the black background";
}

TEST(PlotsTest, PlotDocumentsAreWrittenWithTheirPlotFlag) {
  for (const char* name : {"CLibPlot2", "CLibPlot3"}) {
    SCOPED_TRACE(name);
    // The template is a temporary that dies at the end of this statement, so the tree has to stand
    // without it.
    std::unique_ptr<GDataRoot> root = Templates::MakeTemplate(name)->Build(160, 160, 0);
    GaugeDocument doc;
    // The document gets a plain pointer; the local root keeps the ownership.
    doc.root = root.get();
    ByteStream stream;
    ASSERT_EQ(doc.Write(stream), 1);
    const std::vector<uint8_t>& bytes = stream.bytes;
    // The root record follows the 62-byte envelope: the type id twice, version word, kind, two
    // empty names and the canvas, then isPlot.
    auto intAt = [&](size_t at) {
      // Offsets such as 62 are not multiples of 4, so the value is copied out instead of read
      // through an int pointer.
      int32_t v = 0;
      std::memcpy(&v, bytes.data() + at, 4);
      return v;
    };
    ASSERT_GT(bytes.size(), 62u + 42u);
    EXPECT_EQ(intAt(62), kTypeGDataRoot);
    // The fields before the flag take 34 bytes, which puts it at 62 + 34 = 96. The plot layer
    // starts at 62 + 42 = 104.
    EXPECT_EQ(intAt(62 + 4 + 4 + 4 + 4 + 2 + 16), 1) << "isPlot";
    // The plot layer comes next.
    EXPECT_EQ(intAt(62 + 42), kTypeDMPlotLayer);
    EXPECT_EQ(intAt(bytes.size() - 16 - 4), kDocumentEndMark);
  }
}
