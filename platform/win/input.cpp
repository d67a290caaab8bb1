// Raw input routing, capture, mouse-leave tracking, focus, activation, cursors and key state.
#include "platform/win/input.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win/constants.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

using namespace win::detail;

namespace {

constexpr uint64_t kDoubleClickMs = 500;
// A second press may lie up to 2 pixels from the first on each axis, in either direction.
constexpr int kDoubleClickHalfBox = 2;  // SM_CXDOUBLECLK / 2

bool Hits(const Window& w, POINT pt) {
  const RECT s = ScreenRectLocked(w);
  if (!InRect(s, pt)) return false;
  // A region is relative to the window's corner: for a window at (100, 50), the screen point (110,
  // 55) is tested as (10, 5). Without a region the whole rectangle counts.
  return !w.region || w.region->Contains(pt.x - s.left, pt.y - s.top);
}

bool Excluded(const std::vector<HWND>& ex, HWND h) { return std::find(ex.begin(), ex.end(), h) != ex.end(); }

// The first usable child that contains the point takes over the search, and its siblings are not
// tried. A hidden, disabled or excluded child is passed over with all its descendants, so the
// point falls to a later sibling or to w itself.
HWND DescendLocked(Window& w, POINT pt, const std::vector<HWND>& excluded) {
  for (HWND c : w.children) {
    Window* cw = FindLocked(c);
    if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED) || Excluded(excluded, c)) continue;
    if (Hits(*cw, pt)) return DescendLocked(*cw, pt, excluded);
  }
  return w.hwnd;
}

