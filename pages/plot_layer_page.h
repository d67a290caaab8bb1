#pragma once
// The page of the plot layers (plain and XY): the plot area, dragged in the position editor or
// typed, the fills behind the whole plot and behind the grid, the grid's style, colour and line
// width, and the plain plot's direction. The page writes the layer itself: each change, and each
// drag of the plot area, is one command over the layer's plot settings.
#include "controls/colour_popup.h"
#include "controls/float_edit.h"
#include "controls/select_one.h"
#include "pages/command_normal.h"
#include "pages/fill_border_helpers.h"
#include "pages/layer_position.h"
#include "pages/setting_base.h"

class CDlgSetting_PlotLayer : public CDlgSettingBase, public IPositionPage {
 public:
  static constexpr UINT IDD = 284;
  CDlgSetting_PlotLayer();

  BOOL OnInitDialog() override;
  void LoadElement(GGauge::GDataSystem* element) override;
  // One command: the controls written into the current plot layer.
  void Apply() override;
  // A typed plot-area value moves the editor's rectangle first.
  void OnValueChanged(WPARAM wParam, LPARAM lParam) override;
  // The editor's rectangle into the layer: while dragging (previews only) and at the drag's end
  // (the drag's one command); a typed value is Apply.
  void OnPositionDragBegin() override;
  void ApplyPosition(int mode) override;
  // Whether a press left a drag command that has not run.
  bool DragPending() const { return plotDrag_.IsPending() || xyDrag_.IsPending(); }

  CLayerPosition position;
  CFloatEdit lineWidthEdit;
  CPopColorCtrl_Button gridColorButton;
  CBtnSelectOne gridStylePicker;
  CBtnSelectOne directionPicker;
  CDlgHelper_Background backgroundFill;
  CDlgHelper_Background gridBackgroundFill;

 private:
  void WriteControls(GGauge::DMPlotLayer& layer) const;
  // Calls f(layer, its drag) with the current element as its own plot layer class.
  template <class F>
  void WithCurrentLayer(F&& f);

  // A press without a move leaves its command here; it is freed with the page.
  PendingLayerCommand<GGauge::DMPlotLayer> plotDrag_;
  PendingLayerCommand<GGauge::DMXYPlotLayer> xyDrag_;
};
