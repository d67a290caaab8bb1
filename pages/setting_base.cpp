/*
 * Hosts a settings page as a child dialog and turns what happens in its controls into edits. The
 * constructor routes each private message to a virtual operation; most of these end in
 * OnChildChanged and so in Apply, which is empty here and left to the derived page. A chosen
 * picture waits in pendingImage until TakePendingImage hands it over. Pages take their colour from
 * the document manager's table when there is one, and share one painted face for each size and
 * colour.
 */
#include "pages/setting_base.h"

#include <map>
#include <tuple>

#include "controls/hook_manager.h"
#include "document/data_mgr.h"
#include "platform/afx/file_dialog.h"
#include "platform/gdiplus/brush.h"
#include "ui/messages.h"

namespace {

UiColorTable* ColorTable() { return g_pDataMgr ? g_pDataMgr->colorTable.get() : nullptr; }

// The flat face of a page of this size and colour, made once: the pages share it (each holds a
// copy on write), so a page's first paint makes and fills no picture of its own.
const Gdiplus::Bitmap& PageFace(int w, int h, COLORREF color) {
  // Allocated once and never deleted, so no bitmap is destroyed during static destruction, when
  // GDI+ may already be shut down.
  static auto* faces = new std::map<std::tuple<int, int, COLORREF>, std::unique_ptr<Gdiplus::Bitmap>>;
  std::unique_ptr<Gdiplus::Bitmap>& face = (*faces)[{w, h, color}];
  if (!face) {
    GdiCanvas canvas;
    GdiCanvas::Create(canvas, w, h, Gdiplus::SmoothingModeDefault);
    // COLORREF is 0x00BBGGRR; the page is painted opaque.
    const Gdiplus::SolidBrush fill(Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)));
    canvas.graphics->FillRectangle(&fill, 0, 0, w, h);
    // The Graphics draws into the bitmap, so it has to go before the bitmap leaves the canvas.
    canvas.graphics.reset();
    face = std::move(canvas.bitmap);
  }
  return *face;
}

}  // namespace

CDlgSettingBase::CDlgSettingBase(UINT id) : CDialog(id), templateId(static_cast<int>(id)) {
  const UiColorTable* colors = ColorTable();
  backgroundColor = colors ? colors->Color(1) : kPageBackground;
  RouteMessages();
}

CDlgSettingBase::~CDlgSettingBase() {
  // Frees a picture that no Apply has taken. TakePendingImage nulls the field, so a picture
  // already handed over is not freed here.
  DeleteImageHolder(pendingImage);
  pendingImage = nullptr;
  relayout.Detach();
  repaintList.clear();
  subPages.clear();
  GdiCanvas::Release(backgroundCanvas);
  brush.DeleteObject();
}

void CDlgSettingBase::RouteMessages() {
  using Operation = void (CDlgSettingBase::*)(WPARAM, LPARAM);
  const struct {
    UINT msg;
    Operation op;
  } routes[] = {
      {UM_COLOR_CHANGED, &CDlgSettingBase::OnColorChanged},
      {UM_PICTURE_CHANGED, &CDlgSettingBase::OnPictureChanged},
      {UM_VALUE_CHANGED, &CDlgSettingBase::OnValueChanged},
      {UM_FILL_CHANGED, &CDlgSettingBase::OnFillChanged},
      {UM_BORDER_CHANGED, &CDlgSettingBase::OnBorderChanged},
      {UM_SHADOW_CHANGED, &CDlgSettingBase::OnShadowChanged},
      {UM_MASK_CHANGED, &CDlgSettingBase::OnMaskChanged},
      {UM_MASK_RECT_CHANGING, &CDlgSettingBase::OnMaskRectChanging},
      {UM_FONT_CHANGED, &CDlgSettingBase::OnFontChanged},
      {UM_TEXT_CHANGED, &CDlgSettingBase::OnFontChanged},
      {UM_CHOOSE_IMAGE, &CDlgSettingBase::OnChooseImage},
  };
  // Each handler copies op, because routes is a local table that ends with this function.
  for (const auto& r : routes) {
    // Member pointers to virtuals dispatch to the page's own overrides.
    OnMessage(r.msg, [this, op = r.op](WPARAM w, LPARAM l) -> LRESULT {
      (this->*op)(w, l);
      return 0;
    });
  }
}

