/*
 * Compares the window text with the last stored one and sends the parent only a difference; Enter
 * and focus loss both end in that one check.
 */
#include "controls/text_edit.h"

#include "ui/message_params.h"
#include "ui/ui_resources.h"

void CTextEdit::Commit() {
  const std::wstring text = GetWindowText();
  if (text == storedText) return;
  // Stored before the send, so a focus loss while the parent handles the message finds no
  // difference and sends nothing again.
  storedText = text;
  const HWND parent = ::GetParent(m_hWnd);
  if (parent) msg::TextChanged::Send(parent, storedText.c_str(), this);
}

void CTextEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  if (ch == 13) {
    SelectAllAndShow();
    Commit();
  }
  CSkinnedEdit::OnChar(ch, repeat, flags);
}

HBRUSH CTextEdit::CtlColor(CDC* dc, UINT) {
  UiColorTable& colors = SharedUiColors();
  dc->SelectObject(SharedUiFonts().Get(2));
  dc->SetTextColor(colors.Color(4));
  return *colors.Brush(1);
}

void CTextEdit::PaintFrame() { PaintTextEditFrame(this); }

void PaintTextEditFrame(CTextEdit* edit) {
  if (!edit || !edit->m_hWnd) return;
  PaintEditRing(edit->m_hWnd, edit->hovered ? 0x646464 : 0x505050, edit->hovered ? 0xC58751 : 0x999999);
}
