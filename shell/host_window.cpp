/*
 * Creation builds the skin, tabs, pages and buttons; later clicks come back by control id to
 * switch pages, undo, redo or act on the frame. A page switch keeps the tabs' flags, the visible
 * page and the enabled buttons in step, and cameFromGallery carries a gallery visit over to the
 * next showing of the design page. Document, roots and command stack are reached through
 * g_pDataMgr, which must be set before binding and creation. Painting goes through an off-screen
 * canvas, and a press on the bare window is passed to the frame as a caption drag.
 */
#include "shell/host_window.h"

#include <memory>

#include "platform/win/input.h"
#include "platform/win/system.h"
#include "ui/about_box.h"
#include "ui/main_layout.h"
#include "ui/message_params.h"
#include "document/data_mgr.h"
#include "live/simulation_strip_controls.h"

using Gdiplus::REAL;

namespace {

// The pages share one rectangle, so WS_CLIPSIBLINGS keeps them from drawing over one another. The
// gallery page is created through its own Create and does not take this style.
constexpr DWORD kPageStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP;

// Source rectangles of the eight slices in PNG 202, in SkinFrame's order.
constexpr RECT kSkinSlices[8] = {
    {0, 0, 5, 26},     // top-left corner
    {55, 0, 5, 26},    // top-right corner
    {55, 131, 5, 44},  // bottom-right corner
    {0, 131, 5, 44},   // bottom-left corner
    {0, 26, 3, 100},   // left edge
    {10, 0, 10, 26},   // top edge
    {57, 26, 3, 100},  // right edge
    {5, 131, 10, 44},  // bottom edge
};

// The arguments of one CreateButton call. The member pointer picks which of the host's buttons to
// create, and origin lets two buttons share a picture: minimise and close both use PNG 129, at (0,
// 0) and (0, 28).
struct ButtonSpec {
  CCartoonButton CWndHost::*button;
  UINT id;
  int png;
  POINT at;
  SIZE size;
  int type;
  // Frame numbers within the strip, so they must stay below frames: the tabs use up to 9 of 10,
  // the caption buttons up to 2 of 3.
  std::array<int, 6> keys;
  int frames;
  POINT origin;
};

constexpr std::array<int, 6> kTabKeys{0, 0, 0, 3, 6, 9};
constexpr std::array<int, 6> kToolKeys{0, 1, 1, 1, 2, 2};
constexpr std::array<int, 6> kCaptionKeys{0, 0, 0, 1, 2, 2};

// Turns position and size into the edges Create expects: a 14 x 14 button at (100, 40) gets {100,
// 40, 114, 54}. The decoded strip is local to the call and is released after Create has returned.
BOOL CreateButton(CWndHost& host, const ButtonSpec& s, BOOL checked) {
  GdiCanvas strip;
  GdiCanvas::CreateFromPng(strip, s.png);
  const RECT r{s.at.x, s.at.y, s.at.x + s.size.cx, s.at.y + s.size.cy};
  const BOOL ok = (host.*s.button).Create(s.type, &host, r, s.id, s.keys, strip, s.origin.x, s.origin.y, s.frames,
                                          checked);
  GdiCanvas::Release(strip);
  return ok;
}

// Dereferences the global without a check, so the manager must exist before a host method that
// uses it runs.
CDataMgr& Manager() { return *g_pDataMgr; }

}  // namespace

// Passing the design page's address is possible this early because the page is a member of the
// host; its window follows in OnCreate.
void CWndHost::BindDocumentManager() { Manager().Bind(&designPage, this); }

