/*
 * Lays out pictures in a row, scrolls them smoothly and reports the one clicked. The window's
 * thread changes the target position, the selection and the dirty flag under scrollLock_ and then
 * wakes the animation thread. That thread moves the current position towards the target, draws a
 * complete frame off screen, swaps it in under bufferLock_ and posts UM_FRAME_READY, upon which
 * the window repaints from the frame. The item list itself has no lock, so AddItem and RemoveAll
 * stop the thread first. The order for a refill is RemoveAll, AddItem for each picture,
 * ResetScroll, SetSelectedItem, StartAnimation.
 */
#include "catalog/subtype_control.h"

#include <algorithm>
#include <cstdlib>

#include "catalog/type_control.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/win/paint.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr int kArrowWidth = 26;
constexpr int kArrowFrames = 4;
// The right arrow's frames follow the left arrow's in the skin: 4 frames x 26 pixels = 104.
constexpr int kRightArrowX = 104;
constexpr std::array<int, 6> kArrowKeys{0, 1, 1, 2, 3, 3};
constexpr uint32_t kFramePeriodMs = 30;

// Rectangles that only share an edge do not meet: 0 to 80 and 80 to 160 have no pixel in common.
bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// A width of zero or less leaves the piece without a bitmap, and the drawing code skips such
// pieces. This happens to the middle tile when the skin is no wider than 240.
void Cut(GdiCanvas& piece, const GdiCanvas& skin, int x, int width, int height) {
  if (width > 0) GdiCanvas::CopyFrom(piece, skin, x, 0, width, height);
}

void CopyWhole(GdiCanvas& target, const GdiCanvas& source) {
  if (source.bitmap) GdiCanvas::CreateFromImage(target, source.bitmap.get());
}

void DrawCentred(Gdiplus::Graphics& g, const GdiCanvas& frame, int x, int y, int width, int height) {
  if (!frame.bitmap) return;
  const int fw = int(frame.bitmap->GetWidth());
  const int fh = int(frame.bitmap->GetHeight());
  // A frame larger than the item sticks out evenly: 88 around an item of 80 starts at (80 - 88) /
  // 2 = -4.
  g.DrawImage(frame.bitmap.get(), float(x + (width - fw) / 2), float(y + (height - fh) / 2));
}

}  // namespace

CSubTypeControl::CSubTypeControl() {
  msg::ButtonClicked::Route(this, &CSubTypeControl::OnButtonClicked);
  OnMessage(UM_FRAME_READY, &CSubTypeControl::OnFrameReady);
}

CSubTypeControl::~CSubTypeControl() {
  // The thread reads the items, the skin and the frame buffer: it goes first.
  worker_.Stop();
  RemoveAll();
}

BOOL CSubTypeControl::Create(CWnd* parent, const RECT& rect, const GdiCanvas& skin, const GdiCanvas& normalFrame,
                             const GdiCanvas& selectionFrame) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
           IDC_SUBTYPE_STRIP);
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  const int W = rect.right - rect.left;
  const int H = rect.bottom - rect.top;

  leftArrow_.Create(BTN_REPEAT, this, RECT{0, 0, kArrowWidth, H}, IDC_SUBTYPE_LEFT, kArrowKeys, skin, 0, 0,
                    kArrowFrames, FALSE);
  rightArrow_.Create(BTN_REPEAT, this, RECT{W - kArrowWidth, 0, W, H}, IDC_SUBTYPE_RIGHT, kArrowKeys, skin,
                     kRightArrowX, 0, kArrowFrames, FALSE);
  leftArrow_.SetDisabled(TRUE);
  rightArrow_.SetDisabled(TRUE);
  // The view is what the arrows leave free: with W = 400 it runs from 26 to 374, 348 wide.
  // InitBackBuffer and MakeItem take their sizes from it, so it is set before either runs.
  view_ = RECT{kArrowWidth, 0, W - kArrowWidth, H};

  const int skinWidth = skin.bitmap ? int(skin.bitmap->GetWidth()) : 0;
  if (skin.bitmap) {
    // The pieces lie behind the 208 pixels of arrow frames: two caps of 6, the left background of
    // 10, the tile, and the right background in the last 10. In a skin 300 wide the tile covers
    // 230 to 290.
    Cut(leftCap_, skin, 208, 6, H);
    Cut(rightCap_, skin, 214, 6, H);
    Cut(backgroundLeft_, skin, 220, 10, H);
    Cut(middleTile_, skin, 230, skinWidth - 240, H);
    Cut(backgroundRight_, skin, skinWidth - 10, 10, H);
  }
  CopyWhole(normalFrame_, normalFrame);
  CopyWhole(selectionFrame_, selectionFrame);
  InitBackBuffer();
  // AnimateThreadProc finds its control through this pointer, so it has to be set before
  // StartAnimation.
  threadData_.owner = this;
  return TRUE;
}

