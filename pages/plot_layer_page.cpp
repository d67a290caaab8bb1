#include "pages/plot_layer_page.h"

#include "model/type_ids.h"
#include "pages/page_controls.h"
#include "pages/plot_options.h"
#include "ui/message_params.h"

namespace {

using GGauge::DMPlotLayer;
using GGauge::DMXYPlotLayer;

constexpr int kPositionSpot = 206;
constexpr int kPositionEdits[4] = {257, 258, 259, 260};
constexpr int kLineWidthEdit = 1014;
constexpr int kGridColorSpot = 239, kGridColorButton = 1002;
constexpr int kGridStyleSpot = 232;
constexpr int kDirectionCaption = 226, kDirectionSpot = 233;
constexpr int kBackgroundSpot = 245, kGridBackgroundSpot = 246;

}  // namespace

CDlgSetting_PlotLayer::CDlgSetting_PlotLayer() : CDlgSettingBase(IDD) {
  msg::PositionDragBegin::Route(this, &CDlgSetting_PlotLayer::OnPositionDragBegin);
  msg::PositionChanging::Route(this, &CDlgSetting_PlotLayer::OnPositionChanging);
  msg::PositionDragEnd::Route(this, &CDlgSetting_PlotLayer::OnPositionDragEnd);
}

BOOL CDlgSetting_PlotLayer::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  position.Create(this, ControlRect(*this, kPositionSpot), IDC_POSITION);
  // The plot area may reach beyond the layer: its edits are not clamped.
  for (int i = 0; i < 4; ++i) BindFloatEdit(positionEdits[i], *this, kPositionEdits[i], {1, 0, 0, false}, {});
  gridStylePicker.Create(ControlRect(*this, kGridStyleSpot), nullptr, this, FALSE);
  directionPicker.Create(ControlRect(*this, kDirectionSpot), nullptr, this, FALSE);
  backgroundFill.offerNoFill = 1;
  gridBackgroundFill.offerNoFill = 1;
  CreateSubPage(backgroundFill, CDlgHelper_Background::IDD, *this, kBackgroundSpot);
  CreateSubPage(gridBackgroundFill, CDlgHelper_Background::IDD, *this, kGridBackgroundSpot);
  const RECT spot = ControlRect(*this, kGridColorSpot);
  gridColorButton.Create(this, POINT{spot.left, spot.top}, kGridColorButton);
  BindFloatEdit(lineWidthEdit, *this, kLineWidthEdit, {1, 0.1, 50, true}, {50, 0.1, 3});
  repaintList = {&position,         &positionEdits[0], &positionEdits[1], &positionEdits[2], &positionEdits[3],
                 &gridColorButton, &lineWidthEdit,    &gridStylePicker,  &directionPicker};
  // Both fills, so that both show the layer again after an undo.
  subPages = {&backgroundFill, &gridBackgroundFill};
  return 1;
}

void CDlgSetting_PlotLayer::LoadElement(GGauge::GDataSystem* element) {
  auto* layer = dynamic_cast<DMPlotLayer*>(element);
  if (!layer || !layer->control || !m_hWnd) return;
  const Draw3::GPlotControl& c = *layer->control;
  Gdiplus::RectF box;
  layer->GetLayoutRect(&box);
  position.gaugeWidth = int32_t(box.Width);
  position.gaugeHeight = int32_t(box.Height);
  const PercentRect area{c.plotArea.X, c.plotArea.Y, c.plotArea.Width, c.plotArea.Height};
  position.rectAsSet = area;
  position.current = area;
  position.RecalcLayout();
  position.Invalidate(FALSE);
  const float values[4] = {area.x, area.y, area.w, area.h};
  for (int i = 0; i < 4; ++i) positionEdits[i].SetValue(values[i]);
  backgroundFill.LoadColors(c.backColor1, c.backColor2, c.backFillType);
  gridBackgroundFill.LoadColors(c.areaColor1, c.areaColor2, c.areaFillType);
  gridColorButton.color = c.gridColor;
  gridColorButton.Invalidate(TRUE);
  lineWidthEdit.SetValue(c.gridWidth);
  gridStylePicker.provider = std::make_unique<CFuncPlotGridStyle>();
  gridStylePicker.ShowKey(c.gridStyle);
  // Only the plain plot has a direction.
  const bool plain = layer->typeId == GGauge::kTypeDMPlotLayer;
  const int show = plain ? SW_SHOW : SW_HIDE;
  if (HWND caption = ::GetDlgItem(m_hWnd, kDirectionCaption)) ::ShowWindow(caption, show);
  directionPicker.ShowWindow(show);
  if (plain) {
    directionPicker.provider = std::make_unique<CFuncPlotMove>();
    directionPicker.ShowKey(c.mirrorX);
  }
}

