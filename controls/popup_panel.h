#pragma once
// The floating settings panel: a rounded popup with a title bar that hosts one page (the mask
// settings). Only one is open at a time; it closes itself once it is no longer the active window,
// or when another is opened, and can be dragged by its own surface. The object deletes itself with
// its window and deletes its page.
#include <functional>
#include <memory>
#include <string>

#include "platform/afx/wnd.h"
#include "ui/messages.h"
#include "ui/skin.h"
#include "canvas/gdi_canvas.h"


class CPopWnd : public CWnd {
 public:
  // Makes the hosted page as a child of the panel (created, placed and loaded by the maker).
  using PageMaker = std::function<std::unique_ptr<CWnd>(CPopWnd& panel)>;

  CPopWnd();
  ~CPopWnd() override;

  // Closes the open panel (posted) and opens a new one over the opener's grand-parent.
  static CPopWnd* ShowMaskPopup(CWnd* opener, const std::wstring& title, const PageMaker& makePage);
  // The panel that is open, or null.
  static CPopWnd* OpenPanel();
  // Destroys at once every panel the window opened, open or closing: a panel never outlives the
  // page that reports to its opener.
  static void DestroyPanelsOf(const CWnd* opener);
  BOOL Open(const std::wstring& panelTitle, CWnd* opener, const PageMaker& makePage);

  GdiCanvas backBuffer;
  SkinFrame frame;
  int leaveTracking = 0;
  std::unique_ptr<CWnd> page;
  std::wstring title;
  const CWnd* openedBy = nullptr;

  static constexpr int kWidth = 489, kHeight = 318;
  static constexpr int kPageLeft = 3, kPageTop = 21, kPageWidth = 483, kPageHeight = 286;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnTimer(UINT_PTR id) override;
  void OnNcDestroy() override;
  void PostNcDestroy() override { delete this; }

 private:
  void RenderFace(Gdiplus::Graphics& g, int w, int h);
  LRESULT OnClosePanel(WPARAM, LPARAM);
};
