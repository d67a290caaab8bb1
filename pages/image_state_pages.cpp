/*
 * Turns what the user does on the two picture state pages into single commands. A handler notes
 * the change in `pending` and calls Apply, which hands a clone of the element to CarryOut inside
 * the commit callback and then shows that clone through Load. The shared base owns this path and
 * the pending picture, while the switch and the indicator each supply their own Load, CarryOut and
 * StyleOf. Commits work only once CommitAs has run, which both derived constructors see to.
 * Selecting a state bypasses Apply, because it is no edit of the list.
 */
#include "pages/image_state_pages.h"

#include <algorithm>

#include "model/v3_update.h"
#include "pages/command_normal.h"
#include "pages/page_controls.h"

namespace {

using GGauge::GMbImageBtnEx;
using GGauge::GMbImageState;
using GGauge::GOneImageState;
using GGauge::kStyleUserPicture;

// Template placeholders.
constexpr int kStyleSpot = 232, kStripSpot = 261, kFillSpot = 245;
// The fill sub-page's first caption, "Position" for a picture.
constexpr int kPlacementCaption = 1002;
constexpr int kSwitchStates = 5, kIndicatorStates = 6;

// The style of a state added after a state of this style: the four built-in pictures in turn.
int NextStyle(int style) { return style == 3 || style == kStyleUserPicture ? 0 : style + 1; }

}  // namespace

// Keys 0 to 8 are the built-in sets, followed by the user picture. The sample keeps a tenth of the
// area free on each side: an area of 100 by 100 gives a rectangle at 10, 10 that is 80 wide and 80
// high.
CFuncImageBtnStyle::CFuncImageBtnStyle()
    : CElementOptions({10, 4, 76, 68, 60, 60}, KeyRange(0, 8, {kStyleUserPicture}),
                      [](GGauge::GGroupLayerEx& layer, int, int w, int h) {
                        layer.explicitRect = Gdiplus::RectF(0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h);
                      },
                      [](GMbImageBtnEx& button, int key) {
                        button.SetButtonStyle(key);
                        button.SetState(0);
                      }) {}

CFuncImageStateStyle::CFuncImageStateStyle()
    : CElementOptions({10, 3, 76, 68, 60, 60}, KeyRange(0, 3, {kStyleUserPicture}),
                      [](GGauge::GGroupLayerEx& layer, int, int w, int h) {
                        layer.explicitRect = Gdiplus::RectF(0, 0.06f * h, float(w), 0.88f * h);
                      },
                      [](GMbImageState& indicator, int key) {
                        // The loop adds styles 0 to 3 in order, so a state's index equals its
                        // style and SetState(key) picks the right picture: key 2 selects the third
                        // state, which has style 2.
                        indicator.ClearStates();
                        for (int style = 0; style <= 3; ++style) indicator.AddState(style);
                        indicator.SetState(key);
                      }) {}

// --- Shared -------------------------------------------------------------------------------------

CImageStatesPage::CImageStatesPage(UINT templateId, int maximumStates) : CStateListPage(templateId, maximumStates) {}

// The base dialog is set up first, since the picker, the strip and the fill sub-page all take
// their places from placeholder controls in the template.
BOOL CImageStatesPage::OnInitDialog() {
  CStateListPage::OnInitDialog();
  stylePicker.Create(ControlRect(*this, kStyleSpot), nullptr, this, FALSE);
  CreateStrip(kStripSpot);
  if (CreateSubPage(fillPage, CDlgHelper_Background::IDD, *this, kFillSpot)) {
    // Only a picture's placement and "Choose..." are ever shown.
    fillPage.SetImageMode(1, 1);
    // Only a sub-page that was really created is registered here.
    subPages.push_back(&fillPage);
  }
  repaintList.push_back(&stylePicker);
  return 1;
}

// Gives null when there is no registry, no current element, or an element of another type, so
// callers must test the result.
GMbImageState* CImageStatesPage::CurrentElement() {
  const CDevDataMgr* registry = CDevDataMgr::Get();
  return registry ? dynamic_cast<GMbImageState*>(registry->currentElement) : nullptr;
}

// Elements of another type are ignored, and so is a call before the window exists, because Load
// writes to controls that OnInitDialog creates.
void CImageStatesPage::LoadElement(GGauge::GDataSystem* element) {
  auto* e = dynamic_cast<GMbImageState*>(element);
  if (e && m_hWnd) Load(*e, false);
}

void CImageStatesPage::ShowElementStates(const GMbImageState& e) {
  std::vector<std::unique_ptr<ImageHolder>> thumbnails;
  e.RenderStateThumbnails(thumbnails);
  ShowStripStates(strip, std::move(thumbnails), e.state);
}