template <class F>
void CDlgSetting_PlotLayer::WithCurrentLayer(F&& f) {
  const CDevDataMgr* registry = CDevDataMgr::Get();
  GGauge::GDataSystem* current = registry ? registry->currentElement : nullptr;
  if (auto* xy = dynamic_cast<DMXYPlotLayer*>(current)) {
    if (xy->control) f(*xy, xyDrag_);
  } else if (auto* plot = dynamic_cast<DMPlotLayer*>(current)) {
    if (plot->control) f(*plot, plotDrag_);
  }
}

void CDlgSetting_PlotLayer::WriteControls(DMPlotLayer& layer) const {
  Draw3::GPlotControl& c = *layer.control;
  const PercentRect& r = position.current;
  c.plotArea = Draw3::Position(Gdiplus::RectF(r.x, r.y, r.w, r.h));
  c.backColor1 = backgroundFill.RecordColor1();
  c.backColor2 = backgroundFill.RecordColor2();
  c.backFillType = backgroundFill.gradientPicker.currentKey;
  c.areaColor1 = gridBackgroundFill.RecordColor1();
  c.areaColor2 = gridBackgroundFill.RecordColor2();
  c.areaFillType = gridBackgroundFill.gradientPicker.currentKey;
  c.gridColor = gridColorButton.color;
  c.gridStyle = gridStylePicker.currentKey;
  if (layer.typeId == GGauge::kTypeDMPlotLayer) c.mirrorX = directionPicker.currentKey;
  c.gridWidth = lineWidthEdit.value;
}

void CDlgSetting_PlotLayer::Apply() {
  WithCurrentLayer([this](auto& layer, auto&) {
    CommitLayerEdit(layer, [this](DMPlotLayer& l) { WriteControls(l); });
  });
}

void CDlgSetting_PlotLayer::OnValueChanged(WPARAM wParam, LPARAM lParam) {
  const double* value = msg::ValueChanged::W(wParam);
  const CFloatEdit* edit = msg::ValueChanged::L(lParam);
  for (int i = 0; i < 4; ++i) {
    if (edit != &positionEdits[i] || !value) continue;
    PercentRect r = position.current;
    float* fields[4] = {&r.x, &r.y, &r.w, &r.h};
    *fields[i] = float(*value);
    position.SetPosition(r.x, r.y, r.w, r.h);
  }
  Apply();
}

void CDlgSetting_PlotLayer::TakeRect(const float* rect) {
  position.current = PercentRect{rect[0], rect[1], rect[2], rect[3]};
  for (int i = 0; i < 4; ++i) positionEdits[i].SetValue(rect[i]);
}

void CDlgSetting_PlotLayer::OnPositionDragBegin(const float*) {
  WithCurrentLayer([](auto& layer, auto& drag) { drag.Begin(layer); });
}

void CDlgSetting_PlotLayer::OnPositionChanging(const float* rect) {
  if (!rect) return;
  TakeRect(rect);
  ApplyPosition(1);
}

void CDlgSetting_PlotLayer::OnPositionDragEnd(const float* rect) {
  if (!rect) return;
  TakeRect(rect);
  ApplyPosition(0);
}

void CDlgSetting_PlotLayer::ApplyPosition(int mode) {
  if (mode != 0 && mode != 1) return;
  WithCurrentLayer([this, mode](auto& layer, auto& drag) {
    const PercentRect& r = position.current;
    layer.control->plotArea = Draw3::Position(Gdiplus::RectF(r.x, r.y, r.w, r.h));
    if (mode == 0) {
      drag.Commit(layer);
    } else if (g_pDataMgr && g_pDataMgr->designPage) {
      g_pDataMgr->designPage->RefreshPreviews();
    }
  });
}
