#pragma once
// The colour swatch of the property pages and its popup. The swatch shows an ARGB colour over a
// checkerboard; a click opens a layered popup with alpha, red, green and blue sliders (one
// pixel per unit). OK hands the colour back to the swatch (UM_COLOR_CHOSEN, 3015), which keeps
// it, repaints and tells its parent (UM_COLOR_CHANGED, 3014). Cancel, a click elsewhere or the
// focus leaving closes the popup without a word. The popup deletes itself when closed.
#include <cstdint>

#include "canvas/gdi_canvas.h"
#include "canvas/image_holder.h"
#include "platform/afx/wnd.h"
#include "platform/gdiplus/types.h"

class CPopColorCtrl_Button : public CWnd {
 public:
  CPopColorCtrl_Button();
  // A 28 x 28 swatch with its top-left corner at the point.
  BOOL Create(CWnd* parent, POINT topLeft, UINT id);

  ImageHolder backBuffer;
  Gdiplus::ARGB color = 0xFF000000u;  // written by the page before showing, read on 3014

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  LRESULT OnColorChosen(WPARAM popup, LPARAM);
};

// Slider channels, in the order thumbs and tracks are tested.
enum ColorChannel : int32_t { CHANNEL_NONE = 0, CHANNEL_RED = 1, CHANNEL_GREEN = 2, CHANNEL_BLUE = 3, CHANNEL_ALPHA = 4 };

class CPopColorCtrl_Dlg : public CWnd {
 public:
  CPopColorCtrl_Dlg();
  // Stores the colour and moves each thumb right of its base by the channel's value.
  void SetColor(Gdiplus::ARGB argb);
  // Opens above the anchor for the owner swatch.
  BOOL Popup(CPopColorCtrl_Button* ownerSwatch);
  // Centred above the anchor, its bottom on the anchor, kept inside the work area's left, right
  // and top.
  void PlaceInWorkArea();

  int32_t tracked = 0;
  GdiCanvas panel;
  ImageHolder thumb;
  POINT anchor{};
  Gdiplus::ARGB color = 0xFF000000u;
  RECT windowRect{};
  CPopColorCtrl_Button* owner = nullptr;
  RECT dragArea{4, 2, 419, 197};
  RECT cancelArea{276, 163, 337, 185};
  RECT okArea{346, 163, 407, 185};
  int32_t dragging = 0;
  POINT pressPoint{};
  POINT thumbAtPress{};
  int32_t channel = CHANNEL_NONE;
  // Red, green, blue, alpha.
  RECT thumbBases[4] = {{87, 74, 98, 87}, {87, 98, 98, 111}, {87, 122, 98, 135}, {87, 35, 98, 48}};
  RECT thumbs[4] = {};
  RECT preview{20, 161, 44, 181};
  RECT tracks[4] = {{92, 76, 347, 86}, {92, 100, 347, 110}, {92, 124, 347, 134}, {92, 37, 347, 47}};

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnKillFocus(CWnd* next) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void PostNcDestroy() override { delete this; }

 private:
  void Render();
  // The channel's value (0-255) becomes v.
  void SetChannel(int32_t ch, int v);
  void StartDrag(int32_t ch, CPoint point);
  LRESULT OnClosePopup(WPARAM, LPARAM);
};
