/*
 * Gives the controls one way to address their parent: messages carry the control's handle in
 * lParam, so one parent procedure can serve many controls.
 */
#include "platform/win/control_state.h"

#include "platform/win/message_queue.h"

namespace win::detail {

void NotifyParent(HWND control, UINT code) {
  const HWND parent = GetParent(control);
  if (!parent) return;
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(GetDlgCtrlID(control)), code),
               reinterpret_cast<LPARAM>(control));
}

HBRUSH RequestColors(HWND control, HDC dc, UINT msg, HFONT font) {
  // Selected before the parent is asked, so a font its handler selects into dc replaces this one.
  SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : static_cast<HGDIOBJ>(DefaultGuiFont()));
  const HWND parent = GetParent(control);
  const HWND target = parent ? parent : control;
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(target, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  // A parent that leaves the message unanswered returns 0; the default procedure then sets the
  // colours and supplies a brush.
  if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProcW(control, msg, reinterpret_cast<WPARAM>(dc),
                                                              reinterpret_cast<LPARAM>(control)));
  return brush;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)); }

}  // namespace win::detail
