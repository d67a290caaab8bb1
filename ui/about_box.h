#pragma once
// The About box: a modal dialog (template 100) with the painted product picture, two link
// controls and OK.
#include "canvas/gdi_canvas.h"
#include "platform/afx/dialog.h"
#include "platform/afx/hyperlink.h"

class CAboutPictureCtrl : public CStatic {
 public:
  ~CAboutPictureCtrl() override { GdiCanvas::Release(canvas_); }
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  // The picture: white, PNG 132 in the bottom-right corner, the product name, the edition and
  // the extra line.
  static void DrawPicture(Gdiplus::Graphics& g, const RECT& r);
  bool HasCanvas() const { return canvas_.bitmap != nullptr; }

 private:
  GdiCanvas canvas_;  // drawn once, on the first paint
};

class CAboutDlg : public CDialog {
 public:
  static constexpr UINT IDD = 100;
  explicit CAboutDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  CAboutPictureCtrl& Picture() { return picture_; }

 private:
  CAboutPictureCtrl picture_;
  CHyperLink mail_;  // 1001
  CHyperLink web_;   // 1002
};
