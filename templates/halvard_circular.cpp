/*
 * Builds twelve round or arc-shaped dials with fixed settings, and a fan-shaped one in eight
 * layouts. Each Build opens a layer for the area, angles and value range, adds elements from front
 * to back, with the frame last, and returns the result of Finish. The elements of a dial share the
 * layer's centre, so ticks, bands and labels fit together only while their radii, widths and
 * placements agree. Only the fan dial reads the variant number. AddHalvardCircular puts all of
 * them on the template list.
 */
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

// Three coloured bands share two rings. Red (80 to 100 percent) and green (30 to 70) lie at radius
// 30, and yellow (60 to 90) at radius 24. Yellow overlaps both in angle, and the separate ring
// keeps it from covering them.
std::unique_ptr<GDataRoot> CLibHalvardCircular1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 1, 1, 98, 98);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 4);
    e.radius = 7;
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 5, 0xFFF5F5F5, 0xFF646464);
    Shadow(e, 0.6f, 0.6f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // Length and radius are both 31, so the needle starts at the centre, where the cap hides its
    // foot, and its tip ends on the circle on which the ticks are centred.
    WLR(e, 5.5, 31, 31);
    Fill(e, 1, 0xFFFF0000, 0xFFFFFFFF);
    Shadow(e, 0.6f, 0.6f);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 80, 20);
    Widths(e, 6, 6);
    e.radius = 30;
    Border(e, 4, 0.1f, 0xFFFF0000);
    // The alpha 0x64 is 100 of 255, about 39 percent, so the frame shows through the band.
    Fill(e, 0, 0x64FF0000, 0xFFFF0000);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 60, 30);
    // The width 6 equals the distance between the radii 30 and 24, so the two rings touch. A wider
    // band would run into its neighbour.
    Widths(e, 6, 6);
    e.radius = 24;
    Border(e, 4, 0.1f, 0xFFFFFF00);
    Fill(e, 0, 0x64FFFF00, 0xFFFF0000);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 30, 40);
    Widths(e, 6, 6);
    e.radius = 30;
    Border(e, 4, 0.2f, 0xFF00FF00);
    Fill(e, 0, 0x6400FF00, 0xFFFF0000);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 40;
    e.placement = 1;
    e.divisions = 10;
    e.font.size = 6;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1, 3, 31);
    e.placement = 1;
    MinorTicks(e, 3);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFF8A9AB0, 0x20000000);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    WLR(e, 3, 6, 31);
    e.placement = 1;
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 5, 0xFF8A9AB0, 0x20000000);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 15);
  });
  return r.Finish();
}

