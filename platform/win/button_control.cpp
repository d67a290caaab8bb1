// The "Button" control: push and default push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons.
#include <algorithm>

#include "platform/win/control_state.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/system.h"

using namespace win::detail;

namespace {

// What a button remembers between messages. Its type and its enabled state are not kept here but
// read from the window each time they are needed.
struct ButtonState {
  HFONT font = nullptr;
  UINT check = BST_UNCHECKED;
  bool pushed = false;    // drawn pressed
  bool tracking = false;  // mouse press in progress
  // Set by a space press and cleared by its release or by losing the focus, so a release whose
  // press went to another window does not click.
  bool spaceDown = false;
  bool focused = false;
};

// Created on first use and never deleted, so it stays usable while other static objects are being
// destroyed at exit.
ControlStates<ButtonState>& States() {
  static auto* s = new ControlStates<ButtonState>;
  return *s;
}

// The type is a number within the masked bits, not a set of flags, so compare it with == and do
// not test single bits.
DWORD TypeOf(HWND hwnd) { return StyleOf(hwnd) & BS_TYPEMASK; }

bool IsCheck(DWORD t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }
bool IsRadio(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

// While the mouse is captured the position may lie outside the window, even at negative
// coordinates; the GET_ macros keep the sign.
bool PointInside(HWND hwnd, LPARAM lParam) {
  RECT r{};
  GetClientRect(hwnd, &r);
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void SetPushed(HWND hwnd, ButtonState& st, bool pushed) {
  // Mouse moves call this over and over during a press, so an unchanged state must not cause a
  // repaint.
  if (st.pushed == pushed) return;
  st.pushed = pushed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Auto radio buttons of one group: from the group's first button (WS_GROUP) to the next group.
void UncheckGroupSiblings(HWND hwnd) {
  const HWND parent = GetParent(hwnd);
  if (!parent) return;
  HWND first = hwnd;
  // With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A; the loop
  // below then clears A and B and stops at D. Without any WS_GROUP the walk ends at the first
  // sibling.
  while (!(StyleOf(first) & WS_GROUP)) {
    HWND prev = GetWindow(first, GW_HWNDPREV);
    if (!prev) break;
    first = prev;
  }
  for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h != first && (StyleOf(h) & WS_GROUP)) break;
    // Other controls in the group are passed over, and so are plain BS_RADIOBUTTON buttons, whose
    // check is left to the program.
    if (h != hwnd && GetClassNameString(h) == WC_BUTTON && (StyleOf(h) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
      SendMessageW(h, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// A completed click: automatic buttons change their check first, then the parent hears of it.
void Click(HWND hwnd, ButtonState& st) {
  switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX: SendMessageW(hwnd, BM_SETCHECK, st.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0); break;
    // Cycles unchecked, checked, indeterminate and back: 0, 1, 2, 0.
    case BS_AUTO3STATE: SendMessageW(hwnd, BM_SETCHECK, (st.check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
      SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      UncheckGroupSiblings(hwnd);
      break;
    default: break;
  }
  // Comes last because the parent's handler may destroy the button, so st must not be used after
  // it.
  NotifyParent(hwnd, BN_CLICKED);
}

// The parent does all the drawing. SendMessageW returns only when it has finished, so the
// structure can live on the stack; without a parent nothing is drawn.
void DrawOwner(HWND hwnd, const ButtonState& st, HDC dc, const RECT& client) {
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = (st.pushed ? ODS_SELECTED : 0) | (st.focused ? ODS_FOCUS : 0) |
                  (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED) | (st.check == BST_CHECKED ? ODS_CHECKED : 0);
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  dis.rcItem = client;
  if (HWND parent = GetParent(hwnd)) SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Fill(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

void Frame(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FrameRect(dc, &r, b);
  DeleteObject(b);
}

// The rectangle is passed by value because DrawTextW takes a pointer it may write through. The
// transparent mode keeps the face already painted visible behind the letters.
void DrawLabel(HWND hwnd, HDC dc, RECT r, UINT format) {
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = GetWindowTextString(hwnd);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

void PaintPush(HWND hwnd, const ButtonState& st, HDC dc, const RECT& c, bool isDefault) {
  Fill(dc, c, st.pushed ? RGB(204, 228, 247) : RGB(225, 225, 225));
  Frame(dc, c, isDefault || st.focused ? RGB(0, 120, 215) : RGB(173, 173, 173));
  // A second frame one pixel further in gives the default button a border two pixels thick; a
  // button that merely has the focus gets the single blue one.
  if (isDefault) Frame(dc, RECT{c.left + 1, c.top + 1, c.right - 1, c.bottom - 1}, RGB(0, 120, 215));
  DrawLabel(hwnd, dc, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void PaintCheckOrRadio(HWND hwnd, const ButtonState& st, HDC dc, const RECT& c, bool radio) {
  constexpr int kBox = 13;
  // Centres the box vertically: a client height of 24 leaves 11 spare pixels, so the box starts 5
  // below the top and ends at 18.
  const int top = c.top + (c.bottom - c.top - kBox) / 2;
  const bool leftText = (StyleOf(hwnd) & BS_LEFTTEXT) != 0;
  const int left = leftText ? c.right - kBox : c.left;
  const RECT box{left, top, left + kBox, top + kBox};
  const COLORREF edge = IsWindowEnabled(hwnd) ? RGB(51, 51, 51) : RGB(188, 188, 188);
  Fill(dc, box, st.pushed ? RGB(204, 228, 247) : RGB(255, 255, 255));
  Frame(dc, box, edge);
  if (st.check == BST_CHECKED) {
    // The 13-pixel box leaves a mark of 5 by 5 for a radio button and 7 by 7 for a check box.
    const RECT mark = radio ? RECT{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4}
                            : RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3};
    Fill(dc, mark, edge);
  } else if (st.check == BST_INDETERMINATE) {
    Fill(dc, RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, RGB(188, 188, 188));
  }
  RECT text = leftText ? RECT{c.left, c.top, box.left - 4, c.bottom} : RECT{box.right + 4, c.top, c.right, c.bottom};
  DrawLabel(hwnd, dc, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void PaintGroup(HWND hwnd, HDC dc, const RECT& c) {
  TEXTMETRICW tm;
  GetTextMetricsW(dc, &tm);
  // The frame's top edge runs through the middle of the label's line: with a text height of 16 it
  // lies 8 pixels down.
  const int mid = c.top + tm.tmHeight / 2;
  Frame(dc, RECT{c.left, mid, c.right, c.bottom}, RGB(220, 220, 220));
  const std::wstring text = GetWindowTextString(hwnd);
  if (text.empty()) return;
  RECT label{c.left + 8, c.top, c.right - 8, c.top + tm.tmHeight};
  RECT measured = label;
  // DT_CALCRECT only measures: it adjusts the rectangle to the text and draws nothing.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
  // Clears a gap in the frame for the label, so it must come after the frame and before the text.
  // The gap follows the measured width but stops at the label's right limit when the text is
  // longer.
  Fill(dc, RECT{label.left - 2, label.top, std::min(label.right, measured.right + 2), label.bottom}, GetBkColor(dc));
  DrawLabel(hwnd, dc, label, DT_LEFT | DT_SINGLELINE);
}

void Paint(HWND hwnd, ButtonState& st) {
  PAINTSTRUCT ps;
  // BeginPaint also marks the window as painted, and each successful call needs the EndPaint
  // below, so do not return in between.
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  const DWORD type = TypeOf(hwnd);
  if (type == BS_OWNERDRAW) {
    DrawOwner(hwnd, st, dc, client);
  } else {
    // Check boxes, radio buttons and group boxes ask for their colours as static controls do; only
    // the remaining types use the button message.
    const UINT msg = (type == BS_GROUPBOX || IsCheck(type) || IsRadio(type)) ? WM_CTLCOLORSTATIC : WM_CTLCOLORBTN;
    HBRUSH brush = RequestColors(hwnd, dc, msg, st.font);
    // A group box lies over the controls it frames: it paints its frame and label only.
    if (type != BS_GROUPBOX) FillRect(dc, &client, brush);
    if (type == BS_GROUPBOX) PaintGroup(hwnd, dc, client);
    else if (IsCheck(type)) PaintCheckOrRadio(hwnd, st, dc, client, false);
    else if (IsRadio(type)) PaintCheckOrRadio(hwnd, st, dc, client, true);
    else PaintPush(hwnd, st, dc, client, type == BS_DEFPUSHBUTTON);
  }
  EndPaint(hwnd, &ps);
}

// Tells the dialog code how to treat the button. The default and plain push button codes differ so
// that the default role can be moved from one button to another.
UINT DialogCode(DWORD type) {
  switch (type) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON: case BS_PUSHBOX: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

LRESULT CALLBACK_ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ButtonState* st = States().Get(hwnd);
  // State exists only between WM_NCCREATE and WM_NCDESTROY; messages outside that span get the
  // default handling. Past this line st is null only for WM_NCCREATE, so every other case may use
  // it unchecked.
  if (!st && msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
  const DWORD type = TypeOf(hwnd);
  switch (msg) {
    case WM_NCCREATE:
      States().Create(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
      States().Erase(hwnd);
      return 0;
    case WM_NCHITTEST:
      // Lets the mouse reach the controls that the group box surrounds.
      if (type == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDBLCLK:
      // Owner-drawn and radio buttons report the second click as a double click only.
      if (type == BS_OWNERDRAW || IsRadio(type) || type == BS_USERBUTTON || (StyleOf(hwnd) & BS_NOTIFY)) {
        NotifyParent(hwnd, BN_DOUBLECLICKED);
        return 0;
      }
      // For the other types the second press of a quick pair is an ordinary press, so
      // double-clicking a check box toggles it twice.
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (type == BS_GROUPBOX) return 0;
      SetFocus(hwnd);
      // With the capture, the release arrives here even when the pointer has left the button.
      SetCapture(hwnd);
      st->tracking = true;
      SetPushed(hwnd, *st, true);
      return 0;
    case WM_MOUSEMOVE:
      // Dragging off the button lifts it and dragging back presses it again, while tracking stays
      // on throughout.
      if (st->tracking && GetCapture() == hwnd) SetPushed(hwnd, *st, PointInside(hwnd, lParam));
      return 0;
    case WM_LBUTTONUP: {
      if (!st->tracking) return 0;
      // Cleared before the capture is released, so the WM_CAPTURECHANGED that follows finds no
      // press to cancel.
      st->tracking = false;
      // Must be worked out before the next line clears pushed.
      const bool click = st->pushed && PointInside(hwnd, lParam);
      SetPushed(hwnd, *st, false);
      if (GetCapture() == hwnd) ReleaseCapture();
      if (click && IsWindow(hwnd)) Click(hwnd, *st);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // lParam names the window that gains the capture. Losing it to another window cancels the
      // press without a click.
      if (st->tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
        st->tracking = false;
        SetPushed(hwnd, *st, false);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX) {
        st->spaceDown = true;
        // Key repeat sends this again while space is held, which changes nothing since the button
        // is already pushed.
        SetPushed(hwnd, *st, true);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && st->spaceDown) {
        st->spaceDown = false;
        SetPushed(hwnd, *st, false);
        Click(hwnd, *st);
      }
      return 0;
    case WM_CHAR:
      return 0;
    case WM_SETFOCUS:
      st->focused = true;
      if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      st->focused = false;
      st->spaceDown = false;
      if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
      if (st->pushed) SetPushed(hwnd, *st, false);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_SETFONT:
      st->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(st->font);
    case WM_GETDLGCODE:
      return DialogCode(type);
    case BM_GETCHECK:
      return (IsCheck(type) || IsRadio(type) || type == BS_OWNERDRAW) ? st->check : BST_UNCHECKED;
    case BM_SETCHECK: {
      if (!(IsCheck(type) || IsRadio(type))) return 0;
      UINT v = static_cast<UINT>(wParam);
      // Values the type cannot show become checked: a two-state button sent 2, or any button sent
      // 7, ends up checked.
      if (v > BST_INDETERMINATE || (v == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE))
        v = BST_CHECKED;
      if (st->check != v) {
        st->check = v;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    }
    case BM_GETSTATE:
      // The check value takes the low two bits and the flags lie above them: checked with the
      // focus is 1 | 8 = 9.
      return st->check | (st->pushed ? BST_PUSHED : 0) | (st->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(hwnd, *st, wParam != 0);
      return 0;
    case BM_SETSTYLE: {
      // Only the low 16 bits, which hold the button styles, are replaced; the window styles above
      // them, such as WS_GROUP, stay.
      const DWORD style = (StyleOf(hwnd) & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF);
      SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case BM_CLICK:
      // Acts as a completed click without drawing the button pressed; a disabled button ignores
      // it.
      if (IsWindowEnabled(hwnd)) Click(hwnd, *st);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT:
      Paint(hwnd, *st);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

namespace win::detail {
WNDPROC ButtonProc() { return CALLBACK_ButtonProc; }
}  // namespace win::detail
