/*
 * Shows a scrolling list of rows in a layered popup and tells the owner which row was clicked.
 * Open lays the rows out in list coordinates, chooses the scroll, places the window and creates
 * it. Afterwards the input handlers change scrollY, hovered or currentIndex and call Render, which
 * rebuilds the whole picture. List coordinates start at the top of the first row; adding the
 * viewport corner and the scroll offsets turns them into window coordinates. A derived class
 * supplies the row fonts and the way a pick is reported.
 */
#include "controls/list_popup.h"

#include <algorithm>

#include "controls/layered_window_dc.h"
#include "controls/popup_frame.h"
#include "ui/message_params.h"
#include "ui/messages.h"
#include "ui/screen_helpers.h"
#include "ui/skin.h"

namespace {

constexpr int kCheckPng = 252;
constexpr Gdiplus::ARGB kWell = 0xBF000000u;
constexpr Gdiplus::ARGB kHover = 0x80CCCCCCu;
constexpr int kWellInset = 20;
constexpr int kWellBottomMargin = 30;
constexpr int kUpHeight = 21;
constexpr int kDownHeight = 19;
constexpr int kZoneTop = 2;
constexpr int kAnchorLeft = 10;  // the window's left edge lies this far left of the anchor
constexpr int kAnchorAbove = 3;  // the current row's top lies this far above the anchor
constexpr int kPageStep = 336;
constexpr int kWheelStep = 24;
constexpr int kCheckX = 7;
constexpr int kCheckY = 4;
constexpr int kTextIndent = 16;
constexpr int kTextTrim = 20;
// Rows above the current one that stay in view when the list opens scrolled.
constexpr int kRowsAbove = 7;


bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
// Sharing an edge is no overlap: at scroll -66 the view starts at 66, so a row from 44 to 66 is
// skipped and the one from 66 to 88 is drawn.
bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

CPopListBase::CPopListBase(const PopListLayout& layout) : layout_(layout) {
  OnMessage(UM_CLOSE_POPUP, &CPopListBase::OnClosePopup);
}

int CPopListBase::FindItem(const std::wstring& text) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->text == text) return int(i);
  }
  return -1;
}

int CPopListBase::HoveredIndex() const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].get() == hovered) return int(i);
  }
  return -1;
}

