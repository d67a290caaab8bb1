/*
 * Supplies the style pictures and the table rows for the background frame pages. A picture is made
 * in steps: one function places a temporary layer inside a w x h area, another gives a temporary
 * frame its look and the option's key, and the semicircular pickers add a function that paints the
 * frame. The rows tie dialog controls to fields of the edited element through member pointers, and
 * their lambdas create the pickers.
 */
#include "pages/background_pages.h"

#include <algorithm>

namespace {

using GGauge::GGroupLayerEx;
using GGauge::GMbFrameFanShaped;
using GGauge::GMemberFrameRound;
using GGauge::GMemberFrameSemiCircular;

// The look every temporary frame of the style pictures shares.
void OptionFrameLook(GGauge::IMbV3Update& frame, GGauge::FillHelperEx& rim) {
  // Leaves style and rim.rimWidth to the caller, because they differ between pickers: the rim is 8
  // wide for round and fan-shaped frames and 6 for semicircular ones.
  frame.border.type = Draw3::BorderNone;
  frame.border.width = 0;
  frame.border.color = 0xFF000000u;
  frame.fill.type = Draw3::FillLinearForwardDiagonal;
  frame.fill.color1 = 0xFFF5F5F5u;
  frame.fill.color2 = 0xFF808080u;
  frame.fill.usePicture = 0;
  rim.type = Draw3::FillLinearHorizontal;
  rim.color1 = 0xFF83B8FFu;
  rim.color2 = 0xFF0051BEu;
}

// A w x h rectangle centred on (cx, cy).
Gdiplus::RectF Centred(float cx, float cy, float w, float h) { return {cx - w / 2, cy - h / 2, w, h}; }

// Sizes follow the shorter side m, so the frame fits areas that are not square. For w = h = 60,
// style 10 gets a 33.6 x 48 rectangle at (13.2, 6), while the default is a 48 x 48 square at (6,
// 6). The user picture's key also takes the default.
void PlaceFrameLayer(GGroupLayerEx& layer, int style, int w, int h) {
  const float m = float(std::min(w, h)), cx = w / 2.0f, cy = h / 2.0f;
  // Set before the switch so that each case starts from these angles; only styles 21 to 25 replace
  // them.
  layer.startAngle = 30;
  layer.sweepAngle = 300;
  switch (style) {
    case 10: case 11: case 12: case 20: layer.explicitRect = Centred(cx, cy, 0.56f * m, 0.8f * m); return;
    case 21: case 22: case 23: case 24: case 25:
      layer.explicitRect = Centred(cx, cy, 0.8f * m, 0.8f * m);
      layer.startAngle = 125;
      layer.sweepAngle = 150;
      return;
    // A narrow upright strip from the centre upwards. With m = 60, r is 24 and the rectangle is
    // 14.4 x 24 at (22.8, 6), ending at the centre line y = 30.
    case 30: {
      const float r = 0.4f * m;
      layer.explicitRect = Gdiplus::RectF(cx - 0.3f * r, cy - r, 0.6f * r, r);
      return;
    }
    // The lying counterpart of style 30, from the centre to the right: with m = 60 it is 24 x 14.4
    // at (30, 22.8).
    case 31: {
      const float r = 0.4f * m;
      layer.explicitRect = Gdiplus::RectF(cx + r - r, cy - 0.3f * r, r, 0.6f * r);
      return;
    }
    default: layer.explicitRect = Centred(cx, cy, 0.8f * m, 0.8f * m); return;
  }
}

// side is a share of the shorter side, cyShare a share of the height. In a 70 x 70 area, 0.9 and
// 2/3 give a square of 63 whose top is near y = 15.2 and whose bottom, near 78.2, lies below the
// area.
void PlaceSemiCircularLayer(GGroupLayerEx& layer, float side, float cyShare, int w, int h) {
  const float m = float(std::min(w, h));
  layer.explicitRect = Centred(w / 2.0f, h * cyShare, side * m, side * m);
}

// Picks the drawing method from the style the picker has just stored; style 0 and unlisted values
// are drawn plain.
void PaintSemiCircular(GMemberFrameSemiCircular& frame, Gdiplus::Graphics& g) {
  switch (frame.style) {
    case 1: frame.DrawRimmed(g); return;
    case 2: frame.DrawBevelled(g); return;
    default: frame.DrawPlain(g); return;
  }
}

std::vector<PageRow<GMemberFrameRound>> RoundRows() {
  using R = Rows<GMemberFrameRound>;
  return {
      R::Style(232, [](const GMemberFrameRound&) -> std::unique_ptr<CSelectOnePicture> {
        return std::make_unique<CFuncBackgroundStyle>();
      }),
      R::Border<&GMemberFrameRound::border>(254),
      R::Frame<&GMemberFrameRound::rim>(256),
      R::Fill<&GMemberFrameRound::fill>(255, 0, 0),
  };
}

// Uses the same control numbers as RoundRows, since both pages name dialog 265; a renumbered
// control has to be changed in both tables.
std::vector<PageRow<GMbFrameFanShaped>> FanRows() {
  using R = Rows<GMbFrameFanShaped>;
  return {
      R::Style(232, [](const GMbFrameFanShaped&) -> std::unique_ptr<CSelectOnePicture> {
        return std::make_unique<CFuncBgFanShapedStyle>();
      }),
      R::Border<&GMbFrameFanShaped::border>(254),
      R::Frame<&GMbFrameFanShaped::rim>(256),
      R::Fill<&GMbFrameFanShaped::fill>(255, 0, 0),
  };
}

// Has one row more than the other frames: a second picker that writes orientation, independent of
// the style.
std::vector<PageRow<GMemberFrameSemiCircular>> SemiCircularRows() {
  using R = Rows<GMemberFrameSemiCircular>;
  return {
      R::Style(232, [](const GMemberFrameSemiCircular&) -> std::unique_ptr<CSelectOnePicture> {
        return std::make_unique<CFuncBgSemiCircularStyle>();
      }),
      R::Picker<&GMemberFrameSemiCircular::orientation>(
          233, [](const GMemberFrameSemiCircular&) -> std::unique_ptr<CSelectOnePicture> {
            return std::make_unique<CFuncBgSemiCircularAspect>();
          }),
      R::Border<&GMemberFrameSemiCircular::border>(254),
      R::Frame<&GMemberFrameSemiCircular::rim>(256),
      R::Fill<&GMemberFrameSemiCircular::fill>(255, 0, 0),
  };
}

}  // namespace

