#include "templates/halvard_circular.h"

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

std::unique_ptr<GDataRoot> CLibHalvardCircular6::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.minimum = 0;
    l.span = 100;
    l.divisions = 6;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 2);
    e.radius = 5;
    Border(e, 5, 0.1f, 0xFF686868);
    Fill(e, 5, 0xFFCFCFCF, 0xFF767676);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    WLR(e, 5.3, 50.7, 37);
    Fill(e, 0, 0xFF000000, 0xFF9B9B9B);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"Dravimont";
    At(e, 50, 30);
    Font(e, 0xFF2D2D2D, 7, 1);
  });
  // The same caption in translucent black, half a unit right and down: its shadow.
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"Dravimont";
    At(e, 50.5, 30.5);
    Font(e, 0x3C000000, 7, 1);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 80, 20);
    Widths(e, 5.8, 5.8);
    e.radius = 27.9;
    e.placement = 0;
    Border(e, 4, 0.1f, 0x507D7D7D);
    Fill(e, 3, 0xFFFF8200, 0xFFFF0C00);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 38;
    e.placement = 1;
    e.textStyle = 2;
    Font(e, 0xFF000000, 8);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.7, 1.7, 36.2);
    e.placement = 0;
    MinorTicks(e, 3);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFF000000, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.5, 2.7, 36.2);
    e.placement = 0;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFF000000, 0xFFF3F3F3);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 1.8, 1.8);
    e.radius = 36.2;
    e.placement = 2;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFFFF8C00, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    Border(e, 4, 1.6f, 0xFF000000);
    Fill(e, 5, 0xFFFFFFFF, 0xFFDCDCDC);
    Rim(e, 0, 0xFF808080, 0xFF973401);
    RimWidth(e, 2.5);
  });
  return r.Finish();
}

namespace {

struct FanLayout {
  float x, y, w, h;
  double startAngle, sweepAngle;
};

// Opening towards the upper right, lower right, lower left, upper left; then the four half dials.
constexpr std::array<FanLayout, 8> kFanLayouts{{
    {-28, 10, 120, 120, 165, 100},
    {-30, -28, 120, 120, 255, 100},
    {8, -30, 120, 120, 345, 100},
    {10, 8, 120, 120, 75, 100},
    {3, 20, 94, 94, 90, 180},
    {-14, 3, 94, 94, 180, 180},
    {3, -14, 94, 94, 270, 180},
    {20, 3, 94, 94, 0, 180},
}};

}  // namespace

std::unique_ptr<GDataRoot> CLibHalvardFanShaped::Build(int width, int height, int variant) {
  Recipe r(width, height);
  r.Layer([variant](GGroupLayer& l) {
    if (const FanLayout* row = Row(kFanLayouts, variant)) {
      Rect(l, row->x, row->y, row->w, row->h);
      l.startAngle = row->startAngle;
      l.sweepAngle = row->sweepAngle;
    } else {
      // Outside the table the layer has no area; its angles keep the defaults.
      Rect(l, 0, 0, 0, 0);
    }
    l.divisions = 6;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    WLR(e, 4.7, 48, 36);
    Fill(e, 1, 0xFF619FF3, 0xFFE7F0FA);
    Shadow(e, 0.5f, 0.5f);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 9;
    Border(e, 4, 0.1f, 0xFF929CA1);
    Fill(e, 1, 0xFFB8C7CF, 0xFFAAADAE);
    Shadow(e, 0.6f, 0.6f);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 50, 50);
    Widths(e, 1, 5.6);
    e.radius = 30.8;
    e.placement = 0;
    Border(e, 5, 0.1f, 0xA07D7D7D);
    Fill(e, 3, 0x00000000, 0xFFF6F621);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 37.4;
    e.placement = 0;
    e.textStyle = 2;
    Font(e, 0xFF193A68, 5);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.3, 1.6, 34.4);
    e.placement = 1;
    MinorTicks(e, 3);
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 0, 0xFFA5A5A5, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.7, 3.6, 34.4);
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF848484);
    Fill(e, 7, 0xFF789DCD, 0xFF7DA8DC);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 4.3, 4.3);
    e.radius = 34.4;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF3D4B65);
    Fill(e, 0, 0x32808080, 0xFFF0F0F0);
  });
  r.Add<GMbFrameFanShaped>([](GMbFrameFanShaped& e) {
    Style(e, 3);
    Border(e, 4, 0.1f, 0xFF777777);
    Fill(e, 3, 0xFFCCDAE2, 0xFFA9A9A9);
    Rim(e, 8, 0xFFB4C5CF, 0xFF000000);
    RimWidth(e, 3.2);
  });
  return r.Finish();
}

namespace Templates {

void AddHalvardCircular(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
                              {"CLibHalvardCircular6", L"Circular Gauge", 1, Make<CLibHalvardCircular6>},
                              {"CLibHalvardFanShaped", L"Circular Gauge", 8, Make<CLibHalvardFanShaped>},
                          });
}

}  // namespace Templates
