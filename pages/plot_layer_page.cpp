/*
 * Shows a plot layer's settings in dialog controls and writes changes back as commands.
 * LoadElement copies the layer into the controls; an edit takes the opposite way through Apply,
 * which finds the current layer and has WriteControls fill in every setting. Dragging the plot
 * area follows its own path: OnPositionDragBegin opens a pending command, ApplyPosition writes the
 * rectangle straight into the layer at each step, and the end of the drag commits. Both paths go
 * through WithCurrentLayer, which selects the layer's class and the matching pending command.
 */
#include "pages/plot_layer_page.h"

#include "model/type_ids.h"
#include "pages/page_controls.h"
#include "pages/plot_options.h"
#include "ui/message_params.h"

namespace {

using GGauge::DMPlotLayer;
using GGauge::DMXYPlotLayer;

// The Spot ids are placeholders in the template: their rectangles tell where the controls made in
// code go. The grid colour button gets an id of its own, 1002, at the corner of placeholder 239.
constexpr int kLineWidthEdit = 1014;
constexpr int kGridColorSpot = 239, kGridColorButton = 1002;
constexpr int kGridStyleSpot = 232;
constexpr int kDirectionCaption = 226, kDirectionSpot = 233;
constexpr int kBackgroundSpot = 245, kGridBackgroundSpot = 246;

}  // namespace

CDlgSetting_PlotLayer::CDlgSetting_PlotLayer() : CDlgSettingBase(IDD), position(*this, *this) {}

BOOL CDlgSetting_PlotLayer::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  // The plot area may reach beyond the layer: its edits are not clamped.
  position.Create();
  gridStylePicker.Create(ControlRect(*this, kGridStyleSpot), nullptr, this, FALSE);
  directionPicker.Create(ControlRect(*this, kDirectionSpot), nullptr, this, FALSE);
  // Set before the sub-pages are created, so the flag is already in place when their dialogs
  // initialise.
  backgroundFill.offerNoFill = 1;
  gridBackgroundFill.offerNoFill = 1;
  CreateSubPage(backgroundFill, CDlgHelper_Background::IDD, *this, kBackgroundSpot);
  CreateSubPage(gridBackgroundFill, CDlgHelper_Background::IDD, *this, kGridBackgroundSpot);
  const RECT spot = ControlRect(*this, kGridColorSpot);
  gridColorButton.Create(this, POINT{spot.left, spot.top}, kGridColorButton);
  BindFloatEdit(lineWidthEdit, *this, kLineWidthEdit, {1, 0.1, 50, true}, {50, 0.1, 3});
  for (CWnd* control : std::initializer_list<CWnd*>{&gridColorButton, &lineWidthEdit, &gridStylePicker, &directionPicker})
    repaintList.push_back(control);
  // Both fills, so that both show the layer again after an undo.
  subPages = {&backgroundFill, &gridBackgroundFill};
  // A nonzero result lets Windows give the focus to the first control.
  return 1;
}

// Leaves the controls untouched when the element is no plot layer, has no plot control, or the
// page has no window yet.
void CDlgSetting_PlotLayer::LoadElement(GGauge::GDataSystem* element) {
  auto* layer = dynamic_cast<DMPlotLayer*>(element);
  if (!layer || !layer->control || !m_hWnd) return;
  const Draw3::GPlotControl& c = *layer->control;
  Gdiplus::RectF box;
  layer->GetLayoutRect(&box);
  // The plot area is in percent of the layer, so the editor also needs the layer's size; fractions
  // are cut off, 240.7 becoming 240.
  position.Load(PercentRect{c.plotArea.X, c.plotArea.Y, c.plotArea.Width, c.plotArea.Height}, int(box.Width),
                int(box.Height));
  backgroundFill.LoadColors(c.backColor1, c.backColor2, c.backFillType);
  gridBackgroundFill.LoadColors(c.areaColor1, c.areaColor2, c.areaFillType);
  gridColorButton.color = c.gridColor;
  gridColorButton.Invalidate(TRUE);
  lineWidthEdit.SetValue(c.gridWidth);
  gridStylePicker.provider = std::make_unique<CFuncPlotGridStyle>();
  gridStylePicker.ShowKey(c.gridStyle);
  // Only the plain plot has a direction.
  const bool plain = layer->typeId == GGauge::kTypeDMPlotLayer;
  // The type id decides, because the cast above accepts an XY layer as well.
  const int show = plain ? SW_SHOW : SW_HIDE;
  if (HWND caption = ::GetDlgItem(m_hWnd, kDirectionCaption)) ::ShowWindow(caption, show);
  directionPicker.ShowWindow(show);
  if (plain) {
    directionPicker.provider = std::make_unique<CFuncPlotMove>();
    directionPicker.ShowKey(c.mirrorX);
  }
}

