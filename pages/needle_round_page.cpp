/*
 * Sets up one property page for two kinds of element, told apart at run time by type id.
 * NeedleRows ties controls to fields, and the constructor passes that table to the base page,
 * which loads and stores through it. What differs between the kinds is settled per element: the
 * style row picks its picture provider, OnLoaded the range of the length slider. Both providers
 * draw temporary elements that take their common looks from PlainPointer.
 */
#include "pages/needle_round_page.h"

#include "model/type_ids.h"

namespace {

using GGauge::GMemberMarkerRound;
using GGauge::GMemberNeedleRound;

constexpr SIZE kStrip{500, 42};  // the shadow and mask sub-pages
constexpr int kLengthEdit = 262;
constexpr SliderSpec kNeedleLength{100, 1, 100};
constexpr SliderSpec kMarkerLength{100, 1, 25};

bool IsMarker(const GMemberNeedleRound& e) { return e.typeId == GGauge::kTypeGMemberMarkerRound; }

// What both providers' temporary pointers share: no border, a solid blue fill.
void PlainPointer(GMemberNeedleRound& e, int style) {
  e.SetStyle(style);
  e.border.type = Draw3::BorderNone;
  e.border.width = 1.0f;
  e.border.color = 0x40000000u;
  e.fill.type = Draw3::FillSolid;
  e.fill.color1 = 0xFF418CF0u;
  e.fill.color2 = 0xFFFF0000u;
}

std::unique_ptr<CSelectOnePicture> StyleOptions(const GMemberNeedleRound& e) {
  if (IsMarker(e)) return std::make_unique<CFuncCircularMarkerStyle>();
  return std::make_unique<CFuncCircularNeedleStyle>();
}

// Edit limits and slider ranges are separate: the radius edit accepts -500 to 500 while its slider
// covers -55 to 55. The check box has no plain field behind it: it reads as checked while mode is
// not 5 and writes through SetInteractive.
std::vector<PageRow<GMemberNeedleRound>> NeedleRows() {
  using R = Rows<GMemberNeedleRound>;
  return {
      R::Style(232, StyleOptions),
      R::Border<&GMemberNeedleRound::border>(254),
      R::Fill<&GMemberNeedleRound::fill>(255, 2, 1),
      R::Float<&GMemberNeedleRound::width>(261, {1, 0, 500, true}, {100, 1, 25}),
      R::Float<&GMemberNeedleRound::length>(kLengthEdit, {1, 0, 500, true}, kNeedleLength),
      R::Float<&GMemberNeedleRound::radius>(230, {1, -500, 500, true}, {110, -55, 55}),
      R::Check(
          1004, [](const GMemberNeedleRound& e) { return e.mode != 5 ? 1.0 : 0.0; },
          [](GMemberNeedleRound& e, double on) { e.SetInteractive(on != 0); }),
      R::Shadow<&GMemberNeedleRound::shadow>(246, kStrip),
      R::Mask<&GMemberNeedleRound::mask>(248, kStrip),
  };
}

}  // namespace

CFuncCircularNeedleStyle::CFuncCircularNeedleStyle()
    : CElementOptions({10, 4, 76, 68, 60, 60}, KeyRange(0, 8, {GGauge::kStyleUserPicture}), {0, 3, 0, 3},
                      [](GMemberNeedleRound& needle, int key) {
                        PlainPointer(needle, key);
                        needle.value = 8;
                        needle.width = 15;
                        needle.length = 100;
                        needle.radius = 50;
                      }) {}

CFuncCircularMarkerStyle::CFuncCircularMarkerStyle()
    : CElementOptions({10, 4, 76, 68, 60, 60}, KeyRange(0, 13, {GGauge::kStyleUserPicture}),
                      [](GGauge::GGroupLayerEx& layer, int, int w, int h) {
                        // The band is centred vertically: with w = h = 60 it is 60 wide and 36
                        // high, with 12 pixels free above and below.
                        layer.explicitRect = Gdiplus::RectF(0, 12, Gdiplus::REAL(w), Gdiplus::REAL(h - 24));
                        layer.startAngle = 180;
                      },
                      [](GMemberMarkerRound& marker, int key) {
                        PlainPointer(marker, key);
                        marker.value = 0;
                        marker.width = 20;
                        marker.length = 46;
                        marker.radius = 23;
                      }) {}

CDlgSetting_Needle_Round::CDlgSetting_Needle_Round() : CTablePage(IDD, NeedleRows()) {}

void CDlgSetting_Needle_Round::OnLoaded(GMemberNeedleRound& e) {
  // The table gives the length edit the needle's slider, so a marker needs its own range here.
  // Both cases attach one, so a needle loaded after a marker gets 1 to 100 back.
  const SliderSpec& slider = IsMarker(e) ? kMarkerLength : kNeedleLength;
  if (CFloatEdit* length = EditOf(kLengthEdit)) length->AttachPopButton(slider.length, slider.lo, slider.hi);
}