std::unique_ptr<SubTypeItem> CSubTypeControl::MakeItem(const GdiCanvas& picture, const std::wstring& caption,
                                                       int32_t key) {
  auto item = std::make_unique<SubTypeItem>();
  item->caption = caption;
  item->key = key;
  const int w = itemWidth, h = itemHeight;
  GdiCanvas::Create(item->picture, w, h, Gdiplus::SmoothingModeHighQuality);
  Gdiplus::Graphics& g = *item->picture.graphics;
  DrawPictureToFit(g, picture.bitmap.get(), w, h);
  if (!caption.empty()) {
    Gdiplus::Font font(L"Verdana", 10.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    Gdiplus::SolidBrush grey{Gdiplus::Color(0xFF787878u)};
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentFar);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    g.DrawString(caption, -1, &font, Gdiplus::RectF(0.0f, float(h - 15), float(w - 5), 11.0f), &format, &grey);
  }
  const int n = int(items_.size());
  // Each item has a gap on both sides, so neighbours are two gaps apart. With width 80 and gap 8
  // the left edges are 8, 104 and 200, a pitch of 96.
  const int left = n * w + (2 * n + 1) * gap;
  const int top = (ViewHeight() - h) / 2;
  item->rect = RECT{left, top, left + w, top + h};
  return item;
}

// The item's place comes from the number of items already stored, so it is made before it is
// added. With a repeated key both items stay in the row, but FindItem returns the newer one. The
// thread stays stopped until StartAnimation.
void CSubTypeControl::AddItem(const GdiCanvas& picture, const std::wstring& caption, int32_t key) {
  worker_.Stop();
  std::unique_ptr<SubTypeItem> item = MakeItem(picture, caption, key);
  content_ = RECT{0, 0, item->rect.right + gap, ViewHeight()};
  itemMap_[key] = item.get();
  items_.push_back(std::move(item));
  sys::CriticalSectionLock hold(scrollLock_);
  dirty_ = 1;
  Wake();
}

void CSubTypeControl::RemoveAll() {
  worker_.Stop();
  sys::CriticalSectionLock hold(scrollLock_);
  // The selection and the map point into items_, so they are cleared before the items are freed.
  selected_ = nullptr;
  itemMap_.clear();
  items_.clear();
  target_ = POINT{0, 0};
}

// A negative argument leaves that arrow as it is; 0 disables it and a positive value enables it.
void CSubTypeControl::SetArrows(int left, int right) {
  if (left >= 0) {
    canScrollLeft_ = left;
    leftArrow_.SetDisabled(left ? FALSE : TRUE);
  }
  if (right >= 0) {
    canScrollRight_ = right;
    rightArrow_.SetDisabled(right ? FALSE : TRUE);
  }
}

// Sets the current position as well as the target, so the strip jumps to the start without easing.
// It reads the content width, so it belongs after the last AddItem.
void CSubTypeControl::ResetScroll() {
  {
    sys::CriticalSectionLock hold(scrollLock_);
    target_ = POINT{0, 0};
    current_ = POINT{0, 0};
    dirty_ = 1;
  }
  Wake();
  const int contentWidth = content_.right - content_.left;
  SetArrows(0, ViewWidth() < contentWidth ? 1 : 0);
}

