/*
 * Keeps the window classes and the tree of windows, and runs creation, destruction, lookup and
 * text access on them. The records live in the shared state returned by G() and are guarded by its
 * mutex; helpers ending in Locked expect the caller to hold it. Messages, hooks and native window
 * calls are made after the lock is released, because handlers may call back into these functions.
 * A handler can therefore destroy a window midway, so code looks the handle up again after
 * sending. Sibling lists run from the top of the z-order to the bottom.
 */
#include "platform/win/window.h"

#include <algorithm>
#include <cwctype>

#include "platform/win/controls.h"
#include "platform/win/hooks.h"
#include "platform/win/input.h"
#include "platform/win/message_queue.h"
#include "platform/win/paint.h"
#include "platform/win/state.h"

using namespace win::detail;

namespace win::detail {
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);  // hooks.cpp
void RemoveWindowRecord(HWND hwnd);                            // below
}  // namespace win::detail

namespace {

// Makes class names case-insensitive: "Button" and "BUTTON" share the key "button".
std::wstring Lower(const std::wstring& s) {
  std::wstring r = s;
  for (auto& c : r) c = static_cast<wchar_t>(std::towlower(c));
  return r;
}

// Accepts a class name or the atom that RegisterClassW returned. Null must be ruled out first,
// since IS_INTRESOURCE is also true for it. Atoms need a scan because the map is keyed by name.
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name) {
  auto& g = G();
  if (!name) return nullptr;
  if (IS_INTRESOURCE(name)) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    for (auto& [key, cls] : g.classes) {
      if (cls->atom == atom) return cls;
    }
    return nullptr;
  }
  auto it = g.classes.find(Lower(name));
  return it == g.classes.end() ? nullptr : it->second;
}

// The list holding w: its parent's children, or the top-level list. The pointer leads into shared
// state, so use it only while the lock is held. It is null if the parent's record is gone.
std::vector<HWND>* SiblingsLocked(Window& w) {
  if (w.parent) {
    Window* p = FindLocked(w.parent);
    return p ? &p->children : nullptr;
  }
  return &G().topLevels;
}

void SendDestroyTree(HWND hwnd);
void SendNcDestroyTree(HWND hwnd);

}  // namespace

// Returns 0 for a missing procedure, a missing or numeric name, or a name already taken. The name
// is copied, so the caller's structure may be temporary.
ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc) return 0;
  auto& g = G();
  std::lock_guard lock(g.m);
  const std::wstring key = Lower(wc->lpszClassName);
  if (g.classes.count(key)) return 0;  // already registered
  auto cls = std::make_shared<WindowClass>();
  cls->name = wc->lpszClassName;
  cls->atom = g.nextAtom++;
  cls->style = wc->style;
  cls->proc = wc->lpfnWndProc;
  cls->instance = wc->hInstance;
  cls->icon = wc->hIcon;
  cls->cursor = wc->hCursor;
  cls->brush = wc->hbrBackground;
  g.classes[key] = cls;
  return cls->atom;
}

// Refuses while some window still has the class.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  auto& g = G();
  std::lock_guard lock(g.m);
  auto cls = FindClassLocked(className);
  if (!cls) return FALSE;
  for (auto& [h, w] : g.windows) {
    if (w->cls == cls) return FALSE;  // still in use
  }
  // Erased by the stored name, since className may be an atom.
  g.classes.erase(Lower(cls->name));
  return TRUE;
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* out) {
  // The standard controls must be registered before the lookup, so that a program can query one
  // before it has created a window.
  win::RegisterStandardControls();
  std::lock_guard lock(G().m);
  auto cls = FindClassLocked(className);
  if (!cls || !out) return FALSE;
  out->style = cls->style;
  out->lpfnWndProc = cls->proc;
  out->hInstance = cls->instance;
  out->hIcon = cls->icon;
  out->hCursor = cls->cursor;
  out->hbrBackground = cls->brush;
  // Points into the class record, so it is valid only while the class stays registered.
  out->lpszClassName = cls->name.c_str();
  return TRUE;
}

