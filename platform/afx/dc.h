/*
 * Gives drawing code an object around a Windows device context; most methods pass straight to the
 * GDI function of the same name. A context from CreateCompatibleDC belongs to its CDC, while the
 * window classes hold theirs from construction to destruction. Changes to selected objects,
 * colours and clipping stay in the context until they are undone.
 */
#pragma once
// Device-context wrappers: a CDC around an HDC (memory contexts own theirs), and the paint,
// client and window DCs of a window.
#include <string>

#include "platform/afx/geometry.h"
#include "platform/afx/gdi_objects.h"
#include "platform/win/types.h"

class CWnd;

class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  // Copying is ruled out because two objects would delete the same owned handle.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  // On a fresh CDC the attached handle is not owned, so the destructor leaves it to whoever made
  // it.
  BOOL Attach(HDC dc) { m_hDC = dc; return dc != nullptr; }
  // Clearing owned_ passes the duty to delete a memory context to the caller.
  HDC Detach() { HDC d = m_hDC; m_hDC = nullptr; owned_ = false; return d; }

  // Memory contexts (deleted with the object or by DeleteDC).
  BOOL CreateCompatibleDC(CDC* reference);
  BOOL DeleteDC();

  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop);
  CGdiObject* SelectObject(CGdiObject* object);
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  CGdiObject* SelectStockObject(int index) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index))); }
  // The number returned identifies the saved state for RestoreDC; 0 means failure.
  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
  int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
  int ExcludeClipRect(LPCRECT r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
  // Intersecting can only shrink the clip region; to widen it again, restore a state saved before.
  int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }

  // Returns the previous colour, so that a caller can set it back.
  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }

  void FillRect(LPCRECT r, CBrush* brush) { ::FillRect(m_hDC, r, brush ? static_cast<HBRUSH>(*brush) : nullptr); }
  void FillSolidRect(LPCRECT r, COLORREF color);
  void FrameRect(LPCRECT r, CBrush* brush) { ::FrameRect(m_hDC, r, brush ? static_cast<HBRUSH>(*brush) : nullptr); }
  COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  // Outlines with the selected pen and fills with the selected brush. The right and bottom edges
  // are excluded: (0, 0, 10, 10) reaches pixel 9.
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  // Returns the position held before the move.
  CPoint MoveTo(int x, int y) {
    POINT p{};
    ::MoveToEx(m_hDC, x, y, &p);
    return CPoint(p);
  }
  // The end point is not drawn: from x = 0 to x = 10 the line covers 0 to 9.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }

  BOOL TextOut(int x, int y, const std::wstring& text) {
    return ::TextOutW(m_hDC, x, y, text.c_str(), static_cast<int>(text.size()));
  }
  // The rectangle is not const because DT_CALCRECT writes the measured size into it instead of
  // drawing.
  int DrawText(const std::wstring& text, LPRECT r, UINT format) {
    return ::DrawTextW(m_hDC, text.c_str(), static_cast<int>(text.size()), r, format);
  }
  CSize GetTextExtent(const std::wstring& text) const;
  BOOL GetTextMetrics(TEXTMETRICW* tm) const { return ::GetTextMetricsW(m_hDC, tm); }

 private:
  bool owned_ = false;  // a memory context made by CreateCompatibleDC
};

// Meant for WM_PAINT handling: BeginPaint also validates the update region, which a CClientDC does
// not do.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps;

 private:
  // Kept as a handle, so that EndPaint names the same window even if the CWnd has lost its own by
  // then.
  HWND hwnd_;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 private:
  HWND hwnd_;
};

// The whole window, non-client frame included.
class CWindowDC : public CDC {
 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 private:
  HWND hwnd_;
};
