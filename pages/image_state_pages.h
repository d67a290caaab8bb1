#pragma once
// The pages of the picture state elements: the switch (two pictures from one of nine built-in
// sets or the user's own) and the picture state indicator (one to six states, each a built-in
// picture or the user's). Both show the states in the strip, where dragging reorders them and a
// click makes one current; each committed change of the list is one command.
#include <functional>

#include "controls/select_one.h"
#include "model/image_states.h"
#include "pages/command_normal.h"
#include "pages/fill_border_helpers.h"
#include "pages/option_providers.h"
#include "pages/state_list_page.h"

// The nine switch picture sets in their first state, and the user picture.
class CFuncImageBtnStyle : public CElementOptions<GGauge::GMbImageBtnEx> {
 public:
  CFuncImageBtnStyle();
};

// The four built-in state pictures, and the user picture.
class CFuncImageStateStyle : public CElementOptions<GGauge::GMbImageState> {
 public:
  CFuncImageStateStyle();
};

// What the two pages share: the style picker, the fill sub-page showing only a picture's
// placement and "Choose...", the pending picture, and the apply that carries out the pending
// change on a clone and commits it.
class CImageStatesPage : public CStateListPage {
 public:
  CImageStatesPage(UINT templateId, int maximumStates);

  BOOL OnInitDialog() override;
  void LoadElement(GGauge::GDataSystem* element) override;
  void Apply() override;
  void OnPictureChanged(WPARAM wParam, LPARAM lParam) override;
  void OnChooseImage(WPARAM wParam, LPARAM lParam) override;
  void OnFillChanged(WPARAM wParam, LPARAM lParam) override;

  CBtnSelectOne stylePicker;
  CDlgHelper_Background fillPage;
  PendingStateOp pending;

 protected:
  using Commit = std::function<bool(const std::function<void(GGauge::GMbImageState&)>&)>;
  template <class E>
  void CommitAs() {
    commit_ = [](const std::function<void(GGauge::GMbImageState&)>& write) {
      return CommitElementEdit<E>([&](E& clone) { write(clone); });
    };
  }

  void OnStateMoved(int newIndex, int oldIndex) override;
  void OnStateSelected(int index) override;

  // The element shown: picker, strip, placement, the buttons; Refresh when asked.
  virtual void Load(GGauge::GMbImageState& e, bool refresh) = 0;
  // The pending change carried out on the clone.
  virtual void CarryOut(GGauge::GMbImageState& clone) = 0;
  // The style the picker shows for the element, and goes back to after a cancelled choice.
  virtual int StyleOf(GGauge::GMbImageState& e) const = 0;

  // The strip shows the element's states with its current state selected.
  void ShowElementStates(const GGauge::GMbImageState& e);
  // The current state's placement in the fill sub-page, with "Choose..." on or off.
  void ShowPlacement(GGauge::GMbImageState& e, bool chooseEnabled);
  static GGauge::GMbImageState* CurrentElement();

 private:
  Commit commit_;
};

class CDlgSetting_ImageBtn : public CImageStatesPage {
 public:
  static constexpr UINT IDD = 279;
  CDlgSetting_ImageBtn();
  BOOL OnInitDialog() override;

 protected:
  void Load(GGauge::GMbImageState& e, bool refresh) override;
  void CarryOut(GGauge::GMbImageState& clone) override;
  int StyleOf(GGauge::GMbImageState& e) const override { return e.layout; }
};

class CDlgSetting_ImageState : public CImageStatesPage {
 public:
  static constexpr UINT IDD = 278;
  CDlgSetting_ImageState();

 protected:
  void OnStateAdd() override;
  void OnStateRemove() override;
  void Load(GGauge::GMbImageState& e, bool refresh) override;
  void CarryOut(GGauge::GMbImageState& clone) override;
  int StyleOf(GGauge::GMbImageState& e) const override;
};
