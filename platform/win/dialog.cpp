/*
 * Builds dialogs from templates, runs modal ones in a nested message loop and handles dialog keys.
 * Modal and modeless creation share CreateFromTemplate, and DefDlgProcW is the window procedure
 * that offers messages to the caller's DLGPROC before acting itself. State per dialog sits in one
 * map, entered at WM_NCCREATE and erased at WM_NCDESTROY, so it must be looked up again after a
 * call that may destroy the window. EndDialog merely marks a modal dialog; its loop then reads the
 * result and destroys the window. A modeless dialog gets its keys when the program's own loop
 * calls IsDialogMessageW.
 */
#include "platform/win/dialog.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <mutex>
#include <unordered_map>

#include "platform/win/constants.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/state.h"
#include "platform/win/system.h"
#include "platform/win/window.h"

namespace {

struct DialogData {
  DLGPROC proc = nullptr;
  // Set to 0 before proc runs and returned by DefDlgProcW when proc reports a message as handled.
  LRESULT msgResult = 0;
  LONG_PTR user = 0;
  HFONT font = nullptr;     // the current font
  HFONT ownFont = nullptr;  // the template's font, kept until the dialog goes away
  // Pixel size of the base units for the current font: 4 horizontal or 8 vertical dialog units
  // make one base unit.
  SIZE base{};
  // The command Return sends when no push button has the focus. It stays IDOK unless the template
  // or DM_SETDEFID says otherwise.
  int defId = IDOK;
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  // The control to focus when the dialog is shown or activated again. It may have died since, so
  // check it with IsWindow and IsChild before use.
  HWND savedFocus = nullptr;
};

std::mutex& DataLock() {
  static std::mutex m;
  return m;
}
std::unordered_map<HWND, DialogData>& Data() {
  // Allocated once and not freed, so the map still exists while static objects are destroyed at
  // exit.
  static auto* d = new std::unordered_map<HWND, DialogData>;
  return *d;
}
// The lock covers the lookup, not the use of the result. Other dialogs coming and going do not
// move an unordered_map element, but the pointer dies with its own entry at WM_NCDESTROY.
DialogData* Find(HWND hwnd) {
  std::lock_guard lock(DataLock());
  auto it = Data().find(hwnd);
  return it == Data().end() ? nullptr : &it->second;
}

// The dialog procedure of the dialog being created, for its first messages.
thread_local DLGPROC t_pendingProc = nullptr;

DWORD StyleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)); }
DWORD ExStyleOf(HWND h) { return static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE)); }

// Rounds a positive size to the nearest pixel, halves upward: 50 units with base 6 and divisor 4
// give 75, and 5 units give 7.5, so 8.
int ToPixels(int units, LONG base, int divisor) { return static_cast<int>(units * static_cast<double>(base) / divisor + 0.5); }

void RegisterDialogClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    WNDCLASSW wc;
    wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DefDlgProcW;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_DIALOG;
    RegisterClassW(&wc);
  });
}

// The dialog's controls in tab order: children in z-order, descending into control parents.
void Collect(HWND parent, std::vector<HWND>& out) {
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    // A hidden or disabled container is listed itself and not entered, so the controls inside it
    // drop out of the tab order. A container that is entered is not listed.
    if ((ExStyleOf(c) & WS_EX_CONTROLPARENT) && IsWindowVisible(c) && IsWindowEnabled(c)) Collect(c, out);
    else out.push_back(c);
  }
}

bool Usable(HWND h) { return IsWindowVisible(h) && IsWindowEnabled(h); }

void SetDialogFocus(HWND control) {
  if (!control) return;
  // Edits answer with DLGC_HASSETSEL and get their whole text selected, so typing replaces it.
  if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
  SetFocus(control);
}

HWND FirstTabStop(HWND dialog) {
  std::vector<HWND> all;
  Collect(dialog, all);
  for (HWND h : all)
    if ((StyleOf(h) & WS_TABSTOP) && Usable(h)) return h;
  return nullptr;
}

// Acts as if the button had been clicked. A dialog without a control of this id still gets the
// command, with 0 in lParam.
void Command(HWND dialog, int id) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Messages whose dialog-procedure result is returned as is rather than through DWLP_MSGRESULT.
bool DirectResult(UINT msg) {
  // For these messages the procedure's return value is itself the answer, a focus flag or a brush.
  // The range test relies on the WM_CTLCOLOR messages being consecutive.
  return msg == WM_INITDIALOG || (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC);
}

