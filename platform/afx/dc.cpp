#include "platform/afx/dc.h"

#include "platform/afx/wnd.h"
#include "platform/win/paint.h"

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, rop);
}

CPaintDC::CPaintDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::BeginPaint(hwnd_, &m_ps); }
CPaintDC::~CPaintDC() { ::EndPaint(hwnd_, &m_ps); }

CClientDC::CClientDC(CWnd* wnd) : hwnd_(wnd ? wnd->m_hWnd : nullptr) { m_hDC = ::GetDC(hwnd_); }
CClientDC::~CClientDC() { ::ReleaseDC(hwnd_, m_hDC); }