// With no current state to ask, as in an empty list, the picker falls back to kPlacementFit.
void CImageStatesPage::ShowPlacement(GMbImageState& e, bool chooseEnabled) {
  fillPage.SetImageMode(1, chooseEnabled ? 1 : 0);
  const GOneImageState* current = e.GetState(e.state);
  fillPage.ShowPlacement(current ? current->fillType : kPlacementFit);
}

// CarryOut must run before `pending` is cleared, since it reads the change from there. The second
// reset and the deletion below also cover a commit that never ran the callback, so a stale change
// or picture can't leak into the next command.
void CImageStatesPage::Apply() {
  if (commit_) {
    commit_([this](GMbImageState& clone) {
      CarryOut(clone);
      pending = {};
      Load(clone, false);
    });
  }
  // Nothing outlives the one change it was asked for.
  pending = {};
  DeleteImageHolder(TakePendingImage());
}

void CImageStatesPage::OnPictureChanged(WPARAM wParam, LPARAM) {
  // Only the style picker reports to the page itself.
  if (wParam != reinterpret_cast<WPARAM>(&stylePicker)) return;
  // The user picture needs a file before anything can be committed, so this key goes through
  // OnChooseImage, which calls Apply itself. A built-in key is complete as it stands.
  if (stylePicker.currentKey == kStyleUserPicture) {
    OnChooseImage(0, 0);
    return;
  }
  pending.code = PendingStateOp::BuiltInPicture;
  Apply();
}

// A picture left from an earlier choice is freed before the pointer is overwritten. The new holder
// belongs to the page until CarryOut or Apply takes it. If no file is loaded, nothing is
// committed, `pendingImage` returns to null and the picker, which may already stand on the user
// picture, goes back to the element's own style.
void CImageStatesPage::OnChooseImage(WPARAM, LPARAM) {
  DeleteImageHolder(pendingImage);
  pendingImage = new ImageHolder();
  if (ChooseImageFile(*pendingImage, this)) {
    pending.code = PendingStateOp::UserPicture;
    Apply();
    return;
  }
  DeleteImageHolder(pendingImage);
  pendingImage = nullptr;
  if (GMbImageState* e = CurrentElement()) stylePicker.ShowKey(StyleOf(*e));
}

void CImageStatesPage::OnFillChanged(WPARAM, LPARAM) {
  pending.placement = fillPage.placementPicker.currentKey;
  pending.code = PendingStateOp::Placement;
  Apply();
}

void CImageStatesPage::OnStateMoved(int newIndex, int oldIndex) {
  pending.newIndex = newIndex;
  pending.oldIndex = oldIndex;
  pending.code = PendingStateOp::Move;
  Apply();
}

// The selection is made before Load, because Load reads the element's current state to fill the
// picker and the placement. This is the one caller that asks Load for a Refresh, as no commit
// takes place.
void CImageStatesPage::OnStateSelected(int index) {
  GMbImageState* e = CurrentElement();
  if (!e) return;
  SelectElementState(index);
  Load(*e, true);
}

// --- Switch -------------------------------------------------------------------------------------

CDlgSetting_ImageBtn::CDlgSetting_ImageBtn() : CImageStatesPage(IDD, kSwitchStates) { CommitAs<GMbImageBtnEx>(); }

BOOL CDlgSetting_ImageBtn::OnInitDialog() {
  CImageStatesPage::OnInitDialog();
  // A switch has its two states: nothing to add or remove.
  EnableStripButtons(strip, false, false);
  return 1;
}

// The style belongs to the switch as a whole (`layout`), not to one state, so selecting the other
// state leaves the picker's key unchanged. The provider is replaced before ShowKey, which looks
// for the key among the new options.
void CDlgSetting_ImageBtn::Load(GMbImageState& e, bool refresh) {
  stylePicker.provider = std::make_unique<CFuncImageBtnStyle>();
  stylePicker.ShowKey(e.layout);
  ShowElementStates(e);
  // Only a picture of the user's own is placed; the built-in sets grey the sub-page out.
  const bool user = e.layout == kStyleUserPicture;
  ShowPlacement(e, user);
  fillPage.EnableWindow(user ? TRUE : FALSE);
  // The caption and the picker show the new look at once.
  RepaintItem(fillPage, kPlacementCaption);
  fillPage.placementPicker.Invalidate(TRUE);
  EnableStripButtons(strip, false, false);
  if (refresh) Refresh();
}

