#pragma once
// The live-view strip's skinned controls: the play/pause toggle, the element-list button with its
// list popup and the manual value button with its slider.
#include "controls/cartoon_button.h"
#include "live/strip_controls.h"

class LiveStripControls : public SimulationStripControls {
 public:
  void Create(CWnd& strip) override;
  bool IsPlayChecked() override { return play.checked != 0; }
  void SetPlay(bool checked, int visualState, bool disabled) override;
  std::wstring ListCaption() override { return list.caption; }
  void SetListCaption(const std::wstring& caption) override;
  void SetListDisabled(bool disabled) override { list.SetDisabled(disabled ? TRUE : FALSE); }
  void OpenList(CWnd& strip, const std::vector<std::wstring>& names, const std::wstring& current) override;
  std::wstring ChosenText(WPARAM popup) override;
  void SetManualDisabled(bool disabled) override;
  void SetManualRange(int sliderLength, double lo, double hi) override;
  double ManualValue() override;

  CCartoonButton play;
  CCartoonButton list;
};