SubTypeItem* CSubTypeControl::FindItem(int32_t key) const {
  auto it = itemMap_.find(key);
  return it == itemMap_.end() ? nullptr : it->second;
}

void CSubTypeControl::SetSelectedItem(SubTypeItem* item) {
  sys::CriticalSectionLock hold(scrollLock_);
  selected_ = item;
  dirty_ = 1;
  Wake();
}

void CSubTypeControl::StartAnimation() { worker_.Start(&CSubTypeControl::AnimateThreadProc, &threadData_); }

bool CSubTypeControl::Moving() {
  sys::CriticalSectionLock hold(scrollLock_);
  return current_.x != target_.x;
}

int CSubTypeControl::CurrentX() {
  sys::CriticalSectionLock hold(scrollLock_);
  return current_.x;
}

int CSubTypeControl::TargetX() {
  sys::CriticalSectionLock hold(scrollLock_);
  return target_.x;
}

SubTypeItem* CSubTypeControl::SelectedItem() {
  sys::CriticalSectionLock hold(scrollLock_);
  return selected_;
}

void CSubTypeControl::DrawBackground(Gdiplus::Graphics& g, int width, int height) {
  const int leftWidth = backgroundLeft_.bitmap ? int(backgroundLeft_.bitmap->GetWidth()) : 0;
  const int rightWidth = backgroundRight_.bitmap ? int(backgroundRight_.bitmap->GetWidth()) : 0;
  if (backgroundLeft_.bitmap) g.DrawImage(backgroundLeft_.bitmap.get(), 0.0f, 0.0f);
  if (backgroundRight_.bitmap) g.DrawImage(backgroundRight_.bitmap.get(), float(width - rightWidth), 0.0f);
  if (middleTile_.bitmap) {
    // Every other copy of the tile is mirrored, so neighbouring copies meet at equal edges and
    // show no seam.
    Gdiplus::TextureBrush tile(middleTile_.bitmap.get(), Gdiplus::WrapModeTileFlipXY);
    g.FillRectangle(&tile, float(leftWidth), 0.0f, float(width - rightWidth - leftWidth), float(height));
  }
}

// Gives OnPaint something to show before the first animated frame. The drawing object is closed
// before the buffer is handed over.
void CSubTypeControl::InitBackBuffer() {
  auto buffer = std::make_unique<MemoryDC>();
  MemoryDC::Create(*buffer, ViewWidth(), ViewHeight());
  {
    Gdiplus::Graphics g(buffer->dc.get());
    g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
    DrawBackground(g, ViewWidth(), ViewHeight());
  }
  sys::CriticalSectionLock hold(bufferLock_);
  frame_ = std::move(buffer);
}

