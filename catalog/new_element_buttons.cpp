/*
 * Builds the Cancel/OK bar as a child window and turns clicks on its two buttons into messages for
 * another window. Create makes the window first, which runs OnCreate and so creates the buttons,
 * and then paints the skin once into a bitmap that OnPaint copies. The constructor routes clicks
 * to OnButtonClicked, which posts instead of sending, so the click handler has returned before the
 * owner acts. The owner is set from outside; while it is null, clicks do nothing.
 */
#include "catalog/new_element_buttons.h"

#include "ui/message_params.h"
#include "ui/messages.h"
#include "ui/skin.h"

namespace {

constexpr int kBarPng = 255;
constexpr int kButtonPng = 263;
constexpr std::array<int, 6> kKeys{0, 0, 0, 0, 1, 1};

void CreateButton(CCartoonButton& button, CWnd* parent, const RECT& rect, UINT id, const GdiCanvas& strip,
                  const wchar_t* caption) {
  button.Create(BTN_PUSH, parent, rect, id, kKeys, strip, 0, 0, 2, FALSE);
  button.caption = caption;
  button.captionColor = 0xFF000000u;
  button.disabledCaptionColor = 0xFF808080u;
  button.fontSize = 11.0f;
  button.captionRect = Gdiplus::RectF(2, 4, 88, 16);
}

}  // namespace

CWndNewButsCtrl::CWndNewButsCtrl() { msg::ButtonClicked::Route(this, &CWndNewButsCtrl::OnButtonClicked); }

BOOL CWndNewButsCtrl::Create(CWnd* parent, const RECT& rect) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
           IDC_NEW_BUTTONS);
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  RECT client{};
  GetClientRect(&client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  GdiCanvas::Create(background, width, height, Gdiplus::SmoothingModeHighQuality);
  GdiCanvas picture;
  GdiCanvas::CreateFromPng(picture, kBarPng);
  SkinStrip skin;
  skin.width = width;
  skin.height = height;
  // x, y, width and height of the left end, the middle and the right end: 3 + 10 + 3 = 16 pixels
  // of the picture. The slices point at the picture, so it has to outlive the painting below.
  const int pieces[3][4] = {{0, 0, 3, 30}, {3, 0, 10, 30}, {13, 0, 3, 30}};
  for (int i = 0; i < 3; ++i) {
    ImageSlice& slice = skin.slices[i];
    slice.source = &picture;
    slice.x = pieces[i][0];
    slice.y = pieces[i][1];
    slice.width = pieces[i][2];
    slice.height = pieces[i][3];
    slice.Render();
  }
  GdiCanvas::Create(skin.canvas, width, height, Gdiplus::SmoothingModeDefault);
  PaintThreeSliceH(*skin.canvas.graphics, width, skin);
  background.graphics->DrawImage(skin.canvas.bitmap.get(), 0.0f, 0.0f);
  return TRUE;
}

int CWndNewButsCtrl::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  RECT c{};
  GetClientRect(&c);
  GdiCanvas strip;
  GdiCanvas::CreateFromPng(strip, kButtonPng);
  // Both buttons hang on the right edge, 90 wide and 8 apart: in a bar 400 wide Cancel spans 200
  // to 290 and OK 298 to 388.
  CreateButton(cancelButton, this, RECT{c.right - 200, c.top + 5, c.right - 110, c.top + 27}, IDC_NEWBUTS_CANCEL,
               strip, L"Cancel");
  CreateButton(okButton, this, RECT{c.right - 102, c.top + 5, c.right - 12, c.top + 27}, IDC_NEWBUTS_OK, strip,
               L"OK");
  return 0;
}

LRESULT CWndNewButsCtrl::OnButtonClicked(CCartoonButton* button) {
  if (owner == nullptr || button == nullptr) return 0;
  if (button->m_hWnd == cancelButton.m_hWnd) {
    owner->PostMessage(UM_CANCEL_NEW_ELEMENT, 0, 0);
  } else if (button->m_hWnd == okButton.m_hWnd) {
    owner->PostMessage(UM_ADD_NEW_ELEMENT, 0, 0);
  }
  return 0;
}

void CWndNewButsCtrl::OnPaint() {
  CPaintDC dc(this);
  Gdiplus::Graphics g(dc.m_hDC);
  RECT client{};
  GetClientRect(&client);
  // Without a bitmap from Create, an empty one of the client size stands in, so the draw below has
  // a source.
  if (!background.bitmap) {
    GdiCanvas::Create(background, client.right - client.left, client.bottom - client.top,
                      Gdiplus::SmoothingModeDefault);
  }
  g.DrawImage(background.bitmap.get(), float(client.left), float(client.top));
}
