#pragma once
// Dialogs created from template data: modeless (CreateDialog*) and modal (DialogBox*), the
// default dialog procedure, the dialog manager's keyboard handling (Tab and Shift+Tab between
// tab stops, arrows in groups, Enter for the default button, Escape for IDCANCEL) and the
// dialog-item helpers.
#include <string>

#include "platform/win/dialog_template.h"
#include "platform/win/gdi.h"
#include "platform/win/types.h"

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr const wchar_t* WC_DIALOG = L"#32770";

constexpr unsigned WM_NEXTDLGCTL = 0x0028;
constexpr unsigned DM_GETDEFID = 0x0400;
constexpr unsigned DM_SETDEFID = 0x0401;
constexpr WORD DC_HASDEFID = 0x534B;

// Modeless: the dialog exists when WM_INITDIALOG has run; shown when its style says visible.
// resource = MAKEINTRESOURCEW(template id). Null when the template is absent or a control
// could not be created.
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR resource, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParamW(HINSTANCE instance, const win::DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param);
// Modal: disables the owner's top-level, runs until EndDialog, destroys the dialog and returns
// the EndDialog result (-1 when it could not be created).
INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR resource, HWND parent, DLGPROC proc, LPARAM param);
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const win::DialogTemplate* tmpl, HWND parent,
                                      DLGPROC proc, LPARAM param);
// Ends a modal dialog's loop with result; a modeless dialog is only hidden.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Handles keyboard navigation for the dialog and dispatches the message; FALSE when the message
// is not for the dialog or its controls.
BOOL IsDialogMessageW(HWND dialog, MSG* msg);
// The next (or previous) visible, enabled tab stop after control, wrapping around; children with
// WS_EX_CONTROLPARENT are searched as part of the dialog.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) control of control's group (WS_GROUP starts a group), wrapping around.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int maxCount);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
// Dialog units to pixels with the dialog's font.
BOOL MapDialogRect(HWND dialog, LPRECT rect);

namespace win {
// The base units of a font (x: average character width, y: character height), as the dialog
// manager and the re-layout of templates compute them.
SIZE DialogBaseUnits(HFONT font);
// The font of a template: face and points at 96 dots per inch (DEFAULT_CHARSET); the default GUI
// font's description for a template without DS_SETFONT. The caller deletes it.
HFONT CreateTemplateFont(const DialogTemplate& tmpl, int dpi);
}  // namespace win