// Reads the key table, so the current event must be entered there first. A button press then
// carries its own flag and a release does not.
UINT MkFlagsLocked() {
  const BYTE* k = G().keys;
  UINT f = 0;
  if (k[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
  if (k[VK_SHIFT] & 0x80) f |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) f |= MK_CONTROL;
  return f;
}

// Bit 0x80 means down, and bit 0x01 flips on a fresh press but not on a repeat. From 0x00, the
// sequence press, repeat, release, press gives 0x81, 0x81, 0x01, 0x80.
void SetKeyLocked(UINT vk, bool down) {
  BYTE& k = G().keys[vk & 0xFF];
  if (down && !(k & 0x80)) k ^= 0x01;  // toggle on each press
  k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

UINT ButtonVk(win::MouseButton b) {
  switch (b) {
    case win::MouseButton::Left: return VK_LBUTTON;
    case win::MouseButton::Right: return VK_RBUTTON;
    default: return VK_MBUTTON;
  }
}

UINT ButtonMessage(win::MouseButton b, bool down) {
  switch (b) {
    case win::MouseButton::Left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case win::MouseButton::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  }
}

// Posts the one-shot WM_MOUSELEAVE when the pointer is no longer in the tracked window's client
// area. Never while a window holds the capture: the leave waits for the release.
void CheckLeave(const std::shared_ptr<ThreadState>& th, HWND under, int hit, POINT pt, uint64_t time) {
  std::lock_guard lock(G().m);
  const HWND tracked = th->tracked;
  if (!tracked || th->capture) return;
  // The window's own frame counts as outside, because hit is not HTCLIENT there, and so does a
  // child window, because it has another handle.
  if (under == tracked && hit == HTCLIENT) return;
  // Clearing the request makes the leave come once; the window must call TrackMouseEvent again for
  // another.
  th->tracked = nullptr;
  th->input.push_back(MSG{tracked, WM_MOUSELEAVE, 0, 0, static_cast<DWORD>(time), pt});
}

void MouseActivate(HWND target) {
  HWND root = nullptr;
  bool skip = false;
  {
    std::lock_guard lock(G().m);
    root = RootLocked(target);
    Window* r = FindLocked(root);
    skip = !r || (r->exStyle & WS_EX_NOACTIVATE) || CurrentThread()->active == root;
  }
  // Called after the lock is released, since ActivateWindow locks it again and runs window
  // procedures.
  if (!skip) ActivateWindow(root, WA_CLICKACTIVE);
}

// Turns one raw event into at most one queued mouse message. Pointer and key state change first,
// so that handlers called on the way already see them; then come the leave check, the activation
// by a press, WM_SETCURSOR and finally the message itself.
void ProcessMouse(const RawInput& ev) {
  auto th = CurrentThread();
  auto& g = G();
  HWND capture = nullptr;
  {
    std::lock_guard lock(g.m);
    g.cursorPos = ev.pt;
    if (ev.kind == RawInput::kButton) SetKeyLocked(ButtonVk(ev.button), ev.down);
    // Read once for the whole event: a handler below that sets or releases the capture affects
    // later events, not the target of this one.
    capture = th->capture;
  }
  int hit = HTNOWHERE;
  const HWND under = HitTestScreen(ev.pt, &hit);
  CheckLeave(th, under, hit, ev.pt, ev.time);
  HWND target = capture ? capture : under;
  if (!target) return;
  if (ev.kind == RawInput::kButton && ev.down && !capture) {
    MouseActivate(target);
    // The activation ran window procedures, which may have destroyed the target.
    if (!IsWindow(target)) return;
  }
  // The wheel goes to the capture holder or the window under the pointer, not to the focus, and
  // carries screen coordinates. The delta fills the high word: -120 is stored as 0xFF88 and must
  // be read back as signed.
  if (ev.kind == RawInput::kWheel) {
    std::lock_guard lock(g.m);
    th->input.push_back(MSG{target, WM_MOUSEWHEEL,
                            MAKEWPARAM(MkFlagsLocked(), static_cast<unsigned>(static_cast<SHORT>(ev.delta))),
                            MAKELPARAM(static_cast<unsigned>(ev.pt.x), static_cast<unsigned>(ev.pt.y)),
                            static_cast<DWORD>(ev.time), ev.pt});
    return;
  }
  UINT msg = ev.kind == RawInput::kMove ? WM_MOUSEMOVE : ButtonMessage(ev.button, ev.down);
  // During a capture the holder decides about the cursor, so no WM_SETCURSOR is sent.
  if (!capture) {
    SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                 MAKELPARAM(static_cast<unsigned>(hit), msg));
    if (!IsWindow(target)) return;
  }
  // A captured event counts as a client event wherever the pointer is, even over the frame or
  // another window.
  const bool client = capture || hit == HTCLIENT;
  if (ev.kind == RawInput::kButton && ev.down && client) {
    std::lock_guard lock(g.m);
    LastClick& lc = g.lastClick;
    const bool isDouble = lc.valid && lc.button == ev.button && lc.hwnd == target &&
                          ev.time - lc.time <= kDoubleClickMs &&
                          std::abs(ev.pt.x - lc.pt.x) <= kDoubleClickHalfBox &&
                          std::abs(ev.pt.y - lc.pt.y) <= kDoubleClickHalfBox;
    if (isDouble) {
      lc.valid = false;  // a third click starts a new pair
      Window* w = FindLocked(target);
      // The double-click message lies equally far from the press message for all three buttons, so
      // one offset serves them. Without CS_DBLCLKS the second press stays a plain one, but the
      // pair is used up all the same.
      if (w && w->cls && (w->cls->style & CS_DBLCLKS)) msg += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    } else {
      lc = LastClick{true, ev.button, target, ev.pt, ev.time};
    }
  }
  std::lock_guard lock(g.m);
  // Looked up again, since the messages sent above ran without the lock.
  Window* w = FindLocked(target);
  if (!w) return;
  MSG m{target, msg, 0, 0, static_cast<DWORD>(ev.time), ev.pt};
  if (client) {
    const POINT o = ClientOriginLocked(*w);
    m.wParam = MkFlagsLocked();
    // Under capture these can be negative: with the client origin at (100, 50), the screen point
    // (90, 60) gives (-10, 10), packed as two 16-bit words.
    m.lParam = MAKELPARAM(static_cast<unsigned>(ev.pt.x - o.x), static_cast<unsigned>(ev.pt.y - o.y));
  } else {
    // Client and non-client messages stand in the same order, so a shift is enough:
    // WM_LBUTTONDOWN, 0x0201, becomes WM_NCLBUTTONDOWN, 0x00A1. These carry the hit code and
    // screen coordinates.
    m.message = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    m.wParam = static_cast<WPARAM>(hit);
    m.lParam = MAKELPARAM(static_cast<unsigned>(ev.pt.x), static_cast<unsigned>(ev.pt.y));
  }
  th->input.push_back(m);
}

UINT GenericKey(UINT vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
  }
}

