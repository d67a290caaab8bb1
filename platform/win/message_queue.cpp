/*
 * Runs the message loop of each thread. Senders and posters put work in the target thread's queues
 * under the lock of G() and wake it; Fetch, which sits behind GetMessageW, PeekMessageW and
 * WaitMessage, picks what comes next. Paint and timer messages are not queued but made up on the
 * spot from window and timer state. Deliver is the way to a window procedure for sends from either
 * side and for dispatched messages, and it calls hooks, observers and the procedure without
 * holding the lock.
 */
#include "platform/win/message_queue.h"

#include <algorithm>

#include "platform/win/constants.h"
#include "platform/win/messages.h"
#include "platform/win/state.h"
#include "platform/win/window.h"

using namespace win::detail;

namespace win::detail {
void CallWndProcHooks(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool fromThisThread);  // hooks.cpp
}

namespace {

// Cross-thread sends this thread is handling now. It is a count because a handler that retrieves
// messages can take up another send before it returns.
thread_local int t_crossThreadDepth = 0;
thread_local bool t_lastSendDelivered = false;

// Handles sends in order of arrival and unlocks before each call, so a handler that retrieves
// messages can enter here again and take the next entry.
void ProcessIncomingSends(const std::shared_ptr<ThreadState>& th) {
  for (;;) {
    std::shared_ptr<PendingSend> p;
    {
      std::lock_guard lock(G().m);
      if (th->incoming.empty()) return;
      p = th->incoming.front();
      th->incoming.pop_front();
    }
    int expected = PendingSend::kPending;
    // The sender tries to move the same state from pending to abandoned when it is stopped. Only
    // one exchange can succeed, so a message is either run or given up.
    if (!p->state.compare_exchange_strong(expected, PendingSend::kRunning)) continue;  // sender gave up
    {
      // Only this thread destroys its windows, so the window seen here is the one called.
      std::lock_guard lock(G().m);
      Window* w = FindLocked(p->hwnd);
      p->delivered = w && w->thread;
    }
    ++t_crossThreadDepth;
    p->result = p->delivered ? Deliver(p->hwnd, p->msg, p->wParam, p->lParam, true) : 0;
    --t_crossThreadDepth;
    // The result and the delivered flag must be written before this point, as the sender reads
    // them once its wait ends.
    p->state = PendingSend::kDone;
    p->done.Set();
  }
}

// Searches depth first, a parent before its children. A hidden window cuts off its whole subtree,
// while a visible one that fails the thread or filter test is still descended into, since a child
// may pass.
HWND FindPaintLocked(const std::vector<HWND>& list, const ThreadState* th, HWND filter) {
  for (HWND h : list) {
    Window* w = FindLocked(h);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    if (w->invalid && w->thread.get() == th && (!filter || filter == h)) return h;
    if (HWND c = FindPaintLocked(w->children, th, filter)) return c;
  }
  return nullptr;
}

// The window filter wants the exact handle, so messages for its children do not pass. A range of 0
// to 0 means no limit; otherwise both ends are included.
bool Matches(const MSG& m, HWND filter, UINT fmin, UINT fmax) {
  if (filter && m.hwnd != filter) return false;
  if (fmin == 0 && fmax == 0) return true;
  return m.message >= fmin && m.message <= fmax;
}

// The caller holds the lock. Messages of destroyed windows are erased on the way even when remove
// is false; those without a window are kept.
bool TakeFrom(std::deque<MSG>& q, MSG* out, HWND filter, UINT fmin, UINT fmax, bool remove) {
  for (auto it = q.begin(); it != q.end();) {
    if (it->hwnd && !FindLocked(it->hwnd)) {  // its window is gone: dropped
      it = q.erase(it);
      continue;
    }
    if (Matches(*it, filter, fmin, fmax)) {
      *out = *it;
      if (remove) q.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

bool Fetch(MSG* out, HWND filter, UINT fmin, UINT fmax, bool remove, bool wait) {
  auto th = CurrentThread();
  auto& g = G();
  for (;;) {
    // Read before the queues are checked, so that WaitForEvents can tell a wake that came in after
    // the checks from one already seen.
    const uint64_t gen = win::HasBackend() ? win::GetBackend().WakeGeneration() : 0;
    ProcessIncomingSends(th);
    bool inputThread = false;
    {
      std::lock_guard lock(g.m);
      if (TakeFrom(th->posted, out, filter, fmin, fmax, remove)) {
        th->last = *out;
        return true;
      }
      inputThread = g.inputThread == th;
    }
    if (inputThread) {
      // Routes raw input only until one message is queued, which leaves later events to be routed
      // after the program has had a chance to act on this one.
      for (;;) {
        {
          std::lock_guard lock(g.m);
          if (!th->input.empty()) break;
        }
        if (!ProcessRawInput()) break;
      }
    }
    uint64_t nextDue = 0;
    const uint64_t now = NowMs();
    {
      std::lock_guard lock(g.m);
      if (TakeFrom(th->input, out, filter, fmin, fmax, remove)) {
        th->last = *out;
        return true;
      }
      // Quit ignores the message range but is held back from a call that filters by window. A peek
      // without removal leaves it set.
      if (th->quit && !filter) {
        *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(th->quitCode), 0, 0, {}};
        if (remove) th->quit = false;
        return true;
      }
      // Nothing is taken off a queue here: the same WM_PAINT comes back on each retrieval until
      // the window is validated or hidden.
      if (HWND h = FindPaintLocked(g.topLevels, th.get(), filter);
          h && Matches(MSG{h, WM_PAINT, 0, 0, 0, {}}, filter, fmin, fmax)) {
        *out = MSG{h, WM_PAINT, 0, 0, static_cast<DWORD>(now), g.cursorPos};
        return true;
      }
      Timer* due = nullptr;
      for (auto& t : g.timers) {
        Window* w = FindLocked(t.hwnd);
        if (!w || w->thread != th) continue;
        // Among expired timers that pass the filter the longest overdue wins; timers still running
        // only shorten the wait through nextDue.
        if (t.due <= now) {
          if (Matches(MSG{t.hwnd, WM_TIMER, 0, 0, 0, {}}, filter, fmin, fmax) && (!due || t.due < due->due))
            due = &t;
        } else if (!nextDue || t.due < nextDue) {
          nextDue = t.due;
        }
      }
      if (due) {
        *out = MSG{due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc),
                   static_cast<DWORD>(now), g.cursorPos};
        // Counts from now, not from the missed time: due at 1000 with interval 100 and fetched at
        // 1350, the timer is next due at 1450.
        if (remove) due->due = now + due->interval;  // missed periods coalesce into one
        th->last = *out;
        return true;
      }
    }
    if (!wait) return false;
    uint32_t timeout = win::kInfinite;
    if (nextDue) {
      // The clock is read again because time has passed since the scan; a timer that expired
      // meanwhile gives a timeout of 0 and another round at once.
      const uint64_t later = NowMs();
      timeout = nextDue > later ? static_cast<uint32_t>(std::min<uint64_t>(nextDue - later, 0x7FFFFFFF)) : 0;
    }
    win::GetBackend().WaitForEvents(timeout, gen);
  }
}

}  // namespace

// Assumes a US keyboard layout and returns 0 for keys without a character. Ctrl with a letter
// gives a control code, so Ctrl+C is 'C' - 'A' + 1 = 3; Ctrl with another key gives nothing.
// Shift+2 picks index 2 of the symbol string, '@'.
wchar_t win::detail::CharFromKey(UINT vk, bool shift, bool ctrl) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return static_cast<wchar_t>(vk - 'A' + 1);
    return static_cast<wchar_t>(shift ? vk : vk - 'A' + 'a');
  }
  if (ctrl) return 0;
  if (vk >= '0' && vk <= '9') return shift ? L")!@#$%^&*("[vk - '0'] : static_cast<wchar_t>(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<wchar_t>(L'0' + (vk - VK_NUMPAD0));
  switch (vk) {
    case VK_SPACE: return L' ';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_DECIMAL: return L'.';
    case VK_ADD: return L'+';
    case VK_SUBTRACT: return L'-';
    case VK_MULTIPLY: return L'*';
    case VK_DIVIDE: return L'/';
    case VK_OEM_PERIOD: return shift ? L'>' : L'.';
    case VK_OEM_COMMA: return shift ? L'<' : L',';
    case VK_OEM_MINUS: return shift ? L'_' : L'-';
    case VK_OEM_PLUS: return shift ? L'+' : L'=';
    default: return 0;
  }
}