// Returns a copy, which stays valid after the lock is released. An unknown window, or one without
// a class such as the desktop, gives an empty string.
std::wstring GetClassNameString(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w && w->cls ? w->cls->name : std::wstring();
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
  return CopyToBuffer(GetClassNameString(hwnd), buffer, maxCount);
}

UINT GetClassStyle(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w && w->cls ? w->cls->style : 0;
}

// Creates the desktop record on first use, and passes it the current screen size on each call. The
// desktop has no class and is not in the top-level list, so searches of that list do not find it.
HWND GetDesktopWindow() {
  auto& g = G();
  const SIZE screen = win::HasBackend() ? win::GetBackend().ScreenSize() : SIZE{0, 0};
  std::lock_guard lock(g.m);
  if (!g.desktop) {
    auto w = std::make_unique<Window>();
    w->hwnd = reinterpret_cast<HWND>(g.nextHandle);
    g.nextHandle += 4;
    w->style = WS_VISIBLE;
    g.desktop = w->hwnd;
    g.windows[w->hwnd] = std::move(w);
  }
  SyncDesktopLocked(*g.windows[g.desktop], screen);
  return g.desktop;
}

// Records the window, asks the hooks, opens the native window, then sends WM_NCCREATE, WM_CREATE,
// WM_SIZE and WM_MOVE before showing it. Returns null if a step refuses or a handler destroys the
// window on the way.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param) {
  win::RegisterStandardControls();
  auto& g = G();
  const HWND desktop = GetDesktopWindow();
  // The desktop as parent means no parent, so a WS_CHILD window cannot be created directly on it.
  if (parent == desktop) parent = nullptr;
  HWND hwnd = nullptr;
  bool topLevel = false;
  win::NativeWindowInfo info;
  {
    std::lock_guard lock(g.m);
    auto cls = FindClassLocked(className);
    if (!cls) return nullptr;
    Window* parentW = FindLocked(parent);
    if (parent && !parentW) return nullptr;
    if ((style & WS_CHILD) && !parentW) return nullptr;
    auto w = std::make_unique<Window>();
    hwnd = reinterpret_cast<HWND>(g.nextHandle);
    g.nextHandle += 4;
    w->hwnd = hwnd;
    w->cls = cls;
    w->proc = cls->proc;
    w->thread = CurrentThread();
    w->exStyle = exStyle;
    w->style = style & ~WS_VISIBLE;  // shown after WM_CREATE
    w->instance = instance;
    w->text = (windowName && !IS_INTRESOURCE(windowName)) ? windowName : L"";
    // Negative sizes become empty: x 10 with width -5 gives left and right both 10.
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    if (style & WS_CHILD) {
      w->parent = parent;
      // For a child window the menu argument carries the control id, which GetDlgItem later looks
      // for.
      w->id = static_cast<LONG_PTR>(reinterpret_cast<std::uintptr_t>(menuOrId));
      parentW->children.push_back(hwnd);  // children join at the bottom of the z-order
    } else {
      topLevel = true;
      w->style |= WS_CLIPSIBLINGS;
      if (!(style & WS_POPUP)) w->style |= WS_CAPTION;
      // The owner must be a top-level window: naming a button as parent makes the window around
      // that button the owner.
      w->owner = parent ? RootLocked(parent) : nullptr;
      // The front of the list is the top of the z-order, so a new top-level window starts above
      // the others.
      g.topLevels.insert(g.topLevels.begin(), hwnd);
      w->native = win::HasBackend();
      // Copied while the lock is held, because the native window is created after it is released.
      info = win::NativeWindowInfo{hwnd, w->owner, w->rect, w->style, w->exStyle, w->text, cls->name};
    }
    g.windows[hwnd] = std::move(w);
  }

  CREATESTRUCTW cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  // Handlers see the style as the caller gave it, including WS_VISIBLE, which the record does not
  // have yet.
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  CBT_CREATEWNDW cbt{&cs, HWND_TOP};
  // The record already exists here, so a hook can look up the handle or replace its window
  // procedure. A nonzero answer vetoes the window, which then goes away without WM_DESTROY, as its
  // procedure has seen no message yet.
  if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt))) {
    RemoveWindowRecord(hwnd);
    return nullptr;
  }
  // Comes after the hooks, so that a vetoed window never appears, and before WM_NCCREATE, so that
  // handlers find the native window in place.
  if (topLevel && win::HasBackend()) win::GetBackend().CreateNativeWindow(info);

  // Zero from WM_NCCREATE rejects the window, while WM_CREATE rejects it with -1.
  if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!IsWindow(hwnd)) return nullptr;
  if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // Measured only now, since the handlers above may have moved, resized or restyled the window.
  RECT client{};
  POINT origin{0, 0};
  {
    std::lock_guard lock(g.m);
    Window* w = FindLocked(hwnd);
    if (!w) return nullptr;
    client = ClientRectLocked(*w);
    origin = ClientPosLocked(*w);
  }
  SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  // Tests the caller's style, because the visible bit was removed from the record.
  if ((style & WS_VISIBLE) && IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL IsWindow(HWND hwnd) {
  std::lock_guard lock(G().m);
  return FindLocked(hwnd) != nullptr;
}

namespace {

// Keeps each message from being sent twice when handlers destroy windows themselves. If a child's
// WM_DESTROY handler destroys the parent, the walk over the parent's tree skips that child's
// second WM_DESTROY.
struct DestroyMarks {
  bool destroySent = false;
  bool ncDestroySent = false;
};
// One map per thread is enough, as DestroyWindow accepts only windows of the calling thread.
std::unordered_map<HWND, DestroyMarks>& Marks() {
  thread_local std::unordered_map<HWND, DestroyMarks> marks;
  return marks;
}

// Goes from parent to children, so a parent still has its children when WM_DESTROY arrives. The
// list is copied because handlers may change it.
void SendDestroyTree(HWND hwnd) {
  std::vector<HWND> children;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w || Marks()[hwnd].destroySent) return;
    Marks()[hwnd].destroySent = true;
    children = w->children;
  }
  Deliver(hwnd, WM_DESTROY, 0, 0, true);
  for (HWND c : children) SendDestroyTree(c);
}

