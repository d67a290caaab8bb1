/*
 * Draws a button with the picture of one option and opens a popup grid to choose another. A
 * provider fills two parallel vectors, pictures and keys; the button and the popup each build
 * their own set from it, at their own picture size. A click creates the popup, which works out its
 * rectangle, creates its window, takes the focus and draws itself. A picked key goes back in a
 * sent message; the button rebuilds its picture and notifies its parent. Neither owns the other,
 * so whichever goes first clears the other's pointer.
 */
#include "controls/select_one.h"

#include <optional>

#include "controls/back_buffer_paint.h"
#include "controls/layered_window_dc.h"
#include "controls/popup_frame.h"
#include "draw/font.h"
#include "platform/afx/dc.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/pen.h"
#include "ui/messages.h"
#include "ui/screen_helpers.h"
#include "ui/ui_resources.h"
#include "canvas/image_draw.h"

namespace {

constexpr int kSmallSide = 28;
constexpr int kAnchorBelowTop = 7;
constexpr int kNonePng = 239;
constexpr int kUserPicturePng = 139;
constexpr UINT kSystemMoveByCaption = 0xF012;  // SC_MOVE | HTCAPTION
constexpr Gdiplus::ARGB kFace = 0xFF323232u;
constexpr Gdiplus::ARGB kWell = 0xBF000000u;
constexpr Gdiplus::ARGB kHighlightFrom = 0xFF5F93E1u;
constexpr Gdiplus::ARGB kHighlightTo = 0xFF345CCBu;

LPCWSTR SelectOneClass() { return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS); }

// Where an image of iw x ih fitted into w x h keeping its aspect lies.
struct Fitted {
  double x, y, width, height;
  bool toWidth;  // fitted to the width, centred vertically
};

Fitted FitInto(double w, double h, double iw, double ih) {
  // The side that runs out first decides. A 56 x 28 image in a 28 x 28 box compares 1 < 2, so it
  // takes the full width: its height is 28 * 28 / 56 = 14 and y = 7.
  if (w / h < iw / ih) {
    const double fh = w * ih / iw;
    return {0, (h - fh) / 2, w, fh, true};
  }
  const double fw = h * iw / ih;
  return {(w - fw) / 2, 0, fw, h, false};
}

// The PNG fitted into w x h; where it went, or nothing when it cannot be loaded or there is no room.
std::optional<Fitted> DrawPngFitted(Gdiplus::Graphics& graphics, int png, int w, int h) {
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // FitInto divides by the height, so an empty area has to leave before it.
  if (w <= 0 || h <= 0) return std::nullopt;
  ImageHolder image;
  if (!ImageHolder::LoadPng(png, image) || !image.image) return std::nullopt;
  const Fitted f = FitInto(w, h, image.image->GetWidth(), image.image->GetHeight());
  graphics.DrawImage(image.image, Gdiplus::RectF(Gdiplus::REAL(f.x), Gdiplus::REAL(f.y), Gdiplus::REAL(f.width),
                                                 Gdiplus::REAL(f.height)));
  return f;
}

}  // namespace

void DrawNoneOption(Gdiplus::Graphics& graphics, int w, int h) { DrawPngFitted(graphics, kNonePng, w, h); }

void DrawUserPictureOption(Gdiplus::Graphics& graphics, int w, int h) {
  const std::optional<Fitted> f = DrawPngFitted(graphics, kUserPicturePng, w, h);
  if (!f) return;
  Draw3::GFont font;
  font.face = L"Verdana";
  font.weight = 700;
  font.color = 0xFF000000u;
  double y = 0;
  // The caption follows the picture, not the area: a fitted height of 100 starting at y = 20 puts
  // it at 0.85 * 100 + 20 = 105 with font height 18. In the other case the picture fills h from 0.
  if (f->toWidth) {
    y = 0.85 * f->height + f->y;
    font.height = int32_t(0.18 * f->height);
  } else {
    y = 0.85 * h;
    font.height = int32_t(0.2 * h);
  }
  font.DrawStringOnce(L"Picture", graphics, w / 2.0, y, 0);
}

// --- Button -----------------------------------------------------------------------------------

CBtnSelectOne::CBtnSelectOne() { OnMessage(UM_OPTION_CHOSEN, &CBtnSelectOne::OnOptionChosen); }

// The owner pointer is cleared first because DestroyWindow ends in PostNcDestroy, which would
// otherwise write to this button's lastPopup. That call also deletes the popup, so lastPopup must
// not be used afterwards.
CBtnSelectOne::~CBtnSelectOne() {
  if (lastPopup) {
    lastPopup->owner = nullptr;
    if (lastPopup->m_hWnd) lastPopup->DestroyWindow();
  }
}

