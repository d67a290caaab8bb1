// Visibility, enabling and geometry of windows.
#include <algorithm>

#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

using namespace win::detail;

namespace {

// Recursion stops at a child without WS_VISIBLE, so everything below it is skipped too; ShowWindow
// invalidates that subtree when the child itself is shown. The caller must hold the state lock.
void InvalidateTreeLocked(Window& w) {
  InvalidateLocked(w, nullptr, true);
  for (HWND c : w.children) {
    if (Window* cw = FindLocked(c); cw && (cw->style & WS_VISIBLE)) InvalidateTreeLocked(*cw);
  }
}

bool IsMinimizeCommand(int cmd) {
  return cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE;
}

}  // namespace

// Style bits change under the lock, but messages and backend calls go out without it, so any
// handler may change or destroy the window in between. Returns the visibility from before the
// call, not success.
BOOL ShowWindow(HWND hwnd, int cmd) {
  auto& g = G();
  bool wasVisible = false, topLevel = false, native = false, noActivate = false;
  const bool show = cmd != SW_HIDE;
  {
    std::lock_guard lock(g.m);
    Window* w = FindLocked(hwnd);
    if (!w || hwnd == g.desktop) return FALSE;
    wasVisible = (w->style & WS_VISIBLE) != 0;
    topLevel = w->parent == nullptr;
    native = w->native;
    noActivate = (w->exStyle & WS_EX_NOACTIVATE) != 0;
    // The minimize bit is updated even when visibility does not change. SW_SHOW leaves it as it
    // is.
    if (IsMinimizeCommand(cmd)) w->style |= WS_MINIMIZE;
    else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL) w->style &= ~WS_MINIMIZE;
  }
  // Visibility is not tested here, so SW_SHOW on an already visible top-level window still
  // activates it.
  const bool activate = show && topLevel && !noActivate && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE &&
                        !IsMinimizeCommand(cmd);
  if (show != wasVisible) {
    // Sent before the style changes, so a handler still finds the old WS_VISIBLE bit.
    SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    {
      std::lock_guard lock(g.m);
      // The WM_SHOWWINDOW handler may have destroyed the window. Handles are never reused, so this
      // second lookup cannot find a different one.
      Window* w = FindLocked(hwnd);
      if (!w) return wasVisible ? TRUE : FALSE;
      if (show) {
        w->style |= WS_VISIBLE;
        InvalidateTreeLocked(*w);
      } else {
        w->style &= ~WS_VISIBLE;
      }
    }
    // Outside the lock: a display emits focus and map events from inside this call.
    if (native && win::HasBackend()) win::GetBackend().ShowNativeWindow(hwnd, show, activate);
  }
  if (!show && wasVisible) ReleaseInputStateFor(hwnd);
  if (IsMinimizeCommand(cmd) && native && win::HasBackend()) win::GetBackend().MinimizeNativeWindow(hwnd);
  if (activate && IsWindow(hwnd)) ActivateWindow(hwnd, WA_ACTIVE);
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w && IsVisibleLocked(*w);
}

BOOL IsIconic(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w && (w->style & WS_MINIMIZE);
}

// Returns the earlier disabled state, so FALSE means either that the window was enabled or that
// the handle is unknown.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  bool wasDisabled = false;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return FALSE;
    wasDisabled = (w->style & WS_DISABLED) != 0;
    // Nothing to change, so no message is sent: for a disabled window and enable FALSE both sides
    // are true.
    if (wasDisabled == !enable) return wasDisabled;
  }
  // Modal state, focus and capture are given up before WS_DISABLED is set, so the handlers
  // involved still see an enabled window.
  if (!enable) {
    SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
    if (GetFocus() == hwnd) SetFocus(nullptr);
    if (HWND cap = GetCapture()) {
      bool inside = false;
      {
        // The lock covers only the tree walk; ReleaseCapture runs after it is dropped.
        std::lock_guard lock(G().m);
        inside = IsDescendantLocked(hwnd, cap);
      }
      if (inside) ReleaseCapture();
    }
  }
  {
    std::lock_guard lock(G().m);
    // The messages above may have destroyed the window.
    Window* w = FindLocked(hwnd);
    if (!w) return wasDisabled;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
  }
  SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w && !(w->style & WS_DISABLED);
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  // The desktop size is fetched before the lock is taken; for the desktop window it is then stored
  // before the rectangle is read.
  const SIZE screen = DesktopSizeFor(hwnd);
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return FALSE;
  if (hwnd == G().desktop) SyncDesktopLocked(*w, screen);
  *rect = ClientRectLocked(*w);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!rect) return FALSE;
  const SIZE screen = DesktopSizeFor(hwnd);
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return FALSE;
  if (hwnd == G().desktop) SyncDesktopLocked(*w, screen);
  *rect = ScreenRectLocked(*w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w || !pt) return FALSE;
  // With a client origin of (100, 50) on the screen, client point (5, 5) becomes (105, 55);
  // ScreenToClient subtracts the same origin.
  const POINT o = ClientOriginLocked(*w);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w || !pt) return FALSE;
  const POINT o = ClientOriginLocked(*w);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  std::lock_guard lock(G().m);
  // A null or unknown handle keeps the origin (0, 0), which stands for screen coordinates. Mapping
  // from origin (100, 50) to origin (30, 20) gives dx 70 and dy 30, so (5, 5) becomes (75, 35).
  POINT a{0, 0}, b{0, 0};
  if (Window* w = FindLocked(from)) a = ClientOriginLocked(*w);
  if (Window* w = FindLocked(to)) b = ClientOriginLocked(*w);
  const LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The offset is returned even without points: dx in the low word, dy in the high word, each cut
  // to 16 bits.
  return static_cast<int>(MAKELONG(static_cast<unsigned>(dx), static_cast<unsigned>(dy)));
}