BOOL CPopListBase::Open(CWnd* ownerWnd, int anchorX, int anchorY) {
  owner = ownerWnd;
  anchor = POINT{anchorX, anchorY};
  const int W = layout_.width, H = layout_.height;
  const RECT& list = layout_.list;
  const int listWidth = list.right - list.left;

  GdiCanvas frameSource;
  GdiCanvas::CreateFromPng(frameSource, kPopupFramePng);
  SkinFrame frame;
  frame.width = W;
  frame.height = H;
  CutPopupFrame(frame, frameSource);
  GdiCanvas::Create(background, W, H, Gdiplus::SmoothingModeDefault);
  Gdiplus::SolidBrush well{Gdiplus::Color(kWell)};
  // The eight slices leave the middle open, and the well fills it: in a 180 x 226 window it covers
  // 140 x 176 pixels from (20, 20), between side edges 20 wide and a bottom edge 30 high.
  background.graphics->FillRectangle(&well, kWellInset, kWellInset, W - 2 * kWellInset,
                                     H - kWellInset - kWellBottomMargin);
  SkinFrame::PaintEightSlices(*background.graphics, frame);

  GdiCanvas strips;
  GdiCanvas::CreateFromPng(strips, layout_.stripPng);
  GdiCanvas::CopyFrom(upOn, strips, 0, 0, list.right, kUpHeight);
  GdiCanvas::CopyFrom(upOff, strips, 0, kUpHeight, list.right, kUpHeight);
  GdiCanvas::CopyFrom(downOn, strips, 0, 2 * kUpHeight, list.right, kDownHeight);
  // The four strips are stacked in one picture, so they start at 0, 21, 42 and 2 * 21 + 19 = 61.
  GdiCanvas::CopyFrom(downOff, strips, 0, 2 * kUpHeight + kDownHeight, list.right, kDownHeight);
  GdiCanvas::CreateFromPng(checkMark, kCheckPng);
  upZone = RECT{list.left, kZoneTop, list.right, list.top};
  downZone = RECT{list.left, list.bottom, list.right, list.bottom + kDownHeight};

  const int n = int(items.size());
  const int rowH = layout_.rowHeight;
  for (int i = 0; i < n; ++i) items[size_t(i)]->rect = RECT{0, rowH * i, listWidth, rowH * (i + 1)};
  contentHeight = rowH * n;
  const int d = currentIndex;
  const int rows = ViewHeight() / rowH;
  int scroll = 0;
  // Take 20 rows of 22 pixels in a 176-pixel view, where 8 fit. Current row 10 gives -(10 - 7) *
  // 22 = -66 and becomes the last visible row. Row 15 has only 4 rows after it, so the list goes
  // straight to its end, -(440 - 176) = -264. A list that fits stays at 0.
  if (n > rows && d >= kRowsAbove) {
    scroll = n - d - 1 < kRowsAbove ? -(contentHeight - ViewHeight()) : -(d - kRowsAbove) * rowH;
  }
  SetScroll(scroll);

  screenPosition.left = anchorX - kAnchorLeft;
  screenPosition.right = screenPosition.left + W;
  // Needs the final scrollY. Row 10 at scroll -66 lies 220 - 66 = 154 pixels below the viewport
  // top, so the window goes up by that much to bring the row level with the anchor.
  screenPosition.top = anchorY - kAnchorAbove - list.top - rowH * d - scrollY;
  screenPosition.bottom = screenPosition.top + H;
  RECT work{};
  GetWorkArea(&work);
  MoveRectInside(&screenPosition, work);

  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
  if (!CreateEx(0, cls, L"", WS_POPUP | WS_VISIBLE, screenPosition, owner, 0)) return FALSE;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  SetFocus();
  Render();
  return TRUE;
}

// Keeps visible in step with scrollY: a scroll of -66 in a 176-pixel view shows list rows from 66
// to 242. Drawing and hit testing both skip rows by this rectangle, so assigning scrollY directly
// would leave them working on the old view.
void CPopListBase::SetScroll(int y) {
  scrollY = y;
  const int listWidth = layout_.list.right - layout_.list.left;
  visible = RECT{-scrollX, -scrollY, listWidth - scrollX, ViewHeight() - scrollY};
}