// Returning -1 makes window creation fail. Otherwise the order matters at the end: the undo and
// tool buttons must have been created before their disabled state is set.
int CWndHost::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  msg::ButtonClicked::Route(this, &CWndHost::OnButtonClicked);
  BuildSkin();
  const MainLayout& layout = MainLayout::Get();
  // With no document the gallery comes first. CreatePages makes the same choice with the same
  // test, and the two must agree or the checked tab would not match the visible page.
  const int showGallery = Manager().document ? Manager().document->showGallery : 1;

  CreateButton(*this, {&CWndHost::minimiseButton, IDC_BTN_MINIMISE, 129, layout.minimiseButton, {14, 14}, BTN_PUSH,
                       kCaptionKeys, 3, {0, 0}}, FALSE);
  CreateButton(*this, {&CWndHost::closeButton, IDC_BTN_CLOSE, 129, layout.closeButton, {14, 14}, BTN_PUSH,
                       kCaptionKeys, 3, {0, 28}}, FALSE);
  CreateButton(*this, {&CWndHost::aboutButton, IDC_BTN_ABOUT, 131, layout.aboutButton, {24, 24}, BTN_PUSH,
                       {0, 0, 0, 0, 1, 1}, 2, {0, 0}}, FALSE);

  // The three tabs are 68 wide and stand edge to edge, at offsets 0, 68 and 136. Gallery and
  // design get opposite checked values, so one of the two starts checked.
  const POINT tabs = layout.pageTabs;
  CreateButton(*this, {&CWndHost::galleryTab, IDC_TAB_GALLERY, 207, tabs, {68, 31}, BTN_TAB, kTabKeys, 10, {0, 0}},
               showGallery ? TRUE : FALSE);
  CreateButton(*this, {&CWndHost::designTab, IDC_TAB_DESIGN, 209, {tabs.x + 68, tabs.y}, {68, 31}, BTN_TAB, kTabKeys,
                       10, {0, 0}}, showGallery ? FALSE : TRUE);
  CreateButton(*this, {&CWndHost::previewTab, IDC_TAB_PREVIEW, 208, {tabs.x + 136, tabs.y}, {68, 31}, BTN_TAB,
                       kTabKeys, 10, {0, 0}}, FALSE);
  // The tab of the page shown first is locked like any shown page's tab, so clicking it does
  // not switch to the page it already shows.
  (showGallery ? galleryTab : designTab).locked = 1;
  // Records the first page as a gallery visit, as ShowPage would, so that the first change to the
  // design tab marks the catalogue as fresh.
  if (showGallery) cameFromGallery = 1;

  CreatePages();

  const POINT undo = layout.undoButton;
  CreateButton(*this, {&CWndHost::undoButton, IDC_HOST_UNDO, 245, undo, {27, 23}, BTN_PUSH, kToolKeys, 4, {0, 0}},
               FALSE);
  CreateButton(*this, {&CWndHost::redoButton, IDC_HOST_REDO, 246, {undo.x + 27, undo.y}, {26, 23}, BTN_PUSH,
                       kToolKeys, 4, {0, 0}}, FALSE);
  const POINT tools = layout.toolButtons;
  CreateButton(*this, {&CWndHost::openButton, IDC_BTN_OPEN, 176, tools, {27, 23}, BTN_PUSH, kToolKeys, 4, {0, 0}},
               FALSE);
  CreateButton(*this, {&CWndHost::saveButton, IDC_BTN_SAVE, 134, {tools.x + 27, tools.y}, {27, 23}, BTN_PUSH,
                       kToolKeys, 4, {0, 0}}, FALSE);
  CreateButton(*this, {&CWndHost::saveAsButton, IDC_BTN_SAVE_AS, 135, {tools.x + 54, tools.y}, {26, 23}, BTN_PUSH,
                       kToolKeys, 4, {0, 0}}, FALSE);
  DisableUndoRedo();
  // Save as starts enabled when the design page comes first and disabled when the gallery does.
  UpdateToolButtons(showGallery ? TRUE : FALSE);
  return 0;
}

void CWndHost::BuildSkin() {
  GdiCanvas source;
  GdiCanvas::CreateFromPng(source, 202);
  for (int i = 0; i < 8; ++i) {
    ImageSlice& s = skin.slices[i];
    s.source = &source;
    s.x = kSkinSlices[i].left;
    s.y = kSkinSlices[i].top;
    // The table keeps width and height in the RECT fields right and bottom: {55, 0, 5, 26} is a
    // slice 5 wide and 26 high at x 55.
    s.width = kSkinSlices[i].right;
    s.height = kSkinSlices[i].bottom;
    s.Render();
    // The source is a local canvas, so the pointer is cleared before it would dangle.
    s.source = nullptr;
  }
  RECT client{};
  GetClientRect(&client);
  // A client rectangle starts at (0, 0), so right and bottom are its size. When the size changes,
  // the canvas kept for the old one is dropped.
  if (client.right != skin.width || client.bottom != skin.height) {
    skin.width = client.right;
    skin.height = client.bottom;
    GdiCanvas::Release(skin.canvas);
  }
  GdiCanvas::Release(source);
}

