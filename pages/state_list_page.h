#pragma once
// What the pages of list elements share around the state strip: the strip showing a list with
// one state selected, its buttons by the number of states, the selection after a removal, a
// selection that is no undo step, the change of the list a control asks the next Apply to make,
// and a page base that holds the strip and turns its four messages into calls.
#include <memory>
#include <vector>

#include "controls/indicator_state_control.h"
#include "controls/select_one.h"
#include "pages/setting_base.h"

// The change of the list a control asked for, carried out on a clone by the next Apply.
struct PendingStateOp {
  enum Code { None = 0, Add = 1, Remove = 2, Move = 3, UserPicture = 4, BuiltInPicture = 5, Placement = 6 };
  int code = None;
  int newIndex = 0, oldIndex = 0;  // a move
  int placement = 0;               // a chosen placement
};

// After state i was removed the one before it is selected, or the new first one.
inline int SelectionAfterRemove(int i) { return i > 0 ? i - 1 : 0; }

// The strip's pictures (numbered 0 .. n-1) become these, with the state selected.
void ShowStripStates(CIndicatorStateControl& strip, OptionPictures pictures, int selected);
void EnableStripButtons(CIndicatorStateControl& strip, bool add, bool remove);
// A full list cannot grow and a single state cannot go.
void EnableStripButtonsByCount(CIndicatorStateControl& strip, int count, int maximum);
// The registry's current element itself (no clone, no command) gets the state as current, and the
// previews start again.
void SelectElementState(int index);

class CStateListPage : public CDlgSettingBase {
 public:
  CStateListPage(UINT templateId, int maximumStates);

  CIndicatorStateControl strip;
  const int maximumStates;

 protected:
  // The strip over the placeholder with an empty list, repainted by Refresh.
  void CreateStrip(int placeholderId);
  // The strip's messages; the strip has already moved or selected its tiles.
  virtual void OnStateAdd() {}
  virtual void OnStateRemove() {}
  virtual void OnStateMoved(int /*newIndex*/, int /*oldIndex*/) {}
  virtual void OnStateSelected(int /*index*/) {}
};
