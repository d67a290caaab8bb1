/*
 * Opens a vertical slider popup from a button and turns mouse travel into a value. Open places the
 * window so that the thumb lies under the pointer, then captures the mouse; each move to another
 * pixel redraws and calls ValueChanged, and releasing the button posts the close. The two popup
 * classes differ in where the value goes: one sets a bound edit and commits it at the end, the
 * other stores it in the button and tells the button's parent at each step.
 */
#include "controls/value_popup.h"

#include <algorithm>
#include <cmath>

#include "canvas/image_draw.h"
#include "controls/back_buffer_paint.h"
#include "controls/caption_buttons.h"
#include "controls/float_edit.h"
#include "ui/message_params.h"
#include "ui/messages.h"
#include "ui/screen_helpers.h"

namespace {

constexpr int kThumbPng = 241;
constexpr int kTrackPng = 240;
constexpr int kArrowPng = 261;
constexpr int kToolbarPng = 257;
constexpr int kPopupWidth = 36;
constexpr int kTrackCaps = 23;    // top and bottom cap heights together
constexpr int kThumbCentre = 10;  // from the thumb offset to the middle of the thumb
constexpr int kHalfWidth = 16;

}  // namespace

// --- Button -----------------------------------------------------------------------------------

void CButtonPopValue::SetToolbarStyle() {
  toolbar = 1;
  GdiCanvas strip;
  GdiCanvas::CreateFromPng(strip, kToolbarPng);
  // The strip holds two 19 x 22 pictures side by side, disabled on the left and enabled from x =
  // 19.
  GdiCanvas::CopyFrom(disabledPicture, strip, 0, 0, 19, 22);
  GdiCanvas::CopyFrom(enabledPicture, strip, 19, 0, 19, 22);
}

void CButtonPopValue::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!dis || !dis->hDC) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height();
  if (!backBuffer.image) ImageHolder::CreateBitmap(nullptr, backBuffer, w, h);
  std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(backBuffer, Gdiplus::SmoothingModeHighQuality);
  if (!g) return;
  if (toolbar) {
    const GdiCanvas& picture = (GetStyle() & WS_DISABLED) ? disabledPicture : enabledPicture;
    if (picture.bitmap) g->DrawImage(picture.bitmap.get(), 0.0f, 0.0f);
  } else {
    const std::unique_ptr<GdiCanvas> face = DrawButtonFace(L"", w, h, 0xFF5A5A5Au, 0x80000000u, 0xFF5E5E5Eu, 0xFF3B3B3Bu);
    if (face->bitmap) g->DrawImage(face->bitmap.get(), 0.0f, 0.0f);
    if (!arrow.bitmap) GdiCanvas::CreateFromPng(arrow, kArrowPng);
    if (arrow.bitmap) g->DrawImage(arrow.bitmap.get(), Gdiplus::REAL((w - 6) / 2), Gdiplus::REAL((h - 5) / 2));
  }
  Gdiplus::Graphics target(dis->hDC);
  DrawBackBuffer(target, backBuffer.image, editBound && IsControlDisabled(m_hWnd));
}

void CButtonPopValue::OnLButtonDown(UINT, CPoint) {
  if (toolbar) {
    CRect client;
    GetClientRect(&client);
    // The toolbar popup opens at the button's centre; the one for an edit takes the pointer's
    // position instead.
    POINT anchor{client.Width() / 2, client.Height() / 2};
    ClientToScreen(&anchor);
    (new CPopValueCtrl_DlgSendMsg)->Popup(this, sliderLength, minimum, maximum, value, anchor.x, anchor.y);
  } else if (boundEdit) {
    (new CPopValueCtrl_DlgEx)->Popup(this, boundEdit, sliderLength, minimum, maximum);
  }
}

// --- Popups -----------------------------------------------------------------------------------

CPopValueCtrlBase::CPopValueCtrlBase() { OnMessage(UM_CLOSE_POPUP, &CPopValueCtrlBase::OnClosePopup); }

void CPopValueCtrlBase::Open(CWnd* button, int length, double a, double b, double start, int anchorX, int anchorY) {
  ImageHolder::LoadPng(kThumbPng, thumb);
  GdiCanvas::CreateFromPng(trackSource_, kTrackPng);
  // A slider needs at least one pixel of travel.
  sliderLength = std::max(length, 1);
  const int height = kTrackCaps + sliderLength;
  // The composed track is kept in its canvas and fits one height only; Render composes it again
  // once it has been released.
  if (track.width != kPopupWidth || track.height != height) GdiCanvas::Release(track.canvas);
  track.width = kPopupWidth;
  track.height = height;
  // Each row is x, y, width, height in the source. The cap heights 11 and 12 add up to kTrackCaps.
  const int cuts[3][4] = {{0, 0, 36, 11}, {0, 10, 36, 10}, {0, 111, 36, 12}};
  for (int i = 0; i < 3; ++i) track.slices[i].Cut(&trackSource_, cuts[i][0], cuts[i][1], cuts[i][2], cuts[i][3]);
  minimum = std::min(a, b);
  maximum = std::max(a, b);
  // A NaN cannot be ordered, so clamp would let it through; it starts at the minimum.
  const double v = std::clamp(std::isnan(start) ? minimum : start, minimum, maximum);
  const double span = maximum - minimum;
  // An empty range puts the thumb at the top; every position then means that one value.
  const int fromMinimum = span > 0 ? int(std::trunc((v - minimum) * sliderLength / span)) : sliderLength;
  // For 0 to 200, value 50 and length 100, fromMinimum is 25: the thumb sits at 25 with the
  // minimum on top, else at 75.
  thumbOffset = topIsMinimum ? fromMinimum : sliderLength - fromMinimum;
  windowRect = RECT{anchorX - kHalfWidth, anchorY - (thumbOffset + kThumbCentre), 0, 0};
  windowRect.right = windowRect.left + kPopupWidth;
  windowRect.bottom = windowRect.top + height;
  RECT work{};
  GetWorkArea(&work);
  MoveRectInside(&windowRect, work);
  // Moving the window inside the work area may have taken the thumb from under the pointer.
  // Putting the pointer back on its middle makes the first move give the same offset, so the value
  // does not jump.
  SetCursorPos(windowRect.left + kHalfWidth, windowRect.top + thumbOffset + kThumbCentre);
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
  if (!CreateEx(0, cls, L"\u4E50 Happy", WS_POPUP | WS_VISIBLE, windowRect, button, 0)) return;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  tracking = 1;
  SetFocus();
  // The popup is only 36 pixels wide; with the capture, moves and the release outside it still
  // arrive.
  SetCapture();
  Render();
}

