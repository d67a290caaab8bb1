/*
 * Builds the pages for the bar and marker pointers of linear gauges, together with the sample
 * pictures for their styles and placements. Whether the element's layer runs vertically is asked
 * when a provider is made, and it decides the sample layer's orientation and the direction of the
 * scale line. Each provider prepares a sample element per key, and the placement providers also
 * paint a scale line under it. Once an element is loaded, OnLoaded loads the fill sub-page a
 * second time if the layer is vertical.
 */
#include "pages/linear_pointer_pages.h"

#include "draw/border.h"
#include "draw/fill.h"
#include "model/layer.h"

namespace {

using GGauge::GMemberNeedleBarLine;
using GGauge::GMemberNeedleMarkerLine;

constexpr SIZE kStrip{500, 42};  // the shadow sub-page
constexpr OptionGrid kPlacementGrid{10, 3, 76, 68, 60, 60};
const std::vector<int> kPlacements{2, 1, 0};

// The option's layer: the picture moved by (dx, dy), running the way the element's layer does.
std::function<void(GGauge::GGroupLayerEx&, int, int, int)> LayerFor(bool vertical, float dx, float dy) {
  return [=](GGauge::GGroupLayerEx& layer, int, int w, int h) {
    // The picture is shifted but not shrunk: at 60 by 60, an offset of 10, 0 gives a rectangle
    // from 10 to 70 across.
    layer.explicitRect = Gdiplus::RectF(dx, dy, Gdiplus::REAL(w), Gdiplus::REAL(h));
    layer.orientation = vertical ? 2 : 0;
  };
}

// The element over the scale line the placements are shown against, across the middle of the
// picture (the layer is as large as the picture).
template <class E>
std::function<void(E&, Gdiplus::Graphics&)> OverScaleLine(bool vertical) {
  return [vertical](E& e, Gdiplus::Graphics& g) {
    // The cast is unchecked. It holds for sample elements, whose layer is a GGroupLayerEx, so this
    // painter must not be given an element under another kind of parent.
    const Gdiplus::RectF& picture = static_cast<GGauge::GGroupLayerEx*>(e.parent)->explicitRect;
    // Just the size is used, not the origin, so the shift given to the bar's layer leaves the
    // scale line where it is. In a 60 by 60 picture a horizontal line runs from 6 to 54 at height
    // 30.
    const float w = picture.Width, h = picture.Height;
    const Gdiplus::Pen pen{Gdiplus::Color(0xA0787878u), 2.0f};
    if (vertical) {
      g.DrawLine(&pen, w / 2.0f, 0.1f * h, w / 2.0f, 0.9f * h);
    } else {
      g.DrawLine(&pen, 0.1f * w, h / 2.0f, 0.9f * w, h / 2.0f);
    }
    // Drawn after the line, so that the pointer lies over it.
    e.Draw(g);
  };
}

// The translucent blue of the placement pictures, without a border.
template <class E>
void PlacementLook(E& e) {
  e.border.type = Draw3::BorderNone;
  e.fill.type = Draw3::FillSolid;
  // Alpha A0 lets the scale line show through, so that one can see whether the pointer covers it
  // or lies beside it.
  e.fill.color1 = 0xA062A0F3u;
  e.fill.color2 = 0xFF808080u;
}

std::vector<PageRow<GMemberNeedleBarLine>> BarRows() {
  using R = Rows<GMemberNeedleBarLine>;
  // The edits accept more than their sliders offer: a width may be typed from 0 to 500 while the
  // slider runs from 1 to 25, and an offset from -500 to 500 against -55 to 55.
  return {
      R::Picker<&GMemberNeedleBarLine::placement>(233,
                                                  [](const GMemberNeedleBarLine& e) -> std::unique_ptr<CSelectOnePicture> {
                                                    return std::make_unique<CFuncLinearBarPlacement>(OnVerticalLayer(e));
                                                  }),
      R::Border<&GMemberNeedleBarLine::border>(254),
      R::Fill<&GMemberNeedleBarLine::fill>(255, 0, 1),
      R::Float<&GMemberNeedleBarLine::width>(261, {1, 0, 500, true}, {100, 1, 25}),
      R::Float<&GMemberNeedleBarLine::offset>(284, {1, -500, 500, true}, {110, -55, 55}),
      R::Shadow<&GMemberNeedleBarLine::shadow>(246, kStrip),
  };
}

std::vector<PageRow<GMemberNeedleMarkerLine>> MarkerRows() {
  using R = Rows<GMemberNeedleMarkerLine>;
  // The style row names no field, while the placement row is bound to its member. Both providers
  // are made from the element, so their pictures run the way its layer does.
  return {
      R::Style(232,
               [](const GMemberNeedleMarkerLine& e) -> std::unique_ptr<CSelectOnePicture> {
                 return std::make_unique<CFuncLinearMarker>(OnVerticalLayer(e));
               }),
      R::Picker<&GMemberNeedleMarkerLine::placement>(
          233,
          [](const GMemberNeedleMarkerLine& e) -> std::unique_ptr<CSelectOnePicture> {
            return std::make_unique<CFuncLinearMarkerPlacement>(OnVerticalLayer(e));
          }),
      R::Border<&GMemberNeedleMarkerLine::border>(254),
      R::Fill<&GMemberNeedleMarkerLine::fill>(255, 0, 1),
      R::Float<&GMemberNeedleMarkerLine::width>(261, {1, 0, 500, true}, {100, 1, 25}),
      R::Float<&GMemberNeedleMarkerLine::length>(262, {1, 0, 500, true}, {100, 1, 100}),
      R::Float<&GMemberNeedleMarkerLine::offset>(284, {1, -500, 500, true}, {110, -55, 55}),
      R::Shadow<&GMemberNeedleMarkerLine::shadow>(246, kStrip),
  };
}

// The fill sub-page again with the quarter-turned gradients when the element runs vertically.
void LoadFillFor(CDlgHelper_Background* fill, GGauge::FillHelper& record, const GGauge::GMember& e) {
  // Does nothing without a fill sub-page. For a horizontal layer the fill loaded with the other
  // rows already stands. The record is the element's own, not a copy.
  if (fill && OnVerticalLayer(e)) fill->LoadFill(record, 1);
}

}  // namespace

