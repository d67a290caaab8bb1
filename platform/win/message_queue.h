#pragma once
// Messages: per-thread queues, sending (nested on the same thread, blocking across threads),
// posting, retrieval in the platform's priority order, timers and the quit message.
#include "platform/win/types.h"

// Calls the window procedure and returns its result. From another thread the call blocks until
// the window's thread has handled the message; it gives up and returns 0 when the sending
// thread's stop event is set before the message was taken up.
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// FIFO per thread; a message for a window destroyed before retrieval is dropped.
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Retrieval order: sent messages from other threads (handled inside the call), posted messages,
// input, quit, WM_PAINT (while a window is invalid), WM_TIMER (at most one pending per timer).
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
DWORD GetMessageTime();
DWORD GetMessagePos();
BOOL InSendMessage();

// Timers run on the window's thread; setting an existing id restarts it.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

DWORD GetTickCount();

namespace win {
// Handles everything that is ready on this thread (sent, posted, input, paint, due timers)
// without blocking. Returns false when WM_QUIT was met (it stays pending for the real loop).
bool PumpPending();
// Whether the calling thread's last SendMessageW reached a window procedure. A cross-thread send
// that gave up, or whose window or thread went away first, returns 0 like a handler might; a
// sender that hands ownership over with the message needs this to know who frees it.
bool LastSendDelivered();
}  // namespace win
