/*
 * Bridges from GDK objects to the Xlib handles beneath them, to ask the window manager and server
 * what they offer and to set a window's class hint.
 */
#include "platform/win/gtk/x11_hints.h"

#include <gdk/gdkx.h>
#include <X11/Xutil.h>

namespace win::gtk {

bool WindowManagerMovesWindows() {
  GdkScreen* screen = gdk_screen_get_default();
  // On a display other than X11 the first test fails, so the X11-only query is not reached.
  return GDK_IS_X11_SCREEN(screen) &&
         gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_MOVERESIZE"));
}

void SetWindowClassHint(GdkWindow* window, const char* instanceName, const char* className) {
  if (!window || !GDK_IS_X11_WINDOW(window)) return;
  XClassHint hint;
  hint.res_name = const_cast<char*>(instanceName);
  hint.res_class = const_cast<char*>(className);
  XSetClassHint(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), &hint);
}

GdkVisual* ServerDefaultVisual(GdkScreen* screen) {
  Screen* x = gdk_x11_screen_get_xscreen(screen);
  return gdk_x11_screen_lookup_visual(screen, XVisualIDFromVisual(DefaultVisualOfScreen(x)));
}

}  // namespace win::gtk
