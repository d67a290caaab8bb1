/*
 * Supplies the rows for the cap and picture pages and the cap style pictures. Rows bind controls
 * to element fields through member pointers, while the style row creates its picker on request.
 */
#include "pages/cap_image_pages.h"

namespace {

using GGauge::GMbImage;
using GGauge::GMemberCap;

constexpr SIZE kStrip{500, 42};  // the shadow and mask sub-pages

std::vector<PageRow<GMemberCap>> CapRows() {
  using R = Rows<GMemberCap>;
  return {
      R::Style(232, [](const GMemberCap&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<CFuncCapStyle>(); }),
      R::Border<&GMemberCap::border>(254),
      R::Fill<&GMemberCap::fill>(245, 0, 1),
      R::Float<&GMemberCap::radius>(230, {1, 0, 500, true}, {105, 1, 36}),
      R::Shadow<&GMemberCap::shadow>(246, kStrip),
      R::Mask<&GMemberCap::mask>(247, kStrip),
  };
}

// There is no style row here, so no style pick can decide which picture controls show;
// OnInitDialog sets that mode itself.
std::vector<PageRow<GMbImage>> ImageRows() {
  using R = Rows<GMbImage>;
  return {
      R::Fill<&GMbImage::fill>(255, 0, 1),
      R::Mask<&GMbImage::mask>(248, kStrip),
  };
}

}  // namespace

// Keys are style numbers, 0 to 17 followed by the user picture. Options share one border, gradient
// and radius, so only the style tells them apart.
CFuncCapStyle::CFuncCapStyle()
    : CElementOptions({10, 4, 76, 68, 60, 60}, KeyRange(0, 17, {GGauge::kStyleUserPicture}), {10, 12, 10, 12},
                      [](GMemberCap& cap, int key) {
                        cap.border.type = Draw3::BorderSolid;
                        cap.border.width = 0.1f;
                        cap.border.color = 0xFF696969u;
                        cap.fill.type = Draw3::FillLinearForwardDiagonal;
                        cap.fill.color1 = 0xFFFFFFFFu;
                        cap.fill.color2 = 0xFFA8A8A8u;
                        cap.SetStyle(key);
                        cap.radius = 50;
                      }) {}

CDlgSetting_Cap::CDlgSetting_Cap() : CTablePage(IDD, CapRows()) {}

CDlgSetting_Image::CDlgSetting_Image() : CTablePage(IDD, ImageRows()) {}

BOOL CDlgSetting_Image::OnInitDialog() {
  // The base sets up the page first; the picture mode is then applied on top of it.
  CTablePage::OnInitDialog();
  // The picture's controls only: its placement and "Choose...".
  SetUserImageMode(1, 1);
  return 1;
}
