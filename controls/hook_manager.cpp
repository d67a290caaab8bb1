/*
 * Watches window creation and destruction on one thread and wraps the direct children of
 * registered dialogs in the program's own control classes. RegisterDialog converts the children
 * that exist already, and the hook catches those created later. A window is offered to the label,
 * group box and check box entries in that order, and the first match ends the search.
 */
#include "controls/hook_manager.h"

#include <cwctype>

#include "platform/win/hooks.h"
#include "ui/main_layout.h"

namespace {

constexpr int kClassNameChars = 40;

bool SameIgnoringCase(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b) {
    if (std::towlower(wint_t(*a)) != std::towlower(wint_t(*b))) return false;
  }
  // Equal only when both strings end together, so a mere prefix does not match.
  return *a == *b;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)); }

}  // namespace

template <class T>
CHookCtrl<T>::~CHookCtrl() {
  // Left over at exit: the windows are not touched any more.
  for (auto& [hwnd, wrapper] : wrappers_) wrapper->Detach();
}

template <class T>
bool CHookCtrl<T>::Match(HWND hwnd) {
  if (!className_ || !*className_) return true;
  wchar_t name[kClassNameChars] = {};
  GetClassNameW(hwnd, name, kClassNameChars);
  return SameIgnoringCase(name, className_);
}

template <class T>
bool CHookCtrl<T>::Attach(HWND hwnd) {
  if (!Match(hwnd)) return false;
  if (wrappers_.count(hwnd)) return true;
  auto wrapper = std::make_unique<T>();
  // A matching window counts as taken even if subclassing fails, so SubstituteControl offers it to
  // no other kind.
  if (!wrapper->SubclassWindow(hwnd)) return true;
  wrappers_.emplace(hwnd, std::move(wrapper));
  return true;
}

template <class T>
bool CHookCtrl<T>::Detach(HWND hwnd) {
  auto it = wrappers_.find(hwnd);
  if (it == wrappers_.end()) return false;
  it->second->UnsubclassWindow();
  wrappers_.erase(it);
  return true;
}

template <class T>
T* CHookCtrl<T>::Find(HWND hwnd) const {
  auto it = wrappers_.find(hwnd);
  return it == wrappers_.end() ? nullptr : it->second.get();
}

bool CHookGroupbox::Match(HWND hwnd) {
  return CHookCtrl::Match(hwnd) && (StyleOf(hwnd) & 7) == BS_GROUPBOX;
}

bool CHookCheckBox::Match(HWND hwnd) {
  const DWORD style = StyleOf(hwnd);
  // The type needs bit 2 and must not have bits 8 and 1 together: 3 passes, 11 (owner-drawn)
  // fails, 5 and 9 lack bit 2. A group box (7) would pass as well, which is why SubstituteControl
  // asks group_ first.
  return CHookCtrl::Match(hwnd) && (style & 2) != 0 && (style & 9) != 9;
}

CHookManager& CHookManager::Instance() {
  static CHookManager manager;
  return manager;
}

bool CHookManager::Install() {
  if (!hook) hook = SetWindowsHookExW(WH_CALLWNDPROC, &CHookManager::CallWndProc, nullptr, GetCurrentThreadId());
  return hook != nullptr;
}

void CHookManager::Uninstall() {
  if (!hook) return;
  UnhookWindowsHookEx(hook);
  hook = nullptr;
}

void CHookManager::RegisterDialog(HWND dialog) {
  if (!dialog) return;
  // The dialog must be in the map before the loop, since SubstituteControl ignores children of
  // unregistered parents.
  dialogs_.emplace(dialog, dialog);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    SubstituteControl(child);
  }
}

bool CHookManager::IsInRegisteredDialog(HWND control) const {
  const HWND parent = GetParent(control);
  return parent && dialogs_.count(parent) != 0;
}

LRESULT CHookManager::CallWndProc(int code, WPARAM wParam, LPARAM lParam) {
  CHookManager& self = Instance();
  if (code == HC_ACTION) {
    if (const auto* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam)) {
      if (cwp->message == WM_CREATE) {
        self.SubstituteControl(cwp->hwnd);
      } else if (cwp->message == WM_NCDESTROY) {
        // Children receive WM_NCDESTROY before their dialog does, so the parent is still
        // registered when ReleaseControl looks it up.
        self.ReleaseControl(cwp->hwnd);
        self.dialogs_.erase(cwp->hwnd);
      }
    }
  }
  return CallNextHookEx(self.hook, code, wParam, lParam);
}

void CHookManager::SubstituteControl(HWND hwnd) {
  if (!IsInRegisteredDialog(hwnd)) return;
  if (label_.Attach(hwnd)) return;
  if (group_.Attach(hwnd)) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    POINT topLeft{r.left, r.top};
    // MoveWindow wants parent client coordinates. Only the top edge is kept; left, width and
    // height come from the layout.
    ScreenToClient(GetParent(hwnd), &topLeft);
    const RECT header = MainLayout::Get().groupLine;
    MoveWindow(hwnd, header.left, topLeft.y, header.right - header.left, header.bottom - header.top, TRUE);
    return;
  }
  check_.Attach(hwnd);
}

void CHookManager::ReleaseControl(HWND hwnd) {
  if (!IsInRegisteredDialog(hwnd)) return;
  if (label_.Detach(hwnd)) return;
  if (group_.Detach(hwnd)) return;
  check_.Detach(hwnd);
}

template class CHookCtrl<CStaticLabel>;
template class CHookCtrl<CStaticLine>;
template class CHookCtrl<CCheckBox>;
template class CHookCtrl<CRadioBox>;
