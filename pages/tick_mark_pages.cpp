/*
 * Builds the settings pages for tick marks from tables of rows, and the option pictures from which
 * their styles and placements are picked. A page constructor passes its base the rows made by
 * LineRows, RoundRows or AdvancedRows, which start from the shared TickRows and append their own.
 * A picture constructor passes its base a grid, the keys to show, a layer rectangle and a set-up
 * function, which gives a sample element its look for one key. Templates over the element type let
 * the two circular kinds share their set-up.
 */
#include "pages/tick_mark_pages.h"

namespace {

using GGauge::GMbAdvTickMarks;
using GGauge::GMemberScalesLine;
using GGauge::GMemberScalesRound;

constexpr Gdiplus::ARGB kSampleBlue = 0xFF418CF0u;
constexpr Gdiplus::ARGB kSampleRed = 0xFFFF0000u;
constexpr Gdiplus::ARGB kPlacementBlue = 0xA062A0F3u;
constexpr Gdiplus::ARGB kPlacementGrey = 0xFF808080u;
constexpr double kPlacementRadius = 36;

// The border is switched off and the fill made solid, so that a sample's look depends on the style
// and colours passed in. Size and placement are left to the caller.
template <class E>
void SetSampleLook(E& ticks, int style, Gdiplus::ARGB color1, Gdiplus::ARGB color2) {
  ticks.SetStyle(style);
  ticks.border.type = Draw3::BorderNone;
  ticks.fill.type = Draw3::FillSolid;
  ticks.fill.color1 = color1;
  ticks.fill.color2 = color2;
}

// Linear samples run across a wide picture, or up a tall one between margins of 10.
SampleLayer LinearLayer(int vertical, float across) {
  // For w = 70 and h = 70 this gives (0, 10, 70, 50); across has no effect on an upright layer.
  if (vertical) return {[](int w, int h) { return Gdiplus::RectF(0, 10, float(w), float(h - 20)); }, 2, 5};
  // For across = 12 and w = 70 the rectangle starts at 12 and is 70 - 2 * 12 = 46 wide.
  return {[across](int w, int h) { return Gdiplus::RectF(across, 0, w - 2 * across, float(h)); }, 0, 5};
}

// The inset narrows the sides only; the margins of 3 above and below are fixed. With inset 6, a 70
// by 70 picture gives (6, 3, 58, 64).
SampleLayer CircularLayer(float inset) {
  return {[inset](int w, int h) { return Gdiplus::RectF(inset, 3, w - 2 * inset, float(h - 6)); }, 0, 9};
}

// The key is the style here, and the size is the same for each key, so that the pictures can be
// compared.
template <class E>
void SetUpCircularStyle(E& ticks, int key) {
  SetSampleLook(ticks, key, kSampleBlue, kSampleBlue);
  ticks.width = 11;
  ticks.length = 22;
}

// The key is the placement here and the style stays 0. The radius must be the one PlacementRing
// draws with, or the ring would no longer show where the ticks lie against it.
template <class E>
void SetUpCircularPlacement(E& ticks, int key) {
  SetSampleLook(ticks, 0, kPlacementBlue, kPlacementGrey);
  ticks.width = 8;
  ticks.length = 15;
  ticks.radius = kPlacementRadius;
  ticks.placement = key;
}

// The element goes unnamed because the ring's radius is a constant; the parameter is there to fit
// the callback's signature.
template <class E>
void PlacementRing(Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const E&) {
  DrawGuideRing(g, layer, kPlacementRadius);
}

void GuideLine(Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const GMemberScalesLine&) {
  DrawGuideAlongLayer(g, layer);
}

const OptionGrid kPlacementGrid{10, 3, 86, 78, 70, 70};
const OptionGrid kCircularStyleGrid{10, 4, 86, 78, 70, 70};

// The rows every tick-mark page has; the third edit (offset or radius) and the page's own rows
// follow.
template <class E>
std::vector<PageRow<E>> TickRows(std::unique_ptr<CSelectOnePicture> (*style)(const E&),
                                 std::unique_ptr<CSelectOnePicture> (*placement)(const E&)) {
  using R = Rows<E>;
  // R depends on E, so its member templates need the template keyword here; the row functions
  // below, where E is fixed, do without it.
  return {
      R::Style(232, style),
      R::template Picker<&E::placement>(233, placement),
      R::template Border<&E::border>(254),
      R::template Fill<&E::fill>(255, 0, 1),
      R::template Float<&E::width>(246, {1, 0, 500, true}, {100, 1, 25}),
      R::template Float<&E::length>(248, {1, 0, 500, true}, {100, 1, 36}),
      R::template Check<&E::showFirst>(1005),
      R::template Check<&E::showLast>(1010),
  };
}

// Minor ticks on or off; the count is written only while they are on, so that turning them off
// keeps the element's count.
template <class E>
void AddMinorTickRows(std::vector<PageRow<E>>& rows) {
  // The flag travels as a double like the other row values, and any value but 0 is stored as 1. Id
  // 251 is also CTickMarksPage::kMinorTicks, so the two must change together.
  rows.push_back(Rows<E>::Check(
      251, [](const E& e) { return double(e.ticks.minorTicks); },
      [](E& e, double v) { e.ticks.minorTicks = v != 0 ? 1 : 0; }));
  rows.push_back(FloatRowOf<E>(
      253, [](const E& e) { return double(e.ticks.minorCount); },
      [](E& e, double v) {
        // The test reads the element's flag and not the check box, so the flag has to be written
        // before the count. The cast drops a fraction: 4.7 is stored as 4.
        if (e.ticks.minorTicks) e.ticks.minorCount = int32_t(v);
      },
      {0, 1, 100, true}, {70, 1, 10}));
}

const EditFormat kRadius{1, 0, 1000, true};
const SliderSpec kRadiusSlider{110, 10, 80};

std::vector<PageRow<GMemberScalesLine>> LineRows() {
  using E = GMemberScalesLine;
  // The spelled-out return type is needed: without it the lambda would return a pointer to the
  // derived class and would not convert to the function pointer TickRows takes. The element is
  // passed in because the pictures' shape depends on its parent.
  auto rows = TickRows<E>(
      [](const E& e) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncLineScalesStyle>(HasUprightParent(e)); },
      [](const E& e) -> std::unique_ptr<CSelectOnePicture> {
        return std::make_unique<CFuncLineScalesPlacement>(HasUprightParent(e));
      });
  // Id 250 edits the offset on this page and the radius on the two circular ones.
  rows.push_back(Rows<E>::Float<&E::offset>(250, {1, -500, 500, true}, {110, -55, 55}));
  AddMinorTickRows(rows);
  return rows;
}

