/*
 * Ties C++ objects to windows and turns window messages into virtual calls. A hook attaches the
 * object while its window is being created, a shared map leads from handle to object, and
 * AfxWndProc looks the object up and passes the message through WindowProc and OnWndMsg to a
 * handler. What stays unhandled, and what a handler hands to Default, goes to the window's former
 * procedure or the system's. OnNcDestroy ends the tie, after which the object may delete itself.
 * Temporary wrappers for other handles live in a separate map per thread.
 */
#include "platform/afx/wnd.h"

#include <memory>
#include <mutex>
#include <set>

#include "platform/afx/app.h"

namespace {

// Guards Permanent, which all threads share; the per-thread Temporary needs no lock.
std::mutex& MapLock() {
  static std::mutex m;
  return m;
}
std::unordered_map<HWND, CWnd*>& Permanent() {
  static auto* map = new std::unordered_map<HWND, CWnd*>;
  return *map;
}
std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporary() {
  thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
  return map;
}

// The message now being handled on this thread, which lets Default forward it without the handler
// passing the parameters on.
struct CurrentMessage {
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
thread_local CurrentMessage t_current;
// The object waiting for its window; RunHookedCreation sets it and CreationHook takes it.
thread_local CWnd* t_creating = nullptr;

}  // namespace

// Attaches the object being created before the window's first message.
LRESULT CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && t_creating) {
    CWnd* wnd = t_creating;
    // Cleared first, so that windows created while this one handles its early messages are not
    // attached to the same object.
    t_creating = nullptr;
    const HWND hwnd = reinterpret_cast<HWND>(wParam);
    wnd->Attach(hwnd);
    wnd->RouteProcHere(hwnd);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The name spells out the arguments, so equal requests share one class: style 3 with null handles
// gives "Afx:3:0:0:0". The set is never freed and its strings do not move, which keeps the
// returned pointer valid.
LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  static std::mutex m;
  static auto* names = new std::set<std::wstring>;
  const std::wstring name = L"Afx:" + std::to_wstring(classStyle) + L":" +
                            std::to_wstring(reinterpret_cast<std::uintptr_t>(cursor)) + L":" +
                            std::to_wstring(reinterpret_cast<std::uintptr_t>(background)) + L":" +
                            std::to_wstring(reinterpret_cast<std::uintptr_t>(icon));
  std::lock_guard lock(m);
  auto [it, added] = names->insert(name);
  if (added) {
    WNDCLASSW wc;
    wc.style = classStyle;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = it->c_str();
    RegisterClassW(&wc);
  }
  return it->c_str();
}

LRESULT AfxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (!wnd) return DefWindowProcW(hwnd, msg, wParam, lParam);
  // Handlers can send further messages, which re-enter here. Restoring the outer message
  // afterwards keeps a later Default call in the outer handler from forwarding the inner one.
  const CurrentMessage saved = t_current;
  t_current = CurrentMessage{hwnd, msg, wParam, lParam};
  const LRESULT r = wnd->WindowProc(msg, wParam, lParam);  // may delete wnd (WM_NCDESTROY)
  t_current = saved;
  return r;
}

CWnd::~CWnd() {
  // Temporary wrappers fail this test and leave the window alone. For attached objects,
  // DestroyWindow sends messages back to this object, whose virtual calls now reach only CWnd's
  // own versions, so a CFrameWnd does not delete itself a second time. OnNcDestroy will normally
  // have detached already; the Detach here then does nothing.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    const HWND h = m_hWnd;
    if (::IsWindow(h)) ::DestroyWindow(h);
    Detach();
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  std::lock_guard lock(MapLock());
  auto it = Permanent().find(hwnd);
  return it == Permanent().end() ? nullptr : it->second;
}

// An attached object wins over a temporary wrapper. The wrapper is reused for the same handle
// until DeleteTempMap, so the pointer should not be stored beyond that.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  if (CWnd* w = FromHandlePermanent(hwnd)) return w;
  auto& temp = Temporary()[hwnd];
  if (!temp) {
    temp = std::make_unique<CWnd>();
    temp->m_hWnd = hwnd;
  }
  return temp.get();
}

void CWnd::DeleteTempMap() {
  for (auto& [h, w] : Temporary()) w->m_hWnd = nullptr;  // wrappers never own their windows
  Temporary().clear();
}