// Geometry, z-order, surface and invalid areas are settled in one locked step. The results are
// copied to locals, and the backend and the window's handlers are told after the lock is released.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  auto& g = G();
  bool moved = false, sized = false, native = false;
  RECT screen{}, client{};
  POINT clientPos{};
  {
    std::lock_guard lock(g.m);
    Window* w = FindLocked(hwnd);
    if (!w || hwnd == g.desktop) return FALSE;
    RECT r = w->rect;
    const LONG oldW = r.right - r.left, oldH = r.bottom - r.top;
    if (!(flags & SWP_NOMOVE)) {
      r = RECT{x, y, x + oldW, y + oldH};
    }
    if (!(flags & SWP_NOSIZE)) {
      // Negative sizes are clamped, so cx = -5 gives an empty width with right equal to left.
      r.right = r.left + std::max(0, cx);
      r.bottom = r.top + std::max(0, cy);
    }
    moved = r.left != w->rect.left || r.top != w->rect.top;
    sized = (r.right - r.left) != oldW || (r.bottom - r.top) != oldH;
    // Must be measured before the new rectangle is stored, because the strips below are the
    // difference between old and new client areas.
    const RECT oldClient = ClientRectLocked(*w);
    w->rect = r;
    if (!(flags & SWP_NOZORDER)) {
      // Sibling lists run from top to bottom: the front is the topmost window. Both topmost
      // constants act like HWND_TOP here.
      std::vector<HWND>* sib = w->parent ? &FindLocked(w->parent)->children : &g.topLevels;
      // Removed first, so the window is never listed twice. Moving A behind B in [A, B, C] goes
      // through [B, C] to [B, A, C].
      std::erase(*sib, hwnd);
      if (insertAfter == HWND_BOTTOM) {
        sib->push_back(hwnd);
      } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        sib->insert(sib->begin(), hwnd);
      } else {
        auto it = std::find(sib->begin(), sib->end(), insertAfter);
        // An insertAfter that is not a sibling puts the window on top.
        sib->insert(it == sib->end() ? sib->begin() : it + 1, hwnd);
      }
    }
    client = ClientRectLocked(*w);
    if (sized) {
      ResizeSurfaceLocked(*w);
      if (!(flags & SWP_NOREDRAW)) {
        const UINT cs = w->cls ? w->cls->style : 0;
        const bool widthChanged = client.right != oldClient.right;
        const bool heightChanged = client.bottom != oldClient.bottom;
        // CS_HREDRAW and CS_VREDRAW ask for a full repaint on a change of width or height.
        // Otherwise only newly exposed strips are invalidated: growing from 100x50 to 120x60 marks
        // {100, 0, 120, 60} and {0, 50, 120, 60}, while shrinking marks nothing.
        if ((widthChanged && (cs & CS_HREDRAW)) || (heightChanged && (cs & CS_VREDRAW))) {
          InvalidateLocked(*w, nullptr, true);
        } else {
          if (client.right > oldClient.right) {
            RECT strip{oldClient.right, 0, client.right, client.bottom};
            InvalidateLocked(*w, &strip, true);
          }
          if (client.bottom > oldClient.bottom) {
            RECT strip{0, oldClient.bottom, client.right, client.bottom};
            InvalidateLocked(*w, &strip, true);
          }
        }
      }
    }
    if ((flags & SWP_FRAMECHANGED) && !sized) {  // new frame styles: the client area may differ
      ResizeSurfaceLocked(*w);
      InvalidateLocked(*w, nullptr, true);
      // Treated as a resize from here on, so WM_SIZE is sent even though the outer size stayed the
      // same.
      sized = true;
    }
    clientPos = ClientPosLocked(*w);
    native = w->native;
    screen = ScreenRectLocked(*w);
  }
  // The display is updated before the handlers run, a native window through the backend and any
  // other through Present.
  if (native && (moved || sized) && win::HasBackend()) win::GetBackend().MoveNativeWindow(hwnd, screen);
  if (!native && (moved || sized)) Present(hwnd);
  if (moved) SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<unsigned>(clientPos.x), static_cast<unsigned>(clientPos.y)));
  if (sized) SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  // Showing comes last, so the window appears at its new place. SW_SHOWNA is one of the commands
  // ShowWindow does not activate for.
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // SWP_NOZORDER makes the null insertAfter irrelevant.
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  // A temporary window carrying only the two styles lets the usual inset calculation be reused.
  // With insets of 3 on each side, {0, 0, 100, 50} grows to {-3, -3, 103, 53}. The menu argument
  // is ignored.
  Window probe;
  probe.style = style;
  probe.exStyle = exStyle;
  const RECT in = NcInsetsLocked(probe);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

HWND WindowFromPoint(POINT screen) {
  int hit = 0;
  // The hit code is dropped; only the window is wanted.
  return HitTestScreen(screen, &hit);
}