// Order matters: the font fixes the base units, those fix all sizes, the controls must exist
// before WM_INITDIALOG, and the dialog is shown last. Returns null when a window cannot be created
// or the procedure destroys the dialog during WM_INITDIALOG.
HWND CreateFromTemplate(const win::DialogTemplate* t, HWND parent, DLGPROC proc, LPARAM param, bool modal) {
  if (!t) return nullptr;
  RegisterDialogClass();
  win::RegisterStandardControls();
  HFONT font = win::CreateTemplateFont(*t, 96);
  const SIZE base = win::DialogBaseUnits(font);
  DWORD style = t->style;
  DWORD exStyle = t->exStyle;
  if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  if (style & DS_CONTROL) exStyle |= WS_EX_CONTROLPARENT;
  RECT r{0, 0, ToPixels(t->cx, base.cx, 4), ToPixels(t->cy, base.cy, 8)};
  // r holds the client size up to here and then grows by the frame. Its left and top can become
  // negative, hence the subtractions in the creation call.
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  int x = ToPixels(t->x, base.cx, 4), y = ToPixels(t->y, base.cy, 8);
  if (!(style & WS_CHILD) && parent) {  // a popup's position is relative to its owner's client area
    POINT o{0, 0};
    ClientToScreen(parent, &o);
    x += o.x;
    y += o.y;
  }
  t_pendingProc = proc;
  // WM_NCCREATE arrives during this call, and DefDlgProcW takes t_pendingProc from there.
  // WS_VISIBLE is held back so the dialog does not appear before its controls are in place.
  const HWND dlg = CreateWindowExW(exStyle, WC_DIALOG, t->caption.c_str(), style & ~WS_VISIBLE, x, y, r.right - r.left,
                                   r.bottom - r.top, parent, nullptr, nullptr, nullptr);
  t_pendingProc = nullptr;
  if (!dlg) {
    // The font enters DialogData after creation succeeds, so on this path WM_NCDESTROY would not
    // delete it.
    DeleteObject(font);
    return nullptr;
  }
  if (DialogData* d = Find(dlg)) {
    // From here on the entry owns the font. Failure of a control below just destroys the dialog,
    // and the font goes with it.
    d->font = d->ownFont = font;
    d->base = base;
    d->modal = modal;
  }
  for (const win::DialogItem& item : t->items) {
    const HWND c = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                   item.style | WS_CHILD, ToPixels(item.x, base.cx, 4), ToPixels(item.y, base.cy, 8),
                                   ToPixels(item.cx, base.cx, 4), ToPixels(item.cy, base.cy, 8), dlg,
                                   // Template ids are 16-bit, so -1 is the static id 65535.
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(static_cast<WORD>(item.id))),
                                   nullptr, nullptr);
    if (!c) {
      DestroyWindow(dlg);
      return nullptr;
    }
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  }
  // Done before WM_INITDIALOG, so a DM_SETDEFID sent from there wins. The first match ends the
  // search.
  for (const win::DialogItem& item : t->items) {  // a default push button is the default id
    if (item.className == WC_BUTTON && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      if (DialogData* d = Find(dlg)) d->defId = item.id;
      break;
    }
  }
  const HWND first = FirstTabStop(dlg);
  // A nonzero answer accepts the proposed control; zero means the procedure has placed the focus
  // itself.
  const LRESULT focusFirst = SendMessageW(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dlg)) return nullptr;
  // Child dialogs (pages) never take the focus by themselves.
  if (focusFirst && !(StyleOf(dlg) & WS_CHILD)) {
    // Kept for a dialog that is not shown yet: the modal path shows it later and reads the control
    // from here.
    if (DialogData* d = Find(dlg)) d->savedFocus = first;
  }
  if (t->style & WS_VISIBLE) {
    ShowWindow(dlg, SW_SHOWNORMAL);
    if (focusFirst && !(StyleOf(dlg) & WS_CHILD)) SetDialogFocus(first);
  }
  return dlg;
}

}  // namespace

// Width is the average of the 52 letters, rounded: an extent of 338 gives 338 / 26 = 13, then (13
// + 1) / 2 = 7. Height is the font's full text height.
SIZE win::DialogBaseUnits(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : static_cast<HGDIOBJ>(DefaultGuiFont()));
  SIZE extent{};
  static const wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  GetTextExtentPoint32W(dc, kAlphabet, 52, &extent);
  TEXTMETRICW tm;
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

