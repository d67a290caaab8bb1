#pragma once
// Internal state of the window layer shared by its source files. Not for users of the layer.
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <cairo.h>

#include "platform/sys/event.h"
#include "platform/win/backend.h"
#include "platform/win/hooks.h"
#include "platform/win/input_sink.h"
#include "platform/win/region.h"
#include "platform/win/types.h"

namespace win::detail {

struct ThreadState;

struct WindowClass {
  std::wstring name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH brush = nullptr;
};

struct Window {
  HWND hwnd = nullptr;
  std::shared_ptr<WindowClass> cls;
  std::shared_ptr<ThreadState> thread;  // null for the desktop
  WNDPROC proc = nullptr;
  HWND parent = nullptr;  // WS_CHILD windows
  HWND owner = nullptr;   // top-level windows
  std::vector<HWND> children;  // z-order, topmost first
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  std::wstring text;
  RECT rect;  // window rectangle in the parent's client coordinates (screen for top-levels)
  bool destroying = false;
  bool native = false;  // a top-level the backend shows

  // Painting.
  bool invalid = false;
  RECT invalidRect;
  bool erase = false;
  bool painted = false;  // BeginPaint ran during the current WM_PAINT
  cairo_surface_t* surface = nullptr;
  cairo_surface_t* ncSurface = nullptr;  // window size, for the non-client frame; made on demand
  bool ncDirty = true;                   // the frame needs WM_NCPAINT before the next paint
  std::unique_ptr<Region> region;
};

struct PendingSend {
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  enum State { kPending, kRunning, kDone, kAbandoned };
  std::atomic<int> state{kPending};
  LRESULT result = 0;
  bool delivered = false;  // reached the window procedure
  sys::Event done{true, false};
};

struct Hook {
  HHOOK handle = nullptr;
  int type = 0;
  HOOKPROC proc = nullptr;
};

struct ThreadState {
  bool alive = true;
  std::deque<std::shared_ptr<PendingSend>> incoming;
  std::deque<MSG> posted;
  std::deque<MSG> input;  // input messages routed and waiting for retrieval
  bool quit = false;
  int quitCode = 0;
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  HWND tracked = nullptr;  // mouse-leave requested
  std::vector<Hook> hooks;  // most recent first
  MSG last;                 // last retrieved message (time, position)
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT interval = 0;
  uint64_t due = 0;
  TIMERPROC proc = nullptr;
};

struct RawInput {
  enum Kind { kMove, kButton, kWheel, kKey, kChar, kActivate } kind = kMove;
  HWND hwnd = nullptr;  // kActivate: the top-level the display activated, null: none of ours
  MouseButton button = MouseButton::Left;
  bool down = false;
  POINT pt;
  int delta = 0;
  UINT vk = 0;
  wchar_t ch = 0;
  uint64_t time = 0;
};

struct LastClick {
  bool valid = false;
  MouseButton button = MouseButton::Left;
  HWND hwnd = nullptr;
  POINT pt;
  uint64_t time = 0;
};

using Observer = win::MessageObserver;

// The layer's lock. It knows its owner so that the layer can make sure it never calls the
// backend while holding it: a display backend calls back into the layer from inside its calls.
class LayerMutex {
 public:
  void lock() {
    m_.lock();
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  void unlock() {
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    m_.unlock();
  }
  bool HeldByCallingThread() const {
    return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id();
  }

 private:
  std::mutex m_;
  std::atomic<std::thread::id> owner_{};
};

struct Global {
  LayerMutex m;
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevels;  // topmost first
  std::unordered_map<std::wstring, std::shared_ptr<WindowClass>> classes;  // key: lower case
  ATOM nextAtom = 0xC000;
  std::uintptr_t nextHandle = 0x10000;
  HWND desktop = nullptr;
  std::vector<Timer> timers;
  std::uintptr_t nextHook = 1;
  std::deque<RawInput> raw;
  POINT cursorPos;
  HCURSOR cursor = nullptr;
  BYTE keys[256] = {};
  LastClick lastClick;
  std::shared_ptr<ThreadState> inputThread;
  std::shared_ptr<const std::vector<std::pair<int, Observer>>> observers =
      std::make_shared<std::vector<std::pair<int, Observer>>>();
  int nextObserver = 1;
};

Global& G();
// The calling thread's queue state (created on first use).
std::shared_ptr<ThreadState> CurrentThread();

// The backend's clock; 0 without a backend.
uint64_t NowMs();
// Copies text into a caller's buffer of maxCount units, cut to fit and NUL-terminated; the units
// copied. Nothing is written to an absent or empty buffer.
int CopyToBuffer(std::wstring_view text, LPWSTR buffer, int maxCount);
// Answers senders still waiting on a queue that goes away with 0.
void ReleaseSenders(std::deque<std::shared_ptr<PendingSend>>& pending);

// Whether p lies in r, its right and bottom edges excluded.
inline bool InRect(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// --- helpers that expect G().m to be held ---
Window* FindLocked(HWND hwnd);
RECT NcInsetsLocked(const Window& w);
RECT ClientRectLocked(const Window& w);       // (0, 0, width, height)
POINT ClientOriginLocked(const Window& w);    // client (0,0) in screen coordinates
POINT ClientPosLocked(const Window& w);       // client (0,0) in the parent's client coordinates
RECT ScreenRectLocked(const Window& w);       // window rectangle in screen coordinates
bool IsVisibleLocked(const Window& w);        // this window and every ancestor visible
HWND RootLocked(HWND hwnd);                   // top-level ancestor
bool IsDescendantLocked(HWND ancestor, HWND hwnd);  // hwnd == ancestor or below it
// The desktop's rectangle follows the backend's screen.
void SyncDesktopLocked(Window& desktop, SIZE screen);
// The backend's screen size when hwnd is the desktop (0 x 0 otherwise or without a backend);
// call without the lock and pass the result to SyncDesktopLocked.
SIZE DesktopSizeFor(HWND hwnd);
void EnsureSurfaceLocked(Window& w);
void ResizeSurfaceLocked(Window& w);
void InvalidateLocked(Window& w, const RECT* rect, bool erase);

// --- helpers that take the lock themselves; they may call window procedures ---
// Calls the window procedure on the owning thread (hooks and observers first).
LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool sent);
void RunMoveLoop(HWND topLevel, POINT screen);
// Processes one raw input event on the input thread; returns false when there was none.
bool ProcessRawInput();
void ActivateWindow(HWND topLevel, UINT how);
// The window is going away or being hidden: move activation, focus, capture and tracking.
void ReleaseInputStateFor(HWND hwnd);
HWND HitTestScreen(POINT pt, int* hit);
// Tells the backend that the window's top-level has new pixels (call without the lock).
void Present(HWND hwnd);
// After a WM_PAINT: a handler that never began painting leaves the window valid all the same,
// or it would be asked to paint again forever.
void ValidateIfUnpainted(HWND hwnd);
bool GetKeyStateDown(UINT vk);
// The character TranslateMessage makes of a key (0: none); a display backend queues the others.
wchar_t CharFromKey(UINT vk, bool shift, bool ctrl);
void Wake();
// Destroys the top-level windows the calling thread still has (a backend going away).
void DestroyThreadWindows();
// Forgets the calling thread's queue, focus, capture, hooks and the global input state; for
// test fixtures that start each test from a clean layer.
void ResetThreadState();

}  // namespace win::detail