// Paints on a fresh copy of the background, so nothing of the previous hover, check mark or scroll
// position remains. Does nothing while there is no window or no background.
void CPopListBase::Render() {
  if (!m_hWnd || !background.bitmap) return;
  GdiCanvas clone;
  GdiCanvas::CopyFrom(clone, background, 0, 0, layout_.width, layout_.height);
  if (!clone.graphics) return;
  Gdiplus::Graphics& g = *clone.graphics;
  const RECT& list = layout_.list;
  Gdiplus::Font defaultFont(L"Tahoma", layout_.fontPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
  Gdiplus::SolidBrush hover{Gdiplus::Color(kHover)};
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  // Rows partly scrolled out stay inside the viewport instead of running over the strips.
  g.SetClip(Gdiplus::RectF(Gdiplus::REAL(list.left), Gdiplus::REAL(list.top), Gdiplus::REAL(list.right - list.left),
                           Gdiplus::REAL(list.bottom - list.top)));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PopListItem& item = *items[i];
    if (!Overlap(item.rect, visible)) continue;
    const int x = item.rect.left + list.left + scrollX;
    const int y = item.rect.top + list.top + scrollY;
    const int w = item.rect.right - item.rect.left;
    const int h = item.rect.bottom - item.rect.top;
    if (&item == hovered) g.FillRectangle(&hover, x + 1, y, w - 2, h);
    if (int(i) == currentIndex && checkMark.bitmap) {
      g.DrawImage(checkMark.bitmap.get(), Gdiplus::REAL(kCheckX), Gdiplus::REAL(y + kCheckY));
    }
    const std::unique_ptr<Gdiplus::Font> own = RowFont(item, g);
    g.DrawString(item.text, -1, own ? own.get() : &defaultFont,
                 Gdiplus::RectF(Gdiplus::REAL(x + kTextIndent), Gdiplus::REAL(y), Gdiplus::REAL(w - kTextTrim),
                                Gdiplus::REAL(h)),
                 &format, &white);
  }
  g.ResetClip();
  // A strip is lit only while its direction has rows left, by the same tests OnLButtonDown uses:
  // 440 pixels of content at scroll -66 leave 374, more than 176, so both strips are lit.
  const GdiCanvas& up = scrollY < 0 ? upOn : upOff;
  const GdiCanvas& down = contentHeight + scrollY > ViewHeight() ? downOn : downOff;
  if (up.bitmap) g.DrawImage(up.bitmap.get(), 0.0f, 0.0f);
  if (down.bitmap) g.DrawImage(down.bitmap.get(), 0.0f, Gdiplus::REAL(list.bottom));
  // The surface can go at the end of this call, because the system keeps the picture of a layered
  // window once UpdateLayeredWindow has taken it.
  LayeredWindowDC surface;
  if (Gdiplus::Graphics* target = surface.Create(layout_.width, layout_.height, m_hWnd)) {
    target->DrawImage(clone.bitmap.get(), 0.0f, 0.0f);
    surface.Update(screenPosition.left, screenPosition.top);
  }
}

PopListItem* CPopListBase::HitItem(CPoint point) const {
  // Undoes the offsets Render adds. With the viewport at (4, 21) and scroll -66, the window point
  // (50, 60) becomes (46, 105), which falls in row 4, from 88 to 110.
  const POINT p{point.x - layout_.list.left - scrollX, point.y - layout_.list.top - scrollY};
  for (const auto& item : items) {
    if (Overlap(item->rect, visible) && Contains(item->rect, p)) return item.get();
  }
  return nullptr;
}

void CPopListBase::Hover(CPoint point) {
  PopListItem* hit = HitItem(point);
  // Each Render rebuilds the full picture, so moves within the same row stop here.
  if (hit == hovered) return;
  hovered = hit;
  Render();
}

void CPopListBase::OnMouseMove(UINT flags, CPoint point) {
  // One request yields one leave message. The flag avoids asking again on every move, and
  // OnMouseLeave clears it so that the next entry asks anew.
  if (!tracked) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
    tracked = 1;
  }
  Hover(point);
  CWnd::OnMouseMove(flags, point);
}

void CPopListBase::OnMouseLeave() {
  if (!tracked) return;
  tracked = 0;
  if (hovered) {
    hovered = nullptr;
    Render();
  }
}

void CPopListBase::OnLButtonDown(UINT flags, CPoint point) {
  // The strips are tested before the rows, because HitItem accepts a row that is only partly
  // visible, and the hidden part of such a row lies under a strip.
  if (Contains(upZone, point)) {
    if (scrollY < 0) {
      SetScroll(std::min(0, scrollY + kPageStep));
      Render();
    }
  } else if (Contains(downZone, point)) {
    if (contentHeight + scrollY > ViewHeight()) {
      // The lowest scroll is the view height minus the content height, here 176 - 440 = -264. A
      // page down from -66 aims at -402 and stops at -264; a page up from there aims at 72 and
      // stops at 0.
      SetScroll(std::max(ViewHeight() - contentHeight, scrollY - kPageStep));
      Render();
    }
  } else if (PopListItem* hit = HitItem(point)) {
    const int index = int(std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.get() == hit; }) -
                          items.begin());
    if (Picks(index)) {
      currentIndex = index;
      currentText = hit->text;
      Render();
      NotifyOwner();
    }
    // Posted, not called, because closing deletes this object while the handler is still running.
    // A click on a row that Picks refuses closes the popup too, without a report.
    PostMessage(UM_CLOSE_POPUP);
    return;
  }
  CWnd::OnLButtonDown(flags, point);
}