// A modifier reported without a side is taken as the left one, so that queries for the generic and
// the sided key agree.
UINT LeftKey(UINT vk) {
  switch (vk) {
    case VK_SHIFT: return VK_LSHIFT;
    case VK_CONTROL: return VK_LCONTROL;
    case VK_MENU: return VK_LMENU;
    default: return vk;
  }
}

void ProcessKey(const RawInput& ev) {
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  const UINT generic = GenericKey(ev.vk);
  // Read before the table changes, to tell a repeat from a first press.
  const bool wasDown = (G().keys[generic] & 0x80) != 0;
  SetKeyLocked(ev.vk, ev.down);
  if (generic != ev.vk) SetKeyLocked(generic, ev.down);
  else if (LeftKey(ev.vk) != ev.vk) SetKeyLocked(LeftKey(ev.vk), ev.down);
  // Without a focus the active window gets the key. With neither, the key state has still been
  // updated.
  const HWND target = th->focus ? th->focus : th->active;
  if (!target) return;
  // When Alt itself is released its bit is already clear, so the second test is what makes that a
  // WM_SYSKEYUP.
  const bool alt = (G().keys[VK_MENU] & 0x80) != 0 || generic == VK_MENU;
  const UINT msg = alt ? (ev.down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (ev.down ? WM_KEYDOWN : WM_KEYUP);
  // The low word is the repeat count, bit 29 marks Alt, bit 30 a key that was down before and bit
  // 31 a release. Without Alt, a first press gives 1, a repeat 0x40000001 and a release
  // 0xC0000001.
  DWORD lp = 1;
  if (alt) lp |= 1u << 29;
  if (!ev.down) lp |= (1u << 30) | (1u << 31);
  else if (wasDown) lp |= 1u << 30;
  th->input.push_back(MSG{target, msg, generic, static_cast<LPARAM>(lp), static_cast<DWORD>(ev.time), G().cursorPos});
}

void ProcessChar(const RawInput& ev) {
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  // Unlike a key, a character does not fall back to the active window; without a focus it is
  // dropped.
  if (th->focus)
    th->input.push_back(MSG{th->focus, WM_CHAR, static_cast<WPARAM>(ev.ch), 1, static_cast<DWORD>(ev.time), G().cursorPos});
}

// The display's activation, once the input thread gets to it: a stale report for a window that
// went away or cannot be active changes nothing.
void ProcessActivate(const RawInput& ev) {
  auto th = CurrentThread();
  {
    std::lock_guard lock(G().m);
    if (ev.hwnd) {
      Window* w = FindLocked(ev.hwnd);
      if (!w || w->parent || w->thread != th || w->destroying || !(w->style & WS_VISIBLE) ||
          (w->style & WS_DISABLED) || (w->exStyle & WS_EX_NOACTIVATE))
        return;
    }
    // The display's echo of an activation the layer has already made ends here and sends no
    // messages.
    if (th->active == ev.hwnd) return;
  }
  ActivateWindow(ev.hwnd, ev.hwnd ? WA_ACTIVE : WA_INACTIVE);
}

// The time is taken on arrival, so double clicks are measured correctly even when the queue is
// read late. NowMs and Wake stay outside the lock, because backend calls must not be made while it
// is held.
void QueueRaw(RawInput ev) {
  ev.time = NowMs();
  {
    std::lock_guard lock(G().m);
    G().raw.push_back(ev);
  }
  Wake();
}

win::CursorShape ShapeOf(HCURSOR c) {
  // Undoes the shift made by LoadCursorW: the handle 0x7F000 gives 32512, the arrow. An unlisted
  // handle also shows the arrow, and a null one gives None.
  switch (reinterpret_cast<std::uintptr_t>(c) >> 4) {
    case 32512: return win::CursorShape::Arrow;
    case 32513: return win::CursorShape::IBeam;
    case 32514: return win::CursorShape::Wait;
    case 32515: return win::CursorShape::Cross;
    case 32642: return win::CursorShape::SizeNWSE;
    case 32643: return win::CursorShape::SizeNESW;
    case 32644: return win::CursorShape::SizeWE;
    case 32645: return win::CursorShape::SizeNS;
    case 32646: return win::CursorShape::SizeAll;
    case 32648: return win::CursorShape::No;
    case 32649: return win::CursorShape::Hand;
    default: return c ? win::CursorShape::Arrow : win::CursorShape::None;
  }
}

}  // namespace

