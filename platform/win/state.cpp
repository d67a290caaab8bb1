/*
 * Keeps the layer's shared state (the backend, the process-wide tables and each thread's queue)
 * and answers geometry and ancestry questions about windows. Functions ending in Locked rely on
 * the caller holding G().m and do not take it themselves. A child's rectangle is relative to its
 * parent's client area, so screen positions are found by climbing the parent chain. Thread exit
 * and ResetThreadState both detach waiting sends under the lock and release them after it.
 */
#include "platform/win/state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/win/constants.h"

namespace win {

namespace {
Backend* g_backend = nullptr;
}

void SetBackend(Backend* backend) {
  g_backend = backend;
  std::lock_guard lock(detail::G().m);
  // The thread that installs the backend becomes the input thread; a null backend clears it.
  detail::G().inputThread = backend ? detail::CurrentThread() : nullptr;
}

Backend& GetBackend() {
  // Callers that can run without a backend test HasBackend first, as Wake and NowMs do.
  if (!g_backend) {
    std::fputs("window layer: no backend installed\n", stderr);
    std::abort();
  }
  return *g_backend;
}

bool HasBackend() { return g_backend != nullptr; }

}  // namespace win

namespace win::detail {

Global& G() {
  static Global* g = new Global;  // lives for the whole process; threads may outlive statics
  return *g;
}

namespace {

// Ends the thread's queue when the thread ends: senders waiting on it are released with 0.
struct ThreadHolder {
  std::shared_ptr<ThreadState> state = std::make_shared<ThreadState>();
  ~ThreadHolder() {
    std::deque<std::shared_ptr<PendingSend>> pending;
    {
      std::lock_guard lock(G().m);
      // Cleared in the same locked section that empties the queue, so code checking alive under
      // the lock cannot queue a send that nobody would release.
      state->alive = false;
      pending.swap(state->incoming);
      state->posted.clear();
      state->input.clear();
    }
    ReleaseSenders(pending);
  }
};

}  // namespace

std::shared_ptr<ThreadState> CurrentThread() {
  // Built on a thread's first call and destroyed at its exit. The state is shared, so a window
  // still holding it then sees alive as false rather than a dangling pointer.
  thread_local ThreadHolder holder;
  return holder.state;
}

void Wake() {
  if (HasBackend()) GetBackend().Wake();
}

uint64_t NowMs() { return HasBackend() ? GetBackend().NowMs() : 0; }

int CopyToBuffer(std::wstring_view text, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  // One unit is kept for the terminator: "Hello" with maxCount 4 writes "Hel" and a NUL and
  // returns 3.
  const int n = std::min<int>(static_cast<int>(text.size()), maxCount - 1);
  std::copy_n(text.begin(), n, buffer);
  buffer[n] = 0;
  return n;
}

void ReleaseSenders(std::deque<std::shared_ptr<PendingSend>>& pending) {
  for (auto& p : pending) {
    // Set before the event, so a woken sender finds the send done. The result is not touched and
    // stays 0 for a send that never ran.
    p->state = PendingSend::kDone;
    p->done.Set();
  }
  pending.clear();
}

SIZE DesktopSizeFor(HWND hwnd) {
  {
    // The scope ends before ScreenSize is called, because the backend may call back into the
    // layer.
    std::lock_guard lock(G().m);
    if (!hwnd || hwnd != G().desktop) return SIZE{0, 0};
  }
  return HasBackend() ? GetBackend().ScreenSize() : SIZE{0, 0};
}

void SyncDesktopLocked(Window& desktop, SIZE s) {
  desktop.rect = RECT{0, 0, s.cx, s.cy};
}

Window* FindLocked(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& g = G();
  auto it = g.windows.find(hwnd);
  return it == g.windows.end() ? nullptr : it->second.get();
}

RECT NcInsetsLocked(const Window& w) {
  int frame = 0;
  if (w.style & WS_THICKFRAME) frame = 4;
  else if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME)) frame = 3;
  else if (w.style & WS_BORDER) frame = 1;
  if (w.exStyle & WS_EX_CLIENTEDGE) frame += 2;
  if (w.exStyle & WS_EX_STATICEDGE) frame += 1;
  RECT r{frame, frame, frame, frame};
  // WS_CAPTION combines two style bits, so both must be present; a plain border has just one. A
  // captioned window with a thick frame has insets of 4 and a top of 27, so 300 x 200 leaves a 292
  // x 169 client area.
  if ((w.style & WS_CAPTION) == WS_CAPTION) r.top += 23;
  return r;
}

RECT ClientRectLocked(const Window& w) {
  const RECT in = NcInsetsLocked(w);
  const LONG cw = std::max<LONG>(0, (w.rect.right - w.rect.left) - in.left - in.right);
  const LONG ch = std::max<LONG>(0, (w.rect.bottom - w.rect.top) - in.top - in.bottom);
  return RECT{0, 0, cw, ch};
}

// Recurses through ClientOriginLocked up to the top-level. A child at (10, 20) in a frameless
// parent at (100, 100) starts at (110, 120). A parent that is not found counts as the screen
// origin.
RECT ScreenRectLocked(const Window& w) {
  POINT base{0, 0};
  if (w.parent) {
    if (const Window* p = FindLocked(w.parent)) base = ClientOriginLocked(*p);
  }
  return RECT{w.rect.left + base.x, w.rect.top + base.y, w.rect.right + base.x, w.rect.bottom + base.y};
}

POINT ClientPosLocked(const Window& w) {
  const RECT in = NcInsetsLocked(w);
  return POINT{w.rect.left + in.left, w.rect.top + in.top};
}

POINT ClientOriginLocked(const Window& w) {
  const RECT s = ScreenRectLocked(w);
  const RECT in = NcInsetsLocked(w);
  return POINT{s.left + in.left, s.top + in.top};
}

bool IsVisibleLocked(const Window& w) {
  const Window* cur = &w;
  while (cur) {
    if (!(cur->style & WS_VISIBLE)) return false;
    cur = FindLocked(cur->parent);
  }
  return true;
}

HWND RootLocked(HWND hwnd) {
  Window* w = FindLocked(hwnd);
  while (w && w->parent) {
    Window* p = FindLocked(w->parent);
    // If the parent is no longer in the table, the highest window found serves as the root.
    if (!p) break;
    w = p;
  }
  return w ? w->hwnd : nullptr;
}

bool IsDescendantLocked(HWND ancestor, HWND hwnd) {
  for (Window* w = FindLocked(hwnd); w; w = FindLocked(w->parent)) {
    if (w->hwnd == ancestor) return true;
  }
  return false;
}

}  // namespace win::detail

namespace win::detail {

// Windows, classes, timers, observers and the backend stay as they are.
void ResetThreadState() {
  auto th = CurrentThread();
  auto& g = G();
  std::deque<std::shared_ptr<PendingSend>> pending;
  // A unique_lock, so that it can be dropped before the senders are released.
  std::unique_lock lock(g.m);
  th->posted.clear();
  th->input.clear();
  pending.swap(th->incoming);
  th->quit = false;
  th->quitCode = 0;
  th->focus = th->active = th->capture = th->tracked = nullptr;
  th->hooks.clear();
  th->last = MSG{};
  g.raw.clear();
  std::fill(std::begin(g.keys), std::end(g.keys), BYTE{0});
  g.lastClick = LastClick{};
  g.cursorPos = POINT{};
  g.cursor = nullptr;
  lock.unlock();
  // Senders still waiting are released with 0, as when a thread ends, instead of hanging.
  ReleaseSenders(pending);
}

}  // namespace win::detail
