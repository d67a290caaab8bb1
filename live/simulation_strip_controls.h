#pragma once
// The live view's simulation strip controls: the play/pause toggle (PNG 254), the element-list
// button (PNG 256) that opens the list popup, and the manual value button with its slider.
// The shell hands one to the strip before the live-view page is created:
//   view.strip.SetControls(std::make_unique<CSimulationStripControls>());
#include "controls/cartoon_button.h"
#include "controls/value_popup.h"
#include "live/strip_controls.h"

class CSimulationStripControls : public SimulationStripControls {
 public:
  void Create(CWnd& strip) override;

  bool IsPlayChecked() override { return playButton.checked != 0; }
  void SetPlay(bool checked, int visualState, bool disabled) override;

  std::wstring ListCaption() override { return listButton.caption; }
  void SetListCaption(const std::wstring& caption) override;
  void SetListDisabled(bool disabled) override { listButton.SetDisabled(disabled ? TRUE : FALSE); }
  void OpenList(CWnd& strip, const std::vector<std::wstring>& names, const std::wstring& current) override;
  std::wstring ChosenText(WPARAM popup) override;

  void SetManualDisabled(bool disabled) override;
  void SetManualRange(int sliderLength, double lo, double hi) override;
  double ManualValue() override { return manualButton.value; }

  CCartoonButton playButton;
  CCartoonButton listButton;
  CButtonPopValue manualButton;
};
