/*
 * Keeps a strip of state tiles and its buttons in step with a list, and turns the strip's messages
 * into virtual calls that a derived page overrides. The handlers are registered in the
 * constructor, but the strip has no window until CreateStrip runs.
 */
#include "pages/state_list_page.h"

#include "document/data_mgr.h"
#include "document/design_page_link.h"
#include "model/object.h"
#include "pages/page_controls.h"
#include "pages/page_registry.h"
#include "ui/messages.h"

void ShowStripStates(CIndicatorStateControl& strip, OptionPictures pictures, int selected) {
  std::vector<ImageHolder*> owned;
  std::vector<int> numbers;
  for (auto& picture : pictures) {
    // The number is taken before the push, so three pictures get 0, 1 and 2. After release() the
    // vector no longer deletes the pictures when it goes out of scope.
    numbers.push_back(int(owned.size()));
    owned.push_back(picture.release());
  }
  strip.SetStates(owned, numbers, selected);
}

void EnableStripButtons(CIndicatorStateControl& strip, bool add, bool remove) {
  if (!strip.m_hWnd) return;
  strip.AddButton().SetDisabled(add ? FALSE : TRUE);
  strip.RemoveButton().SetDisabled(remove ? FALSE : TRUE);
}

void EnableStripButtonsByCount(CIndicatorStateControl& strip, int count, int maximum) {
  // With a maximum of 10, a count of 1 allows only adding, 10 only removing, and 5 both.
  EnableStripButtons(strip, count < maximum, count > 1);
}

void SelectElementState(int index) {
  CDevDataMgr* registry = CDevDataMgr::Get();
  if (!registry || !registry->currentElement) return;
  registry->currentElement->SetState(index);
  if (g_pDataMgr && g_pDataMgr->designPage) g_pDataMgr->designPage->RefreshPreviews();
}

CStateListPage::CStateListPage(UINT templateId, int maximumStates)
    : CDlgSettingBase(templateId), maximumStates(maximumStates) {
  OnMessage(UM_STATE_ADD, [this](WPARAM, LPARAM) -> LRESULT {
    OnStateAdd();
    return 0;
  });
  OnMessage(UM_STATE_REMOVE, [this](WPARAM, LPARAM) -> LRESULT {
    OnStateRemove();
    return 0;
  });
  OnMessage(UM_STATE_MOVED, [this](WPARAM w, LPARAM l) -> LRESULT {
    OnStateMoved(int(w), int(l));
    return 0;
  });
  OnMessage(UM_STATE_SELECTED, [this](WPARAM, LPARAM) -> LRESULT {
    // The message's parameters are ignored; the index is read from the strip, which has already
    // changed its selection.
    OnStateSelected(strip.Selected());
    return 0;
  });
}

void CStateListPage::CreateStrip(int placeholderId) {
  strip.Create(this, ControlRect(*this, placeholderId), maximumStates);
  strip.SetStates({}, {}, 0);
  repaintList.push_back(&strip);
}