int CSubTypeControl::RenderFrame() {
  int changed = 0;
  POINT at{};
  SubTypeItem* selected = nullptr;
  {
    sys::CriticalSectionLock hold(scrollLock_);
    changed = dirty_;
    // Cleared under the lock that guards the changes, so one made while this frame is being drawn
    // sets the flag again and gets a frame of its own.
    dirty_ = 0;
    if (target_.x != current_.x) {
      const int d = std::abs(current_.x - target_.x);
      // A fifth of the distance but at least 60, then cut down until it no longer exceeds what is
      // left, so the target is met exactly. A distance of 100 takes steps of 60, 30 and 10; one of
      // 1000 starts with 200.
      int step = std::max(d / 5, 60);
      for (int smaller : {30, 10, 5, 1}) {
        if (step > d) step = smaller;
      }
      current_.x += current_.x < target_.x ? step : -step;
      changed = 1;
    }
    // Position and selection are copied so that the slow drawing below runs without the lock and
    // clicks need not wait for it.
    at = current_;
    selected = selected_;
  }
  if (!changed) return 0;

  const int vw = ViewWidth(), vh = ViewHeight();
  auto buffer = std::make_unique<MemoryDC>();
  MemoryDC::Create(*buffer, vw, vh);
  {
    Gdiplus::Graphics g(buffer->dc.get());
    DrawBackground(g, vw, vh);
    const RECT visible{at.x, at.y, at.x + vw, at.y + vh};
    for (const auto& item : items_) {
      if (!Meets(item->rect, visible)) continue;
      const int x = item->rect.left - at.x;
      const int y = item->rect.top - at.y;
      if (item->picture.bitmap) g.DrawImage(item->picture.bitmap.get(), float(x), float(y));
      DrawCentred(g, item.get() == selected ? selectionFrame_ : normalFrame_, x, y, item->rect.right - item->rect.left,
                  item->rect.bottom - item->rect.top);
    }
    // The caps come last, so pictures slide beneath them at both ends of the view.
    if (leftCap_.bitmap) g.DrawImage(leftCap_.bitmap.get(), 0.0f, 0.0f);
    if (rightCap_.bitmap) g.DrawImage(rightCap_.bitmap.get(), float(vw - int(rightCap_.bitmap->GetWidth())), 0.0f);
  }
  {
    sys::CriticalSectionLock hold(bufferLock_);
    frame_ = std::move(buffer);
  }
  // Posted, not sent: the window's thread may be waiting in Stop for this thread to end, and a
  // send would leave each waiting for the other.
  if (::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, UM_FRAME_READY, 0, 0);
  return 1;
}

uint32_t CSubTypeControl::AnimateThreadProc(void* holder) {
  auto* worker = static_cast<WorkerThread*>(holder);
  auto* self = static_cast<CSubTypeControl*>(worker->data->owner);
  while (!worker->stop.Wait(0)) {
    // A change made from here on is seen by this frame or wakes the wait below.
    self->wake_.Reset();
    self->RenderFrame();
    if (self->Moving()) {
      // The pause ends at once when a stop is asked for.
      if (worker->stop.Wait(kFramePeriodMs)) break;
    } else {
      // At rest nothing wakes the thread but a change or a stop.
      sys::Event* events[] = {&worker->stop, &self->wake_};
      // The stop event stands at index 0, so 0 ends the thread, while a wake goes round for
      // another frame.
      if (sys::WaitAny(events, sys::kInfinite) == 0) break;
    }
  }
  return 0;
}

uint32_t CSubTypeControl::FramePixel(int x, int y) {
  sys::CriticalSectionLock hold(bufferLock_);
  if (!frame_ || !frame_->bitmap || x < 0 || y < 0 || x >= frame_->width || y >= frame_->height) return 0;
  // Cairo requires a flush before its pixels are read directly. The stride counts bytes, so the
  // row offset is added before the cast to 32-bit pixels.
  cairo_surface_flush(frame_->bitmap);
  const unsigned char* data = cairo_image_surface_get_data(frame_->bitmap);
  const int stride = cairo_image_surface_get_stride(frame_->bitmap);
  return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x];
}

void CSubTypeControl::OnPaint() {
  CPaintDC dc(this);
  // Held during the copy, so the animation thread cannot replace and free the frame meanwhile.
  sys::CriticalSectionLock hold(bufferLock_);
  if (frame_ && frame_->dc) {
    ::BitBlt(dc.m_hDC, view_.left, view_.top, frame_->width, frame_->height, frame_->dc.get(), 0, 0, SRCCOPY);
  }
}

LRESULT CSubTypeControl::OnFrameReady(WPARAM, LPARAM) {
  Invalidate(FALSE);
  return 0;
}