bool OnVerticalLayer(const GGauge::GMember& e) { return e.parent && e.parent->IsVertical(); }

// In the initialisers the name vertical means the parameter, which hides the member. That matters
// because the base is constructed first: if the parameter were renamed, the base arguments would
// read a member not yet set.
CFuncLinearBarPlacement::CFuncLinearBarPlacement(bool vertical)
    : CElementOptions(kPlacementGrid, kPlacements, LayerFor(vertical, vertical ? 0.0f : 10.0f, vertical ? -10.0f : 0.0f),
                      [](GMemberNeedleBarLine& bar, int key) {
                        PlacementLook(bar);
                        bar.value = 50;
                        bar.width = 18;
                        bar.placement = key;
                      },
                      OverScaleLine<GMemberNeedleBarLine>(vertical)),
      vertical(vertical) {}

CFuncLinearMarker::CFuncLinearMarker(bool vertical)
    : CElementOptions({10, 5, 76, 68, 60, 60}, KeyRange(0, 13, {GGauge::kStyleUserPicture}), LayerFor(vertical, 0, 0),
                      [](GMemberNeedleMarkerLine& marker, int key) {
                        // Set first, so that the sizes, border and fill below stand whatever the
                        // style brings with it.
                        marker.SetStyle(key);
                        marker.value = 50;
                        marker.width = 15;
                        marker.length = 28;
                        marker.border.type = Draw3::BorderNone;
                        marker.border.width = 1.0f;
                        marker.border.color = 0x40000000u;
                        marker.fill.type = Draw3::FillSolid;
                        marker.fill.color1 = 0xFF418CF0u;
                        marker.fill.color2 = 0xFFFF0000u;
                      }),
      vertical(vertical) {}

CFuncLinearMarkerPlacement::CFuncLinearMarkerPlacement(bool vertical)
    : CElementOptions(kPlacementGrid, kPlacements, LayerFor(vertical, 0, 0),
                      [](GMemberNeedleMarkerLine& marker, int key) {
                        // The same style for each key, so that the three pictures differ in
                        // nothing but the placement.
                        marker.SetStyle(0);
                        PlacementLook(marker);
                        marker.value = 50;
                        // Narrower than in the style pictures, 10 against 15, and slightly longer,
                        // 30 against 28.
                        marker.width = 10;
                        marker.length = 30;
                        marker.placement = key;
                      },
                      OverScaleLine<GMemberNeedleMarkerLine>(vertical)),
      vertical(vertical) {}

CDlgSetting_Needle_Line_Bar::CDlgSetting_Needle_Line_Bar() : CTablePage(IDD, BarRows()) {}

// Overrides the plain load of the fill; without it a vertical bar's gradients would be offered in
// their horizontal form.
void CDlgSetting_Needle_Line_Bar::OnLoaded(GMemberNeedleBarLine& e) { LoadFillFor(FillPage(), e.fill, e); }

CDlgSetting_Needle_Line_Marker::CDlgSetting_Needle_Line_Marker() : CTablePage(IDD, MarkerRows()) {}

void CDlgSetting_Needle_Line_Marker::OnLoaded(GMemberNeedleMarkerLine& e) { LoadFillFor(FillPage(), e.fill, e); }
