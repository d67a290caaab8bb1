// The design page's element preview: the selected object alone, in its own layer's geometry, in
// a temporary root of the preview's size; plot parts without the plot's backgrounds.
#include "shell/part_preview.h"

#include <gtest/gtest.h>

#include "draw/fill.h"
#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"

namespace {

using namespace GGauge;

// A layer whose geometry and scale have recognisable values, so a preview copy can be told from a
// freshly made layer. The root owns everything; the layer pointer only refers into it and stays
// valid as long as the fixture does.
struct TenElementGauge {
  GDataRoot root;
  GGroupLayer* layer = nullptr;
  TenElementGauge() {
    auto l = std::make_unique<GGroupLayer>();
    l->rect = Gdiplus::RectF(10, 20, 60, 50);
    l->startAngle = 45;
    l->sweepAngle = 270;
    l->minimum = -5;
    l->span = 40;
    layer = root.AddLayer(std::move(l));
    // Each pass adds a needle and then a cap, so needles sit at even indexes and caps at odd ones.
    for (int i = 0; i < 5; ++i) {
      root.AddMember(layer, std::make_unique<GMemberNeedleRound>());
      root.AddMember(layer, std::make_unique<GMemberCap>());
    }
  }
};

TEST(PartPreview, AnElementShowsAloneInACopyOfItsLayer) {
  TenElementGauge g;
  // Index 3 is the cap added in the second pass, with neighbours on both sides that must not reach
  // the preview.
  GDataSystem* chosen = g.layer->children[3].get();
  // The width and height become the canvas size of the temporary root, whatever the layer's own
  // rectangle is.
  auto temp = BuildPartPreviewRoot(*chosen, 185, 315, false);
  ASSERT_TRUE(temp);
  EXPECT_EQ(temp->canvas.Width, 185);
  EXPECT_EQ(temp->canvas.Height, 315);
  EXPECT_EQ(temp->isPlot, 0);
  ASSERT_EQ(temp->layers.size(), 1u);
  const GGroupLayer& copy = *temp->layers[0];
  EXPECT_EQ(copy.parent, temp.get());
  EXPECT_EQ(copy.startAngle, 45);
  EXPECT_EQ(copy.sweepAngle, 270);
  EXPECT_EQ(copy.minimum, -5);
  EXPECT_EQ(copy.span, 40);
  EXPECT_EQ(copy.rect.X, 10);
  ASSERT_EQ(copy.children.size(), 1u);
  const auto& element = static_cast<const GMember&>(*copy.children[0]);
  // The element is a clone: a different object with the same type and name, whose parent is the
  // copied layer and not the original.
  EXPECT_NE(&element, chosen);
  EXPECT_EQ(element.typeId, chosen->typeId);
  EXPECT_EQ(element.instanceName, chosen->instanceName);
  EXPECT_EQ(element.parent, &copy);
  // The design is not touched.
  EXPECT_EQ(g.layer->children.size(), 10u);
  EXPECT_EQ(static_cast<GMember*>(chosen)->parent, g.layer);
}

TEST(PartPreview, ALayerShowsWithAllItsElements) {
  TenElementGauge g;
  for (bool plot : {false, true}) {
    // For a whole layer the last argument decides the isPlot flag of the temporary root; the parts
    // tested further down leave it 0 even when true is passed.
    auto temp = BuildPartPreviewRoot(*g.layer, 100, 80, plot);
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->isPlot, plot ? 1 : 0);
    ASSERT_EQ(temp->layers.size(), 1u);
    EXPECT_EQ(temp->layers[0]->children.size(), 10u);
    EXPECT_NE(temp->layers[0].get(), g.layer);
  }
}

TEST(PartPreview, NothingForTheRootOrAnElementOutsideALayer) {
  TenElementGauge g;
  EXPECT_FALSE(BuildPartPreviewRoot(g.root, 100, 100, false));
  // Never added to a root, this cap has no layer from which a preview could take its geometry.
  GMemberCap loose;
  EXPECT_FALSE(BuildPartPreviewRoot(loose, 100, 100, false));
}

