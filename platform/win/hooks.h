#pragma once
// Thread hooks: WH_CALLWNDPROC sees every message sent to a window of the thread before the
// window procedure; WH_CBT sees window creation (HCBT_CREATEWND) before WM_NCCREATE.
#include <functional>

#include "platform/win/types.h"

HHOOK SetWindowsHookExW(int type, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
DWORD GetCurrentThreadId();

namespace win {
// Sees every message delivered to any window procedure (sent or dispatched), on the window's
// thread, before the procedure runs. For test spies.
using MessageObserver = std::function<void(HWND, UINT, WPARAM, LPARAM, bool sent)>;
int AddMessageObserver(MessageObserver observer);
void RemoveMessageObserver(int id);
}  // namespace win
