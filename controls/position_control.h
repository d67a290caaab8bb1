#pragma once
// Edits a rectangle given in percent of the gauge: the gauge as a white box on grey, the
// rectangle in light blue with a dashed outline and four corner handles. Dragging the inside
// moves it, dragging a handle resizes it; the parent hears UM_POSITION_DRAG_BEGIN at the press,
// UM_POSITION_CHANGING at most every 60 ms while it changes, and UM_POSITION_DRAG_END after a
// drag that moved. wParam points to four floats x, y, w, h, valid during the call.
#include <cstdint>

#include "canvas/gdi_canvas.h"
#include "platform/afx/wnd.h"

inline constexpr UINT IDC_POSITION = 10003;

// x, y: top-left corner; w, h: size; in percent units of the gauge, 50 on its centre lines.
struct PercentRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PercentRect&) const = default;
};

class CPositionControl : public CWnd {
 public:
  BOOL Create(CWnd* parent, const RECT& rect, UINT id = IDC_POSITION);
  // Shows the rectangle (outside a drag), e.g. after an undo or for another element.
  void SetPosition(float x, float y, float w, float h);
  // Area, gauge box, scale and the rectangle in pixels, from the client size, the gauge size and
  // the current rectangle.
  void RecalcLayout();

  // Set by the owner before the layout.
  Gdiplus::ARGB backgroundColor = 0xFF808080u;
  Gdiplus::ARGB gaugeColor = 0xFFFFFFFFu;
  Gdiplus::ARGB rectColor = 0xFF66A4FFu;
  int32_t gaugeWidth = 100;
  int32_t gaugeHeight = 100;
  PercentRect rectAsSet;
  PercentRect current;

  // Layout results.
  RECT area{};
  RECT gaugeBox{};
  RECT pixelRect{};  // may be inverted during a corner drag
  double scale = 1;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  void OnTimer(UINT_PTR id) override;
  // Losing the mouse during a drag ends it as a release would.
  void OnCaptureChanged(CWnd* newCapture) override;

 private:
  void EndDrag();
  // The handle (1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left) under the point, or 0.
  int HandleAt(CPoint p) const;
  RECT Normalized() const;
  int CentreX() const;
  int CentreY() const;
  // Takes the pending rectangle as current and reports it, when it differs from the last report.
  void Flush();
  template <class Message>
  void SendRect(const PercentRect& r);

  int32_t tracked_ = 0;
  GdiCanvas backBuffer_;
  int32_t handleHalf_ = 4;
  int32_t dragging_ = 0;
  CPoint pressPoint_;
  RECT pressRect_{};
  int32_t grabbed_ = 0;
  int32_t throttleTimer_ = 0;
  PercentRect lastSent_;
  PercentRect pending_;
  int32_t moved_ = 0;
};
