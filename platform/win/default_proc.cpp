// The default window procedure.
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/state.h"
#include "platform/win/system.h"
#include "platform/win/window.h"

using namespace win::detail;

namespace {

// Works in screen coordinates and narrows down from window to client area to caption, all under
// one lock so that the rectangles belong to the same moment.
LRESULT DefaultHitTest(HWND hwnd, POINT pt) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return HTNOWHERE;
  const RECT s = ScreenRectLocked(*w);
  if (!InRect(s, pt)) return HTNOWHERE;
  const POINT o = ClientOriginLocked(*w);
  const RECT c = ClientRectLocked(*w);
  // The client rectangle starts at 0,0, so its right and bottom are also its size and need just
  // the origin added.
  if (InRect(RECT{o.x, o.y, o.x + c.right, o.y + c.bottom}, pt)) return HTCLIENT;
  // Above the client area lie the top frame and then the caption. With s.top 100, a frame of 8 and
  // o.y 131, rows 100 to 107 give HTBORDER and rows 108 to 130 give HTCAPTION.
  if ((w->style & WS_CAPTION) == WS_CAPTION && pt.y < o.y && pt.x >= o.x && pt.x < o.x + c.right) {
    const LONG frame = NcInsetsLocked(*w).left;  // the top frame is as thick as the sides
    if (pt.y >= s.top + frame) return HTCAPTION;
  }
  return HTBORDER;
}

// The standard frame of a child window: a 1-pixel border, a 2-pixel sunken client edge, a
// 1-pixel static edge; top-level frames belong to the display.
void PaintStandardFrame(HWND hwnd) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  if (!(style & WS_CHILD)) return;
  RECT r{};
  GetWindowRect(hwnd, &r);
  // A window DC has its origin at the window's top left corner, so the screen rectangle is shifted
  // there.
  r = RECT{0, 0, r.right - r.left, r.bottom - r.top};
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  // Draws one 1-pixel ring and shrinks r by a pixel on each side, so successive calls work from
  // the outside in. Bottom and right are filled last and own the top right and bottom left
  // corners.
  auto ring = [&](COLORREF topLeft, COLORREF bottomRight) {
    HBRUSH a = CreateSolidBrush(topLeft), b = CreateSolidBrush(bottomRight);
    RECT top{r.left, r.top, r.right, r.top + 1}, left{r.left, r.top, r.left + 1, r.bottom};
    RECT bottom{r.left, r.bottom - 1, r.right, r.bottom}, right{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &top, a);
    FillRect(dc, &left, a);
    FillRect(dc, &bottom, b);
    FillRect(dc, &right, b);
    DeleteObject(a);
    DeleteObject(b);
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  };
  // The order of these tests is the order of the rings. A 100 by 24 child with WS_BORDER and
  // WS_EX_CLIENTEDGE gets three, leaving r at {3, 3, 97, 21}.
  if (style & WS_BORDER) ring(RGB(100, 100, 100), RGB(100, 100, 100));
  if (exStyle & WS_EX_CLIENTEDGE) {
    ring(RGB(160, 160, 160), RGB(255, 255, 255));
    ring(RGB(105, 105, 105), RGB(227, 227, 227));
  }
  if (exStyle & WS_EX_STATICEDGE) ring(RGB(160, 160, 160), RGB(255, 255, 255));
  ReleaseDC(hwnd, dc);
}

// Stores null as empty text. The title is copied under the lock and handed to the backend after it
// is released, so the backend does not run with the window state locked.
void StoreText(HWND hwnd, LPCWSTR text) {
  bool native = false;
  std::wstring copy;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return;
    w->text = text ? text : L"";
    native = w->native;
    copy = w->text;
  }
  if (native && win::HasBackend()) win::GetBackend().SetNativeTitle(hwnd, copy);
}

}  // namespace

