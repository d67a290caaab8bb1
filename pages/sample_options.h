#pragma once
// Option pictures of the scale pages (tick marks, tick labels, range bands): each option is a
// temporary element drawn on a temporary layer whose rectangle, orientation and division count
// the provider chooses, with a grey guide (a line along the scale or a thin ring) under or over it.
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

template <class E>
class CSampleOptions : public CSelectOnePicture {
 public:
  using Setup = std::function<void(E& element, int key)>;
  // Drawing under or over the element: the picture, the sample's layer, the sample as set up for
  // the option, the picture's size.
  using Guide = std::function<void(Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const E& sample, int w, int h)>;

  CSampleOptions(const OptionGrid& grid, std::vector<int> optionKeys, SampleLayer layer, Setup setup,
                 Guide under = {}, Guide over = {})
      : CSelectOnePicture(grid),
        optionKeys_(std::move(optionKeys)),
        layer_(std::move(layer)),
        setup_(std::move(setup)),
        under_(std::move(under)),
        over_(std::move(over)) {}

  void BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) override {
    std::unique_ptr<GGauge::GGroupLayerEx> layer = MakeOptionLayer(layer_.rect(w, h), layer_.divisions);
    layer->orientation = layer_.orientation;
    for (const int option : optionKeys_) {
      if (!Asks(key, option)) continue;
      AppendOptionPicture(pictures, keys, w, h, option, [&](Gdiplus::Graphics& g) {
        if (option == GGauge::kStyleUserPicture) {
          DrawUserPictureOption(g, w, h);
          return;
        }
        E element;
        element.SetParent(layer.get());
        setup_(element, option);
        if (under_) under_(g, *layer, element, w, h);
        element.Draw(g);
        if (over_) over_(g, *layer, element, w, h);
      });
    }
  }

  const std::vector<int>& OptionKeys() const { return optionKeys_; }
  const SampleLayer& Layer() const { return layer_; }

 private:
  std::vector<int> optionKeys_;
  SampleLayer layer_;
  Setup setup_;
  Guide under_, over_;
};
