#pragma once
// The strip of variant pictures under the picture list: one picture per variant on a skinned
// background between two auto-repeat arrows. Arrows scroll by a view width, a click on a partly
// hidden picture scrolls it into view; the scrolling is eased by a thread of its own that renders
// each frame off screen every 30 ms while the view moves, and sleeps until the next change while
// it rests. A click on a picture selects it and sends
// UM_SUBTYPE_ITEM_CLICKED with its key (the variant index) to the parent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/gdi_canvas.h"
#include "canvas/memory_dc.h"
#include "controls/cartoon_button.h"
#include "platform/afx/wnd.h"
#include "platform/sys/critical_section.h"
#include "ui/worker_thread.h"

inline constexpr UINT IDC_SUBTYPE_STRIP = 10001;
inline constexpr UINT IDC_SUBTYPE_LEFT = 10001;
inline constexpr UINT IDC_SUBTYPE_RIGHT = 10002;

struct SubTypeItem {
  GdiCanvas picture;  // item width x item height
  std::wstring caption;
  RECT rect{};  // content coordinates
  int32_t key = 0;
};

class CSubTypeControl : public CWnd {
 public:
  CSubTypeControl();
  ~CSubTypeControl() override;

  // The window, its arrows and the skin pieces; the canvases are copied.
  BOOL Create(CWnd* parent, const RECT& rect, const GdiCanvas& skin, const GdiCanvas& normalFrame,
              const GdiCanvas& selectionFrame);
  // Both stop the animation thread first.
  void AddItem(const GdiCanvas& picture, const std::wstring& caption, int32_t key);
  void RemoveAll();
  // Both positions to 0, dirty, the arrows by the content's width.
  void ResetScroll();
  SubTypeItem* FindItem(int32_t key) const;
  // Owners call it only while the thread is stopped, before StartAnimation.
  void SetSelectedItem(SubTypeItem* item);
  // Stops the old thread and starts a new one.
  void StartAnimation();
  void StopAnimation() { worker_.Stop(); }
  bool Animating() const { return worker_.IsRunning(); }
  // The frame buffer at the view's size holding the empty background.
  void InitBackBuffer();
  // One frame of the animation: eases the position a step and renders when something changed.
  // Returns 1 when a frame was made. The animation thread calls it every 30 ms while the view
  // moves, and once after each change.
  int RenderFrame();

  // Under the scroll lock.
  int CurrentX();
  int TargetX();
  SubTypeItem* SelectedItem();

  const std::vector<std::unique_ptr<SubTypeItem>>& Items() const { return items_; }
  const RECT& ViewRect() const { return view_; }
  const RECT& ContentRect() const { return content_; }
  int32_t CanScrollLeft() const { return canScrollLeft_; }
  int32_t CanScrollRight() const { return canScrollRight_; }
  CCartoonButton& LeftArrow() { return leftArrow_; }
  CCartoonButton& RightArrow() { return rightArrow_; }
  // Copies the last frame's pixel at view coordinates (x, y) under the buffer lock; 0 without one.
  uint32_t FramePixel(int x, int y);

  int32_t itemWidth = 80;
  int32_t itemHeight = 80;
  int32_t gap = 8;

  static uint32_t AnimateThreadProc(void* holder);

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  UINT OnGetDlgCode() override;

 private:
  LRESULT OnButtonClicked(CCartoonButton* sender);
  LRESULT OnFrameReady(WPARAM, LPARAM);
  std::unique_ptr<SubTypeItem> MakeItem(const GdiCanvas& picture, const std::wstring& caption, int32_t key);
  void DrawBackground(Gdiplus::Graphics& g, int width, int height);
  void SetArrows(int left, int right);
  int ViewWidth() const { return view_.right - view_.left; }
  int ViewHeight() const { return view_.bottom - view_.top; }
  // Under the scroll lock.
  bool Moving();
  // Wakes the resting animation thread after a change of the dirty flag, target or selection.
  void Wake() { wake_.Set(); }

  sys::CriticalSection bufferLock_;
  std::unique_ptr<MemoryDC> frame_;
  WorkerThread worker_;
  ThreadData threadData_;
  sys::Event wake_;  // auto-reset
  sys::CriticalSection scrollLock_;
  int32_t dirty_ = 0;
  int32_t canScrollLeft_ = 0;
  int32_t canScrollRight_ = 0;
  CCartoonButton leftArrow_;
  CCartoonButton rightArrow_;
  // Background middle tile, background left piece, left end cap, background right piece, right
  // end cap, normal frame, selection frame.
  GdiCanvas middleTile_, backgroundLeft_, leftCap_, backgroundRight_, rightCap_, normalFrame_, selectionFrame_;
  RECT content_{};
  RECT view_{};
  std::vector<std::unique_ptr<SubTypeItem>> items_;
  std::map<int32_t, SubTypeItem*> itemMap_;
  POINT target_{};
  POINT current_{};
  SubTypeItem* selected_ = nullptr;
};