// A key is the style number itself, not its place in the list: the third entry is style 17.
// PlaceFrameLayer and SetStyle both rely on that, so entries can be reordered without touching
// either.
CFuncBackgroundStyle::CFuncBackgroundStyle()
    : CElementOptions({10, 7, 76, 68, 60, 60},
                      {0, 1, 17, 2, 3, 13, 14, 15, 16, 4, 5, 18, 6, 7, 8, 19, 9, 26, 27, 28,
                       29, 10, 11, 20, 12, 25, 21, 22, 23, 24, 32, 33, 30, 31, 34, 35, 36, 37, GGauge::kStyleUserPicture},
                      &PlaceFrameLayer,
                      [](GMemberFrameRound& frame, int key) {
                        OptionFrameLook(frame, frame.rim);
                        frame.SetStyle(key);
                        frame.rim.rimWidth = 8;
                      }) {}

CFuncBgFanShapedStyle::CFuncBgFanShapedStyle()
    : CElementOptions({10, 4, 76, 68, 60, 60}, {0, 1, 3, 2},
                      [](GGroupLayerEx& layer, int, int w, int h) {
                        const float m = float(std::min(w, h));
                        // The square is larger than the area's shorter side and off centre. For 60
                        // x 60 it is 72 x 72 at (0, 4), so it runs past the right and bottom
                        // edges.
                        layer.explicitRect = Centred(0.6f * w, 2.0f * h / 3, 1.2f * m, 1.2f * m);
                        layer.startAngle = 100;
                        layer.sweepAngle = 100;
                      },
                      [](GMbFrameFanShaped& frame, int key) {
                        OptionFrameLook(frame, frame.rim);
                        frame.style = key;
                        frame.rim.rimWidth = 8;
                      }) {}

CFuncBgSemiCircularStyle::CFuncBgSemiCircularStyle()
    : CElementOptions({10, 3, 86, 78, 70, 70}, {0, 1, 2},
                      [](GGroupLayerEx& layer, int, int w, int h) { PlaceSemiCircularLayer(layer, 0.9f, 2.0f / 3, w, h); },
                      [](GMemberFrameSemiCircular& frame, int key) {
                        OptionFrameLook(frame, frame.rim);
                        frame.style = key;
                        // Fixed so that the options differ in style alone.
                        frame.orientation = 0;
                        frame.rim.rimWidth = 6;
                      },
                      &PaintSemiCircular) {}

CFuncBgSemiCircularAspect::CFuncBgSemiCircularAspect()
    : CElementOptions({10, 4, 76, 68, 60, 60}, {0, 1, 2, 3},
                      [](GGroupLayerEx& layer, int, int w, int h) { PlaceSemiCircularLayer(layer, 0.8f, 0.5f, w, h); },
                      [](GMemberFrameSemiCircular& frame, int key) {
                        OptionFrameLook(frame, frame.rim);
                        // Here the key is the orientation and the style stays 0, which is why the
                        // painter below can call DrawPlain without a switch.
                        frame.style = 0;
                        frame.orientation = key;
                        frame.rim.rimWidth = 6;
                      },
                      [](GMemberFrameSemiCircular& frame, Gdiplus::Graphics& g) { frame.DrawPlain(g); }) {}

CDlgSetting_BackgroundRound::CDlgSetting_BackgroundRound() : CTablePage(IDD, RoundRows()) {}

CDlgSetting_Bg_FanShaped::CDlgSetting_Bg_FanShaped() : CTablePage(IDD, FanRows()) {}

CDlgSetting_Background_SemiCircular::CDlgSetting_Background_SemiCircular()
    : CTablePage(IDD, SemiCircularRows()) {}

void CDlgSetting_Background_SemiCircular::StorePictureStyle(GMemberFrameSemiCircular& clone) {
  // Goes through SetStyle instead of assigning style, so the element can react to the change, as
  // the base version does by dropping its picture.
  clone.SetStyle(stylePicker.currentKey);
}
