/*
 * Opens a floating panel over a host window, paints its frame and title, and governs how it
 * closes. ShowMaskPopup asks the previous panel to close, creates a new one and records it in
 * g_openPanel, while a timer watches whether the panel is still active. The close request is
 * posted, so a panel can live on for a while after g_openPanel has forgotten it. The set of live
 * panels still holds such a panel, which lets DestroyPanelsOf reach it.
 */
#include "controls/popup_panel.h"

#include <set>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/pen.h"
#include "platform/win/region.h"
#include "ui/messages.h"

namespace {

constexpr int kFramePng = 171;
// x, y, width, height of the corners (top-left, top-right, bottom-right, bottom-left), then the
// left, top, right and bottom edges.
constexpr int kCuts[8][4] = {{0, 0, 5, 21},   {55, 0, 5, 21},  {55, 164, 5, 11}, {0, 164, 5, 11},
                             {0, 21, 3, 143}, {10, 0, 10, 21}, {57, 21, 3, 143}, {5, 164, 10, 11}};

// Does not own the panel. OnNcDestroy and the destructor clear it, so that it does not point to a
// deleted object.
CPopWnd* g_openPanel = nullptr;
std::set<CPopWnd*>& LivePanels() {
  static std::set<CPopWnd*> panels;
  return panels;
}

// Posts the close request to the open panel and forgets it, so that it is asked only once.
void CloseOpenPanel() {
  if (!g_openPanel) return;
  if (g_openPanel->m_hWnd) g_openPanel->PostMessage(UM_CLOSE_POPUP_PANEL);
  g_openPanel = nullptr;
}

}  // namespace

CPopWnd::CPopWnd() {
  OnMessage(UM_CLOSE_POPUP_PANEL, &CPopWnd::OnClosePanel);
  LivePanels().insert(this);
}

CPopWnd::~CPopWnd() {
  if (g_openPanel == this) g_openPanel = nullptr;
  LivePanels().erase(this);
}

void CPopWnd::DestroyPanelsOf(const CWnd* opener) {
  // Collected first, because destroying a panel erases it from the set and would invalidate the
  // iterator of a loop running over that set.
  std::vector<CPopWnd*> doomed;
  for (CPopWnd* panel : LivePanels())
    if (panel->openedBy == opener && panel->m_hWnd) doomed.push_back(panel);
  for (CPopWnd* panel : doomed) panel->DestroyWindow();  // deletes the panel
}

CPopWnd* CPopWnd::OpenPanel() { return g_openPanel; }

CPopWnd* CPopWnd::ShowMaskPopup(CWnd* opener, const std::wstring& title, const PageMaker& makePage) {
  CloseOpenPanel();
  auto* panel = new CPopWnd;
  if (!panel->Open(title, opener, makePage)) return nullptr;  // a failed creation deleted it
  // Recorded only after Open has succeeded, so OpenPanel does not yet return this panel while its
  // page is being made.
  g_openPanel = panel;
  return panel;
}

BOOL CPopWnd::Open(const std::wstring& panelTitle, CWnd* opener, const PageMaker& makePage) {
  title = panelTitle;
  openedBy = opener;
  RECT area{};
  HWND host = opener ? ::GetParent(::GetParent(opener->m_hWnd)) : nullptr;
  if (host) ::GetWindowRect(host, &area);
  // Centres the panel over the host: for one from (100, 100) to (1100, 800), left is 100 + (1000 -
  // 489) / 2 = 355 and top is 100 + (700 - 318) / 2 = 291.
  const int left = area.left + ((area.right - area.left) - kWidth) / 2;
  const int top = area.top + ((area.bottom - area.top) - kHeight) / 2;
  const LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
  if (!CreateEx(0, cls, L"", WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                RECT{left, top, left + kWidth, top + kHeight}, opener, 0)) {
    return FALSE;
  }
  // The region rounds the corners. CreateRoundRectRgn leaves out its right and bottom edges, hence
  // the + 1, and after SetWindowRgn the system owns the region, so it must not be deleted here.
  RECT client{};
  GetClientRect(&client);
  ::SetWindowRgn(m_hWnd, ::CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, 9, 9), FALSE);
  SetFocus();
  if (makePage) page = makePage(*this);
  SetTimer(TIMER_POPUP_WATCH, TIMER_POPUP_WATCH_PERIOD_MS);
  return TRUE;
}

int CPopWnd::OnCreate(LPCREATESTRUCT cs) {
  const int created = CWnd::OnCreate(cs);
  if (created == -1) return created;
  GdiCanvas source;
  GdiCanvas::CreateFromPng(source, kFramePng);
  for (int i = 0; i < 8; ++i) frame.slices[i].Cut(&source, kCuts[i][0], kCuts[i][1], kCuts[i][2], kCuts[i][3]);
  RECT client{};
  GetClientRect(&client);
  if (frame.width != client.right || frame.height != client.bottom) {
    frame.width = client.right;
    frame.height = client.bottom;
    GdiCanvas::Release(frame.canvas);
  }
  return created;
}

