#include "platform/afx/hyperlink.h"

void CHyperLink::SetLink(const std::wstring& text, const std::wstring& target) {
  target_ = target;
  if (m_hWnd) SetWindowText(text.c_str());
}

HBRUSH CHyperLink::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(RGB(0, 0, 238));  // link blue on the dialog's own background
  dc->SetBkMode(TRANSPARENT);
  return ::GetSysColorBrush(COLOR_BTNFACE);
}
