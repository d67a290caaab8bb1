/*
 * Defines the row tables of the three tick-label pages and the sample pictures their placement
 * pickers offer. Each page constructor passes a freshly built table to the table engine, which
 * makes, loads and stores the controls from it. The two circular kinds share templates that take
 * the style field as a parameter, because that field has a different name in each class. The same
 * key arithmetic serves their pickers and their samples, so a picked picture and the stored fields
 * agree.
 */
#include "pages/tick_label_pages.h"

namespace {

using GGauge::GMbAdvTickLabels;
using GGauge::GMemberScalesTextLine;
using GGauge::GMemberScalesTextRound;

constexpr Gdiplus::ARGB kSampleBlue = 0xFF418CF0u;

template <class E>
void SetSampleFont(E& labels, double size) {
  labels.font.size = size;
  labels.font.color = kSampleBlue;
  labels.font.bold = 1;
}

// The ring the circular samples stand against: text style 0 inside a wide ring, 1 on a smaller
// one, 2 outside a small one.
double SampleRadius(int textStyle) { return textStyle == 0 ? 50 : textStyle == 1 ? 45 : 30; }

// The layer is inset by 3 at the top and bottom: a picture 70 high gets a layer from y 3 that is
// 64 high.
SampleLayer CircularLabelLayer() {
  return {[](int w, int h) { return Gdiplus::RectF(0, 3, float(w), float(h - 6)); }, 0, 6};
}

template <class E>
void RingUnderLabels(Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const E& labels) {
  DrawGuideRing(g, layer, labels.radius);
}

// The circular pickers' key, joined from and split into the placement and the style field.
template <class E, auto Style>
double JoinLabelKey(const E& labels) {
  return LabelKey(labels.placement, labels.*Style);
}
template <class E, auto Style>
void SplitLabelKey(E& labels, double key) {
  // Undoes LabelKey: key 6 gives placement 2 and style 1, and 2 + 4 x 1 is 6 again. This works
  // only while placement stays within 0 to 3; a 4 would be read back as placement 0 of the next
  // style.
  labels.placement = int32_t(key) % kLabelPlacements;
  labels.*Style = int32_t(key) / kLabelPlacements;
}

template <class E, auto Style>
void SetUpRoundLabels(E& labels, int key) {
  // The key has to be split first, because the radius is chosen from the style field it fills. Key
  // 9 gives placement 1 and style 2, hence radius 30.
  SplitLabelKey<E, Style>(labels, key);
  labels.radius = SampleRadius(labels.*Style);
  SetSampleFont(labels, 18);
}

template <class E, auto Style, class Provider>
PageRow<E> RoundLabelPicker() {
  // One picker row stands for two fields: loading joins them into the key to show, and storing
  // splits the picked key into both.
  return PickerRowOf<E>(232, JoinLabelKey<E, Style>, SplitLabelKey<E, Style>,
                        [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<Provider>(); });
}

// Rows every label page has: the font and the two flags.
template <class E>
void AddCommonRows(std::vector<PageRow<E>>& rows) {
  using R = Rows<E>;
  rows.push_back(R::template Font<&E::font>(255));
  rows.push_back(R::template Check<&E::showFirst>(1005));
  rows.push_back(R::template Check<&E::showLast>(1010));
}

// Decimals and the hidden divisions of the value labels; the radius or offset comes between.
template <class E>
void AddValueRows(std::vector<PageRow<E>>& rows, PageRow<E> third) {
  using R = Rows<E>;
  rows.push_back(R::template Float<&E::decimals>(246, {0, 0, 10, true}, {50, 0, 5}));
  rows.push_back(std::move(third));
  // CTickLabelsPage hides this edit, but the row is still loaded and stored, so each commit writes
  // the edit's value back into the clone.
  rows.push_back(R::template Float<&E::divisions>(253, {0, 1, 100, true}, {100, 1, 20}));
  AddCommonRows(rows);
}

const EditFormat kRadius{1, 0, 1000, true};
const SliderSpec kRadiusSlider{110, 10, 80};

std::vector<PageRow<GMemberScalesTextLine>> LineRows() {
  using E = GMemberScalesTextLine;
  using R = Rows<E>;
  // The provider is made from the element being loaded, so the pictures match the direction of
  // that element's parent.
  std::vector<PageRow<E>> rows{R::Picker<&E::placement>(232, [](const E& e) -> std::unique_ptr<CSelectOnePicture> {
    return std::make_unique<CFuncLineScalesTextPlacement>(HasUprightParent(e));
  })};
  AddValueRows(rows, R::Float<&E::offset>(250, {1, -500, 500, true}, {110, -55, 55}));
  return rows;
}

std::vector<PageRow<GMemberScalesTextRound>> RoundRows() {
  using E = GMemberScalesTextRound;
  using R = Rows<E>;
  std::vector<PageRow<E>> rows{RoundLabelPicker<E, &E::textStyle, CFuncScalesTextCircular>()};
  AddValueRows(rows, R::Float<&E::radius>(250, kRadius, kRadiusSlider));
  return rows;
}

std::vector<PageRow<GMbAdvTickLabels>> AdvancedRows() {
  using E = GMbAdvTickLabels;
  using R = Rows<E>;
  // There is no divisions row here, so EditOf(kDivisions) finds nothing on this page. Id 246 is
  // the label text, whereas the other two tables use it for the decimals.
  std::vector<PageRow<E>> rows{
      RoundLabelPicker<E, &E::style, CFuncScalesTextCircularAdv>(),
      R::Text<&E::labels>(246),
      R::Float<&E::radius>(250, kRadius, kRadiusSlider),
      R::Check<&E::useCustomAngle>(1017),
      R::Float<&E::arcStart>(263, {0, -360, 360, true}, {100, 0, 360}),
      R::Float<&E::arcSweep>(264, {0, -360, 360, true}, {100, 90, 360}),
  };
  AddCommonRows(rows);
  return rows;
}

}  // namespace