// Does nothing without a registry, a current element, a plot layer class or a plot control, so
// callers need no checks of their own.
template <class F>
void CDlgSetting_PlotLayer::WithCurrentLayer(F&& f) {
  const CDevDataMgr* registry = CDevDataMgr::Get();
  GGauge::GDataSystem* current = registry ? registry->currentElement : nullptr;
  // The XY class is tested first: it is also a DMPlotLayer, and the other order would send it to
  // the plain plot's drag command.
  if (auto* xy = dynamic_cast<DMXYPlotLayer*>(current)) {
    if (xy->control) f(*xy, xyDrag_);
  } else if (auto* plot = dynamic_cast<DMPlotLayer*>(current)) {
    if (plot->control) f(*plot, plotDrag_);
  }
}

void CDlgSetting_PlotLayer::WriteControls(DMPlotLayer& layer) const {
  Draw3::GPlotControl& c = *layer.control;
  const PercentRect& r = position.Rect();
  c.plotArea = Draw3::Position(Gdiplus::RectF(r.x, r.y, r.w, r.h));
  c.backColor1 = backgroundFill.RecordColor1();
  c.backColor2 = backgroundFill.RecordColor2();
  c.backFillType = backgroundFill.gradientPicker.currentKey;
  c.areaColor1 = gridBackgroundFill.RecordColor1();
  c.areaColor2 = gridBackgroundFill.RecordColor2();
  c.areaFillType = gridBackgroundFill.gradientPicker.currentKey;
  c.gridColor = gridColorButton.color;
  c.gridStyle = gridStylePicker.currentKey;
  // For an XY layer the direction picker is hidden and may still hold the key of a plain plot
  // shown earlier, so it must not be written.
  if (layer.typeId == GGauge::kTypeDMPlotLayer) c.mirrorX = directionPicker.currentKey;
  c.gridWidth = lineWidthEdit.value;
}

void CDlgSetting_PlotLayer::Apply() {
  WithCurrentLayer([this](auto& layer, auto&) {
    // The controls are written into the layer that CommitLayerEdit hands over, not into the
    // captured one.
    CommitLayerEdit(layer, [this](DMPlotLayer& l) { WriteControls(l); });
  });
}

void CDlgSetting_PlotLayer::OnValueChanged(WPARAM wParam, LPARAM lParam) {
  // A null pointer means the message carries no typed number. A typed one must reach the position
  // editor before Apply, since WriteControls reads the rectangle from there.
  if (const double* value = msg::ValueChanged::W(wParam)) position.TakeTypedValue(msg::ValueChanged::L(lParam), *value);
  Apply();
}

void CDlgSetting_PlotLayer::OnPositionDragBegin() {
  // Must run while the layer still holds its old plot area, as the drag steps overwrite it
  // directly.
  WithCurrentLayer([](auto& layer, auto& drag) { drag.Begin(layer); });
}

void CDlgSetting_PlotLayer::ApplyPosition(int mode) {
  if (mode == kPositionTyped) {
    Apply();
    return;
  }
  // Any other mode is ignored.
  if (mode != kPositionDragEnd && mode != kPositionDragging) return;
  WithCurrentLayer([this, mode](auto& layer, auto& drag) {
    const PercentRect& r = position.Rect();
    // Only the plot area is written here, so a drag leaves the other settings alone.
    layer.control->plotArea = Draw3::Position(Gdiplus::RectF(r.x, r.y, r.w, r.h));
    if (mode == kPositionDragEnd) {
      // The final rectangle is in the layer before this commit; the steps before it make no
      // command and only refresh the previews.
      drag.Commit(layer);
    } else if (g_pDataMgr && g_pDataMgr->designPage) {
      g_pDataMgr->designPage->RefreshPreviews();
    }
  });
}
