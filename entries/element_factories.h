#pragma once
// The element factories of the new-element window: one entry per element kind, each building a
// one-layer tree with one element set up for the catalogue (or, for the two layer entries, one
// empty layer). The variants pick a colour preset, a style or a placement of that element.
#include <vector>

#include "entries/atom_base.h"

// An entry whose Build is the one of the table: the layer, the element's fixed settings, and the
// variant applied after the element is added (before it for the kinds that need their picture
// first).
#define DV_ELEMENT_FACTORY(Name, Count)                                                  \
  class Name : public CAtomBase {                                                        \
   public:                                                                               \
    Name() { variantCount = Count; }                                                     \
    std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override; \
  };

DV_ELEMENT_FACTORY(CAtomImage, 1)
DV_ELEMENT_FACTORY(CAtomNeedleRound, 7)
DV_ELEMENT_FACTORY(CAtomNeedleRoundMarker, 7)
DV_ELEMENT_FACTORY(CAtomTicksRound, 8)
DV_ELEMENT_FACTORY(CAtomTicksRangeRound, 5)
DV_ELEMENT_FACTORY(CAtomRangeRound, 8)
DV_ELEMENT_FACTORY(CAtomTicksLine, 8)
DV_ELEMENT_FACTORY(CAtomTicksLineText, 1)
DV_ELEMENT_FACTORY(CAtomTicksLineRange, 6)
DV_ELEMENT_FACTORY(CAtomIndicatorState, 16)
DV_ELEMENT_FACTORY(CAtomImageState, 3)
DV_ELEMENT_FACTORY(CAtomImageBtn, 9)
DV_ELEMENT_FACTORY(CAtomKnob, 10)
DV_ELEMENT_FACTORY(CAtomImageKnob, 16)

#undef DV_ELEMENT_FACTORY

class CAtomLabel : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // With the label's text four times as large.
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;

 private:
  std::unique_ptr<GGauge::GDataRoot> BuildLabel(int width, int height, int variant, double fontSize);
};

// The two layer entries: a root with one empty layer; their thumbnails are pictures.
class CAtomLayer : public CAtomBase {
 public:
  CAtomLayer() { placementKind = 1; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;
};

class CAtomRotateLayer : public CAtomBase {
 public:
  CAtomRotateLayer() { placementKind = 1; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;
};

// Cap styles by variant; the thumbnail shows a large cap.
class CAtomCap : public CAtomBase {
 public:
  CAtomCap() { variantCount = 12; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

// Three arcs of ticks of growing length in the thumbnail.
class CAtomTicksRoundAdv : public CAtomBase {
 public:
  CAtomTicksRoundAdv() { variantCount = 8; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;
};

// Tick labels by placement; the thumbnails use larger bold text.
class CAtomTicksTextRound : public CAtomBase {
 public:
  CAtomTicksTextRound() { variantCount = 4; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;
};

class CAtomTicksTextRoundAdv : public CAtomBase {
 public:
  CAtomTicksTextRoundAdv() { variantCount = 4; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;
};

// The linear pointers: shown at 50 in their thumbnails.
class CAtomNeedleLineMarker : public CAtomBase {
 public:
  CAtomNeedleLineMarker() { variantCount = 8; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CAtomNeedleLineBar : public CAtomNeedleLineMarker {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The bar's layer moved up so the bar shows in the middle.
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;

 private:
  std::unique_ptr<GGauge::GDataRoot> BuildBar(int width, int height, int variant, float layerY);
};

class CAtomNeedleLineThermometer : public CAtomNeedleLineMarker {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

// A horizontal band; the thumbnail adds a vertical one.
class CAtomLinearRange : public CAtomBase {
 public:
  CAtomLinearRange() { variantCount = 8; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) override;

 private:
  std::unique_ptr<GGauge::GDataRoot> BuildBand(int width, int height, int variant, int orientation, float x, float y);
};

// The backgrounds: a round-frame element whose style gives the shape; the preset first, then the
// fixed rim width and style. Their thumbnails show a wider rim (and the first two a smaller face).
class CAtomBackground : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;

 protected:
  struct Shape {
    float x, y, w, h;     // the layer
    double startAngle, sweepAngle;  // written only for the pie
    bool angles;
    int style;
    double demoRim;
    bool demoSmaller;     // the thumbnail's layer at 10, 10, 80, 80
  };
  explicit CAtomBackground(const Shape& shape, int count) : shape_(shape) { variantCount = count; }

 private:
  Shape shape_;
};

class CAtomBackgroundRound : public CAtomBackground {
 public:
  CAtomBackgroundRound() : CAtomBackground({3, 3, 94, 94, 0, 0, false, 1, 7.0, true}, 16) {}
};
class CAtomBackgroundRect : public CAtomBackground {
 public:
  CAtomBackgroundRect() : CAtomBackground({7, 7, 86, 86, 0, 0, false, 5, 7.0, true}, 13) {}
};
class CAtomBackgroundRoundRect : public CAtomBackground {
 public:
  CAtomBackgroundRoundRect() : CAtomBackground({7, 7, 86, 86, 0, 0, false, 8, 6.0, true}, 13) {}
};
class CAtomBgCapsuler : public CAtomBackground {
 public:
  CAtomBgCapsuler() : CAtomBackground({23, 5, 54, 90, 0, 0, false, 11, 8.0, false}, 12) {}
};
class CAtomBackgroundFanShaped : public CAtomBackground {
 public:
  CAtomBackgroundFanShaped() : CAtomBackground({-10, 15, 100, 100, 150, 110, true, 22, 5.0, false}, 12) {}
};

// The semicircular frame has a class of its own.
class CAtomBackgroundSemi : public CAtomBase {
 public:
  CAtomBackgroundSemi() { variantCount = 12; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CAtomNumericalLed : public CAtomBase {
 public:
  CAtomNumericalLed() { variantCount = 7; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CAtomLabware : public CAtomBase {
 public:
  CAtomLabware() { variantCount = 10; }
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

// Preset k first in the strip: variant 0 uses preset k, variant k preset 0, others their own.
int PresetWithSwap(int variant, int k);

// The entries of the new-element window in the order it creates them, with their captions and
// group keys. "Date and time" is a template and the window adds it itself; "Realtime Plot" is
// listed by its own header.
struct ElementFactoryInfo {
  const char* className;
  const wchar_t* caption;
  int32_t group;
  std::unique_ptr<CAtomBase> (*make)();
};
const std::vector<ElementFactoryInfo>& ElementFactories();
