// Plot layers and their parts: records, links between the layer and its parts (also after cloning
// and removing), the drawing order of a full draw and of the two passes, and channel data.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/data_root.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "tests/draw/readout_canvas.h"
#include "tests/model/record_builder.h"

namespace {

using namespace GGauge;
using records::Bytes;

// Compares each default object with a record built by hand, so a field that is moved, added,
// dropped or given another default shows up as a byte difference. Stored gauges depend on this
// order.
TEST(PlotRecords, DefaultObjectsWriteTheirFieldsInOrder) {
  // Both layer classes share one layout and differ only in type id, name and xyMode.
  auto layerBytes = [](int32_t id, const std::string& name, int32_t xyMode) {
    return Bytes()
        .identity(id, 1, 2001, name)
        .i32(0xFF000000)  // backColor1
        .i32(0)           // mirrorX
        .i32(xyMode)
        .rect(13, 25, 65, 50)
        .i32(0xFF000000)  // areaColor1
        .i32(4)           // gridStyle
        .i32(0xFF008000)  // gridColor
        .f64(0.1)         // gridWidth
        .i32(0)           // backFillType
        .i32(0xFF000000)  // backColor2
        .i32(0)           // areaFillType
        .i32(0xFFFFFFBE)  // areaColor2
        .data;
  };
  // The offset is written twice, once for the axis and once for its labels: -2 for the X axis and
  // 2 for the Y axis.
  auto axisBytes = [](int32_t id, const std::string& name, int32_t position, double offset) {
    return Bytes()
        .member(id, 1, name, 5)
        .i32(position).f64(offset).i32(0xFFFFFFFF).f64(0.1).i32(6).i32(1).f64(2.0).f64(1.0)
        .str("Verdana").f64(4.0).i32(0xFFFFFFFF).i32(0).f64(offset).i32(0)
        .f64(0.0).f64(100.0).i32(0).str("").i32(0).i32(1).i32(1)
        .data;
  };
  DMPlotLayer plot;
  DMXYPlotLayer xy;
  DMMbPlotAxesX x;
  DMMbPlotAxesY y;
  DMMbPlotLegend legend;
  DMMbPlotChannel channel;
  EXPECT_EQ(records::Write(plot), layerBytes(1540, "Plot", 0));
  EXPECT_EQ(records::Write(xy), layerBytes(1541, "XY Plot", 1));
  EXPECT_EQ(records::Write(x), axisBytes(1542, "X-Axis", 0, -2.0));
  EXPECT_EQ(records::Write(y), axisBytes(1543, "Y-Axis", 2, 2.0));
  EXPECT_EQ(records::Write(legend), Bytes()
                                        .member(1544, 1, "Legends", 5)
                                        .f64(-3.0).f64(0.0).i32(0).f64(1.0).str("Verdana").f64(5.0)
                                        .i32(0xFFFFFFFF).i32(0).i32(1)
                                        .data);
  // Points follow their count as pairs of single-precision numbers, x before y, so these two give
  // the count 2 and then four values.
  channel.settings.points = {{1.5f, 2}, {3, -4}};
  EXPECT_EQ(records::Write(channel), Bytes()
                                         .member(1545, 1, "Channel", 5)
                                         .i32(0xFFFF0000).f64(1.0).str("Channel").i32(0)
                                         .i32(2).f32(1.5f).f32(2).f32(3).f32(-4)
                                         .data);
}

TEST(PlotRecords, ReadingRestoresTheLayerAndAppendsChannelPoints) {
  DMXYPlotLayer source;
  source.control->gridStyle = 6;
  source.control->plotArea = Draw3::Position(Gdiplus::RectF(1, 2, 3, 4));
  source.control->areaColor2 = 0x12345678;
  const std::vector<uint8_t> bytes = records::Write(source);
  // The XY record is read into a plain layer on purpose. Its xyMode and identity come from the
  // record and not from the class, which is why writing it again gives the same bytes.
  DMPlotLayer read;
  ByteStream in = records::Reader(bytes);
  read.Serialize(in);
  // Nothing may be left over, as a reader that stops early would leave the next object in a stream
  // to start in the wrong place.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(read.control->xyMode, 1);
  EXPECT_EQ(read.control->gridStyle, 6);
  EXPECT_EQ(read.control->areaColor2, 0x12345678u);
  EXPECT_EQ(records::Write(read), bytes) << "what was read writes the same bytes";

  DMMbPlotChannel three;
  three.settings.points = {{7, 1}, {8, 2}, {9, 3}};
  DMMbPlotChannel two;
  two.settings.points = {{1, 1}, {2, 2}};
  ByteStream in2 = records::Reader(records::Write(three));
  // Reading does not clear the points already held: the two of its own stay in front and the three
  // from the record follow, five in all. Code that reads into a used channel must empty it first
  // if it wants the record alone.
  two.Serialize(in2);
  const std::deque<PlotPoint> expected{{1, 1}, {2, 2}, {7, 1}, {8, 2}, {9, 3}};
  EXPECT_EQ(two.settings.points, expected);
}

TEST(PlotRecords, PercentDataIsCopiedButNotPartOfTheRecord) {
  // The layer's record ends with areaColor2; the percent flag lives with the renderer only.
  DMPlotLayer plain, percent;
  // The flag is set on one layer only. Equal records show that it is not written, so it is lost on
  // saving and loading, while a clone keeps it.
  percent.control->percentData = 1;
  EXPECT_EQ(records::Write(percent), records::Write(plain));
  std::unique_ptr<DMPlotLayer> copy(percent.Clone());
  EXPECT_EQ(copy->control->percentData, 1);
}

TEST(PlotParts, YAxisDiffersFromXAxisOnlyInPositionAndOffsets) {
  DMMbPlotAxesX x;
  DMMbPlotAxesY y;
  EXPECT_EQ(y.settings.position, 2);
  EXPECT_EQ(y.settings.axisOffset, 2.0);
  EXPECT_EQ(y.settings.labelOffset, 2.0);
  // With these three fields made equal, the rest of the settings must match byte for byte. The
  // settings are written without the element's identity, which would differ.
  y.settings.position = x.settings.position;
  y.settings.axisOffset = x.settings.axisOffset;
  y.settings.labelOffset = x.settings.labelOffset;
  ByteStream a, b;
  x.settings.Serialize(a);
  y.settings.Serialize(b);
  EXPECT_EQ(a.bytes, b.bytes);
  EXPECT_EQ(x.GetColorPresetCount(), 1);
  EXPECT_EQ(DMMbPlotChannel().GetColorPresetCount(), 2);
}

// A root of 200 x 200 pixels holding one plot layer; parts are added as the test needs them.
struct PlotTree {
  // The root takes ownership of the layer, and the raw pointer kept here is valid as long as the
  // layer stays in that root. Passing an XY layer runs the same tree with the derived class.
  explicit PlotTree(std::unique_ptr<DMPlotLayer> plot = std::make_unique<DMPlotLayer>()) {
    // With 200 pixels each way one percent is 2 pixels, so the default plot area of 13, 25, 65, 50
    // becomes 26, 50, 130, 100.
    root.canvas = Gdiplus::RectF(0, 0, 200, 200);
    root.isPlot = 1;
    layer = static_cast<DMPlotLayer*>(root.AddLayer(std::move(plot)));
  }
  template <typename T>
  T* Add() {
    // The part is appended to the layer's children, so the order of the calls fixes the indexes
    // that the tests use later. The returned pointer does not own the part.
    return static_cast<T*>(root.AddMember(layer, std::make_unique<T>()));
  }
  GDataRoot root;
  DMPlotLayer* layer = nullptr;
};

TEST(PlotLinks, PartsRegisterAndClonesLinkTheirOwnParts) {
  PlotTree tree;
  auto* x = tree.Add<DMMbPlotAxesX>();
  auto* y = tree.Add<DMMbPlotAxesY>();
  tree.Add<DMMbPlotChannel>();
  EXPECT_EQ(tree.layer->GetXAxis(), x);
  EXPECT_EQ(tree.layer->GetYAxis(), y);
  EXPECT_EQ(tree.layer->GetLegend(), nullptr);

  // Cloned before a legend exists, to show that a missing part stays missing in the copy.
  std::unique_ptr<DMPlotLayer> noLegend(tree.layer->Clone());
  EXPECT_EQ(noLegend->GetLegend(), nullptr);

  auto* legend = tree.Add<DMMbPlotLegend>();
  EXPECT_EQ(tree.layer->GetLegend(), legend);
  std::unique_ptr<DMPlotLayer> copy(tree.layer->Clone());
  // Guards the indexes below. The legend was added after the channel and therefore sits at index
  // 3.
  ASSERT_EQ(copy->children.size(), 4u);
  // The links must lead to the copy's own children; pointers copied as they stand would lead to
  // the source's parts.
  EXPECT_EQ(copy->GetXAxis(), copy->children[0].get());
  EXPECT_EQ(copy->GetYAxis(), copy->children[1].get());
  EXPECT_EQ(copy->GetLegend(), copy->children[3].get());
  EXPECT_EQ(copy->GetXAxis()->parent, copy.get());
  EXPECT_EQ(copy->parent, nullptr);

  // An XY layer copies as an XY layer.
  PlotTree xyTree(std::make_unique<DMXYPlotLayer>());
  xyTree.Add<DMMbPlotAxesX>();
  std::unique_ptr<DMPlotLayer> xyCopy(xyTree.layer->Clone());
  EXPECT_EQ(xyCopy->typeId, kTypeDMXYPlotLayer);
  EXPECT_EQ(xyCopy->control->xyMode, 1);
  EXPECT_NE(xyCopy->GetXAxis(), nullptr);
}

TEST(PlotLinks, RemovedOrMovedPartsAreNoLongerLinked) {
  PlotTree tree;
  auto* x = tree.Add<DMMbPlotAxesX>();
  tree.Add<DMMbPlotAxesY>();
  auto* legend = tree.Add<DMMbPlotLegend>();
  tree.Add<DMMbPlotChannel>();

  // The legend goes to another layer, the X axis is removed and freed.
  PlotTree other;
  // Removal hands over ownership, so the legend lives on in taken and is moved, not copied, into
  // the other layer. That is why the same address is expected there.
  std::unique_ptr<GDataSystem> taken = tree.root.RemoveObject(legend);
  other.root.InsertObject(std::move(taken), other.layer);
  EXPECT_EQ(other.layer->GetLegend(), legend);
  // The axis is destroyed at once, so any link left in the layer would dangle during the draws
  // below.
  tree.root.RemoveObject(x).reset();

  EXPECT_EQ(tree.layer->GetXAxis(), nullptr);
  EXPECT_EQ(tree.layer->GetLegend(), nullptr);
  readout::Canvas canvas(200, 200);
  tree.layer->Draw(canvas.graphics);  // must not touch the freed axis
  tree.layer->DrawPass(canvas.graphics, true);
  tree.layer->DrawPass(canvas.graphics, false);
  // The point lies in the default plot area, which is black when a chart is drawn. White shows
  // that without an X axis not even the background pass paints it.
  EXPECT_EQ(canvas.At(100, 100), readout::kWhite) << "no chart without an X axis";
}

// Records, while it draws, what the canvas shows at two points.
class Probe : public GMember {
 public:
  // Keeps a reference to the bitmap, so the canvas must exist whenever the probe is drawn.
  Probe(const Gdiplus::Bitmap& b, Gdiplus::PointF p1, Gdiplus::PointF p2) : bitmap(b), at1(p1), at2(p2) {}
  // A probe cannot be copied, so a tree that holds one is of no use for cloning tests.
  Probe* Clone() const override { return nullptr; }
  void Draw(Gdiplus::Graphics& /*graphics*/) override {
    ++draws;
    // Reads the bitmap in the middle of the layer's draw, so the colour tells what was painted
    // before this element's turn.
    seen1 = bitmap.GetPixelArgb(int(at1.X), int(at1.Y));
    seen2 = bitmap.GetPixelArgb(int(at2.X), int(at2.Y));
  }
  const Gdiplus::Bitmap& bitmap;
  Gdiplus::PointF at1, at2;
  int draws = 0;
  Gdiplus::ARGB seen1 = 0, seen2 = 0;
};

// A chart whose pixels are easy to tell apart. The plot area is (26, 50, 130, 100); a channel
// runs at value 50 (pixel row 100) with a wide red pen; the legend swatch lies at (159, 52.5)
// and measures 11 x 5.
struct Chart {
  // Both axes are added because the layer draws no chart without an X axis. The default value
  // range of 0 to 100 puts the value 50 halfway down the area: 50 + 100 / 2 = row 100.
  Chart() {
    tree.Add<DMMbPlotAxesX>();
    tree.Add<DMMbPlotAxesY>();
    auto* legend = tree.Add<DMMbPlotLegend>();
    legend->settings.fontSize = 10;
    channel = tree.Add<DMMbPlotChannel>();
    channel->settings.lineWidth = 5;
    channel->AddPoint(0, 50);
    channel->AddPoint(100, 50);
    Draw3::GPlotControl& c = *tree.layer->control;
    c.backColor1 = kBack;
    c.areaColor1 = kArea;
    c.gridStyle = 7;  // no grid lines
  }
  static constexpr Gdiplus::ARGB kBack = 0xFF0000FF, kArea = 0xFFFFFF00;
  // kCurve lies on the curve's row inside the area, kSwatch close to the swatch's centre (159 +
  // 5.5, 52.5 + 2.5), and kOutside on the bare background. The swatch is right of the area, which
  // ends at x 156.
  static constexpr Gdiplus::PointF kCurve{90, 100}, kSwatch{164, 55}, kOutside{5, 5};
  PlotTree tree;
  DMMbPlotChannel* channel = nullptr;
};

TEST(PlotDraw, OtherElementsLieOverTheLegendAndUnderTheCurves) {
  Chart chart;
  readout::Canvas canvas(200, 200);
  // The probe is added after the legend and the channel, yet it is drawn between them: the layer
  // goes by the kind of part, not by child order alone.
  auto* probe = static_cast<Probe*>(
      chart.tree.root.AddMember(chart.tree.layer, std::make_unique<Probe>(canvas.bitmap, Chart::kSwatch, Chart::kCurve)));
  chart.tree.layer->Draw(canvas.graphics);
  ASSERT_EQ(probe->draws, 1);
  EXPECT_TRUE(readout::Near(probe->seen1, readout::kRed)) << "legend drawn before the probe";
  EXPECT_TRUE(readout::Near(probe->seen2, Chart::kArea)) << "curve not yet drawn";
  // Looked at after the whole draw, the same point has turned from the area colour to the curve's
  // red.
  EXPECT_TRUE(readout::Near(canvas.At(Chart::kCurve.X, Chart::kCurve.Y), readout::kRed));
  EXPECT_TRUE(readout::Near(canvas.At(Chart::kOutside.X, Chart::kOutside.Y), Chart::kBack));
}

TEST(PlotDraw, TwoPassesSplitTheBackgroundFromTheRest) {
  Chart chart;
  readout::Canvas back(200, 200), rest(200, 200);
  // Each pass gets its own white canvas, so whatever a pass leaves out stays visible as white or
  // as the background colour.
  chart.tree.layer->DrawPass(back.graphics, true);
  chart.tree.layer->DrawPass(rest.graphics, false);
  EXPECT_TRUE(readout::Near(back.At(Chart::kOutside.X, Chart::kOutside.Y), Chart::kBack));
  EXPECT_TRUE(readout::Near(back.At(Chart::kCurve.X, Chart::kCurve.Y), Chart::kArea));
  // The legend belongs to the second pass, so the first leaves plain background at its place.
  EXPECT_TRUE(readout::Near(back.At(Chart::kSwatch.X, Chart::kSwatch.Y), Chart::kBack));
  // White here shows that the second pass does not paint the background again, which would wipe
  // out the first when both go to one canvas.
  EXPECT_EQ(rest.At(Chart::kOutside.X, Chart::kOutside.Y), readout::kWhite);
  EXPECT_TRUE(readout::Near(rest.At(Chart::kCurve.X, Chart::kCurve.Y), readout::kRed));
  EXPECT_TRUE(readout::Near(rest.At(Chart::kSwatch.X, Chart::kSwatch.Y), readout::kRed));
}

TEST(PlotDraw, AChannelDrawnAloneUsesTheLayersRenderer) {
  Chart chart;
  readout::Canvas canvas(200, 200);
  chart.tree.layer->xAxisCopy.tickCount = 2;
  chart.channel->Draw(canvas.graphics);
  EXPECT_TRUE(readout::Near(canvas.At(Chart::kCurve.X, Chart::kCurve.Y), readout::kRed));
  // The background is painted too: drawing the channel alone runs the layer's renderer and not
  // just the curve.
  EXPECT_TRUE(readout::Near(canvas.At(Chart::kOutside.X, Chart::kOutside.Y), Chart::kBack));
  // Out of any plot layer a part draws nothing.
  DMMbPlotChannel loose;
  readout::Canvas empty(50, 50);
  loose.Draw(empty.graphics);
  EXPECT_EQ(empty.At(25, 25), readout::kWhite);
}

// A new point is compared with the last one held and replaces it when x is equal. Points are
// stored in single precision, so the double 0.1 differs from the stored 0.1f, and a comparison
// without that rounding would append a second point. An equal x further back is left alone, as the
// case 1, 2, 1 shows.
TEST(PlotChannel, AddPointReplacesThePointAtTheSameX) {
  struct Case {
    std::vector<std::pair<double, double>> added;
    std::deque<PlotPoint> held;
  };
  const Case cases[] = {
      {{{5, 1}, {5, 2}}, {{5, 2}}},
      {{{5, 1}, {5, 2}, {6, 3}}, {{5, 2}, {6, 3}}},
      {{{0.1, 1}, {0.1, 2}}, {{0.1f, 2}}},                         // not exact in single precision
      {{{1.7e9, 1}, {1.7e9, 4}}, {{1.7e9f, 4}}},                   // a time stamp
      {{{1, 1}, {2, 2}, {1, 3}}, {{1, 1}, {2, 2}, {1, 3}}},        // only the last point counts
  };
  for (const Case& c : cases) {
    DMMbPlotChannel channel;
    for (auto [x, y] : c.added) channel.AddPoint(x, y);
    EXPECT_EQ(channel.settings.points, c.held) << c.added.size() << " points, first x " << c.added[0].first;
  }
}

// The line style and the sample type together choose the curve. With style 0, type 0 gives 15
// points from x 0 to 98, while type 1 gives 8 from 0 to 70. Style 7 gives the same results as
// style 1 for type 1.
TEST(PlotChannel, SampleDataBySteppingAndType) {
  struct Case {
    int lineStyle, type;
    size_t count;
    PlotPoint first, last;
  };
  const Case cases[] = {
      {0, 1, 8, {0, 0}, {70, 80}},   {0, 2, 8, {0, 0}, {80, 0}},   {0, 0, 15, {0, 30}, {98, 30}},
      {1, 1, 10, {0, 35}, {90, 35}}, {1, 2, 16, {0, 80}, {90, 80}}, {7, 1, 10, {0, 35}, {90, 35}},
  };
  for (const Case& c : cases) {
    DMMbPlotChannel channel;
    // This point must be gone afterwards: sample data replaces what the channel holds, unlike
    // reading a record.
    channel.settings.points = {{-1, -1}};
    channel.settings.lineStyle = c.lineStyle;
    channel.FillSampleData(c.type);
    // Must hold before front and back are called, which are undefined on an empty deque.
    ASSERT_EQ(channel.settings.points.size(), c.count) << c.lineStyle << "/" << c.type;
    EXPECT_EQ(channel.settings.points.front(), c.first);
    EXPECT_EQ(channel.settings.points.back(), c.last);
  }
  DMMbPlotChannel steps;
  steps.settings.lineStyle = 1;
  steps.FillSampleData(1);
  // The last of the ten points is left out because it breaks the pattern: index 9 would be 65 by
  // the rule but holds 35, repeating the level before it.
  for (size_t i = 0; i + 1 < steps.settings.points.size(); ++i)
    EXPECT_EQ(steps.settings.points[i].y, i % 2 == 0 ? 35 : 65) << i;
}

}  // namespace
