#pragma once

// Private window messages and timer ids of the designer's windows.
//
// Windows never call their parents or owners directly: a control reports to its parent, a popup
// to the control that opened it, a worker thread to its window, all with these messages. They are
// plain numbers (not registered). Pointers travel in WPARAM/LPARAM as pointer-sized integers and
// are valid only during a sent call unless ownership passes. Parameters not listed are 0 and the
// handler returns 0. "key" is the model object a layer-tree item shows. (S) = sent, (P) = posted.
// 3010, 3012, 3017 and 3024 are not used.

// Designer shell and live display.
inline constexpr unsigned int UM_BUTTON_CLICKED = 3001;          // (S) skinned button -> parent; w = button
inline constexpr unsigned int UM_LAYER_ITEM_PRESSED = 3002;      // (S) layer tree -> parent; w = key; no receiver
inline constexpr unsigned int UM_SHOW_NEW_ELEMENT_PAGE = 3003;   // (P) add/delete strip -> design page
inline constexpr unsigned int UM_DELETE_ELEMENT = 3004;          // (P) add/delete strip -> design page
inline constexpr unsigned int UM_CANCEL_NEW_ELEMENT = 3005;      // (P) Cancel/OK strip -> design page
inline constexpr unsigned int UM_ADD_NEW_ELEMENT = 3006;         // (P) Cancel/OK strip -> design page
inline constexpr unsigned int UM_LAYER_SELECTED = 3007;          // (S) layer tree -> design page; w = key or 0
inline constexpr unsigned int UM_LAYER_ITEM_DROPPED = 3028;      // (S) w = key before the item at drag start, l = now
inline constexpr unsigned int UM_LAYER_ITEM_REORDERED = 3029;    // (S) w = selected key, l = key now before it or 0
inline constexpr unsigned int UM_FRAME_READY = 13936;            // (P) render thread -> its own window

// Controls, property pages and gallery.
inline constexpr unsigned int UM_VALUE_CHANGED = 3008;           // (S) numeric edit -> parent; w = double*, l = edit
inline constexpr unsigned int UM_POSITION_CHANGING = 3009;       // (S) position editor -> parent; w = float[4]
inline constexpr unsigned int UM_OPTION_CHOSEN = 3011;           // (S) option popup -> option button; w = option key
inline constexpr unsigned int UM_CLOSE_POPUP = 3013;             // (P) popup -> itself
inline constexpr unsigned int UM_COLOR_CHANGED = 3014;           // (S) colour button -> parent; w = button
inline constexpr unsigned int UM_COLOR_CHOSEN = 3015;            // (S) colour popup -> colour button; w = popup
inline constexpr unsigned int UM_PICTURE_CHANGED = 3016;         // (P) option button -> parent; w = button
inline constexpr unsigned int UM_FILL_CHANGED = 3018;            // (S) fill sub-page -> page; w = sub-page
inline constexpr unsigned int UM_BORDER_CHANGED = 3019;          // (S) border sub-page -> page; w = sub-page
inline constexpr unsigned int UM_TYPE_ITEM_CLICKED = 3020;       // (S) kind list -> gallery / new-element page; w = entry
inline constexpr unsigned int UM_SUBTYPE_ITEM_CLICKED = 3021;    // (S) variant strip -> gallery / new-element page; w = index
inline constexpr unsigned int UM_POSITION_DRAG_END = 3022;       // (S) position editor -> parent; w = float[4]
inline constexpr unsigned int UM_POSITION_DRAG_BEGIN = 3023;     // (S) position editor -> parent; w = float[4]
inline constexpr unsigned int UM_FONT_CHOSEN = 3025;             // (S) font-list popup -> owner; w = popup
inline constexpr unsigned int UM_FONT_CHANGED = 3026;            // (S) font sub-page -> page; w = sub-page
inline constexpr unsigned int UM_FRAME_CHANGED = 3027;           // (S) frame sub-page -> page; w = sub-page
inline constexpr unsigned int UM_LIST_ITEM_CHOSEN = 3030;        // (S) list popup -> owner; w = popup
inline constexpr unsigned int UM_SLIDER_VALUE_CHANGED = 3031;    // (S) value slider -> value button's parent; w = button
inline constexpr unsigned int UM_TEXT_CHANGED = 3032;            // (S) text edit -> parent; w = text, l = edit
inline constexpr unsigned int UM_THUMBNAIL_READY = 3033;         // (S, other thread) w = entry, l = picture (ownership passes)
inline constexpr unsigned int UM_FIRST_ENTRY_READY = 3034;       // (S, other thread) w = entry, l = entry
inline constexpr unsigned int UM_GALLERY_REPAINT = 3035;         // (P, other thread) gallery thread -> gallery
inline constexpr unsigned int UM_FIRST_ENTRY_SHOWN = 3036;       // (S, other thread) w = entry, l = entry
inline constexpr unsigned int UM_STATE_ADD = 3037;               // (S) state strip -> page
inline constexpr unsigned int UM_STATE_REMOVE = 3038;            // (S) state strip -> page
inline constexpr unsigned int UM_STATE_MOVED = 3039;             // (S) state strip -> page; w = new index, l = old index
inline constexpr unsigned int UM_STATE_SELECTED = 3040;          // (S) state strip -> page; w = index
inline constexpr unsigned int UM_CHOOSE_IMAGE = 3041;            // (S) fill sub-page -> page
inline constexpr unsigned int UM_SHADOW_CHANGED = 3042;          // (S) shadow sub-page -> page; w = sub-page
inline constexpr unsigned int UM_SHADOW_OFFSET_CHANGED = 3043;   // (S) shadow-offset sub-page -> shadow sub-page
inline constexpr unsigned int UM_MASK_CHANGED = 3044;            // (S) mask sub-page -> page; w = sub-page
inline constexpr unsigned int UM_MASK_RECT_CHANGING = 3045;      // (S) mask sub-page -> page; w = sub-page
inline constexpr unsigned int UM_MASK_POPUP_CHANGED = 3046;      // (S) mask popup -> mask sub-page; w = popup
inline constexpr unsigned int UM_MASK_POPUP_CHANGING = 3047;     // (S) mask popup -> mask sub-page; w = popup
inline constexpr unsigned int UM_CLOSE_POPUP_PANEL = 3048;       // (P) new opener or watch timer -> popup panel