HFONT win::CreateTemplateFont(const DialogTemplate& t, int dpi) {
  LOGFONTW lf;
  std::wstring face = L"Tahoma";
  int points = 8, weight = FW_NORMAL;
  bool italic = false;
  if (t.style & DS_SETFONT) {
    face = t.face;
    points = t.pointSize;
    weight = t.weight;
    italic = t.italic;
  }
  if (points < 0) points = -points;
  // A negative height asks for character height without internal leading. 8 points at 96 dpi are
  // 10.67 pixels, stored as -11.
  lf.lfHeight = -static_cast<LONG>(points * static_cast<double>(dpi) / 72 + 0.5);
  lf.lfWeight = weight;
  lf.lfItalic = italic ? 1 : 0;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&lf);
}

HWND CreateDialogIndirectParamW(HINSTANCE, const win::DialogTemplate* tmpl, HWND parent, DLGPROC proc, LPARAM param) {
  return CreateFromTemplate(tmpl, parent, proc, param, false);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR resource, HWND parent, DLGPROC proc, LPARAM param) {
  // Templates are found by number, so a resource given by name is refused.
  if (!IS_INTRESOURCE(resource)) return nullptr;
  const auto id = static_cast<int>(reinterpret_cast<std::uintptr_t>(resource));
  return CreateDialogIndirectParamW(instance, win::FindDialogTemplate(id), parent, proc, param);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE, const win::DialogTemplate* tmpl, HWND parent, DLGPROC proc, LPARAM param) {
  if (!tmpl) return -1;
  // Disabling works on the top-level window, so a parent that is a page or control still blocks
  // everything around it.
  HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
  win::DialogTemplate hidden = *tmpl;
  // Works on a copy without WS_VISIBLE, so the dialog is shown below, after its owner has been
  // disabled.
  hidden.style &= ~WS_VISIBLE;
  const HWND dlg = CreateFromTemplate(&hidden, owner, proc, param, true);
  if (!dlg) return -1;
  // Remembers the state so that an owner already disabled, for instance by an outer modal dialog,
  // is not enabled at the end.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  DialogData* d = Find(dlg);
  // The procedure may call EndDialog during WM_INITDIALOG; the dialog is then not shown and the
  // loop does not run.
  if (d && !d->ended) {
    ShowWindow(dlg, SW_SHOWNORMAL);
    if (d->savedFocus) SetDialogFocus(d->savedFocus);
  }
  MSG m;
  // Looked up afresh on each turn, because the message just dispatched may have destroyed the
  // dialog.
  while (IsWindow(dlg) && (d = Find(dlg)) && !d->ended) {
    if (!GetMessageW(&m, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop must see it too
      break;
    }
    if (!IsDialogMessageW(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
  }
  INT_PTR result = -1;
  // Must come before DestroyWindow, which erases the entry. A dialog destroyed without EndDialog
  // yields -1.
  if ((d = Find(dlg))) result = d->result;
  // The owner is enabled before the dialog disappears, because a disabled window cannot take over
  // activation and another program's window might come forward.
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dlg)) {
    ShowWindow(dlg, SW_HIDE);
    DestroyWindow(dlg);
  }
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  return result;
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR resource, HWND parent, DLGPROC proc, LPARAM param) {
  if (!IS_INTRESOURCE(resource)) return -1;
  const auto id = static_cast<int>(reinterpret_cast<std::uintptr_t>(resource));
  return DialogBoxIndirectParamW(instance, win::FindDialogTemplate(id), parent, proc, param);
}

// Leaves the window alive, since the caller is usually inside the dialog's own procedure. The
// modal loop destroys it later; a modeless dialog is just hidden, and destroying it is up to its
// creator.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  DialogData* d = Find(dialog);
  if (!d) return FALSE;
  d->ended = true;
  d->result = result;
  const bool modal = d->modal;
  ShowWindow(dialog, SW_HIDE);
  if (modal) PostMessageW(dialog, WM_NULL, 0, 0);  // wakes the modal loop
  return TRUE;
}

