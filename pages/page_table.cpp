/*
 * Turns a constant table into the live setting pages of the property panel. Each row pairs an
 * element type id with a maker function, so the table holds no page objects; these come into being
 * when RegisterSettingPages walks the rows. For each row it makes the page, creates its window
 * inside the container, hides it and hands ownership to the registry. Elements that share a page
 * class still get separate page objects, one per row.
 */
#include "pages/page_table.h"

#include "model/type_ids.h"
#include "pages/background_pages.h"
#include "pages/cap_image_pages.h"
#include "pages/column_pointer_pages.h"
#include "pages/image_state_pages.h"
#include "pages/indicator_state_page.h"
#include "pages/knob_pages.h"
#include "pages/led_pages.h"
#include "pages/label_page.h"
#include "pages/layer_pages.h"
#include "pages/linear_pointer_pages.h"
#include "pages/needle_round_page.h"
#include "pages/page_registry.h"
#include "pages/plot_layer_page.h"
#include "pages/plot_member_pages.h"
#include "pages/range_pages.h"
#include "pages/setting_ctrl.h"
#include "pages/setting_none.h"
#include "pages/tick_label_pages.h"
#include "pages/tick_mark_pages.h"

namespace {

using namespace GGauge;

// Gives every page class a function with the same signature, which lets a plain function pointer
// stand in the constexpr table. The returned pointer converts to the base class, so the page is
// later destroyed through CDlgSettingBase.
template <typename Page>
std::unique_ptr<CDlgSettingBase> Make() {
  return std::make_unique<Page>();
}

// A page serving several classes, committing through the row's class.
template <typename Page, typename Concrete>
std::unique_ptr<CDlgSettingBase> MakeAs() {
  // The pointer keeps the concrete page type until CommitAs has run, because the call is made on
  // Page itself; the conversion to the base pointer happens on return.
  auto page = std::make_unique<Page>();
  page->template CommitAs<Concrete>();
  return page;
}

// Row order is registration order. A new element type needs a row here, and a page class that
// edits through one fixed element class needs MakeAs when the row's class differs, as the round
// marker and the Y axis rows do. The two plot layer rows use plain Make, since that page picks the
// layer class itself at each edit.
constexpr SettingPageRow kRows[] = {
    {kTypeGGroupLayer, "CDlgSetting_Layer", 243, Make<CDlgSetting_Layer>},
    {kTypeGRotateLayer, "CDlgSetting_RotateLayer", 290, Make<CDlgSetting_RotateLayer>},
    {kTypeGMemberFrameRound, "CDlgSetting_BackgroundRound", 265, Make<CDlgSetting_BackgroundRound>},
    {kTypeGMbFrameCapsule, "CDlgSetting_BackgroundRound", 265, Make<CDlgSetting_BackgroundRound>},
    {kTypeGMemberFrameRect, "CDlgSetting_BackgroundRound", 265, Make<CDlgSetting_BackgroundRound>},
    {kTypeGMemberFrameSemiCircular, "CDlgSetting_Background_SemiCircular", 244, Make<CDlgSetting_Background_SemiCircular>},
    {kTypeGMbFrameFanShaped, "CDlgSetting_Bg_FanShaped", 265, Make<CDlgSetting_Bg_FanShaped>},
    {kTypeGMemberCap, "CDlgSetting_Cap", 246, Make<CDlgSetting_Cap>},
    {kTypeGMemberNeedleRound, "CDlgSetting_Needle_Round", 248, Make<CDlgSetting_Needle_Round>},
    {kTypeGMemberMarkerRound, "CDlgSetting_Needle_Round", 248, MakeAs<CDlgSetting_Needle_Round, GMemberMarkerRound>},
    {kTypeGMemberNeedleMarkerLine, "CDlgSetting_Needle_Line_Marker", 253, Make<CDlgSetting_Needle_Line_Marker>},
    {kTypeGMemberNeedleBarLine, "CDlgSetting_Needle_Line_Bar", 254, Make<CDlgSetting_Needle_Line_Bar>},
    {kTypeGMbNeedleThermometer, "CDlgSetting_Needle_Line_Thermometer", 271, Make<CDlgSetting_Needle_Line_Thermometer>},
    {kTypeGMbNeedleLabware, "CDlgSetting_Needle_Line_Labware", 292, Make<CDlgSetting_Needle_Line_Labware>},
    {kTypeGMemberScalesRound, "CDlgSetting_Scales_Round", 256, Make<CDlgSetting_Scales_Round>},
    {kTypeGMbAdvTickMarks, "CDlgSetting_Scales_Round_Adv", 289, Make<CDlgSetting_Scales_Round_Adv>},
    {kTypeGMemberScalesLine, "CDlgSetting_Scales_Line", 268, Make<CDlgSetting_Scales_Line>},
    {kTypeGMemberScalesTextLine, "CDlgSetting_ScalesText_Line", 269, Make<CDlgSetting_ScalesText_Line>},
    {kTypeGMemberRangeLinearRect, "CDlgSetting_Range_Line", 270, Make<CDlgSetting_Range_Line>},
    {kTypeGMemberRangeLinearAdom, "CDlgSetting_Range_Line_Adom", 281, Make<CDlgSetting_Range_Line_Adom>},
    {kTypeGMemberScalesTextRound, "CDlgSetting_ScalesText_Round", 257, Make<CDlgSetting_ScalesText_Round>},
    {kTypeGMbAdvTickLabels, "CDlgSetting_ScalesText_Round_Adv", 288, Make<CDlgSetting_ScalesText_Round_Adv>},
    {0, "CDlgSetting_None", CDlgSetting_None::IDD, Make<CDlgSetting_None>},
    {kTypeGMemberRangeRound, "CDlgSetting_Range_Round", 261, Make<CDlgSetting_Range_Round>},
    {kTypeGMbRangeCircularAdom, "CDlgSetting_Range_Round_Adom2", 277, Make<CDlgSetting_Range_Round_Adom2>},
    {kTypeGMemberLabel, "CDlgSetting_Label", 264, Make<CDlgSetting_Label>},
    {kTypeGMbIndicatorState, "CDlgSetting_IndicatorState", 266, Make<CDlgSetting_IndicatorState>},
    {kTypeGMbImageState, "CDlgSetting_ImageState", 278, Make<CDlgSetting_ImageState>},
    {kTypeGMbNumericalLed, "CDlgSetting_NumericalLed", 267, Make<CDlgSetting_NumericalLed>},
    {kTypeGMbLedDateTime, "CDlgSetting_LedDateTime", 291, Make<CDlgSetting_LedDateTime>},
    {kTypeGMbKnob, "CDlgSetting_Knob", 272, Make<CDlgSetting_Knob>},
    {kTypeGMbImageKnob, "CDlgSetting_ImageKnob", 280, Make<CDlgSetting_ImageKnob>},
    {kTypeGMbImageBtnEx, "CDlgSetting_ImageBtn", 279, Make<CDlgSetting_ImageBtn>},
    {kTypeGMbImage, "CDlgSetting_Image", 283, Make<CDlgSetting_Image>},
    {kTypeDMPlotLayer, "CDlgSetting_PlotLayer", 284, Make<CDlgSetting_PlotLayer>},
    {kTypeDMXYPlotLayer, "CDlgSetting_PlotLayer", 284, Make<CDlgSetting_PlotLayer>},
    {kTypeDMMbPlotLegend, "CDlgSetting_PlotLegend", 286, Make<CDlgSetting_PlotLegend>},
    {kTypeDMMbPlotChannel, "CDlgSetting_PlotChannel", 287, Make<CDlgSetting_PlotChannel>},
    {kTypeDMMbPlotAxesX, "CDlgSetting_PlotAxes", 285, Make<CDlgSetting_PlotAxes>},
    {kTypeDMMbPlotAxesY, "CDlgSetting_PlotAxes", 285, MakeAs<CDlgSetting_PlotAxes, DMMbPlotAxesY>},
};

}  // namespace

// The span points at static storage, so callers may keep it for the life of the program.
std::span<const SettingPageRow> SettingPageRows() { return kRows; }

void RegisterSettingPages(CDevDataMgr& registry, CDlgSettingCtrl& container) {
  registry.pageContainer = &container;
  for (const SettingPageRow& row : kRows) {
    std::unique_ptr<CDlgSettingBase> page = row.make();
    // The template id comes from the page object, not from the row. The two differ when a row
    // makes a CDlgSetting_None as placeholder: the row still names the intended template, but the
    // window must be built from the one the object really has.
    page->Create(static_cast<UINT>(page->templateId), &container);
    // All pages exist at once inside the same container, so each starts hidden; a template with
    // the visible style would otherwise cover the others.
    page->ShowWindow(SW_HIDE);
    // The move must come last: after it the local pointer is empty, and the page belongs to the
    // registry.
    registry.AddPage(row.typeId, std::move(page));
  }
}
