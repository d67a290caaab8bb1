/*
 * Fills the property pages of linear and circular range elements and draws the option pictures
 * their pickers show. Each page constructor passes its dialog id and a list of rows to CTablePage,
 * and a row ties a control id to an element field. A picker row makes its picture provider from
 * the element, so a linear provider can follow the direction of the parent scale. A provider
 * dresses a temporary element for one key, and CSampleOptions draws it, with a guide where one is
 * given.
 */
#include "pages/range_pages.h"

namespace {

using GGauge::GMbRangeCircularAdom;
using GGauge::GMemberRangeLinearAdom;
using GGauge::GMemberRangeLinearRect;
using GGauge::GMemberRangeRound;

constexpr Gdiplus::ARGB kPlacementBlue = 0xA062A0F3u;
constexpr Gdiplus::ARGB kPlacementGrey = 0xFF808080u;
// Shared by the guide ring and the sample bands, so that a band's placement key is all that moves
// it off the ring.
constexpr double kRingRadius = 36;

const OptionGrid kTallPlacementGrid{10, 3, 80, 130, 60, 120};
const OptionGrid kWidePlacementGrid{10, 3, 140, 70, 120, 60};
const OptionGrid kRoundPlacementGrid{10, 3, 116, 102, 96, 96};

template <class E>
void SetBandLook(E& band, int fillType, Gdiplus::ARGB color1, Gdiplus::ARGB color2) {
  band.border.type = Draw3::BorderNone;
  band.fill.type = fillType;
  band.fill.color1 = color1;
  band.fill.color2 = color2;
}

// A linear band over the whole scale of the sample layer.
void SetUpLinearBand(GMemberRangeLinearAdom& band, int style, int placement, Gdiplus::ARGB color1,
                     Gdiplus::ARGB color2) {
  band.SetStyle(style);
  band.rangeMode = 0;
  band.startWidth = 30;
  band.placement = placement;
  SetBandLook(band, Draw3::FillSolid, color1, color2);
}

// Keeps 6 pixels free at the top and at the bottom: a 96 x 96 picture gives the rectangle 0, 6,
// 96, 84.
SampleLayer RoundBandLayer() {
  return {[](int w, int h) { return Gdiplus::RectF(0, 6, float(w), float(h - 12)); }, 0, 5};
}

// The unnamed last parameter is there to fit CSampleOptions::Guide, which differs by element type;
// hence the template. Passed as the over guide, the ring is drawn on top of the band.
template <class E>
void RingOverBand(Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const E&) {
  DrawGuideRing(g, layer, kRingRadius);
}

const EditFormat kWidth{1, 0, 500, true};
const SliderSpec kWidthSlider{100, 1, 25};
const EditFormat kOffset{1, -500, 500, true};
const SliderSpec kOffsetSlider{110, -55, 55};
const EditFormat kRadius{1, 0, 500, true};
const SliderSpec kRadiusSlider{105, 1, 36};
const SliderSpec kPercentSlider{101, 0, 100};

// The band's stretch in percent of the scale, whatever range mode the band has.
template <class E>
void AddPercentRows(std::vector<PageRow<E>>& rows) {
  using R = Rows<E>;
  // R depends on the template parameter here, so the word template is needed for the following <
  // to open an argument list. The row functions below fix E and do without it.
  rows.push_back(R::template Float<&E::startPercent>(1008, {1, -500, 500, true}, kPercentSlider));
  rows.push_back(R::template Float<&E::spanPercent>(1009, {1, -100, 100, true}, kPercentSlider));
}

template <class E>
void AddLookRows(std::vector<PageRow<E>>& rows) {
  using R = Rows<E>;
  // All four row lists call this, so each of their dialogs uses id 254 for the border and 255 for
  // the fill.
  rows.push_back(R::template Border<&E::border>(254));
  rows.push_back(R::template Fill<&E::fill>(255, 0, 1));
}

std::vector<PageRow<GMemberRangeLinearRect>> LineRows() {
  using E = GMemberRangeLinearRect;
  using R = Rows<E>;
  std::vector<PageRow<E>> rows{R::Picker<&E::placement>(233, [](const E& e) -> std::unique_ptr<CSelectOnePicture> {
    return std::make_unique<CFuncRangeLinePlacement>(HasUprightParent(e));
  })};
  AddLookRows(rows);
  rows.push_back(R::Float<&E::startWidth>(248, kWidth, kWidthSlider));
  rows.push_back(R::Float<&E::offset>(250, kOffset, kOffsetSlider));
  return rows;
}

// The style is a parameter of its own because the callers differ: the row list passes the
// element's stored style, while ReactToPickedStyle passes the key just picked, which the element
// does not hold yet.
std::unique_ptr<CSelectOnePicture> LinearBandPlacements(const GMemberRangeLinearAdom& band, int style) {
  return std::make_unique<CFuncLinearRangePlacement>(HasUprightParent(band), style);
}

std::vector<PageRow<GMemberRangeLinearAdom>> LineBandRows() {
  using E = GMemberRangeLinearAdom;
  using R = Rows<E>;
  std::vector<PageRow<E>> rows{
      R::Style(232,
               [](const E& e) -> std::unique_ptr<CSelectOnePicture> {
                 return std::make_unique<CFuncLinearRangeStyle>(HasUprightParent(e));
               }),
      R::Picker<&E::placement>(233, [](const E& e) { return LinearBandPlacements(e, e.style); }),
  };
  AddLookRows(rows);
  // Ids 248 and 250 are the other way round than in LineRows: on this page 248 edits the offset
  // and 250 the width. Rows copied from one list to the other would edit the wrong field.
  rows.push_back(R::Float<&E::offset>(248, kOffset, kOffsetSlider));
  rows.push_back(R::Float<&E::startWidth>(250, kWidth, kWidthSlider));
  AddPercentRows(rows);
  return rows;
}

std::vector<PageRow<GMemberRangeRound>> RoundRows() {
  using E = GMemberRangeRound;
  using R = Rows<E>;
  std::vector<PageRow<E>> rows{R::Picker<&E::placement>(
      233, [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncRangeRoundPlacement>(); })};
  AddLookRows(rows);
  // The appearance ring has one width: both ends take it.
  rows.push_back(FloatRowOf<E>(
      248, [](const E& e) { return e.startWidth; },
      [](E& e, double v) {
        // The getter reads startWidth alone, so an element with ends of 10 and 20 shows 10;
        // entering 12 makes both 12. FloatRowOf takes plain function pointers, so neither lambda
        // may capture anything.
        e.startWidth = v;
        e.endWidth = v;
      },
      kWidth, kWidthSlider));
  rows.push_back(R::Float<&E::radius>(250, kRadius, kRadiusSlider));
  return rows;
}

std::vector<PageRow<GMbRangeCircularAdom>> RoundBandRows() {
  using E = GMbRangeCircularAdom;
  using R = Rows<E>;
  std::vector<PageRow<E>> rows{R::Picker<&E::placement>(
      233, [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncCircularRangePlacement>(); })};
  AddLookRows(rows);
  // Unlike in RoundRows, each end has its own edit, so the band can taper.
  rows.push_back(R::Float<&E::startWidth>(248, kWidth, kWidthSlider));
  rows.push_back(R::Float<&E::endWidth>(249, kWidth, kWidthSlider));
  rows.push_back(R::Float<&E::radius>(250, kRadius, kRadiusSlider));
  AddPercentRows(rows);
  return rows;
}

}  // namespace