// Goes from children to parent, the reverse of SendDestroyTree. A dialog with one button gets
// WM_DESTROY for dialog then button, and WM_NCDESTROY for button then dialog.
void SendNcDestroyTree(HWND hwnd) {
  std::vector<HWND> children;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w || Marks()[hwnd].ncDestroySent) return;
    Marks()[hwnd].ncDestroySent = true;
    children = w->children;
  }
  for (HWND c : children) SendNcDestroyTree(c);
  Deliver(hwnd, WM_NCDESTROY, 0, 0, true);
  // Removed only after delivery, so the WM_NCDESTROY handler can still read the window's data.
  RemoveWindowRecord(hwnd);
  Marks().erase(hwnd);
}

}  // namespace

// Clears the handle from the timers, sibling list, owner links, message queues and input state
// before dropping the record, so none of these is left naming a dead window.
void win::detail::RemoveWindowRecord(HWND hwnd) {
  auto& g = G();
  bool native = false;
  // Declared outside the locked block so that the Window is destructed after the lock is released.
  std::unique_ptr<Window> gone;
  {
    std::lock_guard lock(g.m);
    Window* w = FindLocked(hwnd);
    if (!w) return;
    native = w->native;
    std::erase_if(g.timers, [&](const Timer& t) { return t.hwnd == hwnd; });
    // Needs the parent link and the record, so it comes before the erase.
    if (auto* sib = SiblingsLocked(*w)) std::erase(*sib, hwnd);
    for (HWND c : w->children) {
      if (Window* cw = FindLocked(c)) cw->parent = nullptr;  // orphans: removed just after
    }
    for (auto& [h, other] : g.windows) {
      if (other->owner == hwnd) other->owner = nullptr;
    }
    if (auto& t = w->thread) {
      std::erase_if(t->posted, [&](const MSG& m) { return m.hwnd == hwnd; });
      std::erase_if(t->input, [&](const MSG& m) { return m.hwnd == hwnd; });
      if (t->focus == hwnd) t->focus = nullptr;
      if (t->active == hwnd) t->active = nullptr;
      if (t->capture == hwnd) t->capture = nullptr;
      if (t->tracked == hwnd) t->tracked = nullptr;
    }
    if (w->surface) cairo_surface_destroy(w->surface);
    if (w->ncSurface) cairo_surface_destroy(w->ncSurface);
    w->surface = w->ncSurface = nullptr;
    auto it = g.windows.find(hwnd);
    gone = std::move(it->second);
    g.windows.erase(it);
  }
  if (native && win::HasBackend()) win::GetBackend().DestroyNativeWindow(hwnd);
}