namespace win::detail {

bool GetKeyStateDown(UINT vk) {
  std::lock_guard lock(G().m);
  return (G().keys[vk & 0xFF] & 0x80) != 0;
}

// Finds the window at a point by asking candidates with WM_NCHITTEST, without the lock because
// this runs their procedures. A window that answers HTTRANSPARENT is excluded and the search
// starts over from the top-levels, so the next candidate can be a sibling, the parent or another
// top-level.
HWND HitTestScreen(POINT pt, int* hit) {
  std::vector<HWND> excluded;
  auto th = CurrentThread();
  // Each transparent answer costs one round; after 256 of them the point counts as hitting
  // nothing.
  for (int round = 0; round < 256; ++round) {
    HWND cand = nullptr;
    bool sameThread = false;
    {
      std::lock_guard lock(G().m);
      for (HWND t : G().topLevels) {
        Window* w = FindLocked(t);
        if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) || Excluded(excluded, t)) continue;
        if (!Hits(*w, pt)) continue;
        if (w->style & WS_DISABLED) {  // a disabled top-level takes no mouse input
          *hit = HTERROR;
          return nullptr;
        }
        cand = DescendLocked(*w, pt, excluded);
        break;
      }
      if (Window* cw = FindLocked(cand)) sameThread = cw->thread == th;
    }
    if (!cand) break;
    // A window of another thread is not asked, and its client area is assumed.
    if (!sameThread) {
      *hit = HTCLIENT;
      return cand;
    }
    const LRESULT code = SendMessageW(cand, WM_NCHITTEST, 0,
                                      MAKELPARAM(static_cast<unsigned>(pt.x), static_cast<unsigned>(pt.y)));
    if (code == HTTRANSPARENT) {  // look beneath it
      excluded.push_back(cand);
      continue;
    }
    *hit = static_cast<int>(code);
    return cand;
  }
  *hit = HTNOWHERE;
  return nullptr;
}

// Handles one event per call and releases the lock before routing it, since handlers may queue
// more input or run loops of their own. True means an event was taken, not that a message came of
// it.
bool ProcessRawInput() {
  RawInput ev;
  {
    std::lock_guard lock(G().m);
    if (G().raw.empty()) return false;
    ev = G().raw.front();
    G().raw.pop_front();
  }
  switch (ev.kind) {
    case RawInput::kMove:
    case RawInput::kButton:
    case RawInput::kWheel: ProcessMouse(ev); break;
    case RawInput::kKey: ProcessKey(ev); break;
    case RawInput::kChar: ProcessChar(ev); break;
    case RawInput::kActivate: ProcessActivate(ev); break;
  }
  return true;
}

void ActivateWindow(HWND top, UINT how) {
  auto th = CurrentThread();
  HWND old = nullptr;
  {
    std::lock_guard lock(G().m);
    old = th->active;
    if (old == top) return;
    // Set before any message goes out, so that handlers see the new active window and a nested
    // call for it returns at once.
    th->active = top;
  }
  if (old && IsWindow(old)) {
    SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageW(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(top));
  }
  // The old window's handlers may have destroyed the new one by now.
  if (top && IsWindow(top)) {
    SendMessageW(top, WM_NCACTIVATE, TRUE, 0);
    SendMessageW(top, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(top) ? 1 : 0), reinterpret_cast<LPARAM>(old));
  }
  // The focus never stays in a window that is no longer active.
  HWND focus = nullptr;
  bool stale = false;
  {
    // Checked after the messages, because a WM_ACTIVATE handler may have moved the focus itself.
    std::lock_guard lock(G().m);
    focus = th->focus;
    stale = focus && (!top || !IsDescendantLocked(top, focus));
  }
  if (stale) SetFocus(nullptr);
}

