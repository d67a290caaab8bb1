/*
 * Builds a temporary root from clones, so the preview can change fills and links without touching
 * the edited gauge. An element goes into an emptied clone of its layer, a layer is cloned whole,
 * and the caller owns the result.
 */
#include "shell/part_preview.h"

#include "draw/fill.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "model/type_ids.h"

namespace {

using namespace GGauge;

std::unique_ptr<GDataRoot> RootAround(std::unique_ptr<GGroupLayer> layer, int width, int height, int32_t isPlot) {
  auto root = std::make_unique<GDataRoot>();
  root->isPlot = isPlot;
  // The parent link is set before the move, after which the layer pointer is empty.
  layer->parent = root.get();
  root->layers.push_back(std::move(layer));
  root->canvas = Gdiplus::RectF(0, 0, Gdiplus::REAL(width), Gdiplus::REAL(height));
  return root;
}

// The plot layer copy gets the settings of the parts the lone copy lacks, and draws no
// background under them.
void PreparePlotCopy(const GMember& element, DMPlotLayer& source, DMPlotLayer& copy, GMember& elementCopy) {
  // The settings come from the original layer, because the copy has lost its axes and legend. A
  // part the original lacks leaves its field untouched.
  if (DMMbPlotAxesX* x = source.GetXAxis()) copy.xAxisCopy = x->settings;
  if (DMMbPlotAxesY* y = source.GetYAxis()) copy.yAxisCopy = y->settings;
  if (DMMbPlotLegend* legend = source.GetLegend()) copy.legendCopy = legend->settings;
  if (copy.control) {
    copy.control->areaFillType = Draw3::FillNone;
    if (element.typeId == kTypeDMMbPlotChannel) copy.control->backFillType = Draw3::FillNone;
  }
  if (element.typeId == kTypeDMMbPlotLegend) {
    auto& legendCopy = static_cast<DMMbPlotLegend&>(elementCopy);
    PlotChannelList channels;
    source.GetChannels(channels);
    // Copied by value, so the preview legend can list the channels without pointing into the
    // original layer.
    legendCopy.previewChannels.clear();
    for (const PlotChannelSettings* c : channels) legendCopy.previewChannels.push_back(*c);
  }
}

// Relies on the plot part ids forming one unbroken range from the x axis to the channel.
bool IsPlotPart(int32_t typeId) { return typeId >= kTypeDMMbPlotAxesX && typeId <= kTypeDMMbPlotChannel; }

}  // namespace

std::unique_ptr<GDataRoot> BuildPartPreviewRoot(const GDataSystem& object, int width, int height, bool plotRoot) {
  if (object.IsMember()) {
    const auto& element = static_cast<const GMember&>(object);
    if (!element.parent) return nullptr;
    std::unique_ptr<GGroupLayer> layerCopy(element.parent->Clone());
    // The clone brings its children along; they go so that the selected element stands alone.
    layerCopy->children.clear();
    // The copied links named children that are gone now.
    if (auto* plot = dynamic_cast<DMPlotLayer*>(layerCopy.get())) {
      plot->xAxis = nullptr;
      plot->yAxis = nullptr;
      plot->legend = nullptr;
    }
    std::unique_ptr<GMember> copy(element.Clone());
    // Kept because the owning pointer is moved into the layer on the next line, and the parent can
    // still be set through it.
    GMember* copyPtr = copy.get();
    layerCopy->children.push_back(std::move(copy));
    copyPtr->SetParent(layerCopy.get());
    if (IsPlotPart(element.typeId)) {
      auto* source = dynamic_cast<DMPlotLayer*>(element.parent);
      auto* plotCopy = dynamic_cast<DMPlotLayer*>(layerCopy.get());
      if (source && plotCopy) PreparePlotCopy(element, *source, *plotCopy, *copyPtr);
    }
    return RootAround(std::move(layerCopy), width, height, 0);
  }
  if (object.IsLayer()) {
    const auto* layer = dynamic_cast<const GGroupLayer*>(&object);
    if (!layer) return nullptr;
    return RootAround(std::unique_ptr<GGroupLayer>(layer->Clone()), width, height, plotRoot ? 1 : 0);
  }
  return nullptr;
}