// The colour zones sit on the tick circle itself, and red marks the low end of the scale here, not
// the high end as on the dial with zones at radius 30.4. The marker repeats the needle's fill
// colours and lies behind it.
std::unique_ptr<GDataRoot> CLibHalvardCircular2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 1, 1, 98, 98);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 10);
    e.radius = 7.5;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    WLR(e, 4.5, 35, 35);
    Fill(e, 1, 0xFFC05F46, 0xFFE4D2CE);
  });
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    Style(e, 2);
    WLR(e, 5, 5, 33);
    Fill(e, 1, 0xFFC05F46, 0xFFE4D2CE);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 32.5;
    e.placement = 1;
    e.textStyle = 0;
    e.font.size = 4;
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1, 3, 35);
    e.placement = 1;
    MinorTicks(e, 3);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 7, 0xFFC2C2C2, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 3);
    WLR(e, 2.2, 5, 35);
    // Ticks and zones are both centred on radius 35. A major tick of 5 reaches 2.5 to each side
    // and a zone of 1.6 only 0.8, so the tick stands out by 1.7 at both ends. The ticks are added
    // first, which keeps the zones from painting over them.
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFF6E6E6E);
    Fill(e, 7, 0xFFC2C2C2, 0xFFF3F3F3);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 0, 40);
    Widths(e, 1.6, 1.6);
    e.radius = 35;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFFFF0000);
    Fill(e, 3, 0xFFFB3030, 0xFFA00000);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    // Each zone starts where the one before it ends: 0 + 40 = 40, then 40 + 30 = 70, then 70 + 30
    // = 100. Changing one span means moving the start of the next zone too.
    Percent(e, 40, 30);
    Widths(e, 1.6, 1.6);
    e.radius = 35;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFFFFFF00);
    Fill(e, 1, 0xFFF0B75F, 0xFF8ED343);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 70, 30);
    Widths(e, 1.6, 1.6);
    e.radius = 35;
    e.placement = 1;
    Border(e, 5, 0.2f, 0xFF00FF00);
    Fill(e, 3, 0xFF8ED343, 0xFF22F323);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 16);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibHalvardCircular3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 2);
    // The cap is in front of the needle, so of the needle's 32 units only the outer 32 - 15.8 =
    // 16.2 can be seen.
    e.radius = 15.8;
    Border(e, 4, 0.1f, 0xFF2F2F2F);
    Fill(e, 4, 0xFF8A8A8A, 0xFF696969);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    WLR(e, 6.2, 32, 32);
    Fill(e, 1, 0xFF6CA6F3, 0xFFC8D5E7);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 35;
    e.placement = 0;
    e.textStyle = 0;
    Font(e, 0xFFCFE4FE, 4.2, 1);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.5, 2.9, 40);
    e.placement = 1;
    MinorTicks(e, 9);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFF3E86E6, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    WLR(e, 1, 4.5, 40);
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF6E6E6E);
    Fill(e, 0, 0xFFFC7E00, 0xFFF3F3F3);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 55, 45);
    Widths(e, 0.1, 2.5);
    // Placement 0 lays the band inward from 45.5. At its widest, 2.5, it ends at 43 and stays
    // clear of the major ticks, whose outer ends are at 40 + 4.5 / 2 = 42.25.
    e.radius = 45.5;
    e.placement = 0;
    Border(e, 5, 0.2f, 0xFF00FF00);
    // The first colour has alpha 0 and the first width is only 0.1, so the band fades and narrows
    // away at one end and has no hard edge there.
    Fill(e, 3, 0x00FFFFFF, 0xFFFF0000);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    Border(e, 4, 1.0f, 0xFF262626);
    Fill(e, 3, 0xFF000000, 0xFF626262);
    Rim(e, 0, 0xFF686868, 0xFFE6E6E6);
    RimWidth(e, 3.2);
  });
  return r.Finish();
}

// This dial has two needles. The red one is added first and lies in front of the blue one where
// they cross, and the cap covers the feet of both.
std::unique_ptr<GDataRoot> CLibHalvardCircular4::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 15.8;
    Border(e, 4, 0.1f, 0xFF686868);
    Fill(e, 5, 0xFFD8D8D8, 0xFF696969);
    Shadow(e, 0.6f, 0.6f, 0xC8646464);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    WLR(e, 5.8, 32, 32);
    Fill(e, 1, 0xFFFF3C3C, 0xFFFFB9B9);
    Shadow(e, 0.6f, 0.6f, 0xC8646464);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The tip is at 40, on the tick circle, while the red needle stops at 32, short of the labels
    // at 36. With a length of 32 the foot is at radius 40 - 32 = 8, still under the cap of radius
    // 15.8; a shorter needle could leave a gap beside the cap.
    WLR(e, 5.8, 32, 40);
    Fill(e, 1, 0xFF3E3EA8, 0xFFBFC0E1);
    Shadow(e, 0.6f, 0.6f, 0xC8646464);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 36;
    e.placement = 1;
    e.textStyle = 0;
    Font(e, 0xFFFAFAFA, 4.5, 1);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    WLR(e, 1, 4.5, 40);
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFF3F89EC, 0xFFF3F3F3);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    // Band and ticks are both centred on radius 40, so the ticks stand out by (4.5 - 2.9) / 2 =
    // 0.8 on either side.
    Widths(e, 2.9, 2.9);
    e.radius = 40;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 3, 0xFFA0A0A0, 0xFFF0F0F0);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 55, 45);
    Widths(e, 0.1, 2.5);
    // The band above reaches inward to 40 - 2.9 / 2 = 38.55. Starting at 38.4, this one lies just
    // inside it without touching.
    e.radius = 38.4;
    e.placement = 0;
    Border(e, 5, 0.2f, 0xFF00FF00);
    Fill(e, 3, 0x00FFFFFF, 0xFFFF0000);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 17);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 3, 0xFF696969, 0xFFA7A7A7);
    Rim(e, 3, 0xFF686868, 0xFF000000);
    RimWidth(e, 3.2);
  });
  return r.Finish();
}

