#pragma once
// Option pictures of the scale pages (tick marks, tick labels, range bands): each option is a
// temporary element drawn on a temporary layer whose rectangle (in proportion to the picture),
// orientation and division count the provider chooses, with a grey guide (a line along the scale
// or a thin ring) under or over it.
#include <functional>
#include <memory>
#include <vector>

#include "model/layer.h"
#include "model/v3_update.h"
#include "pages/option_providers.h"

// The guide's grey: a line along a linear scale, the ring of a circular one.
inline constexpr Gdiplus::ARGB kGuideColor = 0xA0787878u;

// Whether the element's parent layer runs its scale upright (any orientation but 0 and 1).
bool HasUprightParent(const GGauge::GMember& element);

// The guide line from a to b, 2 pixels wide.
void DrawGuideLine(Gdiplus::Graphics& g, Gdiplus::PointF a, Gdiplus::PointF b);
// The guide line through the middle of the layer's rectangle along its scale.
void DrawGuideAlongLayer(Gdiplus::Graphics& g, const GGauge::GGroupLayerEx& layer);
// The thin grey ring of the given radius (percent units) round the layer's centre.
void DrawGuideRing(Gdiplus::Graphics& g, GGauge::GGroupLayer& layer, double radius);

// Where an option's sample is drawn in a w x h picture.
struct SampleLayer {
  std::function<Gdiplus::RectF(int w, int h)> rect;
  int orientation = 0;
  int divisions = 5;
};

// Element-drawn options whose layer is placed by a SampleLayer, with guides under and over the
// element.
template <class E>
class CSampleOptions : public CElementOptions<E> {
 public:
  using Setup = typename CElementOptions<E>::Setup;
  // Drawing under or over the element: the picture, the sample's layer, the sample as set up for
  // the option.
  using Guide = std::function<void(Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const E& sample)>;

  CSampleOptions(const OptionGrid& grid, std::vector<int> optionKeys, SampleLayer layer, Setup setup,
                 Guide under = {}, Guide over = {})
      : CElementOptions<E>(grid, std::move(optionKeys), PlaceOn(std::move(layer)), std::move(setup),
                           PaintWith(std::move(under), std::move(over))) {}

 private:
  static typename CElementOptions<E>::PlaceLayer PlaceOn(SampleLayer sample) {
    return [sample](GGauge::GGroupLayerEx& layer, int, int w, int h) {
      layer.explicitRect = sample.rect(w, h);
      layer.orientation = sample.orientation;
      layer.SetDivisionCount(sample.divisions);
    };
  }
  static typename CElementOptions<E>::Paint PaintWith(Guide under, Guide over) {
    return [under, over](E& sample, Gdiplus::Graphics& g) {
      auto& layer = static_cast<GGauge::GGroupLayerEx&>(*sample.parent);
      if (under) under(g, layer, sample);
      sample.Draw(g);
      if (over) over(g, layer, sample);
    };
  }
};