std::vector<PageRow<GMemberScalesRound>> RoundRows() {
  using E = GMemberScalesRound;
  auto rows = TickRows<E>(
      [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncCircularScalesStyle>(); },
      [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncCircularScalesPlacement>(); });
  rows.push_back(Rows<E>::Float<&E::radius>(250, kRadius, kRadiusSlider));
  AddMinorTickRows(rows);
  return rows;
}

std::vector<PageRow<GMbAdvTickMarks>> AdvancedRows() {
  using E = GMbAdvTickMarks;
  using R = Rows<E>;
  auto rows = TickRows<E>(
      [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncCircularScalesAdvStyle>(); },
      [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncCircularScalesAdvPlacement>(); });
  rows.push_back(R::Float<&E::radius>(250, kRadius, kRadiusSlider));
  // The advanced element gets its own number of divisions in place of the minor-tick rows.
  rows.push_back(R::Float<&E::divisions>(1020, {0, 1, 100, true}, {100, 1, 20}));
  rows.push_back(R::Check<&E::useCustomAngle>(1017));
  rows.push_back(R::Float<&E::arcStart>(263, {0, -360, 360, true}, {100, 0, 360}));
  rows.push_back(R::Float<&E::arcSweep>(264, {0, -360, 360, true}, {100, 90, 360}));
  return rows;
}

}  // namespace

