#pragma once
// The host: fills the main window, paints its skin and caption, moves the window when a free
// part of it is dragged, and holds the page tabs, the three pages, undo and redo, the tool
// buttons and the minimise, close and About buttons.
#include "controls/cartoon_button.h"
#include "live/live_view.h"
#include "platform/afx/wnd.h"
#include "ui/skin.h"
#include "canvas/gdi_canvas.h"
#include "shell/design_page.h"
#include "catalog/gallery_window.h"

// The host's own control ids. The gallery page (10004, IDC_HOST_PAGE_GALLERY) and the undo and
// redo buttons (10007 and 10008, IDC_HOST_UNDO and IDC_HOST_REDO) are named on the floors that
// look them up.
enum HostControlId : UINT {
  IDC_TAB_GALLERY = 10001,
  IDC_TAB_DESIGN = 10002,
  IDC_TAB_PREVIEW = 10003,
  IDC_PAGE_DESIGN = 10005,
  IDC_PAGE_VIEW = 10006,
  IDC_BTN_MINIMISE = 10009,
  IDC_BTN_CLOSE = 10010,
  IDC_BTN_ABOUT = 10011,
  IDC_BTN_OPEN = 10012,
  IDC_BTN_SAVE = 10013,
  IDC_BTN_SAVE_AS = 10014,
};

class CWndHost : public CWnd {
 public:
  // Binds the document manager to this host and its design page; the main frame calls it before
  // the host window exists.
  void BindDocumentManager();

  // 3001 from one of the host's buttons: dispatched by its control id.
  LRESULT OnButtonClicked(CCartoonButton* button);
  // Shows the page of the tab (the gallery, design or live-view tab).
  void ShowPage(CCartoonButton* tab);
  void OnUndo();
  void OnRedo();
  // Open and save stay disabled; save as follows the argument.
  void UpdateToolButtons(BOOL saveDisabled);
  void DisableUndoRedo();

  void DrawCaption(Gdiplus::Graphics& g, const Gdiplus::RectF& r);

  GdiCanvas captionCanvas;
  SkinFrame skin;
  CCartoonButton galleryTab, designTab, previewTab;
  int cameFromGallery = 0;
  CWndStyle galleryPage;
  CWndDeveloper designPage;
  CWndView viewPage;
  CCartoonButton redoButton, undoButton;
  CCartoonButton openButton, saveButton, saveAsButton;
  CCartoonButton closeButton, minimiseButton, aboutButton;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;

 private:
  void BuildSkin();
  void CreatePages();
  int tracking_ = 0;
};
