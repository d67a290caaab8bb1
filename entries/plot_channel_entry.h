#pragma once
// The "Realtime Plot" entry: a new plot channel with ten random points, coloured with the palette
// colour the selected plot layer's channels use least. Its thumbnail is a red sample curve.
#include <functional>
#include <vector>

#include "entries/atom_base.h"
#include "live/value_generators.h"

// Fifteen channel colours with a use count each.
class PlotChannelPalette {
 public:
  PlotChannelPalette();
  // One more use of the first palette colour equal to the colour; other colours count for nothing.
  void CountColor(Gdiplus::ARGB color);
  // The colour with the fewest uses, the earliest on a tie.
  Gdiplus::ARGB LeastUsedColor() const;

  std::vector<Gdiplus::ARGB> colors;
  std::vector<int32_t> counts;
};

// Values spread evenly from minimum to maximum, both included, from the process-wide generator.
class CRandomEx : public CRandomBase {
 public:
  CRandomEx(double minimum, double maximum) : minimum(minimum), maximum(maximum) {}
  double Next() override;

  double minimum;
  double maximum;
};

class CAtomPlotChannel : public CAtomBase {
 public:
  // The element selected in the design when the entry builds (null for none). The window that
  // offers the entry supplies it: the selection lives with the property pages, above this floor.
  using SelectionSource = std::function<GGauge::GDataSystem*()>;

  explicit CAtomPlotChannel(SelectionSource selection = {});
  // A plot root holding one channel; variant 1 draws steps. Reseeds the process-wide generator,
  // so it runs on the UI thread only.
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The channel's built-in sample curve alone, in red.
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;

 private:
  // The colour the selected plot layer's channels use least; red without a selection.
  Gdiplus::ARGB ChooseColor() const;

  SelectionSource selection_;
};
