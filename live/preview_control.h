#pragma once
// The child window that shows a gauge live: a private clone drawn through a render cache on a
// render thread of its own into a frame buffer, which the paint handler copies to the screen.
// Values reach the clone by instance name; the mouse drives needles, knobs and switches.
#include <memory>
#include <string>

#include "canvas/memory_dc.h"
#include "live/mouse_objects.h"
#include "live/render_cache.h"
#include "model/data_root.h"
#include "platform/afx/wnd.h"
#include "platform/sys/critical_section.h"
#include "ui/worker_thread.h"

class CPreviewPartControl2 : public CWnd {
 public:
  CPreviewPartControl2();
  ~CPreviewPartControl2() override;

  // The child window; a render thread runs from here on, first with no gauge.
  BOOL Create(CWnd* parent, const RECT& rect, UINT id);
  // Stops the render thread, replaces the clone by one of root (or none) and starts a thread
  // whose first pass rebuilds the cache and the mouse objects at the current size.
  void SetGauge(const GGauge::GDataRoot* root);
  // The first object of the clone with exactly that name gets the value, unchanged; a frame is
  // drawn either way.
  void SetValueByName(const std::wstring& name, double value);
  void SetDateTimeByName(const std::wstring& name, int year, int month, int day, int hour, int minute,
                         int second);

  static uint32_t RenderThreadProc(void* holder);
  // One pass of the render loop, under the lock.
  void Render();

  int tracking = 0;
  MemoryDC frame;
  WorkerThreadEx worker;
  ThreadData threadData;
  int framePeriod = 30;
  int changed = 0;
  int dirty = 0;
  std::unique_ptr<GGauge::GDataRoot> root;
  std::unique_ptr<CImageFactory> cache;
  std::unique_ptr<CMouseFactory> mouse;
  int extraPasses = 0;
  sys::CriticalSection lock;

 protected:
  void OnPaint() override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnCaptureChanged(CWnd* wnd) override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  LRESULT OnFrameReady(WPARAM, LPARAM);

 private:
  // Under the lock: a value or the mouse changed the clone.
  void MarkDirty();
  // The mouse object that is being dragged, if any, ends; true when it changed a value.
  bool EndDrag(int x, int y, bool releaseCapture);

  std::unique_ptr<Gdiplus::Bitmap> tile_;  // the checkerboard, used by the render thread only
};
