/*
 * Keeps thread hooks and message observers, and runs the hooks. Hooks lie in a list per thread,
 * newest first; a chain starts at the first one of the wanted type and goes on only if that
 * procedure calls CallNextHookEx. Procedures are looked up under the layer's lock but called
 * without it, so that they can call the layer again.
 */
#include "platform/win/hooks.h"

#include <algorithm>
#include <atomic>

#include "platform/win/constants.h"
#include "platform/win/state.h"

using namespace win::detail;

namespace {

// With a null handle the search starts at the front and uses the given type. Otherwise it starts
// behind that hook and takes over its type, and a handle no longer in the list ends the chain.
HOOKPROC NextProcLocked(const ThreadState& th, HHOOK after, int* type) {
  auto it = th.hooks.begin();
  if (after) {
    it = std::find_if(th.hooks.begin(), th.hooks.end(), [&](const Hook& h) { return h.handle == after; });
    if (it == th.hooks.end()) return nullptr;
    *type = it->type;
    ++it;
  }
  for (; it != th.hooks.end(); ++it) {
    if (it->type == *type) return it->proc;
  }
  return nullptr;
}

LRESULT CallChain(int type, int code, WPARAM wParam, LPARAM lParam) {
  auto th = CurrentThread();
  HOOKPROC proc = nullptr;
  {
    std::lock_guard lock(G().m);
    proc = NextProcLocked(*th, nullptr, &type);
  }
  return proc ? proc(code, wParam, lParam) : 0;
}

}  // namespace

namespace win::detail {

void CallWndProcHooks(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool fromThisThread) {
  // The struct lives on this stack, so a hook must not keep the pointer after it returns.
  CWPSTRUCT cwp{lParam, wParam, msg, hwnd};
  CallChain(WH_CALLWNDPROC, HC_ACTION, fromThisThread ? 1 : 0, reinterpret_cast<LPARAM>(&cwp));
}

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) { return CallChain(WH_CBT, code, wParam, lParam); }

}  // namespace win::detail

HHOOK SetWindowsHookExW(int type, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  // Only hooks on the calling thread exist in this layer.
  if (!proc || (type != WH_CALLWNDPROC && type != WH_CBT) || threadId != GetCurrentThreadId()) return nullptr;
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  HHOOK handle = reinterpret_cast<HHOOK>(G().nextHook++ * 16);
  th->hooks.insert(th->hooks.begin(), Hook{handle, type, proc});
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  auto th = CurrentThread();
  std::lock_guard lock(G().m);
  return std::erase_if(th->hooks, [&](const Hook& h) { return h.handle == hook; }) > 0;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  auto th = CurrentThread();
  HOOKPROC proc = nullptr;
  {
    std::lock_guard lock(G().m);
    int type = 0;
    proc = NextProcLocked(*th, hook, &type);
  }
  return proc ? proc(code, wParam, lParam) : 0;
}

DWORD GetCurrentThreadId() {
  static std::atomic<DWORD> next{1};
  // A thread draws its number on its first call and keeps it. The numbers are the layer's own, not
  // the system's.
  thread_local const DWORD id = next++;
  return id;
}

int win::AddMessageObserver(MessageObserver observer) {
  std::lock_guard lock(G().m);
  // The list is copied and swapped, so code that holds the old one can go on walking it while
  // observers are added or removed.
  auto list = std::make_shared<std::vector<std::pair<int, Observer>>>(*G().observers);
  const int id = G().nextObserver++;
  list->emplace_back(id, std::move(observer));
  G().observers = std::move(list);
  return id;
}

void win::RemoveMessageObserver(int id) {
  std::lock_guard lock(G().m);
  auto list = std::make_shared<std::vector<std::pair<int, Observer>>>(*G().observers);
  std::erase_if(*list, [&](const auto& p) { return p.first == id; });
  G().observers = std::move(list);
}