// Timer ids (per window) and their periods in milliseconds.
inline constexpr unsigned int TIMER_BTN_ANIMATE = 1;             // skinned button: one animation frame step
inline constexpr unsigned int TIMER_BTN_ANIMATE_PERIOD_MS = 60;
inline constexpr unsigned int TIMER_BTN_REPEAT_DELAY = 3;        // skinned button: delay before auto-repeat
inline constexpr unsigned int TIMER_BTN_REPEAT_DELAY_PERIOD_MS = 500;
inline constexpr unsigned int TIMER_BTN_REPEAT = 2;              // skinned button: one auto-repeat tick (sends 3001)
inline constexpr unsigned int TIMER_BTN_REPEAT_PERIOD_MS = 160;
inline constexpr unsigned int TIMER_TREE_AUTOSCROLL = 10;        // layer tree: autoscroll while dragging
inline constexpr unsigned int TIMER_TREE_AUTOSCROLL_PERIOD_MS = 30;
inline constexpr unsigned int TIMER_SIMULATION = 2;              // live-view strip: one simulation tick
inline constexpr unsigned int TIMER_SIMULATION_PERIOD_MS = 15;
inline constexpr unsigned int TIMER_STATE_DRAG = 1;              // state strip: repaint while dragging a state
inline constexpr unsigned int TIMER_STATE_DRAG_PERIOD_MS = 50;
inline constexpr unsigned int TIMER_POSITION_THROTTLE = 1;       // position editor: sends the pending 3009
inline constexpr unsigned int TIMER_POSITION_THROTTLE_PERIOD_MS = 60;
inline constexpr unsigned int TIMER_POPUP_WATCH = 1;             // popup panel: closes it once inactive
inline constexpr unsigned int TIMER_POPUP_WATCH_PERIOD_MS = 20;
inline constexpr unsigned int TIMER_SCROLL_ANIMATE = 122;        // scroll bar: part state animation
inline constexpr unsigned int TIMER_SCROLL_ANIMATE_PERIOD_MS = 60;
inline constexpr unsigned int TIMER_SCROLL_REPEAT = 121;         // scroll bar: repeats the held arrow or track
inline constexpr unsigned int TIMER_SCROLL_REPEAT_PERIOD_MS = 60;  // some paths use 100 or 30