LRESULT DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    std::lock_guard lock(DataLock());
    Data()[hwnd].proc = t_pendingProc;
  }
  DialogData* d = Find(hwnd);
  if (d && d->proc) {
    d->msgResult = 0;
    const INT_PTR r = d->proc(hwnd, msg, wParam, lParam);
    // The procedure may have destroyed the dialog, so the earlier pointer cannot be used any more.
    d = Find(hwnd);
    if (r) return DirectResult(msg) ? r : (d ? d->msgResult : 0);
  }
  switch (msg) {
    case WM_NCDESTROY: {
      // The entry is copied out under the lock and its font deleted afterwards, when the lock is
      // free again.
      DialogData gone;
      {
        std::lock_guard lock(DataLock());
        auto it = Data().find(hwnd);
        if (it != Data().end()) {
          gone = it->second;
          Data().erase(it);
        }
      }
      // Deletes the template's font, not d->font: a font that came with WM_SETFONT belongs to its
      // sender.
      if (gone.ownFont) DeleteObject(gone.ownFont);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_INITDIALOG:
      return 0;
    case WM_SETFONT:
      if (d) {
        d->font = reinterpret_cast<HFONT>(wParam);
        // Later MapDialogRect calls follow the new font; controls that exist already keep their
        // size.
        d->base = win::DialogBaseUnits(d->font);
      }
      if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return d ? reinterpret_cast<LRESULT>(d->font) : 0;
    case WM_ERASEBKGND: {
      const auto dc = reinterpret_cast<HDC>(wParam);
      // Sent to the dialog itself so that its procedure can choose the background brush.
      auto brush = reinterpret_cast<HBRUSH>(SendMessageW(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
      if (!brush) brush = GetSysColorBrush(COLOR_BTNFACE);
      RECT r{};
      GetClientRect(hwnd, &r);
      FillRect(dc, &r, brush);
      return 1;
    }
    case WM_CLOSE:
      // Closing is a request: nothing is destroyed unless the procedure answers IDCANCEL with
      // EndDialog or DestroyWindow.
      Command(hwnd, IDCANCEL);
      return 0;
    case WM_SETFOCUS:
      if (d && d->savedFocus && IsWindow(d->savedFocus) && IsChild(hwnd, d->savedFocus)) SetFocus(d->savedFocus);
      else SetDialogFocus(FirstTabStop(hwnd));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (d) {
          const HWND f = GetFocus();
          // Remembers the focused control while the dialog is inactive; the activation branch
          // below gives the focus back to it.
          if (f && IsChild(hwnd, f)) d->savedFocus = f;
        }
        return 0;
      }
      if (d && d->savedFocus && IsWindow(d->savedFocus) && IsChild(hwnd, d->savedFocus)) SetFocus(d->savedFocus);
      else if (!(StyleOf(hwnd) & WS_CHILD)) SetDialogFocus(FirstTabStop(hwnd));
      return 0;
    case WM_NEXTDLGCTL: {
      // The low word of lParam says how to read wParam: nonzero makes it a window handle, zero a
      // direction flag with nonzero meaning backward.
      HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                   : GetNextDlgTabItem(hwnd, GetFocus(), wParam ? TRUE : FALSE);
      SetDialogFocus(target);
      return 0;
    }
    case DM_GETDEFID:
      // DC_HASDEFID in the high word tells a real default id from an unanswered 0.
      return d ? MAKELRESULT(static_cast<unsigned>(d->defId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (d) d->defId = static_cast<int>(wParam);
      return TRUE;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> all;
  Collect(dialog, all);
  std::vector<HWND> stops;
  // The starting control is kept even if it is not a tab stop, so the search begins at its place
  // in the order.
  for (HWND h : all)
    if (((StyleOf(h) & WS_TABSTOP) && Usable(h)) || h == control) stops.push_back(h);
  if (stops.empty()) return nullptr;
  auto it = std::find(stops.begin(), stops.end(), control);
  const int n = static_cast<int>(stops.size());
  // For an unknown control the start is chosen so that the first step lands on an end: with three
  // stops, forward goes from 2 to 0 and backward from 0 to 2.
  int i = it == stops.end() ? (previous ? 0 : n - 1) : static_cast<int>(it - stops.begin());
  for (int step = 0; step < n; ++step) {
    // Adding n - 1 steps backward without a negative remainder.
    i = (i + (previous ? n - 1 : 1)) % n;
    const HWND h = stops[static_cast<std::size_t>(i)];
    if ((StyleOf(h) & WS_TABSTOP) && Usable(h)) return h;
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> all;
  Collect(dialog, all);
  auto it = std::find(all.begin(), all.end(), control);
  if (it == all.end()) return nullptr;
  // The group: from the last WS_GROUP at or before control to the next WS_GROUP.
  auto first = it;
  while (first != all.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
  auto last = it + 1;
  while (last != all.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
  // In the order A, B, C, D with WS_GROUP on A and D, control B gives the group A, B, C, and the
  // step after C wraps to A.
  std::vector<HWND> group(first, last);
  const int n = static_cast<int>(group.size());
  int i = static_cast<int>(std::find(group.begin(), group.end(), control) - group.begin());
  for (int step = 0; step < n; ++step) {
    i = (i + (previous ? n - 1 : 1)) % n;
    if (Usable(group[static_cast<std::size_t>(i)])) return group[static_cast<std::size_t>(i)];
  }
  return control;
}

// TRUE means the message has been dealt with, including dispatch, so the caller must not dispatch
// it again. Keys go first to the dialog's navigation unless the control claims them through
// WM_GETDLGCODE.
BOOL IsDialogMessageW(HWND dialog, MSG* msg) {
  if (!msg || !dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
  const HWND focus = GetFocus();
  const HWND target = msg->hwnd;
  if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) {
    const UINT code = static_cast<UINT>(SendMessageW(target, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    const auto key = static_cast<UINT>(msg->wParam);
    if (msg->message == WM_CHAR) {
      // The characters of the keys the dialog handled go nowhere.
      if (!wantsAll && ((key == L'\t' && !(code & DLGC_WANTTAB)) || key == L'\r' || key == 27)) return TRUE;
    } else if (key == VK_TAB && !wantsAll && !(code & DLGC_WANTTAB)) {
      // GetKeyState sets the top bit of a SHORT while a key is down, which makes the value
      // negative.
      const bool back = GetKeyState(VK_SHIFT) < 0;
      SetDialogFocus(GetNextDlgTabItem(dialog, focus ? focus : target, back ? TRUE : FALSE));
      return TRUE;
    } else if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && !wantsAll &&
               !(code & DLGC_WANTARROWS) && focus) {
      const HWND next = GetNextDlgGroupItem(dialog, focus, (key == VK_LEFT || key == VK_UP) ? TRUE : FALSE);
      if (next && next != focus) {
        SetFocus(next);
        const UINT nextCode = static_cast<UINT>(SendMessageW(next, WM_GETDLGCODE, 0, 0));
        // Moving onto an automatic radio button also clicks it, so arrow keys change the choice
        // and the parent is notified.
        if ((nextCode & DLGC_RADIOBUTTON) && (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
          SendMessageW(next, BM_CLICK, 0, 0);
      }
      return TRUE;
    } else if (key == VK_RETURN && !wantsAll) {
      const UINT focusCode = focus ? static_cast<UINT>(SendMessageW(focus, WM_GETDLGCODE, 0, 0)) : 0;
      // A focused push button takes Return ahead of the default button.
      if (focus && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && IsWindowEnabled(focus)) {
        Command(dialog, GetDlgCtrlID(focus));
      } else {
        const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
        const int id = HIWORD(static_cast<DWORD_PTR>(def)) == DC_HASDEFID ? LOWORD(static_cast<DWORD_PTR>(def)) : IDOK;
        const HWND button = GetDlgItem(dialog, id);
        // A missing button still sends its command, while a disabled one swallows the key. Escape
        // follows the same rule below.
        if (!button || IsWindowEnabled(button)) Command(dialog, id);
      }
      return TRUE;
    } else if (key == VK_ESCAPE && !wantsAll) {
      const HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (!cancel || IsWindowEnabled(cancel)) Command(dialog, IDCANCEL);
      return TRUE;
    }
  }
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND h = GetDlgItem(dialog, id);
  return h ? SendMessageW(h, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  const HWND h = GetDlgItem(dialog, id);
  return h ? SetWindowTextW(h, text) : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int maxCount) {
  const HWND h = GetDlgItem(dialog, id);
  // A missing control still goes through the buffer copy with empty text, so the caller does not
  // read old contents.
  if (!h) return static_cast<UINT>(win::detail::CopyToBuffer(L"", buffer, maxCount));
  return static_cast<UINT>(GetWindowTextW(h, buffer, maxCount));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  // A missing control also yields 0 from the send, hence the second lookup to tell failure from
  // success.
  return SendDlgItemMessageW(dialog, id, BM_SETCHECK, check, 0) == 0 && GetDlgItem(dialog, id) ? TRUE : FALSE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) { return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0)); }

// Covers the ids from firstId to lastId inclusive, which therefore should belong to one radio
// group. Ids without a control are skipped.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    SendDlgItemMessageW(dialog, id, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  // Uses the base units of the dialog's current font. With a base of 6 by 13, {7, 7, 57, 21}
  // becomes {11, 11, 86, 34}.
  DialogData* d = Find(dialog);
  if (!d || !rect) return FALSE;
  rect->left = ToPixels(rect->left, d->base.cx, 4);
  rect->right = ToPixels(rect->right, d->base.cx, 4);
  rect->top = ToPixels(rect->top, d->base.cy, 8);
  rect->bottom = ToPixels(rect->bottom, d->base.cy, 8);
  return TRUE;
}
