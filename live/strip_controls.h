#pragma once
// What the simulation strip needs of its three controls (the play/pause toggle, the element-list
// button with its list popup, and the manual value button with its slider). The skinned
// controls live on a floor above this one; whoever creates the live-view page hands the strip an
// implementation. Without one the strip runs its simulation with no controls.
#include <string>
#include <vector>

#include "platform/afx/wnd.h"

class SimulationStripControls {
 public:
  virtual ~SimulationStripControls() = default;

  // Creates the three controls as children of the strip, with their ids (11000, 11001, 11002).
  virtual void Create(CWnd& strip) = 0;

  // Play/pause toggle: checked means paused.
  virtual bool IsPlayChecked() = 0;
  virtual void SetPlay(bool checked, int visualState, bool disabled) = 0;

  // Element-list button.
  virtual std::wstring ListCaption() = 0;
  virtual void SetListCaption(const std::wstring& caption) = 0;
  virtual void SetListDisabled(bool disabled) = 0;
  // Opens the list popup owned by the strip below the list button, with the names in order and
  // the caption as the current item; the popup reports a pick with UM_LIST_ITEM_CHOSEN.
  virtual void OpenList(CWnd& strip, const std::vector<std::wstring>& names, const std::wstring& current) = 0;
  // The text chosen in the popup that sent UM_LIST_ITEM_CHOSEN (its wParam).
  virtual std::wstring ChosenText(WPARAM popup) = 0;

  // Manual value button: disabling or enabling repaints it.
  virtual void SetManualDisabled(bool disabled) = 0;
  virtual void SetManualRange(int sliderLength, double lo, double hi) = 0;
  virtual double ManualValue() = 0;
};