// A plot with both axes, a legend and two channels. The typed pointers refer to objects the root
// owns.
struct PlotGauge {
  GDataRoot root;
  DMPlotLayer* plot = nullptr;
  DMMbPlotAxesX* x = nullptr;
  DMMbPlotAxesY* y = nullptr;
  DMMbPlotLegend* legend = nullptr;
  DMMbPlotChannel* first = nullptr;
  DMMbPlotChannel* second = nullptr;
  PlotGauge() {
    root.isPlot = 1;
    // AddLayer and AddMember hand back base pointers; each cast is right because the object was
    // created with that very type in the same statement.
    plot = static_cast<DMPlotLayer*>(root.AddLayer(std::make_unique<DMPlotLayer>()));
    x = static_cast<DMMbPlotAxesX*>(root.AddMember(plot, std::make_unique<DMMbPlotAxesX>()));
    y = static_cast<DMMbPlotAxesY*>(root.AddMember(plot, std::make_unique<DMMbPlotAxesY>()));
    legend = static_cast<DMMbPlotLegend*>(root.AddMember(plot, std::make_unique<DMMbPlotLegend>()));
    first = static_cast<DMMbPlotChannel*>(root.AddMember(plot, std::make_unique<DMMbPlotChannel>()));
    second = static_cast<DMMbPlotChannel*>(root.AddMember(plot, std::make_unique<DMMbPlotChannel>()));
    // Three different values, so a setting that is lost or lands in the wrong place shows up in
    // the checks.
    x->settings.axisOffset = 7.5;
    y->settings.axisOffset = -4.5;
    legend->settings.offsetX = 12;
    first->settings.name = L"first";
    second->settings.name = L"second";
  }
};

TEST(PartPreview, PlotPartsTakeTheLayersSettingsAndLeaveTheBackgroundsUnfilled) {
  PlotGauge g;
  struct Case {
    GMember* part;
    // Expected fill types of the copied plot control. The axes and the legend only have the area
    // fill switched off, while a channel has the back fill switched off too.
    int areaFill, backFill;
  } cases[] = {
      {g.x, Draw3::FillNone, 0},
      {g.y, Draw3::FillNone, 0},
      {g.legend, Draw3::FillNone, 0},
      {g.first, Draw3::FillNone, Draw3::FillNone},
  };
  for (const Case& c : cases) {
    auto temp = BuildPartPreviewRoot(*c.part, 185, 185, true);
    ASSERT_TRUE(temp) << c.part->typeName;
    EXPECT_EQ(temp->isPlot, 0);
    // The copy must still be a plot layer, not a plain group, because the settings checked below
    // exist only there.
    auto* copy = dynamic_cast<DMPlotLayer*>(temp->layers[0].get());
    ASSERT_TRUE(copy);
    // Only the chosen part is a child, so the settings of the others must come from the layer's
    // own copies. When the x axis is previewed, for example, no y axis is present, yet its offset
    // of -4.5 must be there.
    EXPECT_EQ(copy->children.size(), 1u);
    EXPECT_EQ(copy->xAxisCopy.axisOffset, 7.5) << c.part->typeName;
    EXPECT_EQ(copy->yAxisCopy.axisOffset, -4.5) << c.part->typeName;
    EXPECT_EQ(copy->legendCopy.offsetX, 12) << c.part->typeName;
    EXPECT_EQ(copy->control->areaFillType, c.areaFill) << c.part->typeName;
    EXPECT_EQ(copy->control->backFillType, c.backFill) << c.part->typeName;
  }
  // The source plot keeps its backgrounds.
  EXPECT_EQ(g.plot->control->areaFillType, 0);
}

// The legend is the only child of the temporary layer, so the channels it lists must travel inside
// it. They keep the order in which they were added to the plot, and the source legend's own list
// stays empty.
TEST(PartPreview, ALegendPreviewsThePlotsChannels) {
  PlotGauge g;
  auto temp = BuildPartPreviewRoot(*g.legend, 185, 185, true);
  ASSERT_TRUE(temp);
  const auto& legend = static_cast<const DMMbPlotLegend&>(*temp->layers[0]->children[0]);
  ASSERT_EQ(legend.previewChannels.size(), 2u);
  EXPECT_EQ(legend.previewChannels[0].name, L"first");
  EXPECT_EQ(legend.previewChannels[1].name, L"second");
  EXPECT_TRUE(g.legend->previewChannels.empty());
}

}  // namespace
