#pragma once
// The layer and rotate-layer pages: the layer's rectangle (dragged in the position editor or
// typed), value range, circular angles, linear orientation and division count. The pages write
// the layer themselves: a drag is one command from the rectangle of the press, every typed value
// or orientation choice is one command.
#include "controls/check_box.h"
#include "controls/float_edit.h"
#include "model/layer.h"
#include "model/rotate_layer.h"
#include "pages/command_normal.h"
#include "pages/layer_position.h"
#include "pages/setting_base.h"

template <class L>
class CLayerPage : public CDlgSettingBase, public IPositionPage {
 public:
  enum ValueEdit { kDivisions, kStartAngle, kSweep, kMinimum, kSpan, kValueEdits };

  CLayerPage(UINT pageTemplate, Gdiplus::ARGB highlight);

  BOOL OnInitDialog() override;
  void LoadElement(GGauge::GDataSystem* element) override;
  // Any committed change of the page: one command with all its values.
  void Apply() override { ApplyPosition(kPositionTyped); }
  void OnValueChanged(WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  void OnPositionDragBegin() override;
  void ApplyPosition(int mode) override;

  bool DragPending() const { return pending_.IsPending(); }

  CLayerPosition position;
  CFloatEdit values[kValueEdits];
  CRadioBox horizontalRadio;
  CRadioBox verticalRadio;
  int horizontal = 1;  // 1 while the horizontal radio is on

 private:
  static L* CurrentLayer();
  void ShowHorizontal(int on);
  void OnRadio(int on);

  Gdiplus::ARGB highlight_;
  // A press without a move leaves it pending; it dies with the page.
  PendingLayerCommand<L> pending_;
  // The orientation a radio click chose for the next command, -1 for none: the other edits never
  // rewrite the layer's orientation.
  int chosenOrientation_ = -1;
};

extern template class CLayerPage<GGauge::GGroupLayer>;
extern template class CLayerPage<GGauge::GRotateLayer>;

class CDlgSetting_Layer final : public CLayerPage<GGauge::GGroupLayer> {
 public:
  static constexpr UINT IDD = 243;
  CDlgSetting_Layer() : CLayerPage(IDD, 0xFF66A4FFu) {}
};

class CDlgSetting_RotateLayer final : public CLayerPage<GGauge::GRotateLayer> {
 public:
  static constexpr UINT IDD = 290;
  CDlgSetting_RotateLayer() : CLayerPage(IDD, 0xFFB089D8u) {}
};