// --- Option pictures --------------------------------------------------------------------------

CFuncRangeLinePlacement::CFuncRangeLinePlacement(int upright)
    : CSampleOptions(upright ? kTallPlacementGrid : kWidePlacementGrid, {2, 1, 0},
                     upright ? SampleLayer{[](int w, int h) { return Gdiplus::RectF(0, 14, float(w), float(h - 28)); }, 2, 5}
                             : SampleLayer{[](int w, int h) { return Gdiplus::RectF(17, 0, float(w - 34), float(h)); }, 0, 5},
                     [](GMemberRangeLinearRect& band, int key) {
                       band.startWidth = 20;
                       band.offset = 0;
                       band.placement = key;
                       SetBandLook(band, Draw3::FillSolid, kPlacementBlue, kPlacementGrey);
                     },
                     {},
                     // The guide reaches a few pixels beyond the strip's ends.
                     [](Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const GMemberRangeLinearRect&) {
                       const Gdiplus::RectF& r = layer.explicitRect;
                       if (layer.IsVertical()) {
                         // In a 60 x 120 picture the layer is 0, 14, 60, 92, so the line stands at
                         // x 30 and runs from y 10 to y 110.
                         DrawGuideLine(g, {r.X + r.Width / 2, r.Y - 4}, {r.X + r.Width / 2, r.Y + r.Height + 4});
                       } else {
                         DrawGuideLine(g, {r.X - 5, r.Y + r.Height / 2}, {r.X + r.Width + 5, r.Y + r.Height / 2});
                       }
                     }),
      vertical(upright) {}

// The key goes to SetStyle while the placement stays 1, and no guide is passed, so only the band's
// shape varies. The layer keeps a margin along the scale: in an upright picture 90 high it reaches
// from y 18 to y 72.
CFuncLinearRangeStyle::CFuncLinearRangeStyle(int upright)
    : CSampleOptions(upright ? OptionGrid{10, 5, 70, 100, 50, 90} : OptionGrid{10, 5, 100, 60, 80, 50}, KeyRange(0, 4),
                     upright ? SampleLayer{[](int w, int h) { return Gdiplus::RectF(0, 0.2f * h, float(w), 0.6f * h); }, 2, 5}
                             : SampleLayer{[](int w, int h) { return Gdiplus::RectF(0.1f * w, 0, 0.8f * w, float(h)); }, 0, 5},
                     [](GMemberRangeLinearAdom& band, int key) {
                       SetUpLinearBand(band, key, 1, 0xFF418CF0u, 0xFFFF0000u);
                       band.border.width = 1;
                       band.border.color = 0x40000000u;
                     }),
      vertical(upright) {}