// Answers what window procedures pass on. Some cases send further messages instead of acting at
// once, so the window's own procedure can step in at each stage, as with WM_SYSCOMMAND before
// WM_CLOSE.
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_NCHITTEST:
      return DefaultHitTest(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_SETTEXT:
      StoreText(hwnd, reinterpret_cast<LPCWSTR>(lParam));
      return TRUE;
    case WM_GETTEXT: {
      std::lock_guard lock(G().m);
      Window* w = FindLocked(hwnd);
      // The lock stays held during the copy because the view points into w->text. An unknown
      // window reads as empty text.
      return CopyToBuffer(w ? std::wstring_view(w->text) : std::wstring_view(), reinterpret_cast<LPWSTR>(lParam),
                          static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH: {
      std::lock_guard lock(G().m);
      Window* w = FindLocked(hwnd);
      return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The pair draws nothing but marks the update region as painted; without it WM_PAINT would
      // keep coming back.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 0;  // our classes have no background brush
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: {
      // Window text on the window colour for edits, on the face colour for the rest.
      const auto dc = reinterpret_cast<HDC>(wParam);
      const int back = msg == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE;
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(back));
      // RequestColors also lands here when a parent gives no brush, with the control's own handle
      // as hwnd.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
    }
    case WM_NCPAINT:
      PaintStandardFrame(hwnd);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SETCURSOR: {
      // The parent gets the first say; a message passed up from a child stops at the top.
      const HWND parent = (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) ? GetParent(hwnd) : nullptr;
      if (parent && SendMessageW(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      // On the way up, hwnd is an ancestor while wParam still names the child under the pointer.
      // The ancestor returns FALSE here, and the child then goes on to set its own cursor.
      if (reinterpret_cast<HWND>(wParam) != hwnd) return FALSE;
      // The cast through SHORT keeps negative codes negative, which the HTERROR test below depends
      // on.
      const int hit = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
      if (hit == HTCLIENT) {
        HCURSOR cursor = nullptr;
        {
          std::lock_guard lock(G().m);
          Window* w = FindLocked(hwnd);
          if (w && w->cls) cursor = w->cls->cursor;
        }
        if (cursor) SetCursor(cursor);
        // A class without a cursor leaves the current one in place and reports FALSE.
        return cursor ? TRUE : FALSE;
      }
      if (hit != HTERROR && hit != HTNOWHERE) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      return FALSE;
    }
    case WM_MOUSEWHEEL:
      if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) {
        // Each child passes the wheel one level up until a procedure handles it or a window
        // without WS_CHILD is reached.
        if (HWND parent = GetParent(hwnd)) return SendMessageW(parent, msg, wParam, lParam);
      }
      return 0;
    case WM_NCLBUTTONDOWN:
      if (wParam == HTCAPTION) SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MOVE: {
          // The move starts where the press was, the position of the message being handled:
          // lParam need not carry it (a popup's body asks with 0).
          const LPARAM press = static_cast<LPARAM>(GetMessagePos());
          // The whole top-level window moves, even when a child was asked.
          RunMoveLoop(GetAncestor(hwnd, GA_ROOT), POINT{GET_X_LPARAM(press), GET_Y_LPARAM(press)});
          break;
        }
        case SC_CLOSE: SendMessageW(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        default: break;
      }
      return 0;
    case WM_ACTIVATE:
      // LOWORD drops the minimized state from the comparison, and a minimized window is not given
      // the focus.
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd)) {
        const HWND focus = GetFocus();
        bool inside = false;
        {
          std::lock_guard lock(G().m);
          inside = focus && IsDescendantLocked(hwnd, focus);
        }
        // Focus that is already inside stays put, so activation does not take it from a child. The
        // call comes after the lock is released, since it sends messages.
        if (!inside) SetFocus(hwnd);
      }
      return 0;
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_NCACTIVATE:
      return TRUE;
    case WM_MOUSEACTIVATE:
      return MA_ACTIVATE;
    case WM_SYSKEYDOWN:
      // Alt+F4 goes to the top-level window as SC_CLOSE, then WM_CLOSE, and ends in DestroyWindow
      // unless a procedure on the way handles it.
      if (wParam == VK_F4) SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    default:
      return 0;
  }
}
