#pragma once
// Entry points through which a backend hands raw input and display events to the layer. They
// may be called from any thread, also from inside a backend call (never under the layer's
// lock); the input is routed when the input thread retrieves messages.
#include "platform/win/types.h"

namespace win {

enum class MouseButton { Left, Right, Middle };

void QueueMouseMove(POINT screen);
void QueueMouseButton(MouseButton button, bool down, POINT screen);
void QueueMouseWheel(int delta, POINT screen);
void QueueKey(UINT vk, bool down);
void QueueChar(wchar_t ch);

// The display moved a top-level window (screen position of its top-left corner).
void NotifyNativeMoved(HWND topLevel, POINT screenTopLeft);
// The user asked the display to close a top-level window.
void NotifyNativeCloseRequest(HWND topLevel);
// The display gave the keyboard focus to one of our top-level windows; routed like input, so
// it is safe to call from inside a backend call.
void NotifyNativeActivated(HWND topLevel);
// Another program took the keyboard focus; routed like input.
void NotifyNativeDeactivated();

}  // namespace win