// Creates the pages on the same area, then hides the two that do not come first. The layer list is
// rebuilt either way, but a pending root is loaded here just when the design page is first;
// otherwise it waits until ShowPage shows that page.
void CWndHost::CreatePages() {
  const RECT area = MainLayout::Get().pageArea;
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, arrow);
  viewPage.strip.SetControls(std::make_unique<CSimulationStripControls>());
  galleryPage.Create(this, area, IDC_HOST_PAGE_GALLERY);
  designPage.CreateEx(0, cls, L"", kPageStyle, area, this, IDC_PAGE_DESIGN);
  viewPage.CreateEx(0, cls, L"", kPageStyle, area, this, IDC_PAGE_VIEW);

  const int showGallery = Manager().document ? Manager().document->showGallery : 1;
  if (showGallery) {
    designPage.ShowWindow(SW_HIDE);
    viewPage.ShowWindow(SW_HIDE);
    if (!Manager().pendingRoot) galleryPage.BuildCatalogue();
    galleryPage.typeList.SetFocus();
    designPage.RebuildLayerList();
  } else {
    galleryPage.ShowWindow(SW_HIDE);
    viewPage.ShowWindow(SW_HIDE);
    designPage.RebuildLayerList();
    designPage.LoadPendingRoot();
  }
}

LRESULT CWndHost::OnButtonClicked(CCartoonButton* button) {
  if (!button) return 0;
  switch (button->GetDlgCtrlID()) {
    case IDC_TAB_GALLERY:
    case IDC_TAB_DESIGN:
    case IDC_TAB_PREVIEW: ShowPage(button); break;
    case IDC_HOST_UNDO: OnUndo(); break;
    case IDC_HOST_REDO: OnRedo(); break;
    case IDC_BTN_MINIMISE:
      if (CWnd* frame = GetParent()) frame->ShowWindow(SW_MINIMIZE);
      break;
    case IDC_BTN_CLOSE:
      // Posted rather than sent, so this click handler has returned before the frame acts on the
      // close and possibly destroys the button that was clicked.
      if (CWnd* frame = GetParent()) frame->PostMessage(WM_CLOSE, 0, 0);
      break;
    case IDC_BTN_ABOUT: {
      CAboutDlg about(GetParent());
      about.DoModal();
      break;
    }
    case IDC_BTN_SAVE_AS: {
      const NotifyRecord record{NOTIFY_SAVE, 0, 0};
      Manager().Notify(&record);
      break;
    }
    default: break;
  }
  return 0;
}

// The tab must be one of the three and not null, as whatever is neither gallery nor design takes
// the live-view branch. The locks are cleared before the new one is set, so one tab stays locked.
// The other two are unchecked and redrawn, while the clicked tab's checked flag is left as it is.
void CWndHost::ShowPage(CCartoonButton* tab) {
  CCartoonButton* tabs[] = {&galleryTab, &designTab, &previewTab};
  for (CCartoonButton* t : tabs) t->locked = 0;
  tab->locked = 1;
  for (CCartoonButton* t : tabs) {
    if (t == tab) continue;
    t->checked = 0;
    t->SetVisualState(1);
  }
  CDataMgr& m = Manager();
  if (tab == &galleryTab) {
    galleryPage.ShowWindow(SW_SHOW);
    designPage.ShowWindow(SW_HIDE);
    designPage.LeaveNewElementPage();
    viewPage.ShowWindow(SW_HIDE);
    viewPage.strip.StopSimulation();
    cameFromGallery = 1;
    DisableUndoRedo();
    UpdateToolButtons(TRUE);
    // A pending root holds back the catalogue build, just as in CreatePages.
    if (!m.pendingRoot) galleryPage.BuildCatalogue();
    galleryPage.typeList.SetFocus();
  } else if (tab == &designTab) {
    designPage.ShowWindow(SW_SHOW);
    galleryPage.ShowWindow(SW_HIDE);
    viewPage.ShowWindow(SW_HIDE);
    viewPage.strip.StopSimulation();
    // Consumed once per gallery visit. The live-view branch leaves the flag alone, so gallery,
    // preview, design still sets freshCatalogue, while going on to preview and back to design does
    // not set it again.
    if (cameFromGallery) {
      galleryPage.freshCatalogue = 1;
      cameFromGallery = 0;
    }
    // The design page is the one page where undo and redo follow the manager; the other two
    // branches disable them.
    Manager().UpdateUndoRedoButtons();
    UpdateToolButtons(FALSE);
    designPage.LoadPendingRoot();
  } else {
    viewPage.ShowWindow(SW_SHOW);
    galleryPage.ShowWindow(SW_HIDE);
    designPage.ShowWindow(SW_HIDE);
    designPage.LeaveNewElementPage();
    DisableUndoRedo();
    UpdateToolButtons(TRUE);
    // A root still waiting to be loaded into the design page wins over the current one, so the
    // live view shows the newest choice. Without a document the size falls back to 1 x 1.
    const GGauge::GDataRoot* root = m.pendingRoot ? m.pendingRoot.get() : m.currentRoot.get();
    const double w = m.document ? m.document->width : 1;
    const double h = m.document ? m.document->height : 1;
    viewPage.ShowGauge(root, w, h);
  }
}

