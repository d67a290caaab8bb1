#include "platform/win/gtk/x11_hints.h"

#include <gdk/gdkx.h>

namespace win::gtk {

bool WindowManagerMovesWindows() {
  GdkScreen* screen = gdk_screen_get_default();
  return GDK_IS_X11_SCREEN(screen) &&
         gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_MOVERESIZE"));
}

}  // namespace win::gtk