// --- Option pictures --------------------------------------------------------------------------

CFuncLineScalesTextPlacement::CFuncLineScalesTextPlacement(int upright)
    : CSampleOptions(upright ? OptionGrid{10, 3, 80, 130, 60, 120} : OptionGrid{10, 3, 140, 70, 120, 60}, {2, 1, 0},
                     upright ? SampleLayer{[](int w, int h) { return Gdiplus::RectF(0, 10, float(w), float(h - 20)); }, 2, 5}
                             : SampleLayer{[](int w, int h) { return Gdiplus::RectF(12, 0, float(w - 32), float(h)); }, 0, 5},
                     [](GMemberScalesTextLine& labels, int key) {
                       // Everything but the placement is set to the same value for each key, so
                       // the pictures differ only in where the labels stand.
                       labels.offset = 0;
                       labels.placement = key;
                       labels.divisions = 5;
                       labels.decimals = 0;
                       SetSampleFont(labels, 28);
                     },
                     {},
                     [](Gdiplus::Graphics& g, GGauge::GGroupLayerEx& layer, const GMemberScalesTextLine&) {
                       DrawGuideAlongLayer(g, layer);
                     }),
      vertical(upright) {}

// Twelve keys cover four placements in each of three styles; the last is 3 + 4 x 2 = 11.
CFuncScalesTextCircular::CFuncScalesTextCircular()
    : CSampleOptions({10, 4, 86, 78, 70, 70}, KeyRange(0, 11), CircularLabelLayer(),
                     [](GMemberScalesTextRound& labels, int key) {
                       SetUpRoundLabels<GMemberScalesTextRound, &GMemberScalesTextRound::textStyle>(labels, key);
                       // Set here and not in the shared set-up, which also serves the advanced
                       // labels and leaves their divisions alone.
                       labels.divisions = 6;
                     },
                     RingUnderLabels<GMemberScalesTextRound>) {}

CFuncScalesTextCircularAdv::CFuncScalesTextCircularAdv()
    : CSampleOptions({10, 4, 86, 78, 70, 70}, KeyRange(0, 11), CircularLabelLayer(),
                     SetUpRoundLabels<GMbAdvTickLabels, &GMbAdvTickLabels::style>,
                     RingUnderLabels<GMbAdvTickLabels>) {}

// --- Pages ------------------------------------------------------------------------------------

CDlgSetting_ScalesText_Line::CDlgSetting_ScalesText_Line() : CTickLabelsPage(IDD, LineRows()) {}

CDlgSetting_ScalesText_Round::CDlgSetting_ScalesText_Round() : CTickLabelsPage(IDD, RoundRows()) {}

CDlgSetting_ScalesText_Round_Adv::CDlgSetting_ScalesText_Round_Adv() : CCustomAnglePage(IDD, AdvancedRows()) {}
