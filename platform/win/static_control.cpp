// The "Static" control: text, rectangles and owner-drawn statics.
#include "platform/win/control_state.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/system.h"

using namespace win::detail;

namespace {

struct StaticState {
  HFONT font = nullptr;
};

// Allocated once and never deleted, so the table stays usable while other statics are destroyed at
// exit.
ControlStates<StaticState>& States() {
  static auto* s = new ControlStates<StaticState>;
  return *s;
}

void DrawOwner(HWND hwnd, HDC dc, const RECT& client) {
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_STATIC;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED;
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  dis.rcItem = client;
  // The send returns only after the parent has handled it, so the stack structure and the dc stay
  // valid while it draws. Without a parent nothing is drawn.
  if (HWND parent = GetParent(hwnd)) SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, StaticState& st) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  const DWORD style = StyleOf(hwnd);
  // The type is a number in the low style bits, not a set of flags, hence the comparisons by value
  // and range.
  const DWORD type = style & SS_TYPEMASK;
  if (type == SS_OWNERDRAW) {
    DrawOwner(hwnd, dc, client);
  } else if (type >= SS_BLACKRECT && type <= SS_WHITERECT) {
    // Ordered by type value: SS_BLACKRECT gives index 0, the next type index 1.
    static const int colors[] = {COLOR_WINDOWTEXT, COLOR_GRAYTEXT, COLOR_WINDOW};
    FillRect(dc, &client, GetSysColorBrush(colors[type - SS_BLACKRECT]));
  } else {
    HBRUSH brush = RequestColors(hwnd, dc, WM_CTLCOLORSTATIC, st.font);
    FillRect(dc, &client, brush);
    if (type == SS_ETCHEDHORZ || type == SS_ETCHEDFRAME || type == SS_BLACKFRAME) {
      FrameRect(dc, &client, GetSysColorBrush(COLOR_GRAYTEXT));
    } else if (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
      UINT format = 0;
      if (type == SS_CENTER) format |= DT_CENTER | DT_WORDBREAK;
      else if (type == SS_RIGHT) format |= DT_RIGHT | DT_WORDBREAK;
      else if (type == SS_LEFT) format |= DT_LEFT | DT_WORDBREAK;
      else format |= DT_SINGLELINE;
      if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
      // DrawTextW centres vertically only for single lines, so wrapping is dropped: SS_CENTER with
      // this style ends as DT_CENTER, DT_SINGLELINE and DT_VCENTER.
      if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
      // Comes after RequestColors so that the grey of a disabled control overrides any text colour
      // chosen there.
      if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
      SetBkMode(dc, TRANSPARENT);
      const std::wstring text = GetWindowTextString(hwnd);
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, format);
    }
  }
  EndPaint(hwnd, &ps);
}

// The per-window state exists from WM_NCCREATE to WM_NCDESTROY. Messages can arrive outside that
// span, so st may be null and each use checks it. It is fetched before the switch and must not be
// used after Erase.
LRESULT CALLBACK_StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  StaticState* st = States().Get(hwnd);
  switch (msg) {
    case WM_NCCREATE:
      States().Create(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
      States().Erase(hwnd);
      return 0;
    case WM_NCHITTEST:
      // Clicks fall through to what lies beneath unless the static reports them.
      if (!(StyleOf(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
      if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
      return 0;
    case WM_ENABLE:
      if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
      // Repainted with or without SS_NOTIFY, since the text colour depends on the enabled state.
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      // The default handler stores the new text first; Paint reads it back from the window, so the
      // repaint is requested afterwards.
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_SETFONT:
      // Only the handle is kept and nothing here frees it, so the font must outlive its use by the
      // control. The low word of lParam says whether to redraw at once.
      if (st) st->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return st ? reinterpret_cast<LRESULT>(st->font) : 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT:
      // Without state the default handler takes the message and validates the window, so WM_PAINT
      // does not keep coming back.
      if (st) Paint(hwnd, *st);
      else DefWindowProcW(hwnd, msg, wParam, lParam);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

namespace win::detail {
WNDPROC StaticProc() { return CALLBACK_StaticProc; }
}  // namespace win::detail