// Destroys owned windows first, then hides the window and sends the two rounds of messages.
// Returns FALSE for an unknown handle, the desktop, another thread's window, or one already being
// destroyed.
BOOL DestroyWindow(HWND hwnd) {
  auto& g = G();
  std::vector<HWND> owned;
  {
    std::lock_guard lock(g.m);
    Window* w = FindLocked(hwnd);
    if (!w || hwnd == g.desktop || w->thread != CurrentThread() || w->destroying) return FALSE;
    // Set before a message goes out, so a handler that calls DestroyWindow again on this window
    // gets FALSE.
    w->destroying = true;
    // Collected first and destroyed later, since each destruction changes the top-level list.
    for (HWND t : g.topLevels) {
      if (Window* tw = FindLocked(t); tw && tw->owner == hwnd) owned.push_back(t);
    }
  }
  for (HWND o : owned) DestroyWindow(o);
  ReleaseInputStateFor(hwnd);
  bool hideNative = false;
  {
    std::lock_guard lock(g.m);
    if (Window* w = FindLocked(hwnd)) {
      hideNative = (w->style & WS_VISIBLE) && w->native;
      // The visible bit is cleared before WM_DESTROY, so handlers see a hidden window.
      w->style &= ~WS_VISIBLE;
    }
  }
  if (hideNative && win::HasBackend()) win::GetBackend().ShowNativeWindow(hwnd, false, false);
  SendDestroyTree(hwnd);
  SendNcDestroyTree(hwnd);
  return TRUE;
}

// Lets a replacement procedure pass messages on to the one it replaced. A null procedure gives 0.
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_ID: return w->id;
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    // A child reports its parent, other windows their owner.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
    default: return 0;
  }
}

// Stores the value and returns the old one, without sending messages or redrawing. 0 can mean an
// unknown window or index as well as an old value of 0.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWL_STYLE:
      old = static_cast<LONG_PTR>(w->style);
      w->style = static_cast<DWORD>(value);
      break;
    case GWL_EXSTYLE:
      old = static_cast<LONG_PTR>(w->exStyle);
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWLP_ID:
      old = w->id;
      w->id = value;
      break;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      break;
    case GWLP_WNDPROC:
      // A caller that replaces the procedure should keep this value for CallWindowProcW.
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    case GWLP_HWNDPARENT:
      // Changes the owner of a top-level window only; for a child nothing changes and the result
      // is 0.
      if (!w->parent) {
        old = reinterpret_cast<LONG_PTR>(w->owner);
        w->owner = reinterpret_cast<HWND>(value);
      }
      break;
    default: break;
  }
  return old;
}

HWND GetParent(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return nullptr;
  if (w->parent) return w->parent;
  // An owner counts as parent only for popups, so an owned window without WS_POPUP gives null.
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent ? w->parent : G().desktop;
    case GA_ROOT: return RootLocked(hwnd);
    // Alternates between roots and owners: from a button in a dialog owned by the main window, it
    // goes to the dialog and then to the main window.
    case GA_ROOTOWNER: {
      HWND r = RootLocked(hwnd);
      while (Window* rw = FindLocked(r)) {
        if (!rw->owner) break;
        r = rw->owner;
      }
      return r;
    }
    default: return nullptr;
  }
}

