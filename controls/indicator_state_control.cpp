/*
 * Lays out, paints and reorders a row of state pictures, and passes what the user does to the
 * parent window as messages. SetStates replaces the pictures and numbers, and RecalcLayout turns
 * their count into rectangles that hit testing and painting both use. A press selects a tile and
 * may become a drag, during which the pictures are swapped between fixed slots. EndPress is the
 * single way out of a press, whether the button is released or the capture is lost.
 */
#include "controls/indicator_state_control.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "canvas/gdi_canvas.h"
#include "canvas/image_draw.h"
#include "controls/back_buffer_paint.h"
#include "draw/font.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr int kStripPng = 271;
constexpr int kButtonSide = 18;
constexpr int kDragThreshold = 5;
// Single-precision factors widened to double, as the layout's truncations expect.
constexpr double kGapFactor = double(0.005f);
constexpr double kButtonGapFactor = double(0.1f);
constexpr std::array<int, 6> kButtonKeys{1, 0, 1, 0, 1, 1};

bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

CIndicatorStateControl::CIndicatorStateControl() {
  msg::ButtonClicked::Route(this, &CIndicatorStateControl::OnButtonClicked);
}

CIndicatorStateControl::~CIndicatorStateControl() { ClearStates(); }

BOOL CIndicatorStateControl::Create(CWnd* parent, const RECT& rect, int maximumCount) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
  CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
           IDC_STATE_STRIP);
  // At least 1, because RecalcLayout divides by it.
  maximumCount_ = std::max(maximumCount, 1);
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  CRect client;
  GetClientRect(&client);
  ImageHolder::CreateBitmap(nullptr, backBuffer_, client.Width(), client.Height());
  GdiCanvas strip;
  GdiCanvas::CreateFromPng(strip, kStripPng);
  // Fills addRect_ and removeRect_, which the two buttons below are created with.
  RecalcLayout();
  const int w = addRect_.right - addRect_.left;
  addButton_.Create(BTN_PUSH, this, addRect_, IDC_STATE_ADD, kButtonKeys, strip, 0, 0, 2, FALSE);
  removeButton_.Create(BTN_PUSH, this, removeRect_, IDC_STATE_REMOVE, kButtonKeys, strip, 2 * w, 0, 2, FALSE);
  return TRUE;
}

void CIndicatorStateControl::RecalcLayout() {
  CRect c;
  GetClientRect(&c);
  items_ = RECT{c.left + 10, c.top, c.right - 26, c.bottom};
  buttonColumn_ = RECT{c.right - 26, c.top, c.right, c.bottom};
  leftMargin_ = RECT{c.left, c.top, c.left + 10, c.bottom};
  const int area = (c.right - 26) - (c.left + 10);
  const int m = maximumCount_;
  // The widened factor is slightly under 0.005, so an area of 400 gives 1.99 and truncates to 1,
  // not 2. With 7 states at most, tileSide_ is then (400 - 14) / 7 = 55 and pictureSide_ 49.
  const int baseGap = int(area * kGapFactor);
  tileSide_ = (area - 2 * baseGap * m) / m;
  pictureSide_ = tileSide_ - 6;
  tiles_.clear();
  pictureRects_.clear();
  const int n = int(pictures_.size());
  if (n > 0) {
    // Fewer tiles stand further apart. For 3 of at most 7 tiles in an area of 400, the product is
    // just under 12 and the gap becomes 11 on both sides of a tile, a pitch of 77.
    const int gap = n >= m ? int(area * kGapFactor) : int(area * kGapFactor * (7 - n) * 1.5);
    // Centres the whole run between the left margin and the button column. In a client 436 wide,
    // three tiles of pitch 77 start at 10 + (410 - 231 - 10) / 2 = 94, and the first tile at 105.
    const int x0 = c.left + 10 + ((c.right - 26) - n * (tileSide_ + 2 * gap) - (c.left + 10)) / 2;
    const int y0 = c.top + (c.Height() - tileSide_) / 2;
    for (int i = 0; i < n; ++i) {
      const int left = x0 + i * (tileSide_ + 2 * gap) + gap;
      tiles_.push_back(RECT{left, y0, left + tileSide_, y0 + tileSide_});
      pictureRects_.push_back(RECT{left + 3, y0 + 3, left + tileSide_ - 3, y0 + tileSide_ - 3});
    }
  }
  const int h = int(c.Height() * kButtonGapFactor);
  // The 36 is the height of both buttons and h the space between them. A client 60 high gives h =
  // 6, the add button at 9 to 27 and the remove button at 33 to 51.
  const int addTop = c.top + (c.Height() - h - 36) / 2;
  addRect_ = RECT{c.right - 25, addTop, c.right - 7, addTop + kButtonSide};
  removeRect_ = RECT{c.right - 25, addRect_.bottom + h, c.right - 7, addRect_.bottom + h + kButtonSide};
}