// The stack moves first, as both the previews and the buttons' state depend on the result.
void CWndHost::OnUndo() {
  Manager().commandStack.Undo();
  designPage.RefreshPreviews();
  Manager().UpdateUndoRedoButtons();
}

void CWndHost::OnRedo() {
  Manager().commandStack.Redo();
  designPage.RefreshPreviews();
  Manager().UpdateUndoRedoButtons();
}

void CWndHost::DisableUndoRedo() {
  undoButton.SetDisabled(TRUE);
  redoButton.SetDisabled(TRUE);
}

void CWndHost::UpdateToolButtons(BOOL saveDisabled) {
  openButton.SetDisabled(TRUE);
  saveButton.SetDisabled(TRUE);
  saveAsButton.SetDisabled(saveDisabled);
}

void CWndHost::OnPaint() {
  CPaintDC dc(this);
  // Declared after the paint DC and so destroyed before it, while the DC is still valid.
  Gdiplus::Graphics g(dc.m_hDC);
  RECT client{};
  GetClientRect(&client);
  // Created at the first paint with the client size of that moment and reused from then on; its
  // content is redrawn at each paint. Copying the finished picture in one go, with background
  // erasing suppressed, avoids flicker.
  if (!captionCanvas.bitmap)
    GdiCanvas::Create(captionCanvas, client.right, client.bottom, Gdiplus::SmoothingModeHighQuality, &g);
  DrawCaption(*captionCanvas.graphics, Gdiplus::RectF(0, 0, REAL(client.right), REAL(client.bottom)));
  g.DrawImage(captionCanvas.bitmap.get(), 0.0f, 0.0f);
}

void CWndHost::DrawCaption(Gdiplus::Graphics& g, const Gdiplus::RectF& r) {
  const DWORD face = GetSysColor(COLOR_BTNFACE);
  Gdiplus::SolidBrush faceBrush(Gdiplus::Color(255, GetRValue(face), GetGValue(face), GetBValue(face)));
  g.FillRectangle(&faceBrush, r);
  skin.Draw(g);

  Gdiplus::GraphicsPath outline;
  // One pixel less in width and height keeps the 1-pixel pen inside: for 980 x 600 the outline
  // runs to 979 and 599. The arc diameter of 10 gives corners of radius 5, so the top line goes
  // from x 5 to 974, where the first arc starts.
  const REAL x = r.X, y = r.Y, w = r.Width - 1, h = r.Height - 1, d = 10;
  outline.AddLine(x + d / 2, y, x + w - d / 2, y);
  outline.AddArc(x + w - d, y, d, d, 270, 90);
  outline.AddLine(x + w, y + d / 2, x + w, y + h - d / 2);
  outline.AddArc(x + w - d, y + h - d, d, d, 0, 90);
  outline.AddLine(x + w - d / 2, y + h, x + d / 2, y + h);
  outline.AddArc(x, y + h - d, d, d, 90, 90);
  outline.AddLine(x, y + h - d / 2, x, y + d / 2);
  outline.AddArc(x, y, d, d, 180, 90);
  outline.CloseFigure();
  Gdiplus::Pen pen(Gdiplus::Color(0xFF666666u), 1.0f);
  g.DrawPath(&pen, &outline);

  Gdiplus::Font font(L"Verdana", 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  const std::wstring& caption = MainLayout::Get().caption;
  Gdiplus::SolidBrush light(Gdiplus::Color(0xFFD1D1CDu));
  // The caption is drawn twice. Centring in a height of 27 instead of 26 puts the light copy half
  // a pixel lower, so it shows as a faint edge under the black text, which must come second.
  g.DrawString(caption, -1, &font, Gdiplus::RectF(0, 0, r.Width, 27), &format, &light);
  Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000u));
  g.DrawString(caption, -1, &font, Gdiplus::RectF(0, 0, r.Width, 26), &format, &black);
}

void CWndHost::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  CWnd* frame = GetParent();
  if (!frame) return;
  POINT screen{point.x, point.y};
  ClientToScreen(&screen);
  // A press reported on HTCAPTION starts the system's own move loop for the frame. Non-client
  // messages carry screen coordinates, hence the conversion above.
  frame->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
}

void CWndHost::OnLButtonUp(UINT, CPoint) {}

void CWndHost::OnMouseMove(UINT, CPoint) {
  // A leave request is used up once WM_MOUSELEAVE arrives, so OnMouseLeave clears the flag and the
  // next move asks again. If the request fails, the flag stays 0 and the next move retries.
  if (tracking_) return;
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof(tme);
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = m_hWnd;
  if (TrackMouseEvent(&tme)) tracking_ = 1;
}

void CWndHost::OnMouseLeave() { tracking_ = 0; }
