/*
 * Sizes a dialog and its controls from template dialog units, measured with a font created for the
 * requested dpi. Attach swaps that font in, derives the base units from it and moves the windows.
 * Detach puts the earlier font back but leaves sizes and positions as they are.
 */
#include "ui/dialog_relayout.h"

#include <functional>

namespace {

// Horizontal units are quarters of the base width, vertical ones eighths of the base height.
// Adding 0.5 rounds to the nearest pixel: 7 units at base 6 over 4 give 10.5, which becomes 11.
int Scale(int units, LONG base, int divisor) { return static_cast<int>(units * static_cast<double>(base) / divisor + 0.5); }

// Walks the template's items, finding each one's window by id among the dialog's children,
// searching on from the child found for the previous item; stops at the first item without one.
void ForEachItemWindow(HWND dialog, const win::DialogTemplate& t,
                       const std::function<void(const win::DialogItem&, HWND)>& visit) {
  // Resuming after the last match lets items that share an id resolve to different windows,
  // provided the children stand in template order.
  HWND from = GetWindow(dialog, GW_CHILD);
  for (const win::DialogItem& item : t.items) {
    HWND found = nullptr;
    for (HWND c = from; c; c = GetWindow(c, GW_HWNDNEXT)) {
      if (GetDlgCtrlID(c) == item.id) {
        found = c;
        break;
      }
    }
    if (!found) return;
    visit(item, found);
    from = GetWindow(found, GW_HWNDNEXT);
  }
}

}  // namespace

void DialogRelayout::Attach(HWND dialog, int id, int dpi, HINSTANCE module) {
  if (window) Detach();
  instance = module;
  templateId = id;
  window = dialog;
  const win::DialogTemplate* t = win::FindDialogTemplate(id);
  if (!t) return;
  font = win::CreateTemplateFont(*t, dpi);
  // Must be read before WM_SETFONT replaces it, or Detach would have nothing to restore.
  previousFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  const SIZE base = win::DialogBaseUnits(font);

  RECT r{};
  GetClientRect(dialog, &r);
  r.right = r.left + Scale(t->cx, base.cx, 4);
  r.bottom = r.top + Scale(t->cy, base.cy, 8);
  DWORD exStyle = t->exStyle;
  // The modal frame style implies this extended style, which affects the border width that
  // AdjustWindowRectEx adds around the client area.
  if (t->style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  AdjustWindowRectEx(&r, t->style, FALSE, exStyle);
  MoveWindow(dialog, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);

  ForEachItemWindow(dialog, *t, [&](const win::DialogItem& item, HWND child) {
    MoveWindow(child, Scale(item.x, base.cx, 4), Scale(item.y, base.cy, 8), Scale(item.cx, base.cx, 4),
               Scale(item.cy, base.cy, 8), TRUE);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  });
}

void DialogRelayout::Detach() {
  if (!window) return;
  // The dialog may already be destroyed; then only the font is left to release.
  if (IsWindow(window)) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(previousFont), TRUE);
    if (const win::DialogTemplate* t = win::FindDialogTemplate(templateId)) {
      ForEachItemWindow(window, *t, [&](const win::DialogItem&, HWND child) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(previousFont), 0);
      });
    }
  }
  // Deleted last, once the windows no longer use it.
  if (font) DeleteObject(font);
  window = nullptr;
  font = nullptr;
  previousFont = nullptr;
}