// Takes the capture, mouse tracking, activation and focus away from a window that is going out of
// use. It must still be known to the layer and belong to the calling thread, or nothing happens.
void ReleaseInputStateFor(HWND hwnd) {
  auto th = CurrentThread();
  bool captureInside = false, wasActive = false;
  HWND parent = nullptr, owner = nullptr;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w || w->thread != th) return;
    captureInside = th->capture && IsDescendantLocked(hwnd, th->capture);
    if (th->tracked && IsDescendantLocked(hwnd, th->tracked)) th->tracked = nullptr;
    wasActive = th->active == hwnd;
    parent = w->parent;
    owner = w->owner;
  }
  if (captureInside) ReleaseCapture();
  if (wasActive) {
    HWND next = nullptr;
    {
      std::lock_guard lock(G().m);
      // The next active window must be visible, enabled, not minimized and of this thread. The
      // owner comes first, so a closed dialog gives way to the window it belongs to; then the
      // first usable top-level in list order. If there is none, no window stays active.
      auto usable = [&](HWND h) {
        Window* c = FindLocked(h);
        return c && h != hwnd && c->thread == th && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) &&
               !(c->style & WS_MINIMIZE);
      };
      if (owner && usable(owner)) next = owner;
      for (HWND t : G().topLevels) {
        if (next) break;
        if (usable(t)) next = t;
      }
    }
    ActivateWindow(next, WA_ACTIVE);
  }
  bool focusInside = false;
  {
    // Read only now, since releasing the capture and activating another window may have moved the
    // focus.
    std::lock_guard lock(G().m);
    focusInside = th->focus && IsDescendantLocked(hwnd, th->focus);
  }
  // A child's focus falls back to its parent; a top-level's went with the activation above.
  if (focusInside) SetFocus(parent);
}