void CIndicatorStateControl::SetStates(const std::vector<ImageHolder*>& pictures, const std::vector<int>& numbers,
                                       int selectedIndex) {
  // The pictures held so far are deleted here, so the new list must not contain any of them.
  ClearStates();
  pictures_ = pictures;
  numbers_ = numbers;
  selected_ = selectedIndex;
  // Must run before the next paint: tiles_ and pictures_ are read with the same index.
  RecalcLayout();
  Invalidate(FALSE);
  if (addButton_.m_hWnd) addButton_.Invalidate(FALSE);
  if (removeButton_.m_hWnd) removeButton_.Invalidate(FALSE);
}

void CIndicatorStateControl::ClearStates() {
  for (ImageHolder* p : pictures_) DeleteImageHolder(p);
  pictures_.clear();
}

void CIndicatorStateControl::SendToParent(UINT msg, WPARAM w, LPARAM l) {
  HWND parent = ::GetParent(m_hWnd);
  if (parent) ::SendMessageW(parent, msg, w, l);
}

LRESULT CIndicatorStateControl::OnButtonClicked(CCartoonButton* b) {
  if (b == nullptr) return 0;
  const int id = b->GetDlgCtrlID();
  if (id == int(IDC_STATE_ADD)) SendToParent(UM_STATE_ADD, 0, 0);
  if (id == int(IDC_STATE_REMOVE)) SendToParent(UM_STATE_REMOVE, 0, 0);
  return 0;
}

void CIndicatorStateControl::OnLButtonDown(UINT flags, CPoint point) {
  pressPending_ = 0;
  dragging_ = 0;
  for (size_t i = 0; i < pictureRects_.size(); ++i) {
    // Tests the picture, not the tile, so a press on the 3-pixel rim around it does nothing.
    if (!Inside(pictureRects_[i], point)) continue;
    SetCapture();
    pressPending_ = 1;
    pressPoint_ = point;
    lastDrag_ = point;
    dragOrigin_ = tiles_[i];
    if (int(i) != selected_) {
      selected_ = int(i);
      Invalidate(TRUE);
      SendToParent(UM_STATE_SELECTED, WPARAM(i), 0);
    }
    // Leaving at once matters: the parent may have called SetStates while handling the message,
    // which rebuilds the rectangles being walked.
    break;
  }
  CWnd::OnLButtonDown(flags, point);
}

void CIndicatorStateControl::OnMouseMove(UINT flags, CPoint point) {
  // Only sideways movement counts, and it must exceed 5 pixels. dragStart_ keeps the index the
  // tile had, for the message sent at the end.
  if (pressPending_ && std::abs(point.x - pressPoint_.x) > kDragThreshold) {
    dragging_ = 1;
    pressPending_ = 0;
    dragStart_ = selected_;
  }
  if (dragging_ && point.x != lastDrag_.x) {
    for (size_t j = 0; j < pictureRects_.size(); ++j) {
      if (int(j) == selected_ || !(point.x > pictureRects_[j].left && point.x < pictureRects_[j].right)) continue;
      if (selected_ >= 0 && size_t(selected_) < pictures_.size()) {
        // The slots stay put and their contents trade places. Dragging A over B and then C turns A
        // B C into B A C and then B C A, with selected_ following A.
        std::swap(pictures_[j], pictures_[size_t(selected_)]);
        if (j < numbers_.size() && size_t(selected_) < numbers_.size()) std::swap(numbers_[j], numbers_[size_t(selected_)]);
      }
      selected_ = int(j);
      break;
    }
    lastDrag_ = point;
    const int width = dragOrigin_.right - dragOrigin_.left;
    // Keeps the tile at the same distance from the pointer as when it was pressed, then holds it
    // inside the tile area.
    int left = dragOrigin_.left + (point.x - pressPoint_.x);
    left = std::max<int>(left, items_.left);
    if (left + width > items_.right) left = items_.right - width;
    dragRect_ = RECT{left, dragOrigin_.top, left + width, dragOrigin_.bottom};
    // Limits repainting: while the timer is pending, further moves only update dragRect_, and
    // OnTimer paints the latest position once and stops the timer.
    if (!repaintTimer_) {
      repaintTimer_ = 1;
      SetTimer(TIMER_STATE_DRAG, TIMER_STATE_DRAG_PERIOD_MS);
    }
  }
  CWnd::OnMouseMove(flags, point);
}

