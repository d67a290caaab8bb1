#pragma once
// A window class for the tests whose behaviour each test sets per window.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/headless/headless_backend.h"
#include "platform/win/headless/message_spy.h"
#include "platform/win/win.h"

namespace wintest {

using Handler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool& handled)>;

inline std::map<HWND, Handler>& Handlers() {
  static std::map<HWND, Handler> h;
  return h;
}

inline LRESULT CALLBACK_TestProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto it = Handlers().find(hwnd);
  if (it != Handlers().end()) {
    bool handled = true;
    Handler h = it->second;  // the handler may replace itself
    const LRESULT r = h(hwnd, msg, wp, lp, handled);
    if (handled) return r;
  }
  if (msg == WM_NCDESTROY) Handlers().erase(hwnd);
  return DefWindowProcW(hwnd, msg, wp, lp);
}

inline const wchar_t* Class(UINT style = 0) {
  static std::map<UINT, std::wstring> names;
  auto& name = names[style];
  if (name.empty()) {
    name = L"DvTest" + std::to_wstring(style);
    WNDCLASSW wc;
    wc.style = style;
    wc.lpfnWndProc = CALLBACK_TestProc;
    wc.lpszClassName = name.c_str();
    RegisterClassW(&wc);
  }
  return name.c_str();
}

// Creates a window of the test class; the handler (optional) sees every message first.
inline HWND Make(HWND parent, RECT r, DWORD style, Handler h = {}, UINT classStyle = 0, int id = 0,
                 DWORD exStyle = 0) {
  // Handlers must exist before WM_NCCREATE, so they are keyed by the handle the window gets
  // inside its first message.
  static Handler pending;
  pending = std::move(h);
  struct Install {
    static LRESULT CALLBACK_Hook(int code, WPARAM wp, LPARAM lp) {
      if (code == HCBT_CREATEWND && pending) Handlers()[reinterpret_cast<HWND>(wp)] = pending;
      return CallNextHookEx(nullptr, code, wp, lp);
    }
  };
  HHOOK hook = SetWindowsHookExW(WH_CBT, Install::CALLBACK_Hook, nullptr, GetCurrentThreadId());
  HWND hwnd = CreateWindowExW(exStyle, Class(classStyle), L"", style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, parent,
                              reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  UnhookWindowsHookEx(hook);
  pending = nullptr;
  return hwnd;
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPopup = WS_POPUP | WS_VISIBLE;

class WinTest : public ::testing::Test {
 protected:
  void TearDown() override { Handlers().clear(); }
  win::HeadlessBackend backend;
};

}  // namespace wintest
