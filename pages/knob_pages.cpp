/*
 * Sets up the pages of the drawn knob and the picture knob as tables of rows, each tying a control
 * id to a field of the element. CTablePage works from these tables, and the style rows create the
 * providers that draw the picker's options. The picture knob adds its own handling for the user
 * picture, which needs a file before it can be applied and is the one style whose placement can be
 * edited.
 */
#include "pages/knob_pages.h"

namespace {

using GGauge::GMbImageKnob;
using GGauge::GMbKnob;

// Knob styles with a built-in picture strip.
bool IsStripStyle(int style) { return style >= 4 && style <= 19; }

// The knob's drawing area: the picture less a tenth above and below.
void PlaceKnobLayer(GGauge::GGroupLayerEx& layer, int, int w, int h) {
  // At a height of 100 the knob is drawn from 10 to 90, across the full width.
  layer.explicitRect = Gdiplus::RectF(0, 0.1f * h, float(w), 0.8f * h);
}

std::vector<PageRow<GMbKnob>> KnobRows() {
  using R = Rows<GMbKnob>;
  constexpr EditFormat kSize{1, 0, 500, true};
  constexpr SliderSpec kSizeSlider{105, 10, 50};
  // The accessors return `auto&` so that a row reaches the nested border or fill inside the knob
  // itself; a plain `auto` would yield a copy, and edits would be lost.
  return {
      R::Style(232, [](const GMbKnob&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncKnobStyle>(); }),
      R::Float<&GMbKnob::size>(230, kSize, kSizeSlider),
      R::Check<&GMbKnob::snapToDivisions>(1016),
      R::Border<[](GMbKnob& k) -> auto& { return k.background.border; }>(254),
      // The parts' fills show their colours swapped (orientation 2).
      R::Fill<[](GMbKnob& k) -> auto& { return k.background.fill; }>(245, 2),
      R::Fill<[](GMbKnob& k) -> auto& { return k.handle.fill; }>(246, 2),
      R::Fill<[](GMbKnob& k) -> auto& { return k.top.fill; }>(247, 2),
  };
}

std::vector<PageRow<GMbImageKnob>> ImageKnobRows() {
  using R = Rows<GMbImageKnob>;
  return {
      R::Style(232, [](const GMbImageKnob&) -> std::unique_ptr<CSelectOnePicture> {
        return std::make_unique<CFuncImageKnobStyle>();
      }),
      R::Float<&GMbImageKnob::size>(230, {1, 0, 500, true}, {105, 10, 50}),
      R::Check<&GMbImageKnob::snapToDivisions>(1016),
      R::Fill<&GMbImageKnob::fill>(245),
  };
}

}  // namespace

CFuncKnobStyle::CFuncKnobStyle()
    : CElementOptions({10, 4, 116, 102, 96, 96}, {0, 1, 2, 60, 61, 62, 63, 64, 65, 66}, &PlaceKnobLayer,
                      [](GMbKnob& knob, int key) {
                        knob.ApplyColorPreset(key);
                        // One fixed size makes the options comparable, whatever the preset does.
                        knob.size = 45;
                      },
                      [](GMbKnob& knob, Gdiplus::Graphics& g) {
                        // For styles 4 to 19 the strip picture goes down first, and Paint then
                        // draws over it. A user picture is drawn without Paint.
                        if (IsStripStyle(knob.style)) knob.DrawPictureAtValue(g, 45);
                        if (knob.style != GGauge::kStyleUserPicture) {
                          knob.Paint(g);
                        } else {
                          knob.DrawPictureAtValue(g, knob.size);
                        }
                      }) {}

CFuncImageKnobStyle::CFuncImageKnobStyle()
    : CElementOptions({10, 5, 76, 68, 60, 60}, KeyRange(0, 15, {GGauge::kStyleUserPicture}), &PlaceKnobLayer,
                      [](GMbImageKnob& knob, int key) {
                        knob.SetStyle(key);
                        knob.size = 45;
                      },
                      [](GMbImageKnob& knob, Gdiplus::Graphics& g) { knob.DrawPictureAtValue(g, 45); }) {}

CDlgSetting_Knob::CDlgSetting_Knob() : CTablePage(IDD, KnobRows()) {}

CDlgSetting_ImageKnob::CDlgSetting_ImageKnob() : CTablePage(IDD, ImageKnobRows()) {}

// The base has to run first, as SetUserImageMode acts on the fill sub-page of the finished dialog.
BOOL CDlgSetting_ImageKnob::OnInitDialog() {
  CTablePage::OnInitDialog();
  // The fill shows the picture's placement and "Choose..." for good.
  SetUserImageMode(1, 1);
  return 1;
}

// Called both on loading and on storing, so the sub-page follows the style after a commit as well.
// The placement picker is invalidated to be redrawn in its new state.
void CDlgSetting_ImageKnob::ShowPictureControls(int style) {
  const bool user = style == GGauge::kStyleUserPicture;
  fillPage.EnableWindow(user);
  fillPage.SetImageMode(1, user ? 1 : 0);
  fillPage.placementPicker.Invalidate(TRUE);
}

// Kind 1 applies at once, kind 2 asks for a file, and other kinds do nothing.
void CDlgSetting_ImageKnob::ReactToPickedStyle() {
  switch (StyleKindOf(stylePicker.currentKey)) {
    case 1: Apply(); return;
    case 2: {
      // The picker is put back only if no picture is pending and the element's style still differs
      // from the picked one. After a failed replacement of an existing user picture the two agree,
      // so the picker stays as it is.
      OnChooseImage(0, 0);
      // Nothing loaded: the picker shows the element's style again.
      if (!pendingImage && CurrentStyle() != stylePicker.currentKey) stylePicker.ShowKey(CurrentStyle());
      return;
    }
    default: return;
  }
}
