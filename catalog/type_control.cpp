/*
 * Keeps groups of pictures in the order they were added, lays them out as a grid, and draws and
 * hit-tests the part scrolled into view. Groups own their items; order_, itemMap_ and selected_
 * are plain pointers into them. RecalcLayout turns the groups into rectangles in content
 * coordinates, and SetOffset sets the scroll origin that drawing, clicks and the visibility test
 * share. Create must come before RecalcLayout, which needs the scroll bar, and RecalcLayout must
 * follow additions, since a new item starts with an empty rectangle.
 */
#include "catalog/type_control.h"

#include <algorithm>

#include "controls/back_buffer_paint.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "ui/message_params.h"

namespace {

constexpr int kIconFramePng = 265;
constexpr int kHeaderHeight = 50;
constexpr int kCaptionHeight = 30;  // below each row of pictures
constexpr int kWheelStep = 30;
constexpr Gdiplus::ARGB kBackground = 0xFF3C3C3Cu;

bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

// The tighter direction decides the scale: a 200 x 100 picture in 128 x 128 fills the width,
// becomes 64 high and starts at y 32. A missing or empty picture draws nothing, which also keeps
// the ratios from dividing by zero.
void DrawPictureToFit(Gdiplus::Graphics& g, const Gdiplus::Image* picture, int w, int h) {
  if (picture == nullptr || picture->GetWidth() == 0 || picture->GetHeight() == 0) return;
  const float iw = float(picture->GetWidth());
  const float ih = float(picture->GetHeight());
  if (float(w) / float(h) < iw / ih) {
    const float dh = ih * float(w) / iw;
    g.DrawImage(picture, 0.0f, (float(h) - dh) * 0.5f, float(w), dh);
  } else {
    const float dw = iw * float(h) / ih;
    g.DrawImage(picture, (float(w) - dw) * 0.5f, 0.0f, dw, float(h));
  }
}

CTypeControl::CTypeControl() = default;

CTypeControl::~CTypeControl() {
  RemoveAll();
  if (scrollBar_ && scrollBar_->m_hWnd) scrollBar_->DestroyWindow();
}

BOOL CTypeControl::Create(CWnd* parent, const RECT& rect, const GdiCanvas& normalFrame,
                          const GdiCanvas& selectedFrame) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
           IDC_TYPE_LIST);
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  if (normalFrame.bitmap) GdiCanvas::CreateFromImage(normalFrame_, normalFrame.bitmap.get());
  if (selectedFrame.bitmap) GdiCanvas::CreateFromImage(selectedFrame_, selectedFrame.bitmap.get());
  GdiCanvas::CreateFromPng(iconFrame_, kIconFramePng);

  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  scrollBar_ = std::make_unique<HelperSpace::CSrollBarCtrl>();
  scrollBar_->Create(this, RECT{w - scrollBarWidth, 0, w, h}, 0);
  scrollBar_->min = 0;
  scrollBar_->max = 100;
  scrollBar_->page = h;
  scrollBar_->lineStep = 10;
  scrollBar_->SetScrollPos(0);
  scrollBar_->Invalidate(TRUE);
  scrollBar_->enabled = 0;
  return TRUE;
}

void CTypeControl::AddGroup(const std::wstring& caption, int32_t key, std::unique_ptr<GdiCanvas> icon) {
  if (groups_.count(key) != 0) return;
  auto group = std::make_unique<TypeGroup>();
  group->caption = caption;
  group->key = key;
  group->icon = std::move(icon);
  // The map sorts by key, so this list keeps the order of addition for layout, drawing and clicks.
  // The pointer stays good because the map holds the group through a unique_ptr.
  order_.push_back(group.get());
  groups_[key] = std::move(group);
}

TypeItem* CTypeControl::AddItem(const std::wstring& caption, int32_t groupKey, const GdiCanvas& picture,
                                CAtomBase* key) {
  TypeGroup* group = FindGroup(groupKey);
  if (group == nullptr || itemMap_.count(key) != 0) return nullptr;
  auto item = std::make_unique<TypeItem>();
  item->caption = caption;
  item->key = key;
  item->picture = std::make_unique<GdiCanvas>();
  GdiCanvas::Create(*item->picture, itemWidth, itemHeight, Gdiplus::SmoothingModeHighQuality);
  DrawPictureToFit(*item->picture->graphics, picture.bitmap.get(), itemWidth, itemHeight);
  TypeItem* raw = item.get();
  group->items.push_back(std::move(item));
  itemMap_[key] = raw;
  return raw;
}

TypeGroup* CTypeControl::FindGroup(int32_t key) const {
  auto it = groups_.find(key);
  return it == groups_.end() ? nullptr : it->second.get();
}

