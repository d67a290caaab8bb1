#pragma once
// The base of every property page and sub-page: a modeless child dialog made from its template,
// re-laid out at 96 dpi and re-skinned, painted flat in the page colour, with the private
// messages of its controls turned into calls of one fixed set of virtual operations. Enter and
// Escape never close a page.
#include <vector>

#include "canvas/gdi_canvas.h"
#include "canvas/image_holder.h"
#include "platform/afx/dialog.h"
#include "platform/afx/gdi_objects.h"
#include "ui/dialog_relayout.h"

namespace GGauge {
class GDataSystem;
}
class CDevDataMgr;

// The page colour when no document manager is there to give it (tests of lone pages).
inline constexpr COLORREF kPageBackground = 0x3C3C3C;

class CDlgSettingBase : public CDialog {
 public:
  explicit CDlgSettingBase(UINT templateId);
  ~CDlgSettingBase() override;

  // Remembers the template id, then creates the dialog from it as a child of parent.
  BOOL Create(UINT templateId, CWnd* parent) override;
  // The framework's initialisation, the 96-dpi re-layout, then the control hook (which makes
  // its static texts, group boxes and check boxes skinned ones). Derived pages call it first and
  // then make their own controls.
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

  // Each gets the message's parameters unchanged; read them with the typed helpers of
  // ui/message_params.h. All but the two noted default to OnChildChanged.
  virtual void OnColorChanged(WPARAM wParam, LPARAM lParam);      // 3014
  virtual void OnPictureChanged(WPARAM wParam, LPARAM lParam);    // 3016
  virtual void OnValueChanged(WPARAM wParam, LPARAM lParam);      // 3008
  virtual void OnFillChanged(WPARAM wParam, LPARAM lParam);       // 3018
  virtual void OnBorderChanged(WPARAM wParam, LPARAM lParam);     // 3019
  virtual void OnShadowChanged(WPARAM wParam, LPARAM lParam);     // 3042
  virtual void OnMaskChanged(WPARAM wParam, LPARAM lParam);       // 3044
  virtual void OnMaskRectChanging(WPARAM wParam, LPARAM lParam);  // 3045; does nothing
  virtual void OnFontChanged(WPARAM wParam, LPARAM lParam);       // 3026 and 3032
  virtual void OnChooseImage(WPARAM wParam, LPARAM lParam);       // 3041; the picture chooser
  virtual void OnOtherChanged(WPARAM wParam, LPARAM lParam);      // no message reaches it
  // Shows the element's settings in the controls; never commits anything.
  virtual void LoadElement(GGauge::GDataSystem* element);
  // Turns the controls into one undoable edit of the registry's current element.
  virtual void Apply();
  // Repaints the repaint list with erasing, then every sub-page, in list order.
  virtual void Refresh();

  // The shared default of the change operations: Apply.
  void OnChildChanged(WPARAM wParam, LPARAM lParam);
  // Gives up the pending picture (null when there is none); the caller owns it.
  ImageHolder* TakePendingImage();

  COLORREF backgroundColor;
  CBrush brush;
  GdiCanvas backgroundCanvas;             // made at the first paint, at that client size
  std::vector<CWnd*> repaintList;         // filled by the page's initialisation
  std::vector<CDlgSettingBase*> subPages;  // the same
  CDevDataMgr* owner = nullptr;           // the registry; null for sub-pages
  ImageHolder* pendingImage = nullptr;    // a chosen picture not yet given to the element; owned
  DialogRelayout relayout;
  int templateId;

  // Click handlers that pages with check boxes 1005 and 1010 route BN_CLICKED to: the box's
  // checked flag flipped, the box repainted, then Apply.
  void OnToggleCheck1005();
  void OnToggleCheck1010();

 private:
  void RouteMessages();
  void ToggleCheck(int id);
};

// The open-file dialog for a user picture, owned by parent; 1 when the chosen file was decoded
// into the holder, 0 on cancel or when it does not decode. A refused file is named to the user
// with the reason, in a message box over the parent's window.
int ChooseImageFile(ImageHolder& holder, CWnd* parent);

// The filter of that dialog: the kinds the decoders take, ".tif" beside ".tiff"; the file dialog
// matches them in any case.
inline constexpr const wchar_t* kImageFileFilter = L"image files |*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff|";
