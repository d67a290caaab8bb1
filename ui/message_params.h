#pragma once
// Typed sending and receiving of the private messages that carry pointers. Each message below is
// the one place that knows what its WPARAM and LPARAM hold; controls and pages send with
// `Msg::Send (window, w, l)` and receive with `Msg::Route (this, &Class::Handler)` or read the
// parameters with `Msg::W (wParam)` / `Msg::L (lParam)`, never casting by hand.
//
// The classes named here live on higher floors; they are only declared, so this header stays
// below them.

#include <cstdint>
#include <type_traits>

#include "platform/win/message_queue.h"
#include "platform/win/types.h"
#include "ui/messages.h"

namespace GGauge {
class GDataSystem;
}
struct GdiCanvas;
class CAtomBase;
class CBtnSelectOne;
class CButtonPopValue;
class CCartoonButton;
class CDlgPop_Mask;
class CDlgSettingBase;
class CFloatEdit;
class CFontComboPopWnd;
class CPopColorCtrl_Button;
class CPopColorCtrl_Dlg;
class CPopListWnd;
class CTextEdit;

namespace msg {

// The parameter a message leaves at 0.
struct None {};

namespace detail {

template <class T>
std::uintptr_t Pack(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<std::uintptr_t>(value);
  } else {
    static_assert(std::is_same_v<T, None>, "message parameters are pointers or None");
    return 0;
  }
}

template <class T>
T Unpack(std::uintptr_t value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<T>(value);
  } else {
    return T{};
  }
}

}  // namespace detail

// A private message whose WPARAM is a WParam and whose LPARAM is an LParam.
template <UINT Id, class WParam, class LParam = None>
struct Message {
  static constexpr UINT kId = Id;
  using WType = WParam;
  using LType = LParam;

  static WPARAM PackW(WParam w) { return detail::Pack(w); }
  static LPARAM PackL(LParam l) { return static_cast<LPARAM>(detail::Pack(l)); }
  static WParam W(WPARAM w) { return detail::Unpack<WParam>(w); }
  static LParam L(LPARAM l) { return detail::Unpack<LParam>(static_cast<std::uintptr_t>(l)); }

  static LRESULT Send(HWND to, WParam w, LParam l = LParam{}) {
    return SendMessageW(to, Id, PackW(w), PackL(l));
  }
  static BOOL Post(HWND to, WParam w, LParam l = LParam{}) {
    return PostMessageW(to, Id, PackW(w), PackL(l));
  }

  // Registers a member function as the window's handler of this message. The handler takes the
  // WPARAM's type (and the LPARAM's when it carries one); a handler returning void answers 0.
  template <class Window, class Class, class Result, class... Args>
  static void Route(Window* window, Result (Class::*handler)(Args...)) {
    Class* self = window;
    window->OnMessage(Id, [self, handler](WPARAM w, LPARAM l) -> LRESULT {
      if constexpr (std::is_void_v<Result>) {
        Call(self, handler, w, l);
        return 0;
      } else {
        return static_cast<LRESULT>(Call(self, handler, w, l));
      }
    });
  }

 private:
  template <class Class, class Result, class... Args>
  static Result Call(Class* self, Result (Class::*handler)(Args...), WPARAM w, LPARAM l) {
    if constexpr (sizeof...(Args) == 1) {
      return (self->*handler)(W(w));
    } else {
      static_assert(sizeof...(Args) == 2, "a handler takes the WPARAM, or the WPARAM and the LPARAM");
      return (self->*handler)(W(w), L(l));
    }
  }
};

using Key = GGauge::GDataSystem*;  // a layer-tree item's model object; null for none

// Designer shell.
using ButtonClicked = Message<UM_BUTTON_CLICKED, CCartoonButton*>;
using LayerItemPressed = Message<UM_LAYER_ITEM_PRESSED, Key>;
using LayerSelected = Message<UM_LAYER_SELECTED, Key>;
// The item before the selected one when the drag began, and the one before it now.
using LayerItemDropped = Message<UM_LAYER_ITEM_DROPPED, Key, Key>;
// The selected item, and the item now before it.
using LayerItemReordered = Message<UM_LAYER_ITEM_REORDERED, Key, Key>;

// Controls and property pages. The values pointed to are valid during the sent call only.
using ValueChanged = Message<UM_VALUE_CHANGED, const double*, CFloatEdit*>;
using TextChanged = Message<UM_TEXT_CHANGED, const wchar_t*, CTextEdit*>;
// Four floats: x, y, width, height in percent.
using PositionChanging = Message<UM_POSITION_CHANGING, const float*>;
using PositionDragBegin = Message<UM_POSITION_DRAG_BEGIN, const float*>;
using PositionDragEnd = Message<UM_POSITION_DRAG_END, const float*>;
using ColorChanged = Message<UM_COLOR_CHANGED, CPopColorCtrl_Button*>;
using ColorChosen = Message<UM_COLOR_CHOSEN, CPopColorCtrl_Dlg*>;
using PictureChanged = Message<UM_PICTURE_CHANGED, CBtnSelectOne*>;  // posted
using FontChosen = Message<UM_FONT_CHOSEN, CFontComboPopWnd*>;
using ListItemChosen = Message<UM_LIST_ITEM_CHOSEN, CPopListWnd*>;
using SliderValueChanged = Message<UM_SLIDER_VALUE_CHANGED, CButtonPopValue*>;

// A sub-page reports to its page.
using FillChanged = Message<UM_FILL_CHANGED, CDlgSettingBase*>;
using BorderChanged = Message<UM_BORDER_CHANGED, CDlgSettingBase*>;
using FontChanged = Message<UM_FONT_CHANGED, CDlgSettingBase*>;
using FrameChanged = Message<UM_FRAME_CHANGED, CDlgSettingBase*>;
using ShadowChanged = Message<UM_SHADOW_CHANGED, CDlgSettingBase*>;
using ShadowOffsetChanged = Message<UM_SHADOW_OFFSET_CHANGED, CDlgSettingBase*>;
using MaskChanged = Message<UM_MASK_CHANGED, CDlgSettingBase*>;
using MaskRectChanging = Message<UM_MASK_RECT_CHANGING, CDlgSettingBase*>;
using MaskPopupChanged = Message<UM_MASK_POPUP_CHANGED, CDlgPop_Mask*>;
using MaskPopupChanging = Message<UM_MASK_POPUP_CHANGING, CDlgPop_Mask*>;

// Catalogue and gallery. The gallery's thread passes the address of its variable holding the
// entry, valid while the handler runs; the thumbnail's ownership passes to the receiver.
using TypeItemClicked = Message<UM_TYPE_ITEM_CLICKED, CAtomBase*>;
using ThumbnailReady = Message<UM_THUMBNAIL_READY, CAtomBase* const*, GdiCanvas*>;
using FirstEntryReady = Message<UM_FIRST_ENTRY_READY, CAtomBase* const*, CAtomBase* const*>;
using FirstEntryShown = Message<UM_FIRST_ENTRY_SHOWN, CAtomBase* const*, CAtomBase* const*>;

}  // namespace msg
