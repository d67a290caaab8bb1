#pragma once
// The mask sub-page (on/off and "Settings...") and the mask popup page it opens in a floating
// panel (a position editor and X, Y, W, H edits). A drag in the popup moves the element's mask
// live (UM_MASK_RECT_CHANGING to the page, no command); the release, a typed value or the check
// box commits one command (UM_MASK_CHANGED). The sub-page keeps two rectangles: the one the
// element holds (saved) and the one being edited (current); after every commit they are equal.
#include "controls/cartoon_button.h"
#include "controls/float_edit.h"
#include "controls/position_control.h"
#include "model/layer.h"
#include "model/mask.h"
#include "pages/setting_base.h"

class CDlgHelper_Mask;

class CDlgPop_Mask : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 276;
  static constexpr UINT IDC_MASK_POSITION = 11021;
  CDlgPop_Mask();

  BOOL OnInitDialog() override;
  void SetMaskValues(const PercentRect& canvas, const PercentRect& mask, CDlgHelper_Mask* openerPage);
  void OnValueChanged(WPARAM wParam, LPARAM lParam) override;

  CPositionControl position;
  CFloatEdit edits[4];  // X, Y, W, H
  PercentRect saved;
  PercentRect current;
  CDlgHelper_Mask* opener = nullptr;

 private:
  void OnDragBegin(const float* rect);
  void OnChanging(const float* rect);
  void OnDragEnd(const float* rect);
  // Tells the opener about a finished change; the rectangle then is what the element holds.
  void ReportChanged();
};

class CDlgHelper_Mask : public CDlgSettingBase {
 public:
  static constexpr UINT IDD = 275;
  CDlgHelper_Mask();
  ~CDlgHelper_Mask() override;

  BOOL OnInitDialog() override;
  void OnDestroy() override;
  void LoadMask(const GGauge::MaskHelper& mask, const GGauge::GGroupLayer* layer);
  void EnableHelper(int enable);
  // Enabled flag and the current rectangle.
  void ReadMask(GGauge::MaskHelper& mask) const;
  // The element's mask goes back to the saved rectangle, so that a command cloned from it starts
  // from the rectangle before the change.
  void RestoreSaved(GGauge::MaskHelper& mask) const;
  // After a commit the element holds the current rectangle.
  void Committed() { saved = current; }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  void OnPopupChanged(CDlgPop_Mask* popup);
  void OnPopupChanging(CDlgPop_Mask* popup);

  CCartoonButton settingsButton;
  PercentRect canvas;
  PercentRect saved;
  PercentRect current;
  int enabled = 1;

 private:
  void OnButtonClicked(CCartoonButton* button);
  void NotifyParent(UINT message);
};
