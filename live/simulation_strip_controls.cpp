/*
 * Implements the strip's three controls as child buttons and passes the strip's requests on to
 * their fields. Create lays them out from left to right, with the list button's image width
 * deciding where the manual button goes. The list caption and the manual range can be set before
 * the windows exist.
 */
#include "live/simulation_strip_controls.h"

#include "controls/list_popup.h"
#include "live/simulation_strip.h"
#include "ui/message_params.h"

namespace {

constexpr int kPlayPng = 254;
constexpr int kListPng = 256;
constexpr int kTop = 5, kBottom = 27;
constexpr int kPlayLeft = 15, kListLeft = 40;
constexpr int kManualWidth = 19;
constexpr int kListPopupDx = 5, kListPopupDy = 3;
// Frames of PNG 254: 0 pause, 1 pause under the pointer, 2 play, 3 play under the pointer.
// Running (unchecked) shows pause, paused (checked) shows play.
constexpr std::array<int, 6> kPlayKeys{2, 0, 0, 1, 2, 3};

}  // namespace

void CSimulationStripControls::Create(CWnd& strip) {
  GdiCanvas play;
  GdiCanvas::CreateFromPng(play, kPlayPng);
  playButton.Create(BTN_CHECK, &strip, CRect(kPlayLeft, kTop, kListLeft, kBottom), IDC_SIM_PLAY, kPlayKeys,
                    play, 0, 0, 4, FALSE);

  GdiCanvas list;
  GdiCanvas::CreateFromPng(list, kListPng);
  // The image holds three frames side by side. A width of 408 gives 136 per frame, the same as the
  // fallback without an image, and puts the manual button at x 176 to 195.
  const int listWidth = list.bitmap ? int(list.bitmap->GetWidth()) / 3 : 136;
  const int listRight = kListLeft + listWidth;
  listButton.Create(BTN_PUSH, &strip, CRect(kListLeft, kTop, listRight, kBottom), IDC_SIM_ELEMENTS,
                    {0, 1, 1, 1, 2, 2}, list, 0, 0, 3, FALSE);
  listButton.captionRect = Gdiplus::RectF(2, 4, 120, 16);
  listButton.captionColor = 0xFF000000u;
  listButton.disabledCaptionColor = 0xFF808080u;

  manualButton.Create(L"", WS_CHILD | WS_VISIBLE, CRect(listRight, kTop, listRight + kManualWidth, kBottom), &strip,
                      IDC_SIM_MANUAL);
  // The button type is a value within the mask, not a flag, so the old type is cleared before
  // owner-draw is set.
  manualButton.ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
  manualButton.SetToolbarStyle();
}

void CSimulationStripControls::SetPlay(bool checked, int visualState, bool disabled) {
  playButton.checked = checked ? 1 : 0;
  playButton.disabled = disabled ? 1 : 0;
  playButton.SetVisualState(visualState);
}

void CSimulationStripControls::SetListCaption(const std::wstring& caption) {
  listButton.caption = caption;
  if (listButton.m_hWnd) listButton.Invalidate(TRUE);
}

void CSimulationStripControls::OpenList(CWnd& strip, const std::vector<std::wstring>& names,
                                        const std::wstring& current) {
  RECT r{};
  // Window rectangles are in screen coordinates: a button with left 200 and bottom 500 puts the
  // popup at 205, 503.
  listButton.GetWindowRect(&r);
  (new CPopListWnd)->Popup(&strip, names, current, r.left + kListPopupDx, r.bottom + kListPopupDy);
}

// Returns the text as a string of its own, so the caller keeps nothing of the popup; a null popup
// gives an empty string.
std::wstring CSimulationStripControls::ChosenText(WPARAM popup) {
  const CPopListWnd* list = msg::ListItemChosen::W(popup);
  return list ? list->currentText : std::wstring();
}

void CSimulationStripControls::SetManualDisabled(bool disabled) {
  if (!manualButton.m_hWnd) return;
  manualButton.EnableWindow(disabled ? FALSE : TRUE);
  manualButton.Invalidate(TRUE);
}

void CSimulationStripControls::SetManualRange(int sliderLength, double lo, double hi) {
  manualButton.sliderLength = sliderLength;
  manualButton.minimum = lo;
  manualButton.maximum = hi;
}
