/*
 * Turns the key value of a GDK key event into the virtual-key code the layer queues. Runs of
 * consecutive values are mapped by offset, and the rest go through a switch. The key handler of
 * the native window asks first with the value the key has without modifiers, then, if that gives
 * 0, with the event's own value. The mapping keeps no state, so the result depends on the argument
 * alone.
 */
#include "platform/win/gtk/key_map.h"

#include <gdk/gdkkeysyms.h>

#include "platform/win/constants.h"

namespace win::gtk {

namespace {

// Virtual keys the layer's constants do not name.
constexpr UINT kVkPause = 0x13, kVkCapital = 0x14, kVkSnapshot = 0x2C, kVkLWin = 0x5B, kVkRWin = 0x5C,
               kVkApps = 0x5D, kVkNumLock = 0x90, kVkScroll = 0x91, kVkOem1 = 0xBA, kVkOem2 = 0xBF,
               kVkOem3 = 0xC0, kVkOem4 = 0xDB, kVkOem5 = 0xDC, kVkOem6 = 0xDD, kVkOem7 = 0xDE,
               kVkOem102 = 0xE2;

}  // namespace

UINT VirtualKeyOf(guint keyval) {
  // Both letter cases fold to the capital, since a virtual key names the key and not the
  // character: GDK_KEY_c is 2 past GDK_KEY_a and gives 'A' + 2, 'C'.
  if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
  if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 'A' + (keyval - GDK_KEY_A);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + (keyval - GDK_KEY_0);
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return VK_F1 + (keyval - GDK_KEY_F1);
  // Keypad digits stay apart from the top row: GDK_KEY_KP_7 gives VK_NUMPAD0 + 7, not '7'.
  if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
  switch (keyval) {
    case GDK_KEY_BackSpace: return VK_BACK;
    case GDK_KEY_Tab:
    // X reports Shift+Tab under this value, so it must map to the same key as Tab.
    case GDK_KEY_ISO_Left_Tab: return VK_TAB;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return VK_RETURN;
    case GDK_KEY_Escape: return VK_ESCAPE;
    case GDK_KEY_space:
    case GDK_KEY_KP_Space: return VK_SPACE;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up: return VK_PRIOR;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down: return VK_NEXT;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: return VK_END;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: return VK_HOME;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return VK_LEFT;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return VK_UP;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return VK_RIGHT;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return VK_DOWN;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert: return VK_INSERT;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: return VK_DELETE;
    case GDK_KEY_Shift_L: return VK_LSHIFT;
    case GDK_KEY_Shift_R: return VK_RSHIFT;
    case GDK_KEY_Control_L: return VK_LCONTROL;
    case GDK_KEY_Control_R: return VK_RCONTROL;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Meta_L: return VK_LMENU;
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_R:
    // AltGr arrives as this value on many layouts and counts as the right Alt key.
    case GDK_KEY_ISO_Level3_Shift: return VK_RMENU;
    case GDK_KEY_Super_L: return kVkLWin;
    case GDK_KEY_Super_R: return kVkRWin;
    case GDK_KEY_Menu: return kVkApps;
    case GDK_KEY_Pause: return kVkPause;
    case GDK_KEY_Caps_Lock: return kVkCapital;
    case GDK_KEY_Print: return kVkSnapshot;
    case GDK_KEY_Num_Lock: return kVkNumLock;
    case GDK_KEY_Scroll_Lock: return kVkScroll;
    case GDK_KEY_KP_Multiply: return VK_MULTIPLY;
    case GDK_KEY_KP_Add: return VK_ADD;
    case GDK_KEY_KP_Subtract: return VK_SUBTRACT;
    case GDK_KEY_KP_Decimal:
    case GDK_KEY_KP_Separator: return VK_DECIMAL;
    case GDK_KEY_KP_Divide: return VK_DIVIDE;
    // Layouts differ in which of the two signs needs Shift, so either one names the key.
    case GDK_KEY_plus:
    case GDK_KEY_equal: return VK_OEM_PLUS;
    case GDK_KEY_comma: return VK_OEM_COMMA;
    case GDK_KEY_minus: return VK_OEM_MINUS;
    case GDK_KEY_period: return VK_OEM_PERIOD;
    case GDK_KEY_semicolon: return kVkOem1;
    case GDK_KEY_slash: return kVkOem2;
    case GDK_KEY_grave: return kVkOem3;
    case GDK_KEY_bracketleft: return kVkOem4;
    case GDK_KEY_backslash: return kVkOem5;
    case GDK_KEY_bracketright: return kVkOem6;
    case GDK_KEY_apostrophe: return kVkOem7;
    case GDK_KEY_less: return kVkOem102;
    // After a second 0 the key handler queues no key, but a press can still queue its character.
    default: return 0;
  }
}

}  // namespace win::gtk