BOOL CPopListBase::OnMouseWheel(UINT, short delta, CPoint) {
  // Only the sign of delta counts: a message moves the list by one fixed step however large its
  // delta is. At either end it returns without drawing.
  if (delta > 0) {
    if (scrollY >= 0) return TRUE;
    SetScroll(std::min(0, scrollY + kWheelStep));
  } else {
    if (contentHeight + scrollY <= ViewHeight()) return TRUE;
    SetScroll(std::max(ViewHeight() - contentHeight, scrollY - kWheelStep));
  }
  Render();
  // The wheel moves the rows while the pointer stands still, so the row now under it has to be
  // looked up again.
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  Hover(CPoint(cursor.x, cursor.y));
  return TRUE;
}

void CPopListBase::OnKillFocus(CWnd* next) {
  CWnd::OnKillFocus(next);
  PostMessage(UM_CLOSE_POPUP);
}

LRESULT CPopListBase::OnClosePopup(WPARAM, LPARAM) {
  // PostNcDestroy runs within this call and deletes the object, so no member may be used after it.
  DestroyWindow();  // the object goes with its window
  return 0;
}

bool MeasuresText(const Gdiplus::Graphics& g, const Gdiplus::Font& font, const std::wstring& text) {
  Gdiplus::RectF box;
  return g.MeasureString(text, -1, &font, Gdiplus::PointF(0, 0), &box) == Gdiplus::Ok && box.Height > 0.001f;
}

// --- The owner's list -------------------------------------------------------------------------

namespace {

PopListLayout ListLayout() {
  PopListLayout l;
  l.width = 180;
  l.height = 226;
  // The viewport is 197 - 21 = 176 pixels high, an exact multiple of the row height, so an
  // unscrolled list shows no cut row.
  l.list = RECT{4, 21, 172, 197};
  l.rowHeight = 22;
  l.stripPng = 258;
  l.fontPixels = 15.0f;
  return l;
}

}  // namespace

CPopListWnd::CPopListWnd() : CPopListBase(ListLayout()) {}

BOOL CPopListWnd::Popup(CWnd* ownerWnd, const std::vector<std::wstring>& texts, const std::wstring& current,
                        int anchorX, int anchorY) {
  DeleteAllItems();
  for (const std::wstring& t : texts) items.push_back(std::make_unique<PopListItem>(PopListItem{t, RECT{}}));
  currentText = current;
  // A text that is not listed gives -1, which becomes row 0, and the next line then takes that
  // row's text so that index and text agree. With no rows the index is 0 and the given text stays.
  currentIndex = std::max(0, FindItem(current));
  if (FindItem(current) < 0 && !items.empty()) currentText = items.front()->text;
  return Open(ownerWnd, anchorX, anchorY);
}

std::unique_ptr<Gdiplus::Font> CPopListWnd::RowFont(const PopListItem& item, const Gdiplus::Graphics& g) {
  // A text that names no installed family would get a substitute face: Tahoma then.
  if (!Gdiplus::FontFamily(item.text).IsAvailable()) return nullptr;
  auto font = std::make_unique<Gdiplus::Font>(item.text, layout_.fontPixels, Gdiplus::FontStyleRegular,
                                              Gdiplus::UnitPixel);
  // An installed family may still fail to lay out its own name. Returning null makes Render use
  // its default font for the row.
  return MeasuresText(g, *font, item.text) ? std::move(font) : nullptr;
}

void CPopListWnd::NotifyOwner() {
  // The popup itself is the argument, and its currentText and currentIndex already describe the
  // pick.
  if (owner && owner->m_hWnd) msg::ListItemChosen::Send(owner->m_hWnd, this);
}