BOOL CBtnSelectOne::CreateButtonWindow(const RECT& rect, CWnd* parentDialog) {
  if (!CreateEx(0, SelectOneClass(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                parentDialog, IDC_SELECT_ONE)) {
    return FALSE;
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}

// The provider changes hands even on failure, when it is deleted here. Single mode must be set
// before SetProvider, whose refresh with TRUE then builds nothing; the first picture comes with
// ShowKey or another RefreshPictures(FALSE).
BOOL CBtnSelectOne::Create(const RECT& rect, CSelectOnePicture* newProvider, CWnd* parentDialog, BOOL small) {
  listMode = 0;
  RECT r = rect;
  if (small) r = RECT{rect.left, rect.top, rect.left + kSmallSide, rect.top + kSmallSide};
  if (!CreateButtonWindow(r, parentDialog)) {
    delete newProvider;
    return FALSE;
  }
  if (newProvider) SetProvider(newProvider);
  return TRUE;
}

void CBtnSelectOne::SetProvider(CSelectOnePicture* newProvider) {
  provider.reset(newProvider);
  RefreshPictures(TRUE);
}

int CBtnSelectOne::RefreshPictures(BOOL all) {
  // The skipped call returns 0 in list mode and 1 in single mode, so a result of 1 does not by
  // itself mean that pictures were built.
  if (listMode ? !all : all) return listMode ? 0 : 1;
  // Cleared before the checks, so that a missing provider, window or room leaves no old pictures
  // behind.
  pictures.clear();
  keys.clear();
  if (!provider || !m_hWnd) return 0;
  RECT client{};
  GetClientRect(&client);
  // A 28 x 28 client with a border of 1 asks for 26 x 26 pictures.
  const int w = client.right - 2 * border, h = client.bottom - 2 * border;
  if (w <= 0 || h <= 0) return 0;
  provider->BuildPictures(pictures, keys, w, h, listMode ? kAllOptions : currentKey);
  return 1;
}

void CBtnSelectOne::ShowKey(int key) {
  // One of the two refreshes passes in either mode. The key is set between them because the
  // single-mode build asks the provider for currentKey.
  RefreshPictures(TRUE);
  currentKey = key;
  RefreshPictures(FALSE);
  if (m_hWnd) Invalidate(TRUE);
}

void CBtnSelectOne::RenderFace(Gdiplus::Graphics& g, int w, int h) {
  Gdiplus::SolidBrush face{Gdiplus::Color(kFace)};
  g.FillRectangle(&face, 0, 0, w, h);
  std::size_t i = 0;
  while (i < keys.size() && keys[i] != currentKey) ++i;
  // An unknown key or an option without a picture leaves the plain face, without a frame.
  if (i == keys.size() || i >= pictures.size() || !pictures[i]) return;
  DrawImageAt(g, border, border, *pictures[i]);
  Gdiplus::Pen shadow{Gdiplus::Color(0x80000000u), 1.0f};
  // GDI+ draws the far sides at x + width and y + height, so this one ends at w - 2, just inside
  // the outer line at w - 1.
  g.DrawRectangle(&shadow, 1, 1, w - 3, h - 3);
  Gdiplus::Pen page{Gdiplus::Color(PageColor()), 1.0f};
  g.DrawRectangle(&page, 0, 0, w - 1, h - 1);
  // Four lines short of the corners, which keep the page colour and so round the frame.
  Gdiplus::Pen edge{Gdiplus::Color(0xFF999999u), 1.0f};
  g.DrawLine(&edge, 1, 0, w - 2, 0);
  g.DrawLine(&edge, 0, 1, 0, h - 2);
  g.DrawLine(&edge, w - 1, 1, w - 1, h - 2);
  g.DrawLine(&edge, 1, h - 1, w - 2, h - 1);
}

void CBtnSelectOne::OnPaint() {
  RECT client{};
  GetClientRect(&client);
  const int w = client.right, h = client.bottom;
  if (!backBuffer.image && w > 0 && h > 0) ImageHolder::CreateBitmap(nullptr, backBuffer, w, h);
  if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(backBuffer, Gdiplus::SmoothingModeDefault)) {
    RenderFace(*g, int(backBuffer.image->GetWidth()), int(backBuffer.image->GetHeight()));
  }
  PaintBackBuffer(*this, backBuffer.image);
}

void CBtnSelectOne::OnLButtonDown(UINT flags, CPoint point) {
  if (provider) {
    RECT r{};
    GetWindowRect(&r);
    auto* popup = new CPopDlgSelectOne;
    // Stored before the window opens, so that PostNcDestroy finds the popup here whenever it
    // closes.
    lastPopup = popup;
    const CSelectOnePicture& p = *provider;
    // The anchor is the middle of the popup's bottom edge. A button from x 100 to 128 with its top
    // at 300 gives (114, 307), so the popup covers the button's upper 7 pixels.
    popup->Popup(provider.get(), this, currentKey, p.margin, p.columns, r.left + (r.right - r.left) / 2,
                 r.top + kAnchorBelowTop, p.cellWidth, p.cellHeight, p.pictureWidth, p.pictureHeight);
  }
  CWnd::OnLButtonDown(flags, point);
}

LRESULT CBtnSelectOne::OnOptionChosen(WPARAM key, LPARAM) {
  currentKey = static_cast<int>(key);
  RefreshPictures(FALSE);
  Invalidate(TRUE);
  // Posted, not sent: this handler runs inside the popup's click handler, and the parent's
  // reaction should not run nested in both.
  if (const HWND parent = ::GetParent(m_hWnd)) ::PostMessageW(parent, UM_PICTURE_CHANGED, reinterpret_cast<WPARAM>(this), 0);
  return 0;
}

// --- Popup ------------------------------------------------------------------------------------

CPopDlgSelectOne::CPopDlgSelectOne() { OnMessage(UM_CLOSE_POPUP, &CPopDlgSelectOne::OnClosePopup); }

BOOL CPopDlgSelectOne::Popup(CSelectOnePicture* source, CBtnSelectOne* ownerButton, int key, int gridMargin,
                             int gridColumns, int x, int y, int cellW, int cellH, int pictureW, int pictureH) {
  margin = gridMargin;
  // A count below 1 becomes 1, since Layout and PictureRect divide by it.
  columns = gridColumns > 0 ? gridColumns : 1;
  cellWidth = cellW;
  cellHeight = cellH;
  pictureWidth = pictureW;
  pictureHeight = pictureH;
  anchorX = x;
  anchorY = y;
  currentKey = key;
  pictures.clear();
  keys.clear();
  if (source && pictureW > 0 && pictureH > 0) source->BuildPictures(pictures, keys, pictureW, pictureH, kAllOptions);
  owner = ownerButton;

  GdiCanvas frameSource;
  GdiCanvas::CreateFromPng(frameSource, kPopupFramePng);
  CutPopupFrame(frame, frameSource);
  // Needs the keys and the grid values set above; the window is then created from the rectangle it
  // leaves in left, top, right and bottom.
  Layout();
  const int w = right - left, h = bottom - top;
  if (w != frame.width || h != frame.height) {
    frame.width = w;
    frame.height = h;
    GdiCanvas::Release(frame.canvas);
  }
  const RECT r{left, top, right, bottom};
  if (!CreateEx(0, SelectOneClass(), L"", WS_POPUP | WS_VISIBLE, r, owner, 0)) return FALSE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // Losing the focus is what closes the popup on a click elsewhere, so it has to hold the focus
  // first.
  SetFocus();
  Render();
  return TRUE;
}

void CPopDlgSelectOne::Layout() {
  const int n = int(keys.size());
  // With the default grid and 10 options, W = 4 * 57 + 12 + 11 = 251. The last, partly filled row
  // counts too: 10 / 4 gives 3 rows and H = 12 + 3 * 51 + 11 = 176.
  const int W = columns * (cellWidth + 1) + 2 * margin + 11;
  const int rows = n / columns + (n % columns ? 1 : 0);
  const int H = 2 * margin + rows * (cellHeight + 1) + 11;
  RECT work{};
  GetWorkArea(&work);
  const int x = anchorX - W / 2;
  if (x < work.left) {
    left = work.left;
    right = work.left + W;
  } else if (x + W > work.right) {
    // Shifts left by the overhang: x = 1800 and W = 251 on a work area ending at 1920 overhang by
    // 131, so left = 1669.
    left = x - (x + W - work.right);
    right = work.right;
  } else {
    left = x;
    right = x + W;
  }
  top = anchorY - H;
  bottom = anchorY;
  // The popup grows upwards from the anchor; without enough room above it starts at the work
  // area's top and covers more of the button.
  if (top < work.top) {
    top = work.top;
    bottom = work.top + H;
  }
}

// Render and the hit test both use this, so what is clicked is what was drawn. With the default
// grid, option 5 is in column 1, row 1: x = 6 + 57 + 10 + 4 = 77 and y = 6 + 51 + 7 + 2 = 66.
RECT CPopDlgSelectOne::PictureRect(int i) const {
  const int c = i % columns, r = i / columns;
  const int x = margin + c * (cellWidth + 1) + (cellWidth - pictureWidth) / 2 + 4;
  const int y = margin + r * (cellHeight + 1) + (cellHeight - pictureHeight) / 2 + 2;
  return RECT{x, y, x + pictureWidth, y + pictureHeight};
}

void CPopDlgSelectOne::Render() {
  if (!m_hWnd) return;
  const int w = right - left, h = bottom - top;
  if (w <= 0 || h <= 0) return;
  ImageHolder picture;
  ImageHolder::CreateBitmap(nullptr, picture, w, h);
  std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(picture, Gdiplus::SmoothingModeDefault);
  if (!g) return;
  Gdiplus::SolidBrush well{Gdiplus::Color(kWell)};
  // The translucent well goes in first, so that the frame, the highlight and the pictures lie over
  // it.
  g->FillRectangle(&well, 20, 20, w - 40, h - 50);
  frame.Draw(*g);
  for (int i = 0; i < int(keys.size()) && i < int(pictures.size()); ++i) {
    const RECT p = PictureRect(i);
    if (keys[size_t(i)] == currentKey) {
      // The band reaches 8 pixels past the picture at each side and 3 above and below, so a 36 x
      // 36 picture gets 52 x 42. It must be drawn before the picture.
      const Gdiplus::RectF band(Gdiplus::REAL(p.left - 8), Gdiplus::REAL(p.top - 3), Gdiplus::REAL(pictureWidth + 16),
                                Gdiplus::REAL(pictureHeight + 6));
      Gdiplus::LinearGradientBrush highlight(band, Gdiplus::Color(kHighlightFrom), Gdiplus::Color(kHighlightTo),
                                             Gdiplus::LinearGradientModeForwardDiagonal);
      g->FillRectangle(&highlight, band);
    }
    if (pictures[size_t(i)]) DrawImageAt(*g, p.left, p.top, *pictures[size_t(i)]);
  }
  LayeredWindowDC surface;
  if (Gdiplus::Graphics* target = surface.Create(w, h, m_hWnd)) {
    target->DrawImage(picture.image, 0.0f, 0.0f);
    // Update gets the stored screen position, so left and top must match where the window is now.
    surface.Update(left, top);
  }
}

void CPopDlgSelectOne::OnPaint() {
  // Constructed even when there is nothing to draw: it validates the update region, without which
  // WM_PAINT would keep coming.
  CPaintDC dc(this);
  RECT client{};
  GetClientRect(&client);
  if (!backBuffer.image && client.right > 0 && client.bottom > 0) {
    ImageHolder::CreateBitmap(nullptr, backBuffer, client.right, client.bottom);
  }
  if (backBuffer.image) {
    Gdiplus::Graphics g(dc.m_hDC);
    g.DrawImage(backBuffer.image, 0.0f, 0.0f);
  }
}

void CPopDlgSelectOne::OnLButtonDown(UINT flags, CPoint point) {
  for (int i = 0; i < int(keys.size()); ++i) {
    const RECT p = PictureRect(i);
    // Right and bottom are exclusive. Only the picture counts as a hit; a click on the cell around
    // it goes on to the drag below.
    if (point.x < p.left || point.x >= p.right || point.y < p.top || point.y >= p.bottom) continue;
    const int key = keys[size_t(i)];
    if (key != currentKey) {
      currentKey = key;
      if (owner && owner->m_hWnd) ::SendMessageW(owner->m_hWnd, UM_OPTION_CHOSEN, static_cast<WPARAM>(key), 0);
    }
    // Posted because closing deletes this object, which must not happen while its click handler is
    // running. The current option closes the popup without telling the button.
    PostMessage(UM_CLOSE_POPUP);
    return;
  }
  // Lets the system move the window as if its caption were dragged; the call returns when the drag
  // is over, so the rectangle read next is the final one.
  SendMessage(WM_SYSCOMMAND, kSystemMoveByCaption, 0);
  RECT r{};
  GetWindowRect(&r);  // the drag may have moved it
  left = r.left;
  top = r.top;
  right = r.right;
  bottom = r.bottom;
  CWnd::OnLButtonDown(flags, point);
}

void CPopDlgSelectOne::OnKillFocus(CWnd* next) {
  CWnd::OnKillFocus(next);
  PostMessage(UM_CLOSE_POPUP);
}

void CPopDlgSelectOne::PostNcDestroy() {
  // The button may have opened a newer popup by now, so its pointer is cleared only if it still
  // means this one. The popup must come from new.
  if (owner && owner->lastPopup == this) owner->lastPopup = nullptr;
  delete this;
}

LRESULT CPopDlgSelectOne::OnClosePopup(WPARAM, LPARAM) {
  DestroyWindow();  // the object goes with its window
  return 0;
}