// With siblings A, B, C from top to bottom, next of B is C, previous is A, and next of C is null.
HWND GetWindow(HWND hwnd, UINT relation) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  std::vector<HWND>* sib = SiblingsLocked(*w);
  if (!sib || sib->empty()) return nullptr;
  auto it = std::find(sib->begin(), sib->end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return sib->front();
    case GW_HWNDLAST: return sib->back();
    // A window missing from the list, such as the desktop, has no neighbours and gives null.
    case GW_HWNDNEXT: return (it == sib->end() || it + 1 == sib->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == sib->end() || it == sib->begin()) ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) {
    std::lock_guard lock(G().m);
    return G().topLevels.empty() ? nullptr : G().topLevels.front();
  }
  return GetWindow(hwnd, GW_CHILD);
}

// Starts from the parent, so a window is not its own child.
BOOL IsChild(HWND parent, HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w && w->parent && IsDescendantLocked(parent, w->parent);
}

// Searches direct children only, and the topmost one wins when ids repeat.
HWND GetDlgItem(HWND parent, int id) {
  std::lock_guard lock(G().m);
  Window* p = FindLocked(parent);
  if (!p) return nullptr;
  for (HWND c : p->children) {
    if (Window* cw = FindLocked(c); cw && static_cast<int>(cw->id) == id) return c;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  std::lock_guard lock(G().m);
  Window* w = FindLocked(hwnd);
  return w ? static_cast<int>(w->id) : 0;
}

// A null argument matches everything. The class is compared without case, the title exactly, and
// the topmost match wins.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  const std::wstring wantedClass = className ? Lower(className) : std::wstring();
  std::lock_guard lock(G().m);
  for (HWND t : G().topLevels) {
    Window* w = FindLocked(t);
    if (!w) continue;
    if (className && (!w->cls || Lower(w->cls->name) != wantedClass)) continue;
    if (windowName && w->text != windowName) continue;
    return t;
  }
  return nullptr;
}

BOOL BringWindowToTop(HWND hwnd) {
  // The flags make the zero position and size ignored, so only the z-order changes.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Goes through the window procedure, so a control can react to its new text. Null counts as empty
// text.
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return CopyToBuffer(L"", buffer, maxCount);
    // Another thread's window answers with its stored text instead of a blocking send.
    if (w->thread != CurrentThread()) return CopyToBuffer(w->text, buffer, maxCount);
  }
  // Sent after the lock is released, so the window's own procedure can supply the text.
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                       reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) {
  {
    std::lock_guard lock(G().m);
    Window* w = FindLocked(hwnd);
    if (!w) return 0;
    if (w->thread != CurrentThread()) return static_cast<int>(w->text.size());
  }
  return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Adds room for the terminator, then cuts to the count really copied: "OK" has length 2, needs a
// buffer of 3 and ends with 2 characters.
std::wstring GetWindowTextString(HWND hwnd) {
  const int len = GetWindowTextLengthW(hwnd);
  std::wstring s(static_cast<std::size_t>(len) + 1, L'\0');
  const int n = GetWindowTextW(hwnd, s.data(), len + 1);
  s.resize(static_cast<std::size_t>(std::max(0, n)));
  return s;
}

// Rescans from the start after each destruction, because one call can remove several windows from
// the list. Windows already being destroyed are skipped, and a refusal ends the loop, so it cannot
// retry the same window for ever.
void win::detail::DestroyThreadWindows() {
  for (;;) {
    HWND left = nullptr;
    {
      auto& g = G();
      std::lock_guard lock(g.m);
      auto th = CurrentThread();
      for (HWND t : g.topLevels) {
        if (Window* w = FindLocked(t); w && w->thread == th && !w->destroying) {
          left = t;
          break;
        }
      }
    }
    if (!left || !DestroyWindow(left)) break;
  }
}