// The dial keeps its ticks and its thin ring on opposite sides of one circle at radius 36.2. The
// shaded zone for the top 20 percent lies further in, from 27.9 down to 22.1.
std::unique_ptr<GDataRoot> CLibHalvardCircular5::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.minimum = 0;
    l.span = 100;
    // Six marks including both ends give five steps, so there is a label at every 20 from 0 to
    // 100.
    l.divisions = 6;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 5;
    Border(e, 5, 0.1f, 0xFF686868);
    Fill(e, 5, 0xFFCFCFCF, 0xFF767676);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The foot is 37 - 36 = 1 away from the centre, which the cap of radius 5 hides.
    WLR(e, 5.3, 36, 37);
    Fill(e, 1, 0xFF2E2E2E, 0xFF9B9B9B);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 80, 20);
    Widths(e, 5.8, 5.8);
    e.radius = 27.9;
    e.placement = 0;
    Border(e, 4, 0.1f, 0xA07D7D7D);
    Fill(e, 3, 0xFF888888, 0xFF585858);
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
    // Placement 2 lays the ring outward, from 36.2 to 38, while the ticks use placement 0 and run
    // inward. Both start on the same circle, so a new radius has to be set in all three elements.
    e.placement = 2;
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xB4787878, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    Border(e, 5, 0.1f, 0xFF262626);
    Fill(e, 5, 0xFFFFFFFF, 0xFFFDDE99);
    Rim(e, 5, 0xFFDBB23F, 0xFF973401);
    RimWidth(e, 2.5);
  });
  return r.Finish();
}