BOOL CDlgSettingBase::Create(UINT id, CWnd* parent) {
  // Has to precede the creation: WM_INITDIALOG arrives during CDialog::Create, and OnInitDialog
  // then reads templateId for the layout.
  templateId = static_cast<int>(id);
  return CDialog::Create(id, parent);
}

BOOL CDlgSettingBase::OnInitDialog() {
  CDialog::OnInitDialog();
  relayout.Attach(m_hWnd, templateId, 96, nullptr);
  CHookManager::Instance().RegisterDialog(m_hWnd);
  return 1;
}

void CDlgSettingBase::OnPaint() {
  CPaintDC dc(this);
  if (!backgroundCanvas.bitmap) {
    RECT r{};
    GetClientRect(&r);
    backgroundCanvas.bitmap.reset(
        static_cast<Gdiplus::Bitmap*>(PageFace(r.right - r.left, r.bottom - r.top, backgroundColor).Clone()));
  }
  Gdiplus::Graphics g(dc.m_hDC);
  g.DrawImage(backgroundCanvas.bitmap.get(), 0.0f, 0.0f);
}

HBRUSH CDlgSettingBase::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG) {
    // Only the dialog's own background takes its brush from the table; other controls, and a page
    // without a table, go to the base class.
    if (UiColorTable* colors = ColorTable()) return *colors->Brush(0);
  }
  return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CDlgSettingBase::OnColorChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnPictureChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnValueChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnFillChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnBorderChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnShadowChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnMaskChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnMaskRectChanging(WPARAM, LPARAM) {}
void CDlgSettingBase::OnFontChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::OnOtherChanged(WPARAM w, LPARAM l) { OnChildChanged(w, l); }
void CDlgSettingBase::LoadElement(GGauge::GDataSystem*) {}
void CDlgSettingBase::Apply() {}
void CDlgSettingBase::OnChildChanged(WPARAM, LPARAM) { Apply(); }

void CDlgSettingBase::OnChooseImage(WPARAM, LPARAM) {
  // Apply always consumes a pending picture; one left over (a page whose Apply keeps none) is
  // freed rather than lost.
  DeleteImageHolder(pendingImage);
  // The holder is in place before Apply runs, so that Apply can fetch it with TakePendingImage. On
  // cancel or a failed load it is freed again, and the former pending picture is gone as well.
  pendingImage = new ImageHolder();
  if (ChooseImageFile(*pendingImage, this)) {
    Apply();
  } else {
    DeleteImageHolder(pendingImage);
    pendingImage = nullptr;
  }
}

void CDlgSettingBase::OnToggleCheck1005() { ToggleCheck(1005); }
void CDlgSettingBase::OnToggleCheck1010() { ToggleCheck(1010); }

void CDlgSettingBase::ToggleCheck(int id) {
  const HWND box = ::GetDlgItem(m_hWnd, id);
  CCheckBox* check = CHookManager::Instance().CheckBoxOf(box);
  if (!check) return;
  // The flag changes before Apply, which works from the state of the controls.
  check->checked = !check->checked;
  check->Invalidate(TRUE);
  Apply();
}

ImageHolder* CDlgSettingBase::TakePendingImage() {
  ImageHolder* image = pendingImage;
  pendingImage = nullptr;
  return image;
}

void CDlgSettingBase::Refresh() {
  // Null entries are skipped in both lists, and each sub-page goes through its own lists in turn.
  for (CWnd* control : repaintList)
    if (control) control->Invalidate(TRUE);
  for (CDlgSettingBase* page : subPages)
    if (page) page->Refresh();
}

int ChooseImageFile(ImageHolder& holder, CWnd* parent) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST,
                     kImageFileFilter, parent);
  // Cancel ends silently, whereas a file that does not decode is reported first; both return 0 and
  // leave the holder with the caller.
  if (dialog.DoModal() != IDOK) return 0;
  std::wstring error;
  if (ImageHolder::LoadFile(dialog.GetPathName(), holder, &error)) return 1;
  // Without a word the closed chooser looks like a missed click.
  const HWND owner = parent && parent->m_hWnd ? ::GetAncestor(parent->m_hWnd, GA_ROOT) : nullptr;
  ::MessageBoxW(owner, error.c_str(), L"Dravimont", MB_OK | MB_ICONERROR);
  return 0;
}