TypeItem* CTypeControl::FindItem(CAtomBase* key) const {
  auto it = itemMap_.find(key);
  return it == itemMap_.end() ? nullptr : it->second;
}

// The lookup map, the order list and the selection go together with the groups, or a later
// FindItem or SelectItem would reach freed items. Layout and screen stay as they were until
// RecalcLayout runs.
void CTypeControl::RemoveAll() {
  itemMap_.clear();
  order_.clear();
  groups_.clear();
  selected_ = nullptr;
}

// Does not repaint; the caller invalidates.
void CTypeControl::SelectItem(TypeItem* item) {
  if (selected_ != nullptr) selected_->selected = 0;
  selected_ = item;
  if (item != nullptr) item->selected = 1;
}

void CTypeControl::RecalcLayout(int resetScroll) {
  RECT client{};
  GetClientRect(&client);
  const int L = client.left, T = client.top, R = client.right - scrollBarWidth, B = client.bottom;
  const int w = itemWidth, h = itemHeight;
  // A quarter of the width stays free on each side, so 128 gives a pitch of 192. A 585-pixel view
  // then holds 3 columns with 9 pixels left over.
  const int pitch = w + 2 * (w / 4);
  // A view narrower than one column still gets one, so that nothing divides by zero.
  const int columns = std::max(1, (R - L) / pitch);
  const int rest = std::max(0, (R - L) % pitch);
  // The leftover is split around the columns, the larger half on the left: 32 + 9 - 4 = 37.
  const int x0 = w / 4 + rest - rest / 2;
  const int gap = h / 8;
  const int row = h + gap + kCaptionHeight;

  int y = 0;
  for (TypeGroup* group : order_) {
    group->header = RECT{0, y, R - L, y + kHeaderHeight};
    y += kHeaderHeight;
    // A collapsed group takes only its header's height. Its items keep their old rectangles, so
    // Draw and OnLButtonDown have to skip it as well.
    if (group->collapsed) continue;
    const int k = int(group->items.size());
    for (int i = 0; i < k; ++i) {
      TypeItem& item = *group->items[size_t(i)];
      const int left = L + x0 + (i % columns) * pitch;
      const int top = y + gap + (i / columns) * row;
      item.rect = RECT{left, top, left + w, top + h};
    }
    // Rows round up: 7 items in 3 columns give 6 / 3 + 1 = 3 rows. The check is needed because -1
    // / 3 truncates to 0 and would give an empty group a blank row.
    if (k > 0) y += row * ((k - 1) / columns + 1) + 2;
  }
  contentHeight_ = y + gap;

  const int viewHeight = B - T;
  int offset = 0;
  if (viewHeight < contentHeight_) {
    // A kept offset is cut to the new end: 500 with content of 900 and a view of 500 becomes 400.
    offset = resetScroll ? 0 : std::min(-originY_, contentHeight_ - viewHeight);
    offset = std::max(offset, 0);
    scrollBar_->enabled = 1;
    scrollBar_->min = 0;
    scrollBar_->max = contentHeight_;
    scrollBar_->page = viewHeight;
    scrollBar_->lineStep = 10;
    scrollBar_->SetScrollPos(offset);
    scrollBar_->Invalidate(TRUE);
  } else {
    scrollBar_->enabled = 0;
    scrollBar_->Invalidate(TRUE);
  }
  // Has to be set first, since SetOffset takes the visible size from it.
  view_ = RECT{L, T, R, B};
  SetOffset(offset);
  Invalidate(TRUE);
}

// Content moves up by the offset, so the origin is its negative, while visible_ moves down in
// content coordinates: offset 100 in a 400-pixel view shows 100 to 500.
void CTypeControl::SetOffset(int offset) {
  originX_ = 0;
  originY_ = -offset;
  visible_ = RECT{0, offset, view_.right - view_.left, (view_.bottom - view_.top) + offset};
}

bool CTypeControl::Visible(const RECT& r) const { return Meets(r, visible_); }