// Moves the target, not the current position, so repeated clicks add up while the strip is still
// moving. With a view of 348 and content of 960, the right arrow leads from 0 to 348 and then, as
// 960 is not beyond 348 + 696, to the end at 612. A sender other than the left arrow counts as the
// right one.
LRESULT CSubTypeControl::OnButtonClicked(CCartoonButton* sender) {
  const int v = ViewWidth();
  if (sender != nullptr && sender->GetDlgCtrlID() == leftArrow_.GetDlgCtrlID()) {
    SetArrows(-1, 1);
    bool atStart = false;
    {
      sys::CriticalSectionLock hold(scrollLock_);
      if (target_.x - v > content_.left) {
        target_.x -= v;
      } else {
        target_.x = 0;
        atStart = true;
      }
    }
    if (atStart) SetArrows(0, -1);
  } else {
    SetArrows(1, -1);
    bool atEnd = false;
    {
      sys::CriticalSectionLock hold(scrollLock_);
      if (content_.right > target_.x + 2 * v) {
        target_.x += v;
      } else {
        target_.x = content_.right - v;
        atEnd = true;
      }
    }
    if (atEnd) SetArrows(-1, 0);
  }
  Wake();
  return 0;
}

void CSubTypeControl::OnLButtonDown(UINT, CPoint point) {
  if (point.x < view_.left || point.x > view_.right) return;
  enum { kNone, kLeft, kRight, kShown } placement = kNone;
  SubTypeItem* hit = nullptr;
  int newTarget = 0;
  {
    sys::CriticalSectionLock hold(scrollLock_);
    const bool animating = current_.x != target_.x;
    // From window to content coordinates: at scroll position 348 a click at x = 100 means 348 +
    // 100 - 26 = 422, inside the fifth item (392 to 472).
    const int x = current_.x + point.x - view_.left;
    const int y = current_.y + point.y - view_.top;
    const RECT visible{current_.x, current_.y, current_.x + ViewWidth(), current_.y + ViewHeight()};
    for (const auto& item : items_) {
      if (Meets(item->rect, visible) && Contains(item->rect, x, y)) {
        hit = item.get();
        break;
      }
    }
    if (hit != nullptr) {
      placement = kShown;
      // A click during scrolling still selects, but leaves the running target alone. At rest, an
      // item cut off by an edge is brought in together with its gap: in a view of 348 at position
      // 0, the item from 296 to 376 sets the target to 376 + 8 - 348 = 36.
      if (!animating) {
        if (hit->rect.left - gap < visible.left) {
          target_.x = hit->rect.left - gap;
          placement = kLeft;
        } else if (hit->rect.right + gap > visible.right) {
          target_.x = hit->rect.right + gap - ViewWidth();
          placement = kRight;
        }
      }
      newTarget = target_.x;
    }
  }
  if (placement == kLeft || placement == kRight) Wake();
  if (placement == kLeft) {
    SetArrows(-1, 1);
    if (newTarget <= 0) SetArrows(0, -1);
  } else if (placement == kRight) {
    SetArrows(1, -1);
    // The right arrow goes off only when the new view reaches the content's end, just as the left
    // one does at 0.
    if (ViewWidth() + newTarget >= content_.right) SetArrows(-1, 0);
  }
  if (hit != nullptr) {
    bool changed = false;
    {
      // The thread reads the selection under this lock.
      sys::CriticalSectionLock hold(scrollLock_);
      if (selected_ != hit) {
        selected_ = hit;
        dirty_ = 1;
        changed = true;
      }
    }
    if (changed) Wake();
    // Sent after the lock is released, as the parent's handler runs to its end before this
    // returns. The item is not used afterwards, because a handler that refills the strip would
    // free it.
    if (changed) ::SendMessageW(::GetParent(m_hWnd), UM_SUBTYPE_ITEM_CLICKED, WPARAM(hit->key), 0);
  }
  Default();
}

void CSubTypeControl::OnRButtonDown(UINT, CPoint) { Default(); }

// Asks the dialog manager to pass arrow keys to this window instead of using them to move the
// focus.
UINT CSubTypeControl::OnGetDlgCode() { return UINT(Default()) | DLGC_WANTARROWS; }
