#pragma once
// Internal helpers of the standard controls: per-window state, parent notification, colour
// requests and the font in use.
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/win/controls.h"
#include "platform/win/window.h"

namespace win::detail {

// The state of each control window, made at WM_NCCREATE and dropped at WM_NCDESTROY.
template <class State>
class ControlStates {
 public:
  State* Get(HWND hwnd) {
    std::lock_guard lock(m_);
    auto it = map_.find(hwnd);
    return it == map_.end() ? nullptr : it->second.get();
  }
  State& Create(HWND hwnd) {
    std::lock_guard lock(m_);
    auto& s = map_[hwnd];
    s = std::make_unique<State>();
    return *s;
  }
  void Erase(HWND hwnd) {
    std::unique_ptr<State> gone;
    std::lock_guard lock(m_);
    auto it = map_.find(hwnd);
    if (it == map_.end()) return;
    gone = std::move(it->second);
    map_.erase(it);
  }

 private:
  std::mutex m_;
  std::unordered_map<HWND, std::unique_ptr<State>> map_;
};

// WM_COMMAND (id, code) with the control as lParam, sent to the parent.
void NotifyParent(HWND control, UINT code);
// Selects the control's font, asks the parent for colours with msg (WM_CTLCOLOR*) and returns
// the brush to fill with (never null).
HBRUSH RequestColors(HWND control, HDC dc, UINT msg, HFONT font);
// Window styles in one read.
DWORD StyleOf(HWND hwnd);

}  // namespace win::detail
