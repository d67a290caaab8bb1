/*
 * Obtains device contexts and gives each back by the call that matches how it was obtained. The
 * window classes leave owned_ false, so the CDC destructor that runs after theirs does not delete
 * a context already released.
 */
#include "platform/afx/dc.h"

#include "platform/afx/wnd.h"
#include "platform/win/paint.h"

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* reference) {
  // A memory context from an earlier call is deleted first, so the object can be reused without
  // leaking it.
  DeleteDC();
  // Without a reference the new context is compatible with the screen.
  m_hDC = ::CreateCompatibleDC(reference ? reference->m_hDC : nullptr);
  owned_ = m_hDC != nullptr;
  return owned_;
}

BOOL CDC::DeleteDC() {
  if (!owned_) return FALSE;
  owned_ = false;
  const BOOL ok = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  return ok;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, rop);
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  // The result is the object selected before, which the caller needs to put back before deleting
  // its own.
  return CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject));
}

void CDC::FillSolidRect(LPCRECT r, COLORREF color) {
  HBRUSH b = ::CreateSolidBrush(color);
  ::FillRect(m_hDC, r, b);
  ::DeleteObject(b);
}

CSize CDC::GetTextExtent(const std::wstring& text) const {
  // Starts at zero, so a failed measurement gives an empty size.
  SIZE s{};
  ::GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &s);
  return CSize(s);
}

CPaintDC::CPaintDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::BeginPaint(hwnd_, &m_ps); }
CPaintDC::~CPaintDC() { ::EndPaint(hwnd_, &m_ps); }

CClientDC::CClientDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::GetDC(hwnd_); }
CClientDC::~CClientDC() { ::ReleaseDC(hwnd_, m_hDC); }

CWindowDC::CWindowDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::GetWindowDC(hwnd_); }
CWindowDC::~CWindowDC() { ::ReleaseDC(hwnd_, m_hDC); }
