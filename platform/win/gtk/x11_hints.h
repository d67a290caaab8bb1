#pragma once
// What the X11 window manager and server offer. Kept apart: X11's headers define macros (None,
// CursorShape, ...) that clash with the layer's names.

typedef struct _GdkWindow GdkWindow;
typedef struct _GdkScreen GdkScreen;
typedef struct _GdkVisual GdkVisual;

namespace win::gtk {

// Whether a window manager runs that moves windows on request (_NET_WM_MOVERESIZE).
bool WindowManagerMovesWindows();

// Sets the X class hint of a realized window: the program's name as the instance name and the
// window class as the class name, so tools and window managers find it by its class.
void SetWindowClassHint(GdkWindow* window, const char* instanceName, const char* className);

// The X server's default visual of the screen (GDK's own choice may be another one, picked
// for OpenGL).
GdkVisual* ServerDefaultVisual(GdkScreen* screen);

}  // namespace win::gtk