// --- Option pictures --------------------------------------------------------------------------

CFuncLineScalesStyle::CFuncLineScalesStyle(int upright)
    : CSampleOptions(upright ? OptionGrid{10, 5, 70, 130, 50, 120} : OptionGrid{10, 4, 140, 60, 120, 50},
                     KeyRange(0, 13, {GGauge::kStyleUserPicture}), LinearLayer(upright, 15),
                     [upright](GMemberScalesLine& ticks, int key) {
                       // The lambda captures the parameter and not the member, since vertical is
                       // set only after the base has been built.
                       SetSampleLook(ticks, key, kSampleBlue, kSampleRed);
                       // Placement and offset are the same for each key, so the pictures differ by
                       // style alone.
                       ticks.placement = 1;
                       ticks.offset = 0;
                       ticks.width = upright ? 15 : 12;
                       ticks.length = upright ? 36 : 26;
                     }),
      vertical(upright) {}

// The keys run 2, 1, 0 where the circular pictures list 0, 1, 2. The key itself is written to
// ticks.placement, so reordering the list does not change what a key means.
CFuncLineScalesPlacement::CFuncLineScalesPlacement(int upright)
    : CSampleOptions(kPlacementGrid, {2, 1, 0}, LinearLayer(upright, 12),
                     [](GMemberScalesLine& ticks, int key) {
                       SetSampleLook(ticks, 0, kPlacementBlue, kPlacementGrey);
                       ticks.placement = key;
                       ticks.width = 10;
                       ticks.length = 25;
                       ticks.offset = 0;
                     },
                     GuideLine),
      vertical(upright) {}

// Keys 0 to 13 are fourteen styles, and the user picture makes fifteen.
CFuncCircularScalesStyle::CFuncCircularScalesStyle()
    : CSampleOptions(kCircularStyleGrid, KeyRange(0, 13, {GGauge::kStyleUserPicture}), CircularLayer(6),
                     SetUpCircularStyle<GMemberScalesRound>) {}

// The empty argument skips the callback slot that the linear pictures use for their guide line;
// the ring goes into the one after it.
CFuncCircularScalesPlacement::CFuncCircularScalesPlacement()
    : CSampleOptions(kPlacementGrid, {0, 1, 2}, CircularLayer(0), SetUpCircularPlacement<GMemberScalesRound>, {},
                     PlacementRing<GMemberScalesRound>) {}

// Differs from CFuncCircularScalesStyle only in the element type, so a change to
// SetUpCircularStyle shows in both.
CFuncCircularScalesAdvStyle::CFuncCircularScalesAdvStyle()
    : CSampleOptions(kCircularStyleGrid, KeyRange(0, 13, {GGauge::kStyleUserPicture}), CircularLayer(6),
                     SetUpCircularStyle<GMbAdvTickMarks>) {}

CFuncCircularScalesAdvPlacement::CFuncCircularScalesAdvPlacement()
    : CSampleOptions(kPlacementGrid, {0, 1, 2}, CircularLayer(0), SetUpCircularPlacement<GMbAdvTickMarks>, {},
                     PlacementRing<GMbAdvTickMarks>) {}

// --- Pages ------------------------------------------------------------------------------------

CDlgSetting_Scales_Line::CDlgSetting_Scales_Line() : CTickMarksPage(IDD, LineRows()) {}

// The base call must stay: this override replaces the one that decides whether the minor count or
// the first and last tick boxes show.
void CDlgSetting_Scales_Line::OnLoaded(GMemberScalesLine& e) {
  LoadFillForScale(FillPage(), e, e.fill);
  CTickMarksPage::OnLoaded(e);
}

CDlgSetting_Scales_Round::CDlgSetting_Scales_Round() : CTickMarksPage(IDD, RoundRows()) {}

CDlgSetting_Scales_Round_Adv::CDlgSetting_Scales_Round_Adv() : CCustomAnglePage(IDD, AdvancedRows()) {}