void RunMoveLoop(HWND top, POINT start) {
  if (!top || !win::HasBackend()) return;
  if (win::GetBackend().BeginMoveDrag(top, start)) return;
  // If the button is already up, no release would come to end the loop.
  if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;
  RECT origin{};
  GetWindowRect(top, &origin);
  SetCapture(top);
  SendMessageW(top, WM_ENTERSIZEMOVE, 0, 0);
  MSG m;
  // Losing the capture in any way, such as another window taking it, ends the move.
  while (GetCapture() == top) {
    if (!GetMessageW(&m, nullptr, 0, 0)) {
      // This loop has taken the WM_QUIT, so it is posted again for the loop outside.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
      // Each position is computed from the start, not from the last step, so errors cannot add up.
      // A window at (100, 100) gripped at (10, 10) goes to (105, 120) when the pointer is at (15,
      // 30).
      SetWindowPos(top, nullptr, origin.left + m.pt.x - start.x, origin.top + m.pt.y - start.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (m.message == WM_LBUTTONUP) break;  // the release ends the move and is consumed
      continue;
    }
    // Other mouse messages are dropped, so that no window reacts to them during the move.
    if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  // Released only if still held here, so that a new holder keeps its capture.
  if (GetCapture() == top) ReleaseCapture();
  SendMessageW(top, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace win::detail

HWND SetCapture(HWND hwnd) {
  auto th = CurrentThread();
  HWND old = nullptr;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    // Null is returned both for this failure and when no window held the capture before.
    if (!w || w->thread != th) return nullptr;
    old = th->capture;
    if (old == hwnd) return old;
    // Set before WM_CAPTURECHANGED is sent, so that the old holder's handler already sees the new
    // one.
    th->capture = hwnd;
  }
  if (old && IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  if (win::HasBackend()) win::GetBackend().CaptureChanged(hwnd);
  return old;
}

BOOL ReleaseCapture() {
  auto th = CurrentThread();
  HWND old = nullptr;
  POINT pt{};
  {
    std::lock_guard lock(G().m);
    old = th->capture;
    if (!old) return TRUE;
    th->capture = nullptr;
    pt = G().cursorPos;
  }
  if (IsWindow(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  if (win::HasBackend()) win::GetBackend().CaptureChanged(nullptr);
  int hit = HTNOWHERE;
  // A leave held back during the capture may be due now, so the last known pointer position is
  // tested once.
  const HWND under = HitTestScreen(pt, &hit);
  CheckLeave(th, under, hit, pt, NowMs());
  return TRUE;
}

HWND GetCapture() {
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  return th->capture;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
  if (!tme) return FALSE;
  auto th = CurrentThread();
  if (tme->dwFlags & TME_QUERY) {
    std::lock_guard lock(G().m);
    tme->dwFlags = th->tracked ? TME_LEAVE : 0;
    tme->hwndTrack = th->tracked;
    return TRUE;
  }
  // A request without TME_LEAVE, such as one for hovering alone, reports success but has no
  // effect.
  if (!(tme->dwFlags & TME_LEAVE)) return TRUE;
  POINT pt{};
  bool captured = false;
  {
    std::lock_guard lock(G().m);
    if (tme->dwFlags & TME_CANCEL) {
      if (th->tracked == tme->hwndTrack) th->tracked = nullptr;
      return TRUE;
    }
    if (!FindLocked(tme->hwndTrack)) return FALSE;
    // A thread tracks one window at a time, and a new request replaces the old one without a leave
    // for it.
    th->tracked = tme->hwndTrack;
    captured = th->capture != nullptr;
    pt = G().cursorPos;
  }
  if (!captured) {  // a request made while the pointer is already outside ends at once
    int hit = HTNOWHERE;
    const HWND under = HitTestScreen(pt, &hit);
    CheckLeave(th, under, hit, pt, NowMs());
  }
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  auto th = CurrentThread();
  HWND before = nullptr, root = nullptr, active = nullptr;
  {
    std::lock_guard lock(G().m);
    before = th->focus;
    if (hwnd) {
      Window* w = FindLocked(hwnd);
      if (!w || w->thread != th) return nullptr;
      root = RootLocked(hwnd);
      active = th->active;
    }
  }
  if (hwnd == before) return before;
  // Activation comes before the focus change, so that the focus goes into a window that is already
  // active.
  if (hwnd && root != active) ActivateWindow(root, WA_ACTIVE);
  HWND old = nullptr;
  {
    // Read again, since the activation may have run handlers that moved the focus, perhaps to this
    // very window.
    std::lock_guard lock(G().m);
    old = th->focus;
  }
  if (old == hwnd) return before;
  if (old && IsWindow(old)) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The WM_KILLFOCUS handler may have destroyed the new window; then the focus is left empty.
  if (hwnd && !IsWindow(hwnd)) hwnd = nullptr;
  {
    std::lock_guard lock(G().m);
    th->focus = hwnd;
  }
  if (hwnd) SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return before;
}

HWND GetFocus() {
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  return th->focus;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  HWND root = GetAncestor(hwnd, GA_ROOT);
  if (!root) return nullptr;
  ActivateWindow(root, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() {
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  return th->active;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

// SetActiveWindow also returns null when no window was active before, so the second test
// recognizes that success.
BOOL SetForegroundWindow(HWND hwnd) { return SetActiveWindow(hwnd) != nullptr || GetActiveWindow() == GetAncestor(hwnd, GA_ROOT); }

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (instance || !IS_INTRESOURCE(name)) return nullptr;  // no cursor resources of our own
  const auto id = reinterpret_cast<std::uintptr_t>(name);
  // ShapeOf gives Arrow for unknown numbers too, so an arrow from any number but 32512 means there
  // is no such cursor.
  if (ShapeOf(reinterpret_cast<HCURSOR>(id << 4)) == win::CursorShape::Arrow && id != 32512) return nullptr;
  return reinterpret_cast<HCURSOR>(id << 4);
}

HICON LoadIconW(HINSTANCE, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  // Number 1 gives 0x100010. Cursor handles stay below 0x100000, so the extra bit keeps the two
  // kinds apart.
  return reinterpret_cast<HICON>((reinterpret_cast<std::uintptr_t>(name) << 4) | 0x100000);
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = nullptr;
  {
    std::lock_guard lock(G().m);
    old = G().cursor;
    G().cursor = cursor;
  }
  if (win::HasBackend()) win::GetBackend().SetCursorShape(ShapeOf(cursor));
  return old;
}

HCURSOR GetCursor() {
  std::lock_guard lock(G().m);
  return G().cursor;
}

BOOL GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  std::lock_guard lock(G().m);
  *pt = G().cursorPos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  {
    std::lock_guard lock(G().m);
    // Set at once, so that GetCursorPos agrees before the queue is read. The move queued below
    // brings the hit test and the leave check later.
    G().cursorPos = POINT{x, y};
  }
  if (win::HasBackend()) win::GetBackend().WarpPointer(POINT{x, y});
  win::QueueMouseMove(POINT{x, y});
  return TRUE;
}

SHORT GetKeyState(int vk) {
  std::lock_guard lock(G().m);
  const BYTE k = G().keys[vk & 0xFF];
  // A key that is down makes the result negative; down with the toggle bit set gives 0xFF81.
  return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
  std::lock_guard lock(G().m);
  return static_cast<SHORT>((G().keys[vk & 0xFF] & 0x80) ? 0x8000 : 0);
}

UINT GetDoubleClickTime() { return static_cast<UINT>(kDoubleClickMs); }

void win::QueueMouseMove(POINT screen) {
  RawInput ev;
  ev.kind = RawInput::kMove;
  ev.pt = screen;
  QueueRaw(ev);
}

void win::QueueMouseButton(MouseButton button, bool down, POINT screen) {
  RawInput ev;
  ev.kind = RawInput::kButton;
  ev.button = button;
  ev.down = down;
  ev.pt = screen;
  QueueRaw(ev);
}

void win::QueueMouseWheel(int delta, POINT screen) {
  RawInput ev;
  ev.kind = RawInput::kWheel;
  ev.delta = delta;
  ev.pt = screen;
  QueueRaw(ev);
}

void win::QueueKey(UINT vk, bool down) {
  RawInput ev;
  ev.kind = RawInput::kKey;
  ev.vk = vk;
  ev.down = down;
  QueueRaw(ev);
}

void win::QueueChar(wchar_t ch) {
  RawInput ev;
  ev.kind = RawInput::kChar;
  ev.ch = ch;
  QueueRaw(ev);
}

// Changes only the stored position and keeps the size. It sends no message and calls no backend,
// so a report made from inside MoveNativeWindow cannot start another move.
void win::NotifyNativeMoved(HWND topLevel, POINT screenTopLeft) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(topLevel);
  if (!w || w->parent) return;
  const LONG width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  w->rect = RECT{screenTopLeft.x, screenTopLeft.y, screenTopLeft.x + width, screenTopLeft.y + height};
}

void win::NotifyNativeCloseRequest(HWND topLevel) {
  // A window disabled while a modal dialog it owns runs cannot be closed from outside either:
  // its close would pull the window away under the dialog's loop.
  if (!IsWindowEnabled(topLevel)) return;
  PostMessageW(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Queued instead of carried out here, because the report can come from inside a backend call such
// as ShowNativeWindow, while activation runs window procedures.
void win::NotifyNativeActivated(HWND topLevel) {
  RawInput ev;
  ev.kind = RawInput::kActivate;
  ev.hwnd = topLevel;
  QueueRaw(ev);
}

// The null window passes the checks in ProcessActivate and leaves the thread without an active
// window.
void win::NotifyNativeDeactivated() { NotifyNativeActivated(nullptr); }
