/*
 * Draws a grey bar with two picture buttons and turns their clicks into messages for the owner
 * window. Create makes the bar, and OnCreate then builds both buttons as its children. Their
 * clicks come back through the handler routed in the constructor, which posts the matching
 * message.
 */
#include "catalog/developer_buttons.h"

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/pen.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr int kAddPng = 232;
constexpr int kDeletePng = 233;
constexpr std::array<int, 6> kKeys{0, 1, 1, 1, 2, 2};

}  // namespace

CWndDeveloperButsCtrl::CWndDeveloperButsCtrl() {
  msg::ButtonClicked::Route(this, &CWndDeveloperButsCtrl::OnButtonClicked);
}

BOOL CWndDeveloperButsCtrl::Create(CWnd* parent, const RECT& rect) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
           IDC_DEV_BUTTONS);
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}

int CWndDeveloperButsCtrl::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  GdiCanvas strip;
  GdiCanvas::CreateFromPng(strip, kAddPng);
  // The two buttons touch: this one spans x 6 to 41 and the delete button 41 to 75, so the shared
  // edge has to be changed in both.
  addButton.Create(BTN_PUSH, this, RECT{6, 3, 41, 23}, IDC_DEVBUTS_ADD, kKeys, strip, 0, 0, 3, FALSE);
  GdiCanvas::CreateFromPng(strip, kDeletePng);
  deleteButton.Create(BTN_PUSH, this, RECT{41, 3, 75, 23}, IDC_DEVBUTS_DELETE, kKeys, strip, 0, 0, 3, FALSE);
  return 0;
}

LRESULT CWndDeveloperButsCtrl::OnButtonClicked(CCartoonButton* button) {
  // Until an owner is set, clicks are dropped.
  if (owner == nullptr || button == nullptr) return 0;
  // The window handle tells which button was clicked. The message is posted, not sent, so this
  // handler returns without waiting for the owner to act on it.
  if (button->m_hWnd == addButton.m_hWnd) {
    owner->PostMessage(UM_SHOW_NEW_ELEMENT_PAGE, 0, 0);
  } else if (button->m_hWnd == deleteButton.m_hWnd) {
    owner->PostMessage(UM_DELETE_ELEMENT, 0, 0);
  }
  return 0;
}

void CWndDeveloperButsCtrl::OnPaint() {
  CPaintDC dc(this);
  Gdiplus::Graphics g(dc.m_hDC);
  RECT client{};
  GetClientRect(&client);
  const float width = float(client.right - client.left);
  const float height = float(client.bottom - client.top);
  // Made on the first paint and kept for the later ones.
  if (!backBuffer_.bitmap) {
    GdiCanvas::Create(backBuffer_, int(width), int(height), Gdiplus::SmoothingModeDefault, &g);
  }
  Gdiplus::Graphics& b = *backBuffer_.graphics;
  Gdiplus::SolidBrush fill{Gdiplus::Color(0xFF5E5E5Eu)};
  b.FillRectangle(&fill, float(client.left), float(client.top), width, height);
  Gdiplus::Pen edge(Gdiplus::Color(0xFF000000u), 1.0f);
  // The line lies on the last pixel row of the client area: a height of 26 puts it at y = 25.
  b.DrawLine(&edge, float(client.left), float(client.top) + height - 1, float(client.left) + width,
             float(client.top) + height - 1);
  g.DrawImage(backBuffer_.bitmap.get(), float(client.left), float(client.top));
}