// Green, yellow and red zones tile the scale as 0 to 30, 30 to 70 and 70 to 100 percent. They form
// a ring of their own, separate from the blue tick ring at radius 42, with the labels between the
// two.
std::unique_ptr<GDataRoot> CLibHalvardCircular7::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 4.4;
    Border(e, 4, 0.1f, 0xFFADADAD);
    Fill(e, 5, 0xFFCFCFCF, 0xFF878787);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The tip at 42.5 goes just past the middle of the tick ring at 42, and the needle crosses
    // zones and labels in front of them.
    WLR(e, 3.6, 42.5, 42.5);
    Fill(e, 5, 0xFFA4A4A4, 0xFF1E1E1E);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 0, 30);
    Widths(e, 4.4, 4.4);
    // Laid inward with a width of 4.4, the zone ring covers 26 to 30.4. The three zones repeat the
    // radius, width and placement, which must stay equal for them to look like one ring.
    e.radius = 30.4;
    e.placement = 0;
    Border(e, 4, 0.1f, 0x967D7D7D);
    Fill(e, 0, 0xFF008000, 0xFFFF0C00);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 30, 40);
    Widths(e, 4.4, 4.4);
    e.radius = 30.4;
    e.placement = 0;
    Border(e, 4, 0.1f, 0x967D7D7D);
    Fill(e, 0, 0xFFFFD700, 0xFFFF0C00);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 70, 30);
    Widths(e, 4.4, 4.4);
    e.radius = 30.4;
    e.placement = 0;
    Border(e, 4, 0.1f, 0x967D7D7D);
    Fill(e, 0, 0xFFFF0000, 0xFFFF0C00);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 38.8;
    e.placement = 1;
    e.textStyle = 0;
    Font(e, 0xFF000000, 6);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.5, 3.6, 42);
    e.placement = 1;
    MinorTicks(e, 3);
    Border(e, 4, 0.1f, 0xFF969696);
    Fill(e, 0, 0xFFF1F1F1, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.7, 2.2, 42);
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFF758298);
    Fill(e, 0, 0xFFA29F99, 0xFFF3F3F3);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    // The ring is as wide as the ticks added just before it are long, 2.2, so those end at its
    // edges. The minor ticks, 3.6 long, stand out by 0.7 on each side.
    Widths(e, 2.2, 2.2);
    e.radius = 42;
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFF3D4B65);
    Fill(e, 0, 0xFF6495ED, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 1);
    Border(e, 4, 0.1f, 0xFFB2CAD9);
    Fill(e, 5, 0xFFF5F5F5, 0xFFDDF0FF);
    Rim(e, 5, 0xFFF5F5F5, 0xFF99CAE7);
    RimWidth(e, 1.8);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibHalvardCircular8::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.minimum = 0;
    // Only the value range is set, 0 to 1000. The angles and the number of marks keep the layer's
    // defaults.
    l.span = 1000;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 4.4;
    Border(e, 4, 0.1f, 0xFF6B6B6B);
    Fill(e, 5, 0xFFCFCFCF, 0xFF6A6A6A);
    Shadow(e, 0.4f, 0.4f);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The needle is longer than its radius: 49 - 35.5 = 13.5 units stick out behind the centre as
    // a tail, well past the cap of radius 4.4.
    WLR(e, 4.7, 49, 35.5);
    Border(e, 4, 0.1f, 0xFF0A4D97);
    Fill(e, 0, 0xFF10539C, 0xFF1E1E1E);
    Shadow(e, 0.5f, 0.5f);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 38.5;
    e.placement = 1;
    e.textStyle = 2;
    Font(e, 0xFF000000, 5.5);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.1, 2.9, 35.2);
    e.placement = 1;
    MinorTicks(e, 3);
    Border(e, 4, 0.1f, 0xFF848484);
    Fill(e, 0, 0xFFF5F5F5, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 1.5, 4.7, 35.2);
    e.placement = 1;
    Border(e, 4, 0.1f, 0xFF848484);
    Fill(e, 0, 0xFFF3F3F3, 0xFFF3F3F3);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    // The width matches the length of the major ticks, 4.7, which therefore cross the ring from
    // edge to edge. The minor ticks of 2.9 leave 0.9 free at each edge.
    Widths(e, 4.7, 4.7);
    e.radius = 35.2;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF3D4B65);
    Fill(e, 0, 0xFF6495ED, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 17);
    Border(e, 4, 0.1f, 0xFF777777);
    Fill(e, 5, 0xFFFFFFFF, 0xFFF5F5F5);
    Rim(e, 5, 0xFFEBEBEB, 0xFF777777);
    RimWidth(e, 1.8);
  });
  return r.Finish();
}