LRESULT win::detail::Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool sent) {
  WNDPROC proc = nullptr;
  std::shared_ptr<const std::vector<std::pair<int, Observer>>> observers;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w || !w->thread) return 0;
  }
  // The hooks run first: one may subclass the window (at WM_CREATE) or give it back its former
  // procedure (at WM_NCDESTROY), and the message goes to the procedure it leaves in place.
  if (sent) CallWndProcHooks(hwnd, msg, wParam, lParam, t_crossThreadDepth == 0);
  {
    std::lock_guard lock(G().m);
    // Looked up again because the hooks ran unlocked and may have destroyed the window.
    Window* w = FindLocked(hwnd);
    if (!w || !w->thread) return 0;
    proc = w->proc;
    // Lets ValidateIfUnpainted see afterwards whether the handler reached BeginPaint.
    if (msg == WM_PAINT) w->painted = false;
    // The shared pointer keeps this list alive during the calls below, even if the global one is
    // replaced meanwhile.
    observers = G().observers;
  }
  for (auto& [id, observer] : *observers) observer(hwnd, msg, wParam, lParam, sent);
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  t_lastSendDelivered = false;
  std::shared_ptr<ThreadState> target;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w || !w->thread) return 0;
    target = w->thread;
  }
  if (target == CurrentThread()) {
    const LRESULT r = Deliver(hwnd, msg, wParam, lParam, true);
    t_lastSendDelivered = true;  // after the call: sends nested in the handler set it too
    return r;
  }

  // Shared by both threads, since a stopped sender may return while the entry is still in the
  // receiver's queue.
  auto p = std::make_shared<PendingSend>();
  p->hwnd = hwnd;
  p->msg = msg;
  p->wParam = wParam;
  p->lParam = lParam;
  {
    std::lock_guard lock(G().m);
    // Checked under the same lock as the push: a thread that has ended would not empty its queue,
    // and the sender would wait in vain.
    if (!target->alive) return 0;
    target->incoming.push_back(p);
  }
  Wake();
  sys::Event* stop = sys::CurrentThreadStopEvent();
  sys::Event* events[] = {&p->done, stop};  // without a stop event only done counts
  if (sys::WaitAny(events, sys::kInfinite) != 0) {
    // Stopped: give up unless the receiver has already taken the message up, in which case its
    // result (and whatever the message hands over) must still be seen through.
    int expected = PendingSend::kPending;
    if (p->state.compare_exchange_strong(expected, PendingSend::kAbandoned)) return 0;
    p->done.Wait();
  }
  t_lastSendDelivered = p->delivered;
  return p->result;
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto& g = G();
  const auto time = static_cast<DWORD>(NowMs());
  {
    std::lock_guard lock(g.m);
    std::shared_ptr<ThreadState> target;
    // Without a window the message goes to the calling thread's own queue.
    if (!hwnd) {
      target = CurrentThread();
    } else {
      Window* w = FindLocked(hwnd);
      if (!w || !w->thread) return FALSE;
      target = w->thread;
    }
    if (!target->alive) return FALSE;
    target->posted.push_back(MSG{hwnd, msg, wParam, lParam, time, g.cursorPos});
  }
  Wake();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  auto th = CurrentThread();
  {
    std::lock_guard lock(G().m);
    // Quit is a flag, not a queued message, so posted messages and input already waiting are
    // retrieved first. A second call replaces the exit code.
    th->quit = true;
    th->quitCode = exitCode;
  }
  Wake();
}

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return -1;
  // The result needs no check, as a waiting Fetch returns only with a message.
  Fetch(msg, hwnd, filterMin, filterMax, true, true);
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  MSG local;
  return Fetch(msg ? msg : &local, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0, false);
}

