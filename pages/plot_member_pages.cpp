/*
 * Describes the dialogs of plot axes, channels and legends as tables of rows, each tying a control
 * id to one field of the part's settings record. The small builder templates produce the accessors
 * of a row, and the row functions list the fields, limits and pickers of each page. CTablePage
 * works through the rows; CPlotFontPage adds a font sub-page for axes and legends, filled in
 * OnLoaded and read back into the clone in OnStoring.
 */
#include "pages/plot_member_pages.h"

#include <type_traits>

#include "model/type_ids.h"
#include "pages/page_controls.h"
#include "pages/plot_options.h"

namespace {

using GGauge::DMMbPlotAxesX;
using GGauge::DMMbPlotChannel;
using GGauge::DMMbPlotLegend;
using GGauge::PlotAxisSettings;
using GGauge::PlotChannelSettings;
using GGauge::PlotLegendSettings;

// Shared by the colour buttons of different pages. Each table here has at most one colour row, so
// the id stays unique within a dialog; a second colour row would need another.
constexpr int kColourButton = 10001;

// Rows over a field of the part's settings record (integers are truncated on the way in).
template <class E, auto Field>
PageRow<E> On(RowKind kind, int id) {
  // Field is a template argument, so the lambdas capture nothing. Every value travels as a double,
  // which holds a 32-bit colour such as 0xFF000000 exactly; on the way back it is cast to the
  // field's own type, so 7.9 stored in an int field becomes 7.
  PageRow<E> row{kind, id};
  row.get = [](const E& e) { return double(e.settings.*Field); };
  row.set = [](E& e, double v) {
    auto& field = e.settings.*Field;
    field = static_cast<std::remove_cvref_t<decltype(field)>>(v);
  };
  return row;
}
template <class E, auto Field>
PageRow<E> Number(int id, EditFormat format, SliderSpec slider = {}) {
  PageRow<E> row = On<E, Field>(RowKind::Float, id);
  row.format = format;
  row.slider = slider;
  return row;
}
template <class E, auto Field>
PageRow<E> Colour(int id) {
  PageRow<E> row = On<E, Field>(RowKind::Colour, id);
  row.controlId = kColourButton;
  return row;
}
// The provider receives the element, so the pictures can depend on it. It is a plain function
// pointer: a lambda passed here must not capture.
template <class E, auto Field>
PageRow<E> Picker(int id, std::unique_ptr<CSelectOnePicture> (*provider)(const E&)) {
  PageRow<E> row = On<E, Field>(RowKind::Picker, id);
  row.provider = provider;
  return row;
}
template <class E, auto Field>
PageRow<E> Text(int id) {
  // Text rows bypass On, since a string cannot travel as a double; they fill the getText and
  // setText pair instead.
  PageRow<E> row{RowKind::Text, id};
  row.getText = [](const E& e) -> std::wstring { return e.settings.*Field; };
  row.setText = [](E& e, const std::wstring& v) { e.settings.*Field = v; };
  return row;
}
// A check box ticked when the part's shown flag is off.
template <class E, auto Shown>
PageRow<E> Hide(int id) {
  // The flag is inverted both ways: visible 1 reads as 0.0, unticked, and a tick stores 0. Any
  // nonzero flag counts as shown and is written back as 1.
  return Rows<E>::Check(
      id, [](const E& e) { return e.settings.*Shown ? 0.0 : 1.0; },
      [](E& e, double hidden) { e.settings.*Shown = hidden != 0 ? 0 : 1; });
}

std::vector<PageRow<DMMbPlotAxesX>> AxisRows() {
  using E = DMMbPlotAxesX;
  using S = PlotAxisSettings;
  // Range ends are free: negative spans run the axis backwards.
  constexpr EditFormat kFree{1, 0, 0, false};
  // Typed offsets reach from -100 to 100, while the slider covers only -50 to 50. Other rows are
  // split alike, such as the tick count with 2 to 101 typed and 3 to 21 on the slider.
  constexpr EditFormat kOffset{1, -100, 100, true};
  constexpr SliderSpec kOffsetSlider{100, -50, 50};
  return {
      Picker<E, &S::position>(233, [](const E& e) -> std::unique_ptr<CSelectOnePicture> {
        // These rows serve both axes, so the element's type id chooses the picture set: 0 for X, 1
        // for anything else.
        return std::make_unique<CFuncPlotAxesPlacement>(e.typeId == GGauge::kTypeDMMbPlotAxesX ? 0 : 1);
      }),
      Number<E, &S::minimum>(265, kFree),
      Number<E, &S::span>(266, kFree),
      Hide<E, &S::visible>(1015),
      Number<E, &S::lineWidth>(259, {1, 0.1, 10, true}, {50, 0.1, 1}),
      Number<E, &S::tickCount>(253, {0, 2, 101, true}, {50, 3, 21}),
      Number<E, &S::majorLength>(248, {1, 0.1, 100, true}, {110, 1, 20}),
      Number<E, &S::minorCount>(256, {0, 0, 50, true}, {50, 0, 9}),
      Number<E, &S::minorLength>(258, {1, 0.1, 100, true}, {60, 1, 20}),
      Number<E, &S::axisOffset>(250, kOffset, kOffsetSlider),
      Colour<E, &S::lineColor>(1013),
      Number<E, &S::labelOffset>(254, kOffset, kOffsetSlider),
      Number<E, &S::decimals>(286, {0, 0, 10, true}, {30, 0, 4}),
      Text<E, &S::suffix>(267),
      Hide<E, &S::showLabels>(1016),
  };
}

std::vector<PageRow<DMMbPlotChannel>> ChannelRows() {
  using E = DMMbPlotChannel;
  using S = PlotChannelSettings;
  return {
      Picker<E, &S::lineStyle>(233, [](const E&) -> std::unique_ptr<CSelectOnePicture> {
        return std::make_unique<CFuncPlotChannelStyle>();
      }),
      // A pen width is never negative.
      Number<E, &S::lineWidth>(259, {1, 0, 500, true}, {60, 0, 10}),
      Text<E, &S::name>(260),
      Colour<E, &S::color>(1013),
  };
}

std::vector<PageRow<DMMbPlotLegend>> LegendRows() {
  using E = DMMbPlotLegend;
  using S = PlotLegendSettings;
  // Control ids are unique only within one template: 259 is the X offset here but the line width
  // on the axis and channel pages.
  return {
      Number<E, &S::offsetX>(259, {1, -500, 500, true}, {60, -30, 0}),
      Number<E, &S::offsetY>(260, {1, -500, 500, true}, {110, -30, 30}),
      Number<E, &S::spacing>(261, {1, -100, 100, true}, {80, 0, 20}),
      Hide<E, &S::visible>(1015),
  };
}

}  // namespace