// The needle is added before the cap and so lies over the hub; among the needle dials here, only
// this one and the fan dial do that. Swapping the two calls would hide the middle of the needle.
std::unique_ptr<GDataRoot> CLibHalvardCircular9::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.minimum = 0;
    l.span = 100;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The tail is 54.1 - 39.3 = 14.8 long, so it shows 1.2 units beyond the cap of radius 13.6.
    WLR(e, 4.7, 54.1, 39.3);
    Fill(e, 1, 0xFF619FF3, 0xFFE7F0FA);
    Shadow(e, 0.5f, 0.5f);
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 13.6;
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
    // Centred on 34.4, the ring covers 32.25 to 36.55, and both tick sizes, 3.6 and 1.6, fit
    // inside it. Its fill has alpha 0x32, about 20 percent, so it only tints the frame behind it.
    Widths(e, 4.3, 4.3);
    e.radius = 34.4;
    e.placement = 1;
    Border(e, 5, 0.1f, 0xFF3D4B65);
    Fill(e, 0, 0x32808080, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 19);
    Border(e, 4, 0.1f, 0xFF777777);
    Fill(e, 3, 0xFFCCDAE2, 0xFFA9A9A9);
    Rim(e, 8, 0xFFB4C5CF, 0xFF000000);
    RimWidth(e, 3.6);
  });
  return r.Finish();
}

// This dial has no needle. A marker outside a large cap shows the reading, and ticks, labels and
// the green band are arranged round the cap's edge at radius 33.5.
std::unique_ptr<GDataRoot> CLibHalvardCircular10::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    // The scale runs from 20 to 340 degrees. Angle 0 points straight down and angles grow
    // clockwise, so the gap of 40 degrees is centred at the bottom.
    l.startAngle = 20;
    l.sweepAngle = 320;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    e.radius = 33.5;
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 5, 0xFFF6F6F6, 0xFFC3C3C3);
  });
  r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
    Style(e, 2);
    WLR(e, 12, 10, 39);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 39;
    e.placement = 0;
    e.textStyle = 2;
    // This overrides the layer's divisions for the labels alone. Two marks are the two ends of the
    // scale, so only the lowest and highest values get a number.
    e.divisions = 2;
    Font(e, 0xFF2F4D76, 6.5);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.4, 3.8, 33.5);
    // Placement 2 lays the ticks outward from the cap's edge. The cap is in front, so ticks laid
    // inward from the same radius would disappear behind it.
    e.placement = 2;
    MinorTicks(e, 8);
    // Only the border type is set here; its width and colour keep their defaults.
    e.border.type = 5;
    Fill(e, 0, 0xFFD2D2D2, 0xFFCADAFF);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    WLR(e, 1.8, 5.2, 33.5);
    e.placement = 2;
    Border(e, 4, 0.1f, 0xFF90B0D9);
    Fill(e, 0, 0xFF94B8E8, 0xFF67A3C8);
  });
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    Percent(e, 50, 50);
    // One width is 0 and the matching colour has alpha 0, so the band over the upper half of the
    // scale comes to a point at one end and reaches 6 units out at the other.
    Widths(e, 0, 6);
    e.radius = 33.5;
    e.placement = 2;
    e.border.width = 0;
    Fill(e, 3, 0x0000FF00, 0xFF00FF00);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 19);
    Border(e, 5, 0.1f, 0xFF777777);
    Fill(e, 3, 0xFFFAFAFA, 0xFFD7D7D7);
    Rim(e, 7, 0xFF0152BE, 0xFF82B7FE);
    RimWidth(e, 2);
  });
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLibHalvardCircular11::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    Rect(l, 3, 3, 94, 94);
    l.minimum = 0;
    l.span = 200;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 4);
    e.radius = 11.1;
    Border(e, 4, 0.1f, 0xFF929CA1);
    Fill(e, 1, 0xFFB8C7CF, 0xFFAAADAE);
    Shadow(e, 0.8f, 0.8f, 0xA0505050);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The tip at 45.7 goes beyond both the tick circle at 31.5 and the labels at 35. The needle is
    // added before them, so it passes over the numbers.
    WLR(e, 6.9, 45.7, 45.7);
    Fill(e, 3, 0xFFFFFFFF, 0xFF5A9AF1);
    Shadow(e, 0.6f, 0.6f, 0xA0505050);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 35;
    e.placement = 0;
    e.textStyle = 2;
    Font(e, 0xFFF5F5F5, 5.6);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.5, 1.6, 31.5);
    e.placement = 0;
    MinorTicks(e, 3);
    Border(e, 4, 0.1f, 0xB47A7A7A);
    Fill(e, 0, 0xFFF0F0F0, 0xFFF3F3F3);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 0);
    WLR(e, 0.6, 2.6, 31.5);
    e.placement = 0;
    Border(e, 4, 0.1f, 0xFF7A7A7A);
    Fill(e, 0, 0xFFF0F0F0, 0xFF7DA8DC);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 1.8, 1.8);
    e.radius = 31.5;
    // The white ring lies outside the tick circle, from 31.5 to 33.3, and the ticks lie inside it,
    // the longer ones down to 31.5 - 2.6 = 28.9.
    e.placement = 2;
    Border(e, 4, 0.1f, 0xFF4B4B4B);
    Fill(e, 0, 0xFFFFFFFF, 0xFFF0F0F0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 0);
    Fill(e, 5, 0xFFAAAAAA, 0xFF6E6E6E);
  });
  return r.Finish();
}

