#pragma once
// GDK key values to the layer's virtual-key codes.
#include <gdk/gdk.h>

#include "platform/win/types.h"

namespace win::gtk {

// The virtual key of a GDK key value taken without modifiers (so Shift+1 is '1'); 0 when the
// key has none.
UINT VirtualKeyOf(guint keyval);

}  // namespace win::gtk