void CPopValueCtrlBase::Render() {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  Gdiplus::Graphics* g = surface.Create(client.Width(), client.Height(), m_hWnd);
  if (!g) return;
  if (!track.canvas.bitmap) {
    GdiCanvas::Create(track.canvas, track.width, track.height, Gdiplus::SmoothingModeDefault);
    PaintThreeSliceV(*track.canvas.graphics, track.height, track);
  }
  if (track.canvas.bitmap) g->DrawImage(track.canvas.bitmap.get(), 0.0f, 0.0f);
  if (thumb.image) g->DrawImage(thumb.image, Gdiplus::REAL(thumbLeft), Gdiplus::REAL(thumbOffset + thumbTop));
  POINT origin{0, 0};
  ClientToScreen(&origin);
  surface.Update(origin.x, origin.y);
}

void CPopValueCtrlBase::OnMouseMove(UINT flags, CPoint point) {
  if (!tracking) {
    CWnd::OnMouseMove(flags, point);
    return;
  }
  // Inverse of the placement in Open. Offset 25 of 100 over 0 to 200 means 50 with the minimum on
  // top, else 200 - 50 = 150; one pixel is a step of 2.
  const int p = int(ClampToSpan(0, sliderLength, point.y - kThumbCentre));
  if (p == thumbOffset) return;
  thumbOffset = p;
  Render();
  const double v = topIsMinimum ? minimum + (maximum - minimum) * p / sliderLength
                                : maximum + (minimum - maximum) * p / sliderLength;
  ValueChanged(v);
}

void CPopValueCtrlBase::OnLButtonUp(UINT flags, CPoint point) {
  if (tracking) {
    tracking = 0;
    ::ReleaseCapture();
    PostMessage(UM_CLOSE_POPUP);
  }
  CWnd::OnLButtonUp(flags, point);
}

void CPopValueCtrlBase::OnKillFocus(CWnd* next) {
  CWnd::OnKillFocus(next);
  if (!closing) PostMessage(UM_CLOSE_POPUP);
}

LRESULT CPopValueCtrlBase::OnClosePopup(WPARAM, LPARAM) {
  if (closing) return 0;
  closing = 1;  // before the commit below moves the focus, so that no second close is posted
  // Called while the window and the object still exist, so a derived popup can make its last
  // commit.
  Closing();
  DestroyWindow();  // the object goes with its window
  return 0;
}

BOOL CPopValueCtrl_DlgEx::Popup(CButtonPopValue* button, CFloatEdit* edit, int length, double a, double b) {
  target = edit;
  if (!edit) return FALSE;
  // Text typed into the edit is committed now, not by the focus moving to the popup, so that
  // releasing without a move does not commit it a second time.
  if (::GetFocus() == edit->m_hWnd) edit->Commit();
  // Read after the commit above, so that Closing compares with the committed value and not with an
  // older one.
  valueAtOpen = edit->value;
  POINT pointer{};
  GetCursorPos(&pointer);
  Open(button, length, a, b, edit->value, pointer.x, pointer.y);
  return TRUE;
}

void CPopValueCtrl_DlgEx::ValueChanged(double v) {
  if (target) target->SetValue(v);
}

void CPopValueCtrl_DlgEx::Closing() {
  // The drag only sets values; this one commit ends it, and is left out when the value is back at,
  // or never left, the opening one.
  if (target && target->value != valueAtOpen) target->CommitValue();
}

BOOL CPopValueCtrl_DlgSendMsg::Popup(CButtonPopValue* button, int length, double a, double b, double start,
                                     int anchorX, int anchorY) {
  target = button;
  Open(button, length, a, b, start, anchorX, anchorY);
  return TRUE;
}

void CPopValueCtrl_DlgSendMsg::ValueChanged(double v) {
  if (!target) return;
  // Stored before the send, because the message carries the button and the parent finds the new
  // value there.
  target->value = v;
  if (const HWND parent = ::GetParent(target->m_hWnd)) msg::SliderValueChanged::Send(parent, target);
}