// Shows a flat window onto the top of a very large circle. The dial layer is placed so low that
// just its upper arc crosses the panel, and a second layer holds the panel frame, because the
// frame needs a different area. Cap and needle reach below the panel and are cut off by masks.
std::unique_ptr<GDataRoot> CLibHalvardCircular_SmallAngle1::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) {
    // The centre is at 50, 97.5 + 50 = 147.5, below the drawing. A radius of 100 therefore reaches
    // up to 47.5, inside the panel, which runs from 34 to 66.
    Rect(l, 0, 97.5, 100, 100);
    l.startAngle = 160;
    // The arc from 160 to 200 degrees is symmetric about 180, straight up. Six marks make five
    // steps of 40 / 5 = 8 degrees.
    l.sweepAngle = 40;
    l.divisions = 6;
  });
  r.Add<GMemberCap>([](GMemberCap& e) {
    Style(e, 0);
    e.radius = 88;
    Border(e, 4, 0.1f, 0x40000000);
    Fill(e, 0, 0xFFF2F2F2, 0xFF646464);
    // The mask repeats the panel's left, top and width but is 0.8 lower in height, so it ends at
    // 65.2, just above the panel's bottom edge at 66. The cap's top is at 147.5 - 88 = 59.5, and
    // what lies below the mask is cut away. If the panel moves, both masks have to move with it.
    Mask(e, 2, 34, 96, 31.2);
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // Radius 100 less length 50 puts the foot halfway to the centre. With the needle upright that
    // is at 97.5, far below the panel, so the mask decides where the visible part ends.
    WLR(e, 2, 50, 100);
    Fill(e, 1, 0xFFFF0000, 0xFFFFFFFF);
    Shadow(e, 0.2f, 1.0f);
    Mask(e, 2, 34, 96, 31.2);
  });
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 105;
    e.placement = 1;
    e.textStyle = 2;
    Font(e, 0xFF1A3B69, 4, 1);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    WLR(e, 0.6, 1.4, 100);
    e.placement = 2;
    MinorTicks(e, 1);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFF8EA9CD, 0x20000000);
  });
  r.Add<GMemberScalesRound>([](GMemberScalesRound& e) {
    Style(e, 7);
    WLR(e, 1.3, 3, 100);
    e.placement = 2;
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFF94B9EA, 0x20000000);
  });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Widths(e, 0.1, 0.1);
    e.radius = 100;
    e.placement = 1;
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFFA9A9A9, 0x20000000);
  });
  r.Layer([](GGroupLayer& l) {
    Rect(l, 2, 34, 96, 32);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 8);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 1, 0xFFF0F0F0, 0xFFE6E6E6);
    Rim(e, 7, 0xFF0152BF, 0xFF7FB5FD);
    RimWidth(e, 2.8);
  });
  return r.Finish();
}

