// The single-line "Edit" control: caret and selection by mouse and keys, clipboard, one level of
// undo, read-only, text limit, and the EN_ notifications.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwctype>

#include "platform/win/control_state.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/state.h"
#include "platform/win/system.h"

using namespace win::detail;

namespace {

constexpr int kMargin = 2;  // pixels between the client edge and the text
constexpr int kDefaultLimit = 32767;

// What one control keeps between messages. text is the master copy; StoreWindowText passes it on
// to the window. anchor and caret are character boundaries from 0 to text.size(), and the caret is
// the end that moves, so it may lie before the anchor. undoText and its two positions mean
// something only while canUndo is set.
struct EditState {
  HFONT font = nullptr;     // from WM_SETFONT
  HFONT drawFont = nullptr;  // the font the last colour request left selected (used to measure)
  std::wstring text;
  int anchor = 0;  // selection: anchor .. caret
  int caret = 0;
  int scroll = 0;  // pixels of text scrolled out on the left
  int limit = kDefaultLimit;
  bool modified = false;
  bool focused = false;
  bool tracking = false;
  bool canUndo = false;
  std::wstring undoText;
  int undoAnchor = 0, undoCaret = 0;
};

ControlStates<EditState>& States() {
  static auto* s = new ControlStates<EditState>;
  return *s;
}

int SelStart(const EditState& st) { return std::min(st.anchor, st.caret); }
int SelEnd(const EditState& st) { return std::max(st.anchor, st.caret); }

// The font found at the last paint wins over the one from WM_SETFONT, because the parent may
// select another into the context while it answers the colour request. Caret and hit positions
// then match the glyphs on screen.
HFONT MeasureFont(const EditState& st) { return st.drawFont ? st.drawFont : (st.font ? st.font : win::DefaultGuiFont()); }

// The x of the boundary before character i, in text pixels (unscrolled).
double XOf(const EditState& st, int i) {
  // Measures the prefix as one string, not as a sum of single characters. i is clamped, so
  // positions outside the text give 0 or the full width.
  return win::TextWidth(MeasureFont(st), st.text.substr(0, std::size_t(std::clamp(i, 0, int(st.text.size())))));
}

// Client x where character 0 starts. Centring and right alignment hold only while the text fits; a
// longer text is placed by the scroll offset. With a client width of 104 the room is 100, so a 40
// pixel text starts at 2 + 30 = 32 when centred and at 104 - 2 - 40 = 62 when right aligned.
int TextLeft(HWND hwnd, const EditState& st) {
  const DWORD style = StyleOf(hwnd);
  RECT c{};
  GetClientRect(hwnd, &c);
  const double width = XOf(st, int(st.text.size()));
  const int room = c.right - 2 * kMargin;
  if ((style & ES_CENTER) && width < room) return kMargin + int((room - width) / 2);
  if ((style & ES_RIGHT) && width < room) return c.right - kMargin - int(std::ceil(width));
  return kMargin - st.scroll;
}

// The nearest character boundary to client x.
int IndexAt(HWND hwnd, const EditState& st, int x) {
  // Client x becomes text pixels, to be compared with each boundary in turn. The strict comparison
  // below keeps the earlier boundary on a tie.
  const double tx = x - TextLeft(hwnd, st);
  int best = 0;
  double bestDist = 1e300;
  for (int i = 0; i <= int(st.text.size()); ++i) {
    const double d = std::fabs(XOf(st, i) - tx);
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

// Scrolls a quarter of the room further than needed, so the next few keys don't scroll again. With
// room 100 and scroll 0, a caret at 150 gives 150 - 100 + 25 = 75; going back to 40 gives 40 - 25
// = 15. A text that fits whole drops the offset. Needed after a change of caret, text or width.
void ScrollToCaret(HWND hwnd, EditState& st) {
  RECT c{};
  GetClientRect(hwnd, &c);
  const int room = std::max(1, int(c.right) - 2 * kMargin);
  const int x = int(std::lround(XOf(st, st.caret)));
  if (x - st.scroll > room) st.scroll = x - room + room / 4;
  if (x < st.scroll) st.scroll = std::max(0, x - room / 4);
  const int full = int(std::lround(XOf(st, int(st.text.size()))));
  if (full <= room) st.scroll = 0;
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Clamps both ends, so callers may pass caret - 1 at the start or caret + 1 at the end unchecked.
void SetSelection(HWND hwnd, EditState& st, int anchor, int caret) {
  const int n = int(st.text.size());
  st.anchor = std::clamp(anchor, 0, n);
  st.caret = std::clamp(caret, 0, n);
  ScrollToCaret(hwnd, st);
  Redraw(hwnd);
}

// Keeps the window text (what other threads read) equal to the edit's text.
void StoreWindowText(HWND hwnd, const EditState& st) {
  // Goes straight to DefWindowProcW: a WM_SETTEXT sent to the window would reach this control's
  // own handler, which resets caret, scroll and undo.
  DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(st.text.c_str()));
}

// Call it once st.text holds the new text. The window text is stored before the first
// notification, so a parent that reads it while handling EN_UPDATE or EN_CHANGE gets the new
// contents.
void Changed(HWND hwnd, EditState& st) {
  st.modified = true;
  StoreWindowText(hwnd, st);
  NotifyParent(hwnd, EN_UPDATE);
  Redraw(hwnd);
  NotifyParent(hwnd, EN_CHANGE);
}

// Replaces the selection by text, cut to the limit; false when nothing could be inserted.
bool ReplaceSelection(HWND hwnd, EditState& st, std::wstring insert, bool undoable) {
  const DWORD style = StyleOf(hwnd);
  if (style & ES_UPPERCASE) for (auto& c : insert) c = wchar_t(std::towupper(c));
  if (style & ES_LOWERCASE) for (auto& c : insert) c = wchar_t(std::towlower(c));
  const int start = SelStart(st), end = SelEnd(st);
  // The selected characters make room for new ones. With limit 10 and 3 of 8 characters selected,
  // 10 - (8 - 3) = 5 fit, and an insert of 7 is cut to 5. The result is negative when WM_SETTEXT
  // stored more than the limit.
  const int room = st.limit - (int(st.text.size()) - (end - start));
  if (int(insert.size()) > room) {
    insert.resize(std::size_t(std::max(0, room)));
    NotifyParent(hwnd, EN_MAXTEXT);
    if (insert.empty() && start == end) return false;
  }
  if (insert.empty() && start == end) return false;
  // The snapshot is taken before the text changes and overwrites the previous one, hence the
  // single level.
  if (undoable) {
    st.undoText = st.text;
    st.undoAnchor = st.anchor;
    st.undoCaret = st.caret;
    st.canUndo = true;
  }
  st.text.replace(std::size_t(start), std::size_t(end - start), insert);
  st.anchor = st.caret = start + int(insert.size());
  ScrollToCaret(hwnd, st);
  Changed(hwnd, st);
  return true;
}

void Undo(HWND hwnd, EditState& st) {
  if (!st.canUndo) return;
  // Undoing twice redoes: the undone state becomes the one to go back to.
  std::swap(st.text, st.undoText);
  std::swap(st.anchor, st.undoAnchor);
  std::swap(st.caret, st.undoCaret);
  // The caret collapses to the start of the restored selection. anchor goes first because SelStart
  // still needs the old caret.
  st.anchor = SelStart(st);
  st.caret = st.anchor;
  ScrollToCaret(hwnd, st);
  Changed(hwnd, st);
}

bool ReadOnly(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }

void Copy(HWND hwnd, const EditState& st) {
  // Leaves before the clipboard is opened: an empty selection must not wipe its contents, and
  // password text must not reach it.
  if (SelStart(st) == SelEnd(st) || (StyleOf(hwnd) & ES_PASSWORD)) return;
  const std::wstring part = st.text.substr(std::size_t(SelStart(st)), std::size_t(SelEnd(st) - SelStart(st)));
  if (!OpenClipboard(hwnd)) return;
  EmptyClipboard();
  // The clipboard wants a movable block with a terminated string, hence the extra character. Once
  // SetClipboardData has taken the block it belongs to the system and must not be freed here.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (part.size() + 1) * sizeof(wchar_t));
  if (auto* p = static_cast<wchar_t*>(GlobalLock(block))) {
    std::memcpy(p, part.c_str(), (part.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
  } else {
    GlobalFree(block);
  }
  CloseClipboard();
}

void Paste(HWND hwnd, EditState& st) {
  if (ReadOnly(hwnd) || !OpenClipboard(hwnd)) return;
  std::wstring text;
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
      // The block may come from another program and lack a terminator, so its size bounds the
      // search for the end.
      const std::size_t max = GlobalSize(h) / sizeof(wchar_t);
      text.assign(p, wcsnlen(p, max));
      GlobalUnlock(h);
    }
  }
  // Closed before the insertion, since ReplaceSelection notifies the parent, whose handler may
  // want the clipboard itself.
  CloseClipboard();
  // A single line takes the clipboard's first line only.
  text = text.substr(0, text.find_first_of(L"\r\n"));
  if (StyleOf(hwnd) & ES_NUMBER) std::erase_if(text, [](wchar_t c) { return c < L'0' || c > L'9'; });
  ReplaceSelection(hwnd, st, text, true);
}

// Anything but white space counts, so "foo,bar" is one word for Ctrl+arrow and double click.
bool IsWordChar(wchar_t c) { return !std::iswspace(c); }

// Skips the blanks before i, then the word before them: in "ab cd", 3 goes over the blank to 2 and
// on to 0.
int WordLeft(const EditState& st, int i) {
  while (i > 0 && !IsWordChar(st.text[std::size_t(i - 1)])) --i;
  while (i > 0 && IsWordChar(st.text[std::size_t(i - 1)])) --i;
  return i;
}

int WordRight(const EditState& st, int i) {
  const int n = int(st.text.size());
  while (i < n && IsWordChar(st.text[std::size_t(i)])) ++i;
  while (i < n && !IsWordChar(st.text[std::size_t(i)])) ++i;
  return i;
}

void KeyDown(HWND hwnd, EditState& st, UINT vk) {
  const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  const int n = int(st.text.size());
  // Applies a key's target. With Shift the anchor stays and only the caret moves. A plain arrow on
  // a selection drops it and goes to its edge, not one step from the caret: with 2..5 selected,
  // Left gives 2 and Right gives 5.
  auto move = [&](int to) {
    if (!shift && SelStart(st) != SelEnd(st) && (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN) && !ctrl)
      to = (vk == VK_LEFT || vk == VK_UP) ? SelStart(st) : SelEnd(st);
    SetSelection(hwnd, st, shift ? st.anchor : to, to);
  };
  switch (vk) {
    case VK_LEFT: case VK_UP: move(ctrl ? WordLeft(st, st.caret) : st.caret - 1); break;
    case VK_RIGHT: case VK_DOWN: move(ctrl ? WordRight(st, st.caret) : st.caret + 1); break;
    case VK_HOME: move(0); break;
    case VK_END: move(n); break;
    case VK_DELETE:
      if (ReadOnly(hwnd)) break;
      if (shift) {
        Copy(hwnd, st);
        ReplaceSelection(hwnd, st, L"", true);
      } else {
        // With nothing selected, Delete selects the next character and removes it as a selection.
        // At the end of the text the selection stays empty and ReplaceSelection does nothing.
        if (SelStart(st) == SelEnd(st)) st.caret = std::min(n, st.caret + 1);
        ReplaceSelection(hwnd, st, L"", true);
      }
      break;
    case VK_INSERT:
      if (shift) Paste(hwnd, st);
      else if (ctrl) Copy(hwnd, st);
      break;
    default: break;
  }
}

// Takes translated characters, where Ctrl with a letter arrives as its place in the alphabet (A =
// 1, Z = 26) and Backspace as 8. Other control characters, such as Tab, Enter and Escape, are
// dropped.
void Char(HWND hwnd, EditState& st, wchar_t ch) {
  switch (ch) {
    case 1: SetSelection(hwnd, st, 0, int(st.text.size())); return;  // Ctrl+A
    case 3: Copy(hwnd, st); return;                                  // Ctrl+C
    case 22: Paste(hwnd, st); return;                                // Ctrl+V
    case 24:                                                         // Ctrl+X
      if (ReadOnly(hwnd)) return;
      Copy(hwnd, st);
      ReplaceSelection(hwnd, st, L"", true);
      return;
    case 26: if (!ReadOnly(hwnd)) Undo(hwnd, st); return;            // Ctrl+Z
    case 8:
      if (ReadOnly(hwnd)) return;
      if (SelStart(st) == SelEnd(st)) st.anchor = std::max(0, st.caret - 1);
      ReplaceSelection(hwnd, st, L"", true);
      return;
    default: break;
  }
  if (ch < 0x20 || ch == 0x7F || ReadOnly(hwnd)) return;
  if ((StyleOf(hwnd) & ES_NUMBER) && (ch < L'0' || ch > L'9')) return;
  ReplaceSelection(hwnd, st, std::wstring(1, ch), true);
}

void Paint(HWND hwnd, EditState& st) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  RECT c{};
  GetClientRect(hwnd, &c);
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  const UINT msg = (enabled && !ReadOnly(hwnd)) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
  HBRUSH brush = RequestColors(hwnd, dc, msg, st.font);
  // Must follow RequestColors, where the parent may have selected its own font, and precede
  // TextLeft and XOf, which measure with it.
  st.drawFont = reinterpret_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
  FillRect(dc, &c, brush);
  // Set after the request, so grey wins over a text colour chosen by the parent.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);
  IntersectClipRect(dc, c.left, c.top, c.right, c.bottom);
  const int left = TextLeft(hwnd, st);
  const int top = 1;
  TextOutW(dc, left, top, st.text.c_str(), int(st.text.size()));
  TEXTMETRICW tm;
  GetTextMetricsW(dc, &tm);
  const bool showSel = st.focused || (StyleOf(hwnd) & ES_NOHIDESEL);
  if (showSel && SelStart(st) != SelEnd(st)) {
    const int x0 = left + int(std::lround(XOf(st, SelStart(st))));
    const int x1 = left + int(std::lround(XOf(st, SelEnd(st))));
    RECT sel{x0, top, x1, top + tm.tmHeight};
    FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    const std::wstring part = st.text.substr(std::size_t(SelStart(st)), std::size_t(SelEnd(st) - SelStart(st)));
    TextOutW(dc, x0, top, part.c_str(), int(part.size()));
  }
  if (st.focused) {
    // The caret is a bar painted along with the text, so moving it takes a repaint, which
    // SetSelection asks for.
    const int x = left + int(std::lround(XOf(st, st.caret)));
    RECT caret{x, top, x + 1, top + tm.tmHeight};
    FillRect(dc, &caret, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK_EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  EditState* st = States().Get(hwnd);
  if (!st && msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: {
      EditState& s = States().Create(hwnd);
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      // A resource ordinal is a small number in the pointer's place and must not be read as a
      // string.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) s.text = cs->lpszName;
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    case WM_NCDESTROY:
      States().Erase(hwnd);
      return 0;
    // Text set by the program starts afresh: caret and scroll at 0, nothing to undo, not modified.
    // The limit is not applied here, and a null pointer means empty text.
    case WM_SETTEXT: {
      st->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
      st->anchor = st->caret = st->scroll = 0;
      st->canUndo = false;
      st->modified = false;
      StoreWindowText(hwnd, *st);
      NotifyParent(hwnd, EN_UPDATE);
      Redraw(hwnd);
      NotifyParent(hwnd, EN_CHANGE);
      return TRUE;
    }
    case WM_GETTEXT:
      return win::detail::CopyToBuffer(st->text, reinterpret_cast<LPWSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(st->text.size());
    case WM_SETFONT:
      st->font = reinterpret_cast<HFONT>(wParam);
      // Until the next paint finds the font really in use, measuring falls back to the new one.
      st->drawFont = nullptr;
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(st->font);
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
      st->focused = true;
      Redraw(hwnd);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      st->focused = false;
      st->tracking = false;
      Redraw(hwnd);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // SetFocus runs focus handlers, which may destroy this window, so the state is looked up
      // again before use.
      if (!IsWindow(hwnd) || !(st = States().Get(hwnd))) return 0;
      const int i = IndexAt(hwnd, *st, GET_X_LPARAM(lParam));
      const bool shift = (wParam & MK_SHIFT) != 0;
      SetSelection(hwnd, *st, shift ? st->anchor : i, i);
      st->tracking = true;
      SetCapture(hwnd);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (st->tracking && GetCapture() == hwnd)
        SetSelection(hwnd, *st, st->anchor, IndexAt(hwnd, *st, GET_X_LPARAM(lParam)));
      return 0;
    case WM_LBUTTONUP:
      if (st->tracking) {
        st->tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK: {
      const int i = IndexAt(hwnd, *st, GET_X_LPARAM(lParam));
      // Grows both ways from the clicked boundary to the nearest white space; between two blanks
      // the selection stays empty.
      int a = i, b = i;
      while (a > 0 && IsWordChar(st->text[std::size_t(a - 1)])) --a;
      while (b < int(st->text.size()) && IsWordChar(st->text[std::size_t(b)])) ++b;
      SetSelection(hwnd, *st, a, b);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Another window took the capture, so the button-up that would end the drag may not arrive
      // here.
      if (reinterpret_cast<HWND>(lParam) != hwnd) st->tracking = false;
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, *st, static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      Char(hwnd, *st, static_cast<wchar_t>(wParam));
      return 0;
    case WM_CUT:
      if (!ReadOnly(hwnd)) {
        Copy(hwnd, *st);
        ReplaceSelection(hwnd, *st, L"", true);
      }
      return 0;
    case WM_COPY:
      Copy(hwnd, *st);
      return 0;
    case WM_PASTE:
      Paste(hwnd, *st);
      return 0;
    case WM_CLEAR:
      if (!ReadOnly(hwnd)) ReplaceSelection(hwnd, *st, L"", true);
      return 0;
    case WM_UNDO:
    case EM_UNDO:
      if (!st->canUndo) return FALSE;
      Undo(hwnd, *st);
      return TRUE;
    case EM_CANUNDO:
      return st->canUndo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
      st->canUndo = false;
      return 0;
    case EM_GETSEL:
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(SelStart(*st));
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(SelEnd(*st));
      // The packed result has 16 bits for each position; the two pointers receive the full values.
      return static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(SelStart(*st)), static_cast<unsigned>(SelEnd(*st))));
    case EM_SETSEL: {
      const int n = int(st->text.size());
      int start = static_cast<int>(static_cast<LONG_PTR>(wParam));
      int end = static_cast<int>(lParam);
      if (start < 0) {  // -1 removes the selection and keeps the caret
        SetSelection(hwnd, *st, st->caret, st->caret);
        return 0;
      }
      // A negative end means the end of the text, so 0 and -1 select everything. start may exceed
      // end, which puts the caret before the anchor.
      if (end < 0 || end > n) end = n;
      start = std::min(start, n);
      SetSelection(hwnd, *st, start, end);
      return 0;
    }
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, *st, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"", wParam != 0);
      return 0;
    case EM_SCROLLCARET:
      ScrollToCaret(hwnd, *st);
      Redraw(hwnd);
      return TRUE;
    case EM_GETMODIFY:
      return st->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      st->modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
      return 1;
    case EM_GETFIRSTVISIBLELINE:
      return 0;
    case EM_LIMITTEXT: {
      const auto v = static_cast<LONG_PTR>(wParam);
      // Zero, negative and oversized values all give the largest limit. Text that is already
      // longer stays; only later insertions are cut.
      st->limit = (v <= 0 || v > 0x7FFFFFFE) ? 0x7FFFFFFE : static_cast<int>(v);
      return 0;
    }
    case EM_GETLIMITTEXT:
      return st->limit;
    case EM_SETREADONLY: {
      const DWORD style = StyleOf(hwnd);
      SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      Redraw(hwnd);
      return TRUE;
    }
    case EM_POSFROMCHAR: {
      const int x = TextLeft(hwnd, *st) + int(std::lround(XOf(*st, static_cast<int>(wParam))));
      // x is negative for characters scrolled out on the left and is packed as its low 16 bits; y
      // is the fixed top at which Paint draws.
      return MAKELRESULT(static_cast<unsigned>(x), 1u);
    }
    case EM_CHARFROMPOS:
      return IndexAt(hwnd, *st, GET_X_LPARAM(lParam));
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_SIZE:
      ScrollToCaret(hwnd, *st);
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
WNDPROC EditProc() { return CALLBACK_EditProc; }
}  // namespace win::detail
