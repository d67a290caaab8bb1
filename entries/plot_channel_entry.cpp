/*
 * Builds a plot tree with one channel of random points and draws a sample curve as its thumbnail.
 * For the build, the channel is added first, then filled with points, and finally coloured by
 * counting the colours already used in the layer that the selection leads to. The thumbnail avoids
 * both the random generator and the selection, so it doesn't depend on the design. Both paths turn
 * the variant into a line style through LineStyleOf.
 */
#include "entries/plot_channel_entry.h"

#include "entries/build_steps.h"
#include "model/plot_layer.h"
#include "model/plot_parts.h"
#include "platform/sys/crt_random.h"

using namespace GGauge;
using namespace Entries;

namespace {

constexpr Gdiplus::ARGB kPalette[] = {0xFFFF0000, 0xFF00FFFF, 0xFFFFFF00, 0xFF800080, 0xFF808000,
                                      0xFF0000FF, 0xFF00FF00, 0xFFFF00FF, 0xFF008080, 0xFF808080,
                                      0xFF000080, 0xFF800000, 0xFFC0C0C0, 0xFFFF6347, 0xFFFFE4B5};
constexpr int kPointCount = 10;
constexpr double kPointStep = 10;
constexpr Gdiplus::ARGB kThumbnailColor = 0xFFFF0000;

int LineStyleOf(int variant) { return variant != 0 ? 1 : 0; }

}  // namespace

// The counts take their size from colors, which works because colors is declared first in the
// class. Swapping the two declarations would read colors before it is constructed.
PlotChannelPalette::PlotChannelPalette()
    : colors(std::begin(kPalette), std::end(kPalette)), counts(colors.size(), 0) {}

void PlotChannelPalette::CountColor(Gdiplus::ARGB color) {
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i] == color) {
      ++counts[i];
      // Stopping at the first match keeps one channel from being counted twice if the palette ever
      // held the same colour in two places.
      return;
    }
}

Gdiplus::ARGB PlotChannelPalette::LeastUsedColor() const {
  // Strict comparison keeps the earlier entry on a tie. With one use of the first colour and none
  // of the others, the result is the second, 0xFF00FFFF.
  size_t best = 0;
  for (size_t i = 1; i < colors.size(); ++i)
    if (counts[i] < counts[best]) best = i;
  return colors[best];
}

// The conversion to double must come before the division; dividing whole numbers would give 0 for
// nearly every draw.
double CRandomEx::Next() { return minimum + sys::CrtRandom() / double(sys::kCrtRandMax) * (maximum - minimum); }

CAtomPlotChannel::CAtomPlotChannel(SelectionSource selection) : selection_(std::move(selection)) { variantCount = 2; }

Gdiplus::ARGB CAtomPlotChannel::ChooseColor() const {
  PlotChannelPalette palette;
  // An empty std::function throws when called, so it is tested first.
  GDataSystem* current = selection_ ? selection_() : nullptr;
  GGroupLayer* layer = nullptr;
  if (current && current->IsLayer())
    layer = dynamic_cast<GGroupLayer*>(current);
  else if (auto* member = dynamic_cast<GMember*>(current))
    layer = member->parent;
  // A selected layer counts itself, and a selected member counts its parent layer. The type id is
  // compared besides the cast, so a channel object with another id is left out. With no layer, the
  // counts stay zero and the first palette colour wins.
  if (layer)
    for (const auto& child : layer->children)
      if (auto* channel = dynamic_cast<DMMbPlotChannel*>(child.get()); channel && channel->typeId == kTypeDMMbPlotChannel)
        palette.CountColor(channel->settings.color);
  return palette.LeastUsedColor();
}

std::unique_ptr<GDataRoot> CAtomPlotChannel::Build(int width, int height, int variant) {
  Recipe r(width, height);
  r.Root().isPlot = 1;
  r.Layer<DMPlotLayer>([](DMPlotLayer& l) {
    l.control->percentData = 1;
    l.control->backColor1 = 0x00000000;
  });
  DMMbPlotChannel& channel = r.Add<DMMbPlotChannel>([](DMMbPlotChannel& e) { e.settings.name = L"Channel1"; });
  channel.settings.lineStyle = LineStyleOf(variant);
  // Reseeding has to come before the points are drawn.
  ReseedFromClock();
  CRandomEx random(0, 100);
  // The points lie at x = 0, 10, and so on up to 90.
  for (int i = 0; i < kPointCount; ++i) channel.AddPoint(i * kPointStep, random.Next());
  channel.settings.color = ChooseColor();
  return r.Finish();
}

void CAtomPlotChannel::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  Recipe r(width, height);
  r.Root().isPlot = 1;
  r.Layer<DMPlotLayer>([](DMPlotLayer& l) {
    l.control->plotArea.X = 10;
    l.control->plotArea.Y = 10;
    l.control->plotArea.Width = 80;
    l.control->plotArea.Height = 80;
    l.control->percentData = 1;
    l.control->backFillType = Draw3::FillNone;
    l.control->areaFillType = Draw3::FillNone;
  });
  r.Add<DMMbPlotAxesX>([](DMMbPlotAxesX& e) {
    e.settings.minimum = 0;
    e.settings.span = 100;
  });
  r.Add<DMMbPlotAxesY>([](DMMbPlotAxesY& e) {
    e.settings.minimum = 0;
    e.settings.span = 100;
  });
  DMMbPlotChannel& channel = r.Add<DMMbPlotChannel>([variant](DMMbPlotChannel& e) {
    e.settings.color = kThumbnailColor;
    e.settings.name = L"Channel1";
    e.settings.lineStyle = LineStyleOf(variant);
    e.FillSampleData(e.settings.lineStyle);
  });
  // The local root keeps the tree alive after Finish; channel refers into it and is still needed
  // for the drawing below.
  std::unique_ptr<GDataRoot> root = r.Finish();
  // The qualified name runs the base class version, whatever a derived class overrides.
  CAtomBase::SetDemoValues(root.get());
  // The curve alone: no background, grid, axes or legend.
  channel.Draw(*canvas.graphics);
}
