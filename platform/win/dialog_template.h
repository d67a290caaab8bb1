#pragma once
// Dialog templates: our readable text format (resources/dialogs/*.dlg, embedded as DIALOG
// resources) and its parsed form. Sizes and positions are dialog units, as in the platform's
// templates: x / 4 and y / 8 of the dialog font's base units.
//
//   # a comment; blank lines are ignored; the file is UTF-8
//   dialog 248 IDD_SETTING_NEEDLE_ROUND     the template id (equal to the resource id), a name
//   style child clipchildren                 window and dialog style words or numbers (ORed)
//   exstyle controlparent                    extended style words or numbers
//   font "MS Shell Dlg" 8 [weight] [italic]  face and point size (sets DS_SETFONT)
//   caption "About"                          title
//   size 360 300                             width and height; "at x y" gives a position
//   group   269 "General"  4 4 352 80        then one control per line:
//   static  232 ""         60 14 30 30 hidden    kind, id, caption (optional for edits),
//   edit    261            60 50 40 12            x y width height, then style words
//   control 300 "Button" "text" 4 4 20 10 0x0B    a control of any class
//
// Kinds and their base styles (every control is a visible child):
//   static    "Static" SS_LEFT | WS_GROUP          group     "Button" BS_GROUPBOX
//   push      "Button" BS_PUSHBUTTON | WS_TABSTOP  defpush   "Button" BS_DEFPUSHBUTTON | WS_TABSTOP
//   check     "Button" BS_CHECKBOX | WS_TABSTOP    autocheck "Button" BS_AUTOCHECKBOX | WS_TABSTOP
//   radio     "Button" BS_RADIOBUTTON              autoradio "Button" BS_AUTORADIOBUTTON
//   edit      "Edit" ES_LEFT | WS_BORDER | WS_TABSTOP
// Style words add bits; "-word" removes one ("-tabstop", "-border"); "hidden" removes
// WS_VISIBLE. Words whose meaning depends on the class (center, right, notify, ownerdraw, ...)
// take the control's class into account.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

namespace win {

struct DialogItem {
  int id = 0;
  std::wstring className;  // "Static", "Button", "Edit" or another registered class
  std::wstring text;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
  int id = 0;
  std::wstring name;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::wstring caption;
  std::wstring face;  // with DS_SETFONT
  int pointSize = 0;
  int weight = 400;
  bool italic = false;
  std::vector<DialogItem> items;
};

// Parses one template. On a fault returns nothing and writes a message naming the source, the
// line and the fault to *error.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, const std::string& source,
                                                  std::string* error);

// The embedded template of that id, parsed on first use; null when there is none or it is faulty.
const DialogTemplate* FindDialogTemplate(int id);
// Parses every embedded template; the messages of the faulty ones (empty when all are sound).
std::vector<std::string> LoadDialogTemplates();

}  // namespace win

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_NOFAILCREATE = 0x0010;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;