BOOL CWnd::Attach(HWND hwnd) {
  if (!hwnd || m_hWnd) return FALSE;
  m_hWnd = hwnd;
  std::lock_guard lock(MapLock());
  Permanent()[hwnd] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND h = m_hWnd;
  if (h) {
    std::lock_guard lock(MapLock());
    auto it = Permanent().find(h);
    // Erased only when the entry is this object's, so a temporary wrapper or a replaced object
    // cannot unhook the current owner.
    if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  }
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  return TRUE;
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  LPVOID param) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  // Edges become position and size: (10, 20, 110, 70) is created at (10, 20), 100 wide and 50
  // high. A child's id travels in the menu parameter, as the system expects.
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  CREATESTRUCT cs;
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = static_cast<LONG>(style);
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.lpCreateParams = param;
  // May change any field before the window is made, or refuse it. After a refusal no WM_NCDESTROY
  // will come, so PostNcDestroy is called directly; it may delete this object, so no member may be
  // used afterwards.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  const HWND h = RunHookedCreation([&] {
    return ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx,
                             cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  });
  return h != nullptr;
}

HWND CWnd::RunHookedCreation(const std::function<HWND()>& create) {
  CWnd* outer = t_creating;
  t_creating = this;
  HHOOK hook = SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
  const HWND h = create();
  UnhookWindowsHookEx(hook);
  // Still set when the hook saw no window, as when creation failed early; the pointer must not
  // linger, since this object may soon be gone.
  if (t_creating == this) t_creating = outer;
  return h;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  // Runs with m_hWnd valid but before messages are routed here, so an override can prepare the
  // object first.
  PreSubclassWindow();
  RouteProcHere(hwnd);
  return TRUE;
}

void CWnd::RouteProcHere(HWND hwnd) {
  const auto old =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
  // Storing AfxWndProc as the former procedure would make DefWindowProc call back into this object
  // without end.
  if (old != AfxWndProc) superProc_ = old;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  const HWND h = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  // Must precede Detach, which clears m_hWnd.
  if (superProc_) SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(superProc_));
  superProc_ = nullptr;
  return Detach();
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(msg, wParam, lParam, &result)) result = DefWindowProc(msg, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (superProc_) return ::CallWindowProcW(superProc_, m_hWnd, msg, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, msg, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(t_current.msg, t_current.wParam, t_current.lParam); }

BOOL CWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  *result = 0;
  // Registered handlers come before the switch, so one for a standard message replaces the virtual
  // method. The message counts as handled whatever the function returns.
  if (auto it = handlers_.find(msg); it != handlers_.end()) {
    MessageHandler h = it->second;  // the handler may change the map
    *result = h(wParam, lParam);
    return TRUE;
  }
  const CPoint pt(lParam);
  const UINT flags = static_cast<UINT>(wParam);
  switch (msg) {
    case WM_CREATE: *result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_DESTROY: OnDestroy(); return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); return TRUE;
    case WM_CLOSE: OnClose(); return TRUE;
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_ERASEBKGND: {
      CDC dc;
      // The DC is lent by the sender, so it is detached before the wrapper goes out of scope.
      dc.m_hDC = reinterpret_cast<HDC>(wParam);
      *result = OnEraseBkgnd(&dc);
      dc.Detach();
      return TRUE;
    }
    case WM_SIZE: OnSize(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return TRUE;
    case WM_TIMER: OnTimer(wParam); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, pt); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(flags, pt); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, pt); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, pt); return TRUE;
    case WM_RBUTTONUP: OnRButtonUp(flags, pt); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(flags, pt); return TRUE;
    case WM_MOUSEWHEEL:
      *result = OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), pt);
      return TRUE;
    case WM_MOUSELEAVE: OnMouseLeave(); return TRUE;
    case WM_SETCURSOR:
      *result = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
      return TRUE;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); return TRUE;
    case WM_CANCELMODE: OnCancelMode(); return TRUE;
    case WM_KEYDOWN: OnKeyDown(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_KEYUP: OnKeyUp(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_CHAR: OnChar(flags, LOWORD(lParam), HIWORD(lParam)); return TRUE;
    case WM_GETDLGCODE: *result = OnGetDlgCode(); return TRUE;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: {
      const auto child = reinterpret_cast<HWND>(lParam);
      // The control itself is asked first. A dialog colouring its own background passes its own
      // handle, hence the test against this, without which it would answer as its own child.
      if (CWnd* c = FromHandlePermanent(child); c && c != this && c->OnChildNotify(msg, wParam, lParam, result))
        return TRUE;
      // The distance from WM_CTLCOLORMSGBOX is passed on as the control type, for instance 1 for
      // an edit and 6 for a static.
      CDC dc;
      dc.Attach(reinterpret_cast<HDC>(wParam));
      *result = reinterpret_cast<LRESULT>(OnCtlColor(&dc, FromHandle(child), msg - WM_CTLCOLORMSGBOX));
      dc.Detach();
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
      if (CWnd* c = dis ? FromHandlePermanent(dis->hwndItem) : nullptr;
          c && c != this && c->OnChildNotify(msg, wParam, lParam, result)) {
        *result = TRUE;
        return TRUE;
      }
      OnDrawItem(static_cast<int>(wParam), dis);
      *result = TRUE;
      return TRUE;
    }
    case WM_NCPAINT: OnNcPaint(); return TRUE;
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WM_NOTIFY: return OnNotify(wParam, lParam, result);
    default: return FALSE;
  }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Controls put their handle in lParam; menus and accelerators leave it 0. A wParam of 0x00010064
  // reaches OnCmdMsg as id 100 with code 1.
  if (lParam) {
    if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
      return TRUE;
  }
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
BOOL CWnd::OnCmdMsg(UINT, int, void*, void*) { return FALSE; }
BOOL CWnd::OnChildNotify(UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
  // Other notifications, such as WM_COMMAND, are declined here, so controls that want them
  // override this method.
  if (msg < WM_CTLCOLORMSGBOX || msg > WM_CTLCOLORSTATIC) return FALSE;
  CDC dc;
  dc.Attach(reinterpret_cast<HDC>(wParam));
  HBRUSH brush = CtlColor(&dc, msg - WM_CTLCOLORMSGBOX);
  dc.Detach();
  // No brush means no answer, so the parent's OnCtlColor decides.
  if (!brush) return FALSE;
  if (result) *result = reinterpret_cast<LRESULT>(brush);
  return TRUE;
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnNcPaint() { Default(); }

// A result of -1 makes the system abandon the creation.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }

void CWnd::OnNcDestroy() {
  // The main window going away ends the program's message loop.
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
  }
  // The order matters: Default still needs m_hWnd and the former procedure, and PostNcDestroy
  // comes last because it may delete this object.
  Default();
  Detach();
  superProc_ = nullptr;
  PostNcDestroy();
}

void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }

int CWnd::RunModalLoop(DWORD) {
  inModalLoop_ = true;
  // This is the result when the loop ends without EndModalLoop, for example on WM_QUIT.
  m_nModalResult = -1;
  MSG m;
  while (ContinueModal()) {
    if (!::GetMessageW(&m, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop must see it too
      break;
    }
    // TRUE means the message was consumed, such as a key used for dialog navigation, and must not
    // be dispatched as well.
    if (CWinApp* app = AfxGetApp(); app ? app->PreTranslateMessage(&m) : AfxPreTranslateMessage(&m)) continue;
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
  }
  inModalLoop_ = false;
  return m_nModalResult;
}

void CWnd::EndModalLoop(int result) {
  // Outside a running loop only the result is stored, and the next RunModalLoop resets it to -1.
  m_nModalResult = result;
  if (inModalLoop_) {
    inModalLoop_ = false;
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop
  }
}

namespace {

// A null window stands for the screen.
void MapRect(HWND from, HWND to, LPRECT r) {
  POINT corners[2] = {{r->left, r->top}, {r->right, r->bottom}};
  ::MapWindowPoints(from, to, corners, 2);
  *r = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

BOOL ModifyStyleBits(HWND hwnd, int index, DWORD remove, DWORD add, UINT swpFlags) {
  const auto old = static_cast<DWORD>(::GetWindowLongPtrW(hwnd, index));
  // A bit in both masks ends up set: 0x5 with remove 0x4 and add 0x6 gives 0x7.
  const DWORD now = (old & ~remove) | add;
  if (old == now) return FALSE;
  ::SetWindowLongPtrW(hwnd, index, static_cast<LONG_PTR>(now));
  if (swpFlags)
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

}  // namespace

void CWnd::ClientToScreen(LPRECT r) const { MapRect(m_hWnd, nullptr, r); }
void CWnd::ScreenToClient(LPRECT r) const { MapRect(nullptr, m_hWnd, r); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  return ModifyStyleBits(m_hWnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
  return ModifyStyleBits(m_hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

CDC* CWnd::GetDC() {
  // Owned by the caller, who must return it through ReleaseDC of the same window.
  auto* dc = new CDC;
  dc->m_hDC = ::GetDC(m_hWnd);
  return dc;
}

int CWnd::ReleaseDC(CDC* dc) {
  if (!dc) return 0;
  // Detached first, so that deleting the wrapper does not touch the released handle.
  const int r = ::ReleaseDC(m_hWnd, dc->Detach());
  delete dc;
  return r;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  RECT me{}, area{};
  GetWindowRect(&me);
  HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
  // SetWindowPos takes screen coordinates for a top-level window and parent coordinates for a
  // child, so the area is measured to match; without an owner the work area is used.
  if (owner && !(GetStyle() & WS_CHILD)) ::GetWindowRect(owner, &area);
  else if (owner) ::GetClientRect(owner, &area);
  else ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int w = me.right - me.left, h = me.bottom - me.top;
  // An area from 0 to 1000 and a window 300 wide give x = 350; a window 1200 wide gives -100 and
  // sticks out equally on both sides.
  const int x = area.left + ((area.right - area.left) - w) / 2;
  const int y = area.top + ((area.bottom - area.top) - h) / 2;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
