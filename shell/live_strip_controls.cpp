/*
 * Creates the strip's play toggle and list button side by side and mirrors the strip's state in
 * them. Whether play is checked and what the list shows are read back from the buttons' own
 * fields, so no second copy can drift apart.
 */
#include "shell/live_strip_controls.h"

#include "live/simulation_strip.h"

namespace {

// Frames of PNG 254: 0 pause, 1 pause hovered, 2 play, 3 play hovered. Running (unchecked) shows
// pause, paused (checked) shows play.
constexpr std::array<int, 6> kPlayKeys{2, 0, 0, 1, 2, 3};
constexpr std::array<int, 6> kListKeys{0, 1, 1, 1, 2, 2};

}  // namespace

void LiveStripControls::Create(CWnd& strip) {
  GdiCanvas picture;
  GdiCanvas::CreateFromPng(picture, 254);
  play.Create(BTN_CHECK, &strip, RECT{15, 5, 40, 27}, IDC_SIM_PLAY, kPlayKeys, picture, 0, 0, 4, FALSE);
  GdiCanvas::CreateFromPng(picture, 256);
  // The picture holds three frames side by side, so 408 pixels would give a button 136 wide, the
  // same width used when the picture did not load.
  const int width = picture.bitmap ? int(picture.bitmap->GetWidth()) / 3 : 136;
  list.Create(BTN_PUSH, &strip, RECT{40, 5, 40 + width, 27}, IDC_SIM_ELEMENTS, kListKeys, picture, 0, 0, 3, FALSE);
  list.captionRect = Gdiplus::RectF(2, 4, 120, 16);
  list.captionColor = 0xFF000000u;
  list.disabledCaptionColor = 0xFF808080u;
  GdiCanvas::Release(picture);
}

void LiveStripControls::SetPlay(bool checked, int visualState, bool disabled) {
  play.checked = checked ? 1 : 0;
  play.SetDisabled(disabled ? TRUE : FALSE);
  // Skipped while disabled, so a hover or pressed look cannot replace the disabled one.
  if (!disabled) play.SetVisualState(visualState);
}

void LiveStripControls::SetListCaption(const std::wstring& caption) {
  list.caption = caption;
  list.Invalidate(FALSE);
}

void LiveStripControls::OpenList(CWnd&, const std::vector<std::wstring>&, const std::wstring&) {}

std::wstring LiveStripControls::ChosenText(WPARAM) { return list.caption; }

void LiveStripControls::SetManualDisabled(bool) {}

void LiveStripControls::SetManualRange(int, double, double) {}

double LiveStripControls::ManualValue() { return 0; }