// Add and Remove fall through to the default and change nothing, as a switch keeps its two states.
void CDlgSetting_ImageBtn::CarryOut(GMbImageState& clone) {
  auto* button = dynamic_cast<GMbImageBtnEx*>(&clone);
  if (!button) return;
  switch (pending.code) {
    case PendingStateOp::Move:
      button->MoveState(pending.newIndex, pending.oldIndex);
      // The selection follows the moved state to its new place.
      button->SetState(pending.newIndex);
      return;
    case PendingStateOp::UserPicture: {
      ImageHolder* image = TakePendingImage();
      if (!image) return;
      if (stylePicker.currentKey == button->layout) {
        // Already a picture of the user's: only the current state takes the new one.
        button->ReplaceState(button->state, kStyleUserPicture, image);
      } else {
        // Coming from a built-in set, states 0 and 1 both get the one picture. A later choice
        // finds the layout equal to the picked key and takes the branch above, so the two can then
        // be given different pictures.
        button->SetButtonStyle(stylePicker.currentKey);
        button->ReplaceState(0, kStyleUserPicture, image);
        button->ReplaceState(1, kStyleUserPicture, image);
      }
      // TakePendingImage handed the holder to this method. It may have served two ReplaceState
      // calls, but it is freed once, here.
      DeleteImageHolder(image);
      return;
    }
    case PendingStateOp::BuiltInPicture: button->SetButtonStyle(stylePicker.currentKey); return;
    case PendingStateOp::Placement:
      if (GOneImageState* current = button->GetState(button->state)) current->fillType = pending.placement;
      return;
    default: return;
  }
}

// --- Picture state indicator --------------------------------------------------------------------

CDlgSetting_ImageState::CDlgSetting_ImageState() : CImageStatesPage(IDD, kIndicatorStates) {
  CommitAs<GMbImageState>();
}

// Here each state has a style of its own, so the picker follows the current state; kNoOption
// covers an element without one.
int CDlgSetting_ImageState::StyleOf(GMbImageState& e) const {
  const GOneImageState* current = e.GetState(e.state);
  return current ? current->style : kNoOption;
}

// No index is recorded: CarryOut reads the strip's selection while the commit runs.
void CDlgSetting_ImageState::OnStateAdd() {
  pending.code = PendingStateOp::Add;
  Apply();
}

void CDlgSetting_ImageState::OnStateRemove() {
  pending.code = PendingStateOp::Remove;
  Apply();
}

void CDlgSetting_ImageState::Load(GMbImageState& e, bool refresh) {
  ShowElementStates(e);
  const int key = StyleOf(e);
  stylePicker.provider = std::make_unique<CFuncImageStateStyle>();
  stylePicker.ShowKey(key);
  ShowPlacement(e, key == kStyleUserPicture);
  EnableStripButtonsByCount(strip, int(e.states.size()), maximumStates);
  if (refresh) Refresh();
}

// Add and Remove work from the strip's selection, whereas a new picture or placement goes to the
// clone's own current state.
void CDlgSetting_ImageState::CarryOut(GMbImageState& clone) {
  const int selected = strip.Selected();
  const int current = clone.state;
  switch (pending.code) {
    case PendingStateOp::Add: {
      const GOneImageState* after = clone.GetState(selected);
      // An empty list gets its first state.
      const int at = std::min(selected + 1, int(clone.states.size()));
      // The new state goes right after the selected one: with three states and index 1 selected,
      // `at` is min(2, 3) = 2, and in an empty list the size caps it at 0. Its style continues the
      // cycle, so style 1 is followed by 2 and style 3 by 0; without a state to follow it is 0.
      clone.InsertState(after ? NextStyle(after->style) : 0, at);
      clone.SetState(at);
      return;
    }
    case PendingStateOp::Remove:
      clone.RemoveState(selected);
      // The removed index no longer names the same state, so a new current state is derived from
      // it.
      clone.SetState(SelectionAfterRemove(selected));
      return;
    case PendingStateOp::Move:
      clone.MoveState(pending.newIndex, pending.oldIndex);
      clone.SetState(pending.newIndex);
      return;
    case PendingStateOp::UserPicture: {
      ImageHolder* image = TakePendingImage();
      if (image) clone.ReplaceState(current, kStyleUserPicture, image);
      DeleteImageHolder(image);
      return;
    }
    // A built-in style brings no picture of its own, hence the null holder.
    case PendingStateOp::BuiltInPicture: clone.ReplaceState(current, stylePicker.currentKey, nullptr); return;
    case PendingStateOp::Placement:
      if (GOneImageState* state = clone.GetState(current)) state->fillType = pending.placement;
      return;
    default: return;
  }
}