template <class E>
BOOL CPlotFontPage<E>::OnInitDialog() {
  CTablePage<E, CDlgSettingBase>::OnInitDialog();
  // A sub-page that could not be created stays out of subPages, and the window checks in OnLoaded
  // and OnStoring then skip the font.
  if (CreateSubPage(font, CDlgHelper_Font::IDD, *this, kFontSpot)) this->subPages.push_back(&font);
  return 1;
}

template <class E>
void CPlotFontPage<E>::OnLoaded(E& e) {
  if (!font.m_hWnd) return;
  font.SetFontValues(e.settings.fontColor, e.settings.fontBold, e.settings.fontSize, e.settings.fontFace);
}

template <class E>
void CPlotFontPage<E>::OnStoring(E& clone) {
  // Without the font window the clone keeps the font it was copied with.
  if (!font.m_hWnd) return;
  GGauge::FontHelper read;
  font.ReadFont(read);
  clone.settings.fontFace = read.face;
  clone.settings.fontColor = read.color;
  clone.settings.fontBold = read.bold;
  clone.settings.fontSize = read.size;
}

// The member bodies are in this source file, so other sources can link only to the instantiations
// listed here. A further part class with a font needs its own line.
template class CPlotFontPage<DMMbPlotAxesX>;
template class CPlotFontPage<DMMbPlotLegend>;

CDlgSetting_PlotAxes::CDlgSetting_PlotAxes() : CPlotFontPage(IDD, AxisRows()) {}

// A channel's record has no font on this page, so it builds directly on the table page.
CDlgSetting_PlotChannel::CDlgSetting_PlotChannel() : CTablePage(IDD, ChannelRows()) {}

CDlgSetting_PlotLegend::CDlgSetting_PlotLegend() : CPlotFontPage(IDD, LegendRows()) {}