CFuncLinearRangePlacement::CFuncLinearRangePlacement(int upright, int bandStyle)
    : CSampleOptions(upright ? kTallPlacementGrid : kWidePlacementGrid, {2, 1, 0},
                     SampleLayer{[](int w, int h) { return Gdiplus::RectF(0.2f * w, 0.2f * h, 0.6f * w, 0.6f * h); },
                                 upright ? 2 : 0, 5},
                     [bandStyle](GMemberRangeLinearAdom& band, int key) {
                       // bandStyle is copied into the lambda, because the base is constructed
                       // before the style member and the parameter ends with the constructor.
                       SetUpLinearBand(band, bandStyle, key, kPlacementBlue, kPlacementGrey);
                     },
                     // The guide reaches a tenth of the band's length beyond both ends.
                     [](Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const GMemberRangeLinearAdom&) {
                       const Gdiplus::RectF& r = layer.explicitRect;
                       if (layer.IsVertical()) {
                         DrawGuideLine(g, {r.X + r.Width / 2, r.Y - 0.1f * r.Height}, {r.X + r.Width / 2, r.Y + 1.1f * r.Height});
                       } else {
                         // In a 120 x 60 picture the layer is 24, 12, 72, 36, so the line lies at
                         // y 30 from x 16.8 to x 103.2. As the under guide it is painted before
                         // the band and shows through the band's translucent blue.
                         DrawGuideLine(g, {r.X - 0.1f * r.Width, r.Y + r.Height / 2}, {r.X + 1.1f * r.Width, r.Y + r.Height / 2});
                       }
                     }),
      vertical(upright),
      style(bandStyle) {}

CFuncRangeRoundPlacement::CFuncRangeRoundPlacement()
    : CSampleOptions(kRoundPlacementGrid, {0, 1, 2}, RoundBandLayer(),
                     [](GMemberRangeRound& band, int key) {
                       band.startWidth = 15;
                       band.endWidth = 15;
                       band.radius = kRingRadius;
                       band.placement = key;
                       SetBandLook(band, Draw3::FillSolid, kPlacementBlue, 0xFF000000u);
                     },
                     {}, RingOverBand<GMemberRangeRound>) {}

CFuncCircularRangePlacement::CFuncCircularRangePlacement()
    : CSampleOptions(kRoundPlacementGrid, {0, 1, 2}, RoundBandLayer(),
                     [](GMbRangeCircularAdom& band, int key) {
                       // The stretch begins at 30 percent and spans 60, so it ends at 90; the
                       // width grows from 8 to 20 along it.
                       band.startPercent = 30;
                       band.spanPercent = 60;
                       band.startWidth = 8;
                       band.endWidth = 20;
                       band.radius = kRingRadius;
                       band.placement = key;
                       SetBandLook(band, Draw3::FillLinearForwardDiagonal, 0xFFFFFFFFu, 0xFF418CF0u);
                     },
                     {}, RingOverBand<GMbRangeCircularAdom>) {}

// --- Pages ------------------------------------------------------------------------------------

CDlgSetting_Range_Line::CDlgSetting_Range_Line() : CTablePage(IDD, LineRows()) {}

// Acts only when the parent scale runs upright and there is a fill page; otherwise
// LoadFillForScale leaves the fill display as it is.
void CDlgSetting_Range_Line::OnLoaded(GMemberRangeLinearRect& e) { LoadFillForScale(FillPage(), e, e.fill); }

CDlgSetting_Range_Line_Adom::CDlgSetting_Range_Line_Adom() : CTablePage(IDD, LineBandRows()) {}

void CDlgSetting_Range_Line_Adom::OnLoaded(GMemberRangeLinearAdom& e) { LoadFillForScale(FillPage(), e, e.fill); }

// A picked style: the placement options are drawn anew in it, the element's placement stays,
// and the style is applied.
void CDlgSetting_Range_Line_Adom::ReactToPickedStyle() {
  // Without a current element the placement pictures stay as they are, but Apply still runs.
  if (const GMemberRangeLinearAdom* current = CurrentElement()) {
    placementPicker.provider = LinearBandPlacements(*current, stylePicker.currentKey);
    placementPicker.ShowKey(current->placement);
  }
  Apply();
}

CDlgSetting_Range_Round::CDlgSetting_Range_Round() : CTablePage(IDD, RoundRows()) {}

// Has no OnLoaded of its own: turning the gradients concerns upright linear scales only.
CDlgSetting_Range_Round_Adom2::CDlgSetting_Range_Round_Adom2() : CTablePage(IDD, RoundBandRows()) {}