void CIndicatorStateControl::OnTimer(UINT_PTR id) {
  if (id != TIMER_STATE_DRAG) return;
  Invalidate(TRUE);
  repaintTimer_ = 0;
  KillTimer(TIMER_STATE_DRAG);
}

void CIndicatorStateControl::OnLButtonUp(UINT flags, CPoint point) {
  EndPress();
  CWnd::OnLButtonUp(flags, point);
}

void CIndicatorStateControl::OnCaptureChanged(CWnd* newCapture) {
  if (newCapture != this) EndPress();
}

void CIndicatorStateControl::EndPress() {
  const bool wasDragging = dragging_ != 0;
  // The flags are cleared before the capture is released, because ReleaseCapture calls back
  // through OnCaptureChanged into this method. The nested call then finds no drag, and the move is
  // reported only once.
  dragging_ = 0;
  pressPending_ = 0;
  if (GetCapture() == this) ::ReleaseCapture();
  if (wasDragging) {
    if (repaintTimer_) {
      repaintTimer_ = 0;
      KillTimer(TIMER_STATE_DRAG);
    }
    Invalidate(TRUE);
    // A tile brought back to its starting slot reports nothing. Otherwise the message carries the
    // new index first and the old one second.
    if (selected_ != dragStart_) SendToParent(UM_STATE_MOVED, WPARAM(selected_), LPARAM(dragStart_));
  }
}

void CIndicatorStateControl::DrawTile(Gdiplus::Graphics& g, size_t i) {
  using Gdiplus::REAL;
  const RECT& tile = tiles_[i];
  const RECT& pic = pictureRects_[i];
  const bool isSelected = int(i) == selected_;
  // The highlight fills the whole tile while the picture is inset by 3 pixels, so it shows as a
  // border.
  if (isSelected) {
    const Gdiplus::RectF r(REAL(tile.left), REAL(tile.top), REAL(tile.right - tile.left), REAL(tile.bottom - tile.top));
    Gdiplus::LinearGradientBrush highlight(r, Gdiplus::Color(0xFF73A5D5u), Gdiplus::Color(0xFF2D528Eu),
                                           Gdiplus::LinearGradientModeForwardDiagonal);
    g.FillRectangle(&highlight, r);
  }
  if (pictures_[i] != nullptr) {
    DrawImageKeepAspect(pic.left, pic.top, pic.right - pic.left, pic.bottom - pic.top, g, pictures_[i]->image);
  }
}

void CIndicatorStateControl::OnPaint() {
  std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(backBuffer_, Gdiplus::SmoothingModeNone);
  if (!g) {
    PaintBackBuffer(*this, nullptr);
    return;
  }
  CRect client;
  GetClientRect(&client);
  Gdiplus::SolidBrush black{Gdiplus::Color(0xFF000000u)};
  g->FillRectangle(&black, 0.0f, 0.0f, Gdiplus::REAL(client.Width()), Gdiplus::REAL(client.Height()));
  g->SetSmoothingMode(Gdiplus::SmoothingModeDefault);
  Draw3::GFont font;
  font.color = 0xFF3C3C3Cu;
  font.height = pictureSide_ / 4;
  font.Create(*g);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    const bool isSelected = int(i) == selected_;
    // The slot of a dragged tile stays empty, number included; its picture is drawn after the
    // loop.
    if (isSelected && dragging_) continue;
    DrawTile(*g, i);
    if (i < numbers_.size()) {
      const std::wstring label = (isSelected ? L"state = " : L"") + std::to_wstring(numbers_[i]);
      const RECT& pic = pictureRects_[i];
      font.DrawString(label, *g, 7, (pic.left + pic.right) / 2.0, pic.bottom, 0);
    }
  }
  // Drawn last so that it floats over the other tiles. It goes through a bitmap of its own so that
  // the finished picture can be blended at 80 percent opacity.
  if (dragging_ && selected_ >= 0 && size_t(selected_) < pictures_.size() && pictures_[size_t(selected_)]) {
    const int w = dragRect_.right - dragRect_.left, h = dragRect_.bottom - dragRect_.top;
    ImageHolder dragged;
    ImageHolder::CreateBitmap(g.get(), dragged, w, h);
    if (auto dg = ImageHolder::CreateGraphics(dragged, Gdiplus::SmoothingModeDefault)) {
      DrawImageKeepAspect(0, 0, w, h, *dg, pictures_[size_t(selected_)]->image);
    }
    DrawImageWithAlpha(dragged, *g, dragRect_.left, dragRect_.top, 0.8);
  }
  // Ends drawing into the back buffer before its image is used as the source for the window.
  g.reset();
  PaintBackBuffer(*this, backBuffer_.image);
}