BOOL WaitMessage() {
  MSG m;
  return Fetch(&m, nullptr, 0, 0, false, true);
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  const bool shift = GetKeyStateDown(VK_SHIFT);
  const bool ctrl = GetKeyStateDown(VK_CONTROL);
  const wchar_t ch = CharFromKey(static_cast<UINT>(msg->wParam), shift, ctrl);
  if (!ch) return FALSE;
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  // Goes to the front of the input queue so that the character is retrieved before keys already
  // waiting behind this one.
  th->input.push_front(MSG{msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR,
                           static_cast<WPARAM>(ch), msg->lParam, msg->time, msg->pt});
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  // Fetch stored the timer procedure in lParam. It is called directly, so the window procedure and
  // observers do not see this tick.
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(msg->hwnd);
    if (!w || w->thread != CurrentThread()) return 0;
  }
  const LRESULT r = Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam, false);
  // A handler that ignores WM_PAINT would leave the window invalid, and the loop would fetch the
  // same message endlessly.
  if (msg->message == WM_PAINT) ValidateIfUnpainted(msg->hwnd);
  return r;
}

DWORD GetMessageTime() { return CurrentThread()->last.time; }

DWORD GetMessagePos() {
  const POINT p = CurrentThread()->last.pt;
  // Each coordinate keeps its low 16 bits, x in the lower half. A negative one such as -5 becomes
  // 0xFFFB, so readers must sign-extend.
  return MAKELONG(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y));
}

BOOL InSendMessage() { return t_crossThreadDepth > 0; }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  auto& g = G();
  const uint64_t now = NowMs();
  {
    std::lock_guard lock(g.m);
    if (!FindLocked(hwnd)) return 0;
    const UINT interval = std::max(elapseMs, USER_TIMER_MINIMUM);
    const uint64_t due = now + interval;
    auto it = std::find_if(g.timers.begin(), g.timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it != g.timers.end()) {
      it->interval = interval;
      it->due = due;
      it->proc = proc;
    } else {
      g.timers.push_back(Timer{hwnd, id, interval, due, proc});
    }
  }
  // A thread already waiting worked out its timeout without this timer and has to compute it anew.
  Wake();
  // Zero means failure, so a timer with id 0 reports 1, though it stays stored under 0.
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  std::lock_guard lock(G().m);
  // As ticks are not queued, this also cancels one that has expired but was not yet retrieved.
  return std::erase_if(G().timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

// Wraps to 0 after 2^32 ms, about 49.7 days; unsigned differences stay right across the wrap.
DWORD GetTickCount() { return static_cast<DWORD>(NowMs()); }

bool win::LastSendDelivered() { return t_lastSendDelivered; }

bool win::PumpPending() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      // Retrieving the message cleared the quit flag, so it is set again for the outer loop.
      PostQuitMessage(static_cast<int>(m.wParam));
      return false;
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return true;
}
