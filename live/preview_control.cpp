/*
 * Runs a live gauge on two threads. The window's thread changes values in the clone, from callers
 * or from the mouse, and signals work; the render thread wakes, rebuilds cache and mouse objects
 * if the gauge was replaced, draws into the frame buffer and posts a message that makes the window
 * repaint from it. One lock guards clone, cache, mouse objects and frame. The render thread must
 * be stopped before the clone is replaced or the window goes, and never while holding the lock.
 */
#include "live/preview_control.h"

#include <array>

#include "canvas/png_resource.h"
#include "platform/gdiplus/graphics.h"
#include "ui/messages.h"

using namespace GGauge;

CPreviewPartControl2::CPreviewPartControl2() { OnMessage(UM_FRAME_READY, &CPreviewPartControl2::OnFrameReady); }

CPreviewPartControl2::~CPreviewPartControl2() {
  // The thread reads the clone, the cache and the frame: it goes first.
  worker.Stop();
}

BOOL CPreviewPartControl2::Create(CWnd* parent, const RECT& rect, UINT id) {
  LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  if (!CWnd::Create(cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
                    id)) {
    return FALSE;
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // The render thread finds the control through this pointer, so it is set before SetGauge starts
  // the thread.
  threadData.owner = this;
  changed = 1;
  SetGauge(nullptr);
  return TRUE;
}

void CPreviewPartControl2::SetGauge(const GDataRoot* source) {
  worker.Stop();  // outside the lock: the thread may be waiting for it
  changed = 1;
  {
    // The cache and the mouse objects point into the old clone: they go with it, so that no
    // mouse message before the next pass reaches a deleted element.
    sys::CriticalSectionLock hold(lock);
    mouse.reset();
    cache.reset();
    root.reset(source ? source->Clone() : nullptr);
  }
  worker.Start(&CPreviewPartControl2::RenderThreadProc, &threadData, true);
}

void CPreviewPartControl2::MarkDirty() {
  // The flag goes first and the signal second, both under the caller's lock, so the woken pass
  // finds the flag set.
  dirty = 1;
  worker.work.Set();
}

void CPreviewPartControl2::SetValueByName(const std::wstring& name, double value) {
  sys::CriticalSectionLock hold(lock);
  if (root) {
    dirty = 1;
    if (GDataSystem* object = FindByName(name, root.get())) object->SetValue(value);
  }
  worker.work.Set();
}

void CPreviewPartControl2::SetDateTimeByName(const std::wstring& name, int year, int month, int day, int hour,
                                             int minute, int second) {
  sys::CriticalSectionLock hold(lock);
  if (root) {
    dirty = 1;
    if (GDataSystem* object = FindByName(name, root.get())) object->SetDateTime(year, month, day, hour, minute, second);
  }
  worker.work.Set();
}

uint32_t CPreviewPartControl2::RenderThreadProc(void* param) {
  auto* holder = static_cast<WorkerThreadEx*>(param);
  auto* self = static_cast<CPreviewPartControl2*>(holder->data->owner);
  sys::Event never(true, false);
  const std::array<sys::Event*, 2> work{&holder->stop, &holder->work};
  // Nothing sets the second event, so a wait on this pair lasts the whole framePeriod unless a
  // stop comes.
  const std::array<sys::Event*, 2> pause{&holder->stop, &never};
  for (;;) {
    const int signalled = sys::WaitAny(work, sys::kInfinite);
    // The result is the index in the array: 0 is the stop, 1 is work, and anything else ends the
    // thread with exit code 1.
    if (signalled == 0) return 0;
    if (signalled != 1) return 1;
    self->Render();
    // A pause that a stop cuts short.
    sys::WaitAny(pause, uint32_t(self->framePeriod));
  }
}

void CPreviewPartControl2::Render() {
  sys::CriticalSectionLock hold(lock);
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  // Cache and mouse objects are built from the same clone at the same size, so that what is drawn
  // and what is hit agree. A rebuild also forces a frame.
  if (changed) {
    changed = 0;
    dirty = 1;
    cache.reset();
    RenderSettings settings;
    settings.height = h;
    settings.width = w;
    settings.root = root.get();
    cache = CImageFactory::Create(settings);
    cache->Build();
    mouse.reset();
    if (root) {
      mouse = CMouseFactory::Create(root.get(), this, w, h);
      mouse->Build();
    }
  }
  if (dirty) {
    dirty = 0;
    extraPasses = 3;
    MemoryDC::Create(frame, w, h);
    {
      Gdiplus::Graphics graphics(frame.dc.get());
      if (!tile_) tile_ = LoadPngResourceChecked(133);
      FillCheckerboard(graphics, tile_.get(), frame.width, frame.height);
      if (cache) cache->Draw(graphics);
    }
    // Posted, not sent: a send would wait for the window's thread, which may itself be waiting for
    // the lock held here.
    PostMessage(UM_FRAME_READY, 0, 0);
  }
  // The pass that draws takes extraPasses from 3 to 2 and signals again; the next three take it to
  // -1, and the one after that resets the event, so the thread sleeps. The setters signal under
  // the same lock, so the reset cannot wipe out a request that no pass has seen.
  if (extraPasses >= 0) {
    --extraPasses;
    worker.work.Set();
  } else {
    worker.work.Reset();
  }
}

void CPreviewPartControl2::OnPaint() {
  CPaintDC dc(this);
  sys::CriticalSectionLock hold(lock);
  // There is no frame before the first drawn pass. The lock keeps a half-drawn one off the screen.
  if (frame.dc) ::BitBlt(dc.m_hDC, 0, 0, frame.width, frame.height, frame.dc.get(), 0, 0, SRCCOPY);
}

LRESULT CPreviewPartControl2::OnFrameReady(WPARAM, LPARAM) {
  Invalidate(FALSE);
  return 0;
}

void CPreviewPartControl2::OnDestroy() {
  // A render pass uses the window handle, so the thread ends while the window still exists.
  worker.Stop();
  CWnd::OnDestroy();
}

void CPreviewPartControl2::OnLButtonDown(UINT flags, CPoint point) {
  {
    sys::CriticalSectionLock hold(lock);
    if (mouse && mouse->Press(point.x, point.y)) MarkDirty();
  }
  CWnd::OnLButtonDown(flags, point);
}

// A quick second press reaches the window as a double click; it presses all the same, so that
// a switch clicked twice flips twice.
void CPreviewPartControl2::OnLButtonDblClk(UINT flags, CPoint point) {
  {
    sys::CriticalSectionLock hold(lock);
    if (mouse && mouse->Press(point.x, point.y)) MarkDirty();
  }
  CWnd::OnLButtonDblClk(flags, point);
}

void CPreviewPartControl2::OnMouseMove(UINT flags, CPoint point) {
  // Windows drops the tracking request once it has sent the leave message, so the flag is cleared
  // there and the next move asks again.
  if (!tracking) {
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    ::TrackMouseEvent(&tme);
    tracking = 1;
  }
  {
    sys::CriticalSectionLock hold(lock);
    if (mouse && mouse->active && mouse->active->OnDrag(point.x, point.y)) MarkDirty();
  }
  CWnd::OnMouseMove(flags, point);
}

bool CPreviewPartControl2::EndDrag(int x, int y, bool releaseCapture) {
  int changedValue = 0;
  {
    sys::CriticalSectionLock hold(lock);
    if (!mouse || !mouse->active) return false;
    CMouseObj* active = mouse->active;
    // Cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED at once,
    // which comes back into EndDrag and must find no drag there.
    mouse->active = nullptr;
    changedValue = active->OnRelease(x, y);
    if (changedValue) MarkDirty();
  }
  if (releaseCapture) ::ReleaseCapture();
  return changedValue != 0;
}

void CPreviewPartControl2::OnLButtonUp(UINT flags, CPoint point) {
  EndDrag(point.x, point.y, true);
  CWnd::OnLButtonUp(flags, point);
}

// Losing the capture in mid-drag (another window took it) ends the drag, so that later moves
// without a pressed button do not go on turning the needle.
void CPreviewPartControl2::OnCaptureChanged(CWnd* wnd) {
  // A change that names this very window keeps the drag alive. In the other case the capture is
  // already gone and is not released again.
  if (wnd == nullptr || wnd->GetSafeHwnd() != m_hWnd) EndDrag(0, 0, false);
  CWnd::OnCaptureChanged(wnd);
}

void CPreviewPartControl2::OnMouseLeave() {
  if (tracking) {
    tracking = 0;
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  }
}

BOOL CPreviewPartControl2::OnSetCursor(CWnd*, UINT, UINT) {
  POINT p{};
  ::GetCursorPos(&p);
  ::ScreenToClient(m_hWnd, &p);
  bool overElement = false;
  {
    sys::CriticalSectionLock hold(lock);
    if (mouse) {
      CMouseObj* hit = mouse->HitTest(p.x, p.y);
      // A shield is a hit without an element, so it shows the arrow and hides the hand of whatever
      // lies below it.
      overElement = hit != nullptr && hit->element != nullptr;
    }
  }
  ::SetCursor(::LoadCursorW(nullptr, overElement ? IDC_HAND : IDC_ARROW));
  return TRUE;
}