void CTypeControl::Draw(Gdiplus::Graphics& g, const RECT& rect) {
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  Gdiplus::Font groupFont(L"Tahoma", 13.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
  Gdiplus::Font itemFont(L"Tahoma", 12.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
  Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
  Gdiplus::StringFormat itemFormat;
  itemFormat.SetAlignment(Gdiplus::StringAlignmentCenter);
  itemFormat.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  itemFormat.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);

  Gdiplus::SolidBrush background{Gdiplus::Color(kBackground)};
  g.FillRectangle(&background, float(rect.left), float(rect.top), float(rect.right - rect.left),
                  float(rect.bottom - rect.top));
  // Turns content coordinates into client ones; OnLButtonDown subtracts the same terms.
  const int dx = originX_ + view_.left;
  const int dy = originY_ + view_.top;
  for (TypeGroup* group : order_) {
    if (Visible(group->header)) {
      const float x = float(group->header.left + dx);
      const float y = float(group->header.top + dy);
      if (group->icon && group->icon->bitmap) {
        g.DrawImage(group->icon->bitmap.get(), x + 20, y + 15);
        if (iconFrame_.bitmap) g.DrawImage(iconFrame_.bitmap.get(), x + 15, y + 10);
        g.DrawString(group->caption, -1, &groupFont, Gdiplus::PointF(x + 61, y + 16), &white);
      }
    }
    if (group->collapsed) continue;
    for (const auto& item : group->items) {
      if (!Visible(item->rect)) continue;
      const int x = item->rect.left + dx;
      const int y = item->rect.top + dy;
      const int width = item->rect.right - item->rect.left;
      const int height = item->rect.bottom - item->rect.top;
      if (item->picture && item->picture->bitmap) g.DrawImage(item->picture->bitmap.get(), float(x), float(y));
      const GdiCanvas& frame = item->selected ? selectedFrame_ : normalFrame_;
      if (frame.bitmap) {
        const int fw = int(frame.bitmap->GetWidth());
        const int fh = int(frame.bitmap->GetHeight());
        g.DrawImage(frame.bitmap.get(), float(x + (width - fw) / 2), float(y + (height - fh) / 2));
      }
      if (!item->caption.empty()) {
        // The box starts 5 pixels below a 128-pixel picture and ends at 159, before the next row's
        // picture at 174.
        g.DrawString(item->caption, -1, &itemFont, Gdiplus::RectF(float(x), float(y + 133), float(width), 26.0f),
                     &itemFormat, &white);
      }
    }
  }
}

void CTypeControl::OnPaint() {
  RECT client{};
  GetClientRect(&client);
  if (!backBuffer_.bitmap) {
    GdiCanvas::Create(backBuffer_, client.right - client.left, client.bottom - client.top,
                      Gdiplus::SmoothingModeHighSpeed);
  }
  Draw(*backBuffer_.graphics, client);
  PaintBackBuffer(*this, backBuffer_.bitmap.get());
}

// Searches in content coordinates: a click at client y 50 with offset 100 looks for y 150. A hit
// moves the highlight before the parent hears of it; a click on a header or a gap keeps the
// selection and sends nothing.
void CTypeControl::OnLButtonDown(UINT, CPoint point) {
  SetFocus();
  const int x = point.x - originX_ - view_.left;
  const int y = point.y - originY_ - view_.top;
  TypeItem* hit = nullptr;
  for (TypeGroup* group : order_) {
    if (group->collapsed) continue;
    for (const auto& item : group->items) {
      if (Visible(item->rect) && Contains(item->rect, x, y)) {
        hit = item.get();
        break;
      }
    }
    if (hit != nullptr) break;
  }
  if (hit != nullptr) {
    SelectItem(hit);
    Invalidate(TRUE);
    msg::TypeItemClicked::Send(::GetParent(m_hWnd), hit->key);
  }
  Default();
}

void CTypeControl::OnRButtonDown(UINT, CPoint) {
  SetFocus();
  Default();
}

// The position is taken as sent, without clamping, so the bar's range must match contentHeight_.
// The end notification moves nothing.
void CTypeControl::OnVScroll(UINT code, UINT pos, CWnd*) {
  if (code != SB_ENDSCROLL) {
    SetOffset(int(pos));
    Invalidate(TRUE);
  }
  Default();
}

// Each message moves at most 30 pixels whatever the size of delta, and stops at the ends: at
// offset 385 with content of 900 and a view of 500 only 15 remain, giving 400. Content that fits
// does not move.
BOOL CTypeControl::OnMouseWheel(UINT flags, short delta, CPoint screenPoint) {
  if (scrollBar_ && scrollBar_->m_hWnd && scrollBar_->IsWindowVisible()) {
    const int o = -originY_;
    const int v = view_.bottom - view_.top;
    const int c = contentHeight_;
    int next = o;
    if (delta > 0) {
      if (o > 0) next = o - std::min(kWheelStep, o);
    } else if (c - o > v) {
      next = o + std::min(kWheelStep, (c - o) - v);
    }
    if (next != o) {
      SetOffset(next);
      RECT client{};
      GetClientRect(&client);
      // The wheel bypasses the bar, so the bar has to be told where the content now stands.
      scrollBar_->SetScrollRange(c, client.bottom - client.top, next);
      Invalidate(TRUE);
    }
  }
  return CWnd::OnMouseWheel(flags, delta, screenPoint);
}