// Ticks, labels and ring have the same geometry as on the dial with the gold rim and the grey zone
// at radius 27.9, but in separate copies, so a change there does not arrive here. Colours, needle
// and frame differ, and this dial also has a caption.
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
    // The tail behind the centre is 50.7 - 37 = 13.7 long and shows beyond the cap of radius 5.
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
    // Text, size and weight must match the caption above. This label is added second so that it
    // lies behind the caption.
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

// One fan layout: the area of the whole circle, then the start and sweep of the arc in degrees.
// The area may go past the drawing, because only the sector is meant to be seen. Angle 0 points
// down and angles grow clockwise. In the first row the centre is at -28 + 60 = 32 and 10 + 60 =
// 70, the lower left, and the middle of the arc is 165 + 50 = 215 degrees, so the fan opens
// towards the upper right.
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

// Uses one set of elements for all layouts; the variant changes only the layer's area and arc. The
// ticks, labels, ring and yellow band have the same numbers as on the round dial with the cap of
// radius 13.6, while needle and cap are smaller.
std::unique_ptr<GDataRoot> CLibHalvardFanShaped::Build(int width, int height, int variant) {
  Recipe r(width, height);
  r.Layer([variant](GGroupLayer& l) {
    // Row gives a null pointer for a variant with no entry in the table, so the index is checked
    // here before any field is read.
    if (const FanLayout* row = Row(kFanLayouts, variant)) {
      Rect(l, row->x, row->y, row->w, row->h);
      l.startAngle = row->startAngle;
      l.sweepAngle = row->sweepAngle;
    } else {
      // Outside the table the layer has no area; its angles keep the defaults.
      Rect(l, 0, 0, 0, 0);
    }
    // This is set for every variant, including those outside the table, and gives five equal
    // steps: 20 degrees each on the fans of 100 degrees and 36 on the half dials.
    l.divisions = 6;
  });
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 2);
    // The tail of 48 - 36 = 12 shows 3 units beyond the cap of radius 9, and since the needle is
    // added first it lies over the cap.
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

// Appends the dials after whatever the list already holds. The 8 beside the fan dial must equal
// the number of rows in kFanLayouts, so a new row needs a new count here; the other dials ignore
// the variant and have 1. Each name is a plain string that repeats the class name, so renaming a
// class does not change it.
void AddHalvardCircular(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibHalvardCircular1", L"Circular Gauge", 1, Make<CLibHalvardCircular1>},
      {"CLibHalvardCircular2", L"Circular Gauge", 1, Make<CLibHalvardCircular2>},
      {"CLibHalvardCircular3", L"Circular Gauge", 1, Make<CLibHalvardCircular3>},
      {"CLibHalvardCircular4", L"Circular Gauge", 1, Make<CLibHalvardCircular4>},
      {"CLibHalvardCircular5", L"Circular Gauge", 1, Make<CLibHalvardCircular5>},
      {"CLibHalvardCircular6", L"Circular Gauge", 1, Make<CLibHalvardCircular6>},
      {"CLibHalvardCircular7", L"Circular Gauge", 1, Make<CLibHalvardCircular7>},
      {"CLibHalvardCircular8", L"Circular Gauge", 1, Make<CLibHalvardCircular8>},
      {"CLibHalvardCircular9", L"Circular Gauge", 1, Make<CLibHalvardCircular9>},
      {"CLibHalvardCircular10", L"Circular Gauge", 1, Make<CLibHalvardCircular10>},
      {"CLibHalvardCircular11", L"Circular Gauge", 1, Make<CLibHalvardCircular11>},
      {"CLibHalvardCircular_SmallAngle1", L"Circular Gauge", 1, Make<CLibHalvardCircular_SmallAngle1>},
      {"CLibHalvardFanShaped", L"Circular Gauge", 8, Make<CLibHalvardFanShaped>},
  });
}

}  // namespace Templates
