#include "pages/label_page.h"

namespace {

using GGauge::GMemberLabel;

std::vector<PageRow<GMemberLabel>> LabelRows() {
  using R = Rows<GMemberLabel>;
  // The anchor may lie outside the layer: it is not clamped.
  constexpr EditFormat kAnchor{1, 0, 0, false};
  return {
      R::Text<&GMemberLabel::text>(259),
      R::Float<&GMemberLabel::x>(257, kAnchor),
      R::Float<&GMemberLabel::y>(258, kAnchor),
      R::Float<&GMemberLabel::angle>(260, {1, 0, 360, true}, {110, 0, 360}),
      R::Font<&GMemberLabel::font>(255),
  };
}

}  // namespace

CDlgSetting_Label::CDlgSetting_Label() : CTablePage(IDD, LabelRows()) {}
