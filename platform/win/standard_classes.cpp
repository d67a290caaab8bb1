// Registration of the standard control classes.
#include <mutex>

#include "platform/win/control_state.h"
#include "platform/win/input.h"

namespace win::detail {
WNDPROC StaticProc();  // static_control.cpp
WNDPROC ButtonProc();  // button_control.cpp
WNDPROC EditProc();    // edit_control.cpp
}  // namespace win::detail

// Concurrent callers wait until the first one has registered all the classes, so none returns with
// only part of them registered.
void win::RegisterStandardControls() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct Entry {
      LPCWSTR name;
      WNDPROC proc;
      LPCWSTR cursor;
    };
    // The classes differ only in name, procedure and cursor; a further standard control needs just
    // another row.
    const Entry entries[] = {{WC_STATIC, detail::StaticProc(), IDC_ARROW},
                             {WC_BUTTON, detail::ButtonProc(), IDC_ARROW},
                             {WC_EDIT, detail::EditProc(), IDC_IBEAM}};
    for (const Entry& e : entries) {
      WNDCLASSW wc;
      // CS_DBLCLKS requests the double-click messages that the static control reports as
      // STN_DBLCLK.
      wc.style = CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS;
      wc.lpfnWndProc = e.proc;
      wc.hCursor = LoadCursorW(nullptr, e.cursor);
      wc.lpszClassName = e.name;
      RegisterClassW(&wc);
    }
  });
}
