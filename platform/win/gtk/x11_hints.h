#pragma once
// What the X11 window manager supports. Kept apart: X11's headers define macros (None,
// CursorShape, ...) that clash with the layer's names.

namespace win::gtk {

// Whether a window manager runs that moves windows on request (_NET_WM_MOVERESIZE).
bool WindowManagerMovesWindows();

}  // namespace win::gtk