void CPopWnd::RenderFace(Gdiplus::Graphics& g, int w, int h) {
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  Gdiplus::SolidBrush background{Gdiplus::Color(255, GetRValue(face), GetGValue(face), GetBValue(face))};
  g.FillRectangle(&background, 0, 0, w, h);
  frame.Draw(g);
  // Runs clockwise from the right edge. The arcs have 10-pixel boxes and so a radius of 5, which
  // matches the 5 pixels each line stops short of its corner. For a width of 489 the right edge is
  // at 488, the last pixel column.
  Gdiplus::GraphicsPath outline;
  const float r = 10, right = float(w - 1), bottom = float(h - 1);
  outline.AddLine(right, 5.0f, right, bottom - 5);
  outline.AddArc(right - r, bottom - r, r, r, 0, 90);
  outline.AddLine(right - 5, bottom, 5.0f, bottom);
  outline.AddArc(0.0f, bottom - r, r, r, 90, 90);
  outline.AddLine(0.0f, bottom - 5, 0.0f, 5.0f);
  outline.AddArc(0.0f, 0.0f, r, r, 180, 90);
  outline.AddLine(5.0f, 0.0f, right - 5, 0.0f);
  outline.AddArc(right - r, 0.0f, r, r, 270, 90);
  outline.CloseFigure();
  Gdiplus::Pen pen{Gdiplus::Color(0xFF666666u), 1.0f};
  g.DrawPath(&pen, &outline);
  if (title.empty()) return;
  std::unique_ptr<Gdiplus::Font> font;
  if (Gdiplus::FontFamily(L"Verdana").IsAvailable()) {
    font = std::make_unique<Gdiplus::Font>(L"Verdana", 10.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  } else {
    font = std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(), 10.0f, Gdiplus::FontStyleRegular,
                                           Gdiplus::UnitPoint);
  }
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  Gdiplus::SolidBrush light{Gdiplus::Color(0xFFD1D1CDu)};
  Gdiplus::SolidBrush dark{Gdiplus::Color(0xFF000000u)};
  // The light copy is centred in a box one pixel taller, so it sits half a pixel lower and shows
  // as a pale edge below the dark title. The dark copy has to be drawn second.
  g.DrawString(title, -1, font.get(), Gdiplus::RectF(0, 0, float(w), 27), &format, &light);
  g.DrawString(title, -1, font.get(), Gdiplus::RectF(0, 0, float(w), 26), &format, &dark);
}

void CPopWnd::OnPaint() {
  // Constructed before the early return, because it validates the update region; without that,
  // WM_PAINT would keep coming.
  CPaintDC dc(this);
  RECT client{};
  GetClientRect(&client);
  if (!backBuffer.bitmap) {
    if (client.right <= 0 || client.bottom <= 0) return;
    GdiCanvas::Create(backBuffer, client.right, client.bottom, Gdiplus::SmoothingModeHighQuality);
  }
  RenderFace(*backBuffer.graphics, int(backBuffer.bitmap->GetWidth()), int(backBuffer.bitmap->GetHeight()));
  Gdiplus::Graphics g(dc.m_hDC);
  g.DrawImage(backBuffer.bitmap.get(), 0.0f, 0.0f);
}

void CPopWnd::OnLButtonDown(UINT, CPoint point) {
  POINT screen{point.x, point.y};
  ClientToScreen(&screen);
  // Presents the press as one on a caption, which makes the default handling drag the window. This
  // message carries screen coordinates, hence the conversion.
  SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
}

void CPopWnd::OnMouseMove(UINT flags, CPoint point) {
  if (!leaveTracking) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    leaveTracking = 1;
  }
  CWnd::OnMouseMove(flags, point);
}

void CPopWnd::OnMouseLeave() { leaveTracking = 0; }

void CPopWnd::OnTimer(UINT_PTR id) {
  // GetActiveWindow sees only the windows of this thread and is null while another application is
  // active, so switching applications closes the panel as well.
  if (id == TIMER_POPUP_WATCH && ::GetActiveWindow() != m_hWnd && g_openPanel) CloseOpenPanel();
  CWnd::OnTimer(id);
}

void CPopWnd::OnNcDestroy() {
  KillTimer(TIMER_POPUP_WATCH);
  if (g_openPanel == this) g_openPanel = nullptr;
  CWnd::OnNcDestroy();
}

LRESULT CPopWnd::OnClosePanel(WPARAM, LPARAM) {
  // This ends in PostNcDestroy, which deletes the panel, so nothing after it may touch a member.
  DestroyWindow();
  return 0;
}
