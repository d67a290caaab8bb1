/*
 * Builds seven round dials, each as a Recipe that is filled layer by layer and finished into a
 * tree. A layer gives the rectangle, arc and value range, and the needles, ticks, labels and bands
 * added after it follow that arc. Earlier additions are drawn over later ones, so needles and
 * captions come first and faces and frames last. Where a dial has variants, they change only
 * colours, arcs or a few elements, some of them looked up in a table by variant number.
 */
#include "templates/clib101029_circular.h"

#include <array>

#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

std::unique_ptr<GDataRoot> CLib101029_Circular::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  Lamp(r, 41, 28, 6, 0);
  Lamp(r, 41, 80, 6, 1);
  // Angles count clockwise from the bottom, so 90 is left, 180 the top and 270 right. A negative
  // sweep runs the other way: 340 - 140 = 200, which puts the low end at the bottom right and the
  // full end at the top right, next to their captions.
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 340, -140); });
  RoundNeedle(r, 7, {5, 0.1f, 0xFF686868}, {1, 0xFFFF0000, 0xFFF0781E}, 5, 48, 40,
              [](GMemberNeedleRound& e) { Shadow(e, 0.8f, 0.8f, 0x50000000); });
  Caption(r, L"Dravimont", {0xAA000000, 10}, 30, 60);
  Caption(r, kWebAddress, {0x962D2D2D, 5.5}, 35, 75);
  Caption(r, L"1/4", {0xFF000000, 8}, 70, 68);
  Caption(r, L"Low", {0xFF000000, 8}, 55, 85);
  Caption(r, L"Full", {0xFF000000, 8}, 55, 30);
  // The four numbers after the paint are start and length in percent of the arc, then the widths
  // at both ends. The three bands join into one growing wedge: 0 to 12.5 widens from 0 to 4, 12.5
  // to 25 from 4 to 6, and 25 to 100 from 6 to 15. Changing one band means adjusting its
  // neighbour's start or width as well.
  RoundBand(r, {5, 0.1f, 0x507D7D7D}, {0, 0xFF006400, 0x64FFFFFF}, 25, 75, 6, 15, 41.5, 0);
  RoundBand(r, {5, 0.1f, 0x507D7D7D}, {0, 0xFFFF9100, 0x64FFFFFF}, 12.5, 12.5, 4, 6, 41.5, 0);
  RoundBand(r, {5, 0.1f, 0x507D7D7D}, {0, 0xFFFF0000, 0x64FFFFFF}, 0, 12.5, 0, 4, 41.5, 0);
  // No start or length is set here, so the extent of this range is the one its constructor gives.
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 3, 0xFF969696, 0xFF323232);
    Widths(e, 1.3, 1.3);
    e.radius = 42;
    e.placement = 2;
  });
  Frame(r, 17, {5, 0.1f, 0xFF000000}, {3, 0xFFFFFFFF, 0xFF5A5A5A}, {4, 0xFF232323, 0xFFB4B4B4}, 5);
  return r.Finish();
}

namespace {

// One row of fill colours for each variant; borders, sizes and positions are the same for the
// whole table.
struct Circular2Colors {
  Gdiplus::ARGB marker;
  Gdiplus::ARGB needle1, needle2;
  Gdiplus::ARGB face1, face2;
};

// Copper, violet, graphite and gold.
constexpr std::array<Circular2Colors, 3> kCircular2Colors{{
    {0xFFA55026, 0xFFA55026, 0xFFFF946A, 0xFFE6BDA3, 0xFFA5785A},
    {0xFF906BDC, 0xFF68506D, 0xFF906BDC, 0xFFB6AEF7, 0xFF9571DD},
    {0xFF3C3C3C, 0xFF000000, 0xFF3C3C3C, 0xFFFFC200, 0xFFA57F00},
}};

}  // namespace

std::unique_ptr<GDataRoot> CLib101029_Circular2::Build(int width, int height, int variant) {
  // Outside the table the marker, needle and face keep their constructors' fills.
  const Circular2Colors* colors = Row(kCircular2Colors, variant);
  Recipe r(width, height);
  // The small lower scale: 300 + 120 = 420, that is 60 past the bottom, so the arc is centred on
  // the bottom. Six divisions over 0 to 1 are steps of 0.2, which is why its labels need one
  // decimal.
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 300, 120); Range(l, 0, 1); l.divisions = 6; });
  r.Add<GMemberMarkerRound>([&](GMemberMarkerRound& e) {
    Style(e, 3);
    Border(e, 5, 0.1f, 0xFF686868);
    if (colors) Fill(e, 0, colors->marker, 0xFFFFFFFF);
    WLR(e, 4.4, 4.4, 31);
  });
  RoundTickLabels(r, {0xDC000000, 4}, 21.5, 0, 0, [](GMemberScalesTextRound& e) { e.decimals = 1; });
  RoundTicks(r, 0, {5, 0.1f, 0xB47A7A7A}, {0, 0xFF000000, 0xFFF3F3F3}, 0.4, 2, 26, 0, 3);
  RoundTicks(r, 0, {5, 0.1f, 0xFF7A7A7A}, {0, 0xFF000000, 0xFF7DA8DC}, 0.4, 4.5, 26, 0, kMajor);
  // A layer of its own for the pale strip behind the lower scale. It starts 5 degrees earlier and
  // ends 5 degrees later (295 to 425 against 300 to 420), so the strip reaches past the end ticks
  // while keeping the same centre.
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 295, 130); Range(l, 0, 100); l.divisions = 6; });
  r.Add<GMemberRangeRound>([](GMemberRangeRound& e) {
    Border(e, 5, 0.1f, 0xFFA1B8D6);
    Fill(e, 0, 0xFFFFFFFF, 0xFFF0F0F0);
    Widths(e, 10, 10);
    e.radius = 26;
    e.placement = 0;
  });
  // The main scale, 75 to 285 and so centred on the top, in ten steps of 10. The needle belongs to
  // this layer and follows this range, not the 0 to 1 scale.
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 75, 210); Range(l, 0, 100); l.divisions = 11; });
  // Two equal bands that touch: 20 to 33 and 33 to 46 percent of the arc.
  RoundBand(r, {5, 0.1f, 0x507D7D7D}, {3, 0x00FFFFFF, 0x64FFFFFF}, 20, 13, 10, 10, 47, 0);
  RoundBand(r, {5, 0.1f, 0x507D7D7D}, {3, 0x00FFFFFF, 0x64FFFFFF}, 33, 13, 10, 10, 47, 0);
  // The small cap comes before the needle and covers its pivot; the larger cap of radius 7.5 comes
  // after it and lies beneath.
  RoundCap(r, 2, {5, 0.1f, 0xFF686868}, {5, 0xFFFFFFFF, 0xFF9BAFBC}, 5, kNoShadow);
  r.Add<GMemberNeedleRound>([&](GMemberNeedleRound& e) {
    Style(e, 0);
    Border(e, 5, 0.1f, 0xFF686868);
    if (colors) Fill(e, 3, colors->needle1, colors->needle2);
    e.shadow.enabled = 0;
    e.shadow.dx = 0.4f;
    e.shadow.dy = 0.4f;
    WLR(e, 5.5, 44, 32);
  });
  RoundCap(r, 0, {4, 0.1f, 0x5A000000}, {5, 0xFFF5F5F5, 0xFFDCDCDC}, 7.5, kNoShadow);
  Caption(r, kWebAddress, {0xB42D2D2D, 4}, 50, 37);
  Caption(r, L"Dravimont", {0x50000000, 7, 1}, 50, 86);
  RoundTickLabels(r, {0xDC000000, 6.8}, 37.3, 0, 1);
  RoundTicks(r, 0, {5, 0.1f, 0xB47A7A7A}, {0, 0xFF000000, 0xFFF3F3F3}, 0.4, 2, 26, 2, 4);
  RoundTicks(r, 0, {5, 0.1f, 0xFF7A7A7A}, {0, 0xFF000000, 0xFF7DA8DC}, 0.4, 5, 26, 2, kMajor);
  // It stands after the contents of all three layers so that it lies under both scales; moved
  // further up, it would hide what follows it.
  r.Add<GMemberCap>([&](GMemberCap& e) {  // the face
    Style(e, 11);
    Border(e, 5, 0.1f, 0x5A000000);
    if (colors) Fill(e, 1, colors->face1, colors->face2);
    e.radius = 43;
    e.shadow.enabled = 0;
  });
  Frame(r, 0, {4, 0.1f, 0xFF000000}, {6, 0xFFD2D2D2, 0xFFF0F0F0}, {0, 0xFF808080, 0xFF973401}, 0.6);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_Circular3::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // 90 to 270 degrees by way of the top: the upper half circle, in five steps.
  r.Layer([](GGroupLayer& l) { Rect(l, 15, 15, 70, 70); Angles(l, 90, 180); l.divisions = 6; });
  RoundCap(r, 0, {5, 0.1f, 0xFF929CA1}, {0, 0xFFFFFFFF, 0x32DCDCDC}, 1.2, kNoShadow);
  // The parameter is generic because the same shadow is given to a needle and to a cap, which are
  // different classes.
  const auto grey = [](auto& e) { Shadow(e, 1.5f, 1.5f, 0x80808080); };
  RoundNeedle(r, 8, {4, 0.1f, 0xFFCBA146}, {8, 0xFF905D3D, 0xFFF4BF00}, 10, 70, 43, grey);
  Caption(r, L"Dravimont", {0x50000000, 10, 1}, 50, 87);
  Caption(r, kWebAddress, {0xB42D2D2D, 5}, 50, 37);
  RoundTickLabels(r, {0xDC000000, 10, 1}, 59, 0, 1);
  RoundTicks(r, 0, {5, 0.1f, 0xB47A7A7A}, {0, 0xB4000000, 0xFFF3F3F3}, 0.4, 6, 40, 1, 3);
  RoundTicks(r, 0, {5, 0.1f, 0xFF7A7A7A}, {0, 0xB4000000, 0xFF7DA8DC}, 0.4, 13, 40, 1, kMajor);
  // the face
  RoundCap(r, 12, {4, 0.1f, 0xFFE6C5A8}, {5, 0xFFFFF8EE, 0xFFFDD0A5}, 50, grey);
  Frame(r, 0, {5, 0.1f, 0xFFE6C5A8}, {0, 0xFFFFFFFF, 0xFF5A5A5A}, {5, 0xFFFFF8EE, 0xFFFDD0A5}, 5);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_Circular4::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  // A full turn that begins at the top. Ten divisions over 360 are nine steps of 40, and the marks
  // for 0 and 360 fall on the same spot. The labels and major ticks below therefore drop their
  // first mark, so that the top reads 360 and nothing is drawn twice.
  r.Layer([](GGroupLayer& l) { Rect(l, 11, 11, 78, 78); Angles(l, 180, 360); Range(l, 0, 360); l.divisions = 10; });
  struct Marker {
    Gdiplus::ARGB edge, fill1;
  };
  // Red, blue and green markers of the same shape and radius, which only their values keep apart.
  // They become elements 1 to 3 of the layer, the positions SetDemoValues uses, so an element
  // added ahead of them would shift those numbers.
  for (Marker m : {Marker{0xFFE03E41, 0xFFFF0000}, Marker{0xFF3863C8, 0xFF3863C8}, Marker{0xFF4DAC35, 0xFF4DAC35}}) {
    r.Add<GMemberMarkerRound>([m](GMemberMarkerRound& e) {
      Style(e, 2);
      Border(e, 4, 1, m.edge);
      Fill(e, 3, m.fill1, 0xFFFFFFFF);
      WLR(e, 11, 11, 44.5);
    });
  }
  Caption(r, kWebAddress, {0xBE2D2D2D, 6}, 50, 50);
  Caption(r, L"N", {0x7D000000, 13, 1}, 50, 25);
  // The bands cover 49 to 59 and 28 to 51 percent. They overlap from 49 to 51, where this one,
  // being added first, shows on top.
  RoundBand(r, {5, 0.1f, 0xFFFF5000}, {4, 0x00FFFFFF, 0xFFFF0000}, 49, 10, 8, 8, 32, 0);
  RoundBand(r, {5, 0.1f, 0xFFFF5000}, {3, 0xFF646464, 0xFF00FF00}, 28, 23, 6, 6, 32, 0);
  RoundTickLabels(r, {0xE6000000, 8}, 51, 1, 2, [](GMemberScalesTextRound& e) { e.showFirst = 0; });
  RoundTicks(r, 0, {5, 0.1f, 0xB47A7A7A}, {0, 0x64000000, 0xFFF3F3F3}, 0.3, 5, 50, 0, 1);
  RoundTicks(r, 3, {5, 0.1f, 0xFF7A7A7A}, {0, 0xC8000000, 0xFF7DA8DC}, 1.6, 8, 51.5, 0, kMajor,
             [](GMemberScalesRound& e) { e.showFirst = 0; });
  //the face
  RoundCap(r, 11, {4, 0.1f, 0xFF808080}, {5, 0xFFE1E1E1, 0xFF262626}, 45, kNoShadow);
  Frame(r, 0, {4, 0.1f, 0xFF808080}, {6, 0xFFC8C8C8, 0xFFFFFFFF}, {5, 0xFFFFFFFF, 0xFF262626}, 5);
  return r.Finish();
}

// Spreads the markers so that all three can be seen. With the scale starting at 180 degrees, 55
// puts the blue one at 235, and 200 puts the green one at 380, which is 20 degrees past the
// bottom.
void CLib101029_Circular4::SetDemoValues(GDataRoot* root) {
  SetValueAt(root, 1, 1, 0);
  SetValueAt(root, 1, 2, 55);
  SetValueAt(root, 1, 3, 200);
}

std::unique_ptr<GDataRoot> CLib101029_Circular5::Build(int width, int height, int variant) {
  Recipe r(width, height);
  // 30 to 330 degrees leaves a gap of 60 centred on the bottom; eleven divisions over 0 to 1000
  // are steps of 100.
  r.Layer([](GGroupLayer& l) { Rect(l, 4, 6, 92, 92); Angles(l, 30, 300); Range(l, 0, 1000); l.divisions = 11; });
  const Line hubEdge{5, 0.1f, 0xFF929CA1};
  const Line needleEdge{5, 0.1f, 0x40000000};
  // The order of the two calls is the difference in stacking: here the hub hides the root of the
  // needle. Both orders keep two elements ahead of the captions, so later positions are the same
  // for each variant.
  if (variant == 0) {
    RoundCap(r, 0, hubEdge, {6, 0xFF696969, 0xFFC3C3C3}, 3, kNoShadow);
    RoundNeedle(r, 3, needleEdge, {0, 0xFF000000, 0xFFFFFFFF}, 0.6, 37, 37, kShadow);
  } else {  // the needle over the hub
    RoundNeedle(r, 1, needleEdge, {0, 0xFFFF0000, 0xFFFFFFFF}, 0.6, 37, 37, kShadow);
    RoundCap(r, 0, hubEdge, {6, 0x50000000, 0xFF787878}, 3, kNoShadow);
  }
  Caption(r, L"Dravimont", {0x80000000, 8, 1}, 50, 36);
  Caption(r, L"Min", {0xAA000000, 6, 0}, 38, 80, [](GMemberLabel& e) { e.angle = 292; });
  RoundTickLabels(r, {0xAA000000, 7.6}, 36.5, 0, 2);
  RoundTicks(r, 0, {5, 0.1f, 0xB47A7A7A}, {0, 0x80000000, 0xFFF3F3F3}, 0.4, 4, 36.2, 0, 3);
  RoundTicks(r, 0, {5, 0.1f, 0xB47A7A7A}, {0, 0x80000000, 0xFFF3F3F3}, 1.1, 4, 36.2, 0, kMajor);
  if (variant == 0) {
    const Line edge{5, 0.1f, 0x80000000};
    // Listed from the high end down: 55 to 100, 35 to 55, 25 to 35, 0 to 20 and 19 to 25 percent.
    // The last starts 1 percent early and runs under its neighbour, so no gap shows at 20.
    RoundBand(r, edge, {3, 0xFF00FF00, 0xFFFF0000}, 55, 45, 5, 5, 36.5, 0);
    RoundBand(r, edge, {1, 0xFFFF0000, 0xFF00FF00}, 35, 20, 5, 5, 36.5, 0);
    RoundBand(r, edge, {3, 0xFFFF0000, 0xFFFFFF00}, 25, 10, 5, 5, 36.5, 0);
    RoundBand(r, edge, {3, 0xFFFFFF00, 0xFFFF0000}, 0, 20, 5, 5, 36.5, 0);
    RoundBand(r, edge, {0, 0xFFFFFF00, 0xFFFF0000}, 19, 6, 5, 5, 36.5, 0);
  } else {
    RoundBand(r, {4, 0.1f, 0x80000000}, {11, 0xFFADC7E8, 0x64FFFFFF}, 0, 100, 4, 4, 36.2, 0);
  }
  // The frames need a wider shape than the square dial, hence a separate layer. It is 94 by 84 and
  // centred at 50, 50.
  PlainLayer(r, 3, 8, 94, 84);
  Frame(r, 4, {4, 0.6f, 0xFF000000}, {5, 0xFFEBEBEB, 0x00FFFFFF}, {0, 0xFFFF5000, 0xFFFDD0A5}, 0.6);
  Frame(r, 5, {5, 0.1f, 0xFF000000}, {9, 0xFF000000, 0xFFDCDCDC}, {0, 0xFF808080, 0xFFFDD0A5}, 1);
  return r.Finish();
}

std::unique_ptr<GDataRoot> CLib101029_Circular6::Build(int width, int height, int /*variant*/) {
  const Line faint{5, 0.1f, 0xB47A7A7A};
  const Paint ink{0, 0xDC000000, 0xFFF3F3F3};
  Recipe r(width, height);
  // The first two layers carry only minor ticks, which get denser along the dial. This one covers
  // 180 to 360 degrees, values 60 to 120, with a tick argument of 4; the next covers 90 to 180,
  // values 30 to 60, with 1. Both use steps of 30 degrees, matching the 12 steps of the full turn,
  // so their ticks fall between its major ones. The stretch from 0 to 30 has no minor ticks.
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 180, 180); l.divisions = 7; });
  RoundTicks(r, 0, faint, ink, 0.6, 1.6, 42, 0, 4);
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 90, 90); l.divisions = 4; });
  RoundTicks(r, 0, faint, ink, 0.6, 3, 42, 0, 1);
  r.Layer([](GGroupLayer& l) { Rect(l, 3, 3, 94, 94); Angles(l, 0, 360); Range(l, 0, 120); l.divisions = 13; });
  RoundCap(r, 0, {4, 0.1f, 0x80000000}, {0, 0xFFFFFFFF, 0xFF787878}, 5, kNoShadow);
  RoundNeedle(r, 2, {5, 0.1f, 0x40000000}, {0, 0xFF000000, 0xFFFFFFFF}, 1, 39, 32, kNoShadow);
  Caption(r, L"Dravimont", {0x642D2D2D, 7, 1}, 50, 38);
  // 0 and 120 share the bottom point of the full turn; dropping the first label, and below the
  // first major tick, leaves only 120 there.
  RoundTickLabels(r, {0x96000000, 5, 1}, 35, 0, 0, [](GMemberScalesTextRound& e) {
    e.decimals = 1;
    e.showFirst = 0;
  });
  RoundTicks(r, 0, faint, ink, 0.6, 5, 42, 0, kMajor, [](GMemberScalesRound& e) { e.showFirst = 0; });
  const Line edge{5, 0.1f, 0x80000000};
  // These are percentages, not scale values: 25 to 50 percent stands for 30 to 60. The bands from
  // 49.9 and from 66 begin slightly before the previous one ends (50 and 66.6), which avoids a gap
  // at the joint.
  RoundBand(r, edge, {3, 0xFFDE390C, 0xFF0D844D}, 66, 36, 5, 5, 50.5, 0);
  RoundBand(r, edge, {0, 0xFFDE390C, 0xFF0D844D}, 49.9, 16.7, 5, 5, 50.5, 0);
  RoundBand(r, edge, {0, 0xFF290D61, 0xFF0D844D}, 25, 25, 5, 5, 50.5, 0);
  RoundBand(r, edge, {0, 0xFF0D844D, 0xFF0D844D}, 0, 25, 5, 5, 50.5, 0);
  Frame(r, 0, {5, 0.1f, 0xFF000000}, {6, 0xFFFFECAB, 0xFFFFFFFF}, {0, 0xFF808080, 0xFFFDD0A5}, 1);
  return r.Finish();
}

namespace {

// Start and sweep pairs in degrees. Layers 1, 3 and 5 share one pair because the needle in layer 1
// has to point along the scale drawn in layer 3.
struct Circular7Arcs {
  double a, s;    // layers 1, 3 and 5
  double a2, s2;  // layer 2, the inner tick arc
  double a4, s4;  // layer 4, the wide band
};

// The wide band reaches past the scale equally at both ends: in the first row the scale runs 50 to
// 310 and the band 43 to 317. A sum above 360 passes the bottom: in the last row 270 + 140 = 410,
// which is 50.
constexpr std::array<Circular7Arcs, 5> kCircular7Arcs{{
    {50, 260, 50, 160, 43, 274},
    {90, 180, 90, 120, 85, 190},
    {110, 140, 440, 90, 105, 150},
    {50, 220, 50, 160, 45, 230},
    {270, 140, 270, 90, 265, 150},
}};

}  // namespace

std::unique_ptr<GDataRoot> CLib101029_Circular7::Build(int width, int height, int variant) {
  // Outside the table no angle is written and the layers keep their constructors' 30 / 300.
  const Circular7Arcs* arcs = Row(kCircular7Arcs, variant);
  Recipe r(width, height);
  // Pointers to members choose the columns, so one helper serves all five layers. The inner setter
  // refers to this lambda's parameters, so it relies on Recipe running it before Layer returns.
  auto layer = [&](double Circular7Arcs::*start, double Circular7Arcs::*sweep, int divisions) {
    r.Layer([&](GGroupLayer& l) {
      Rect(l, 3, 3, 94, 94);
      if (arcs) {
        l.startAngle = arcs->*start;
        l.sweepAngle = arcs->*sweep;
      }
      l.divisions = divisions;
    });
  };
  const Line faint{5, 0.1f, 0xB47A7A7A};
  const Paint blue{0, 0xFFACC6E7, 0xFFF3F3F3};
  layer(&Circular7Arcs::a, &Circular7Arcs::s, 7);
  RoundCap(r, 0, {5, 0.1f, 0x80000000}, {0, 0xFFFF3A13, 0xFF787878}, 3, kNoShadow);
  RoundNeedle(r, 2, {5, 0.1f, 0x40000000}, {0, 0xFFFF3A13, 0xFFFFFFFF}, 2.2, 55, 47, kNoShadow);
  layer(&Circular7Arcs::a2, &Circular7Arcs::s2, 6);
  // In row 4 the arc runs from the right through the bottom, in the others over the top; the
  // caption follows it to below the centre.
  if (variant == 4)
    Caption(r, L"Dravimont", {0xFF696969, 5.5, 1}, 52, 65);
  else
    Caption(r, L"Dravimont", {0xFF696969, 5.5, 1}, 50, 33);
  RoundTicks(r, 9, faint, blue, 1, 1, 30, 0, 5);
  RoundTicks(r, 0, faint, blue, 0.8, 3.6, 30, 0, kMajor);
  // The same arc as layer 1 again, now with eleven divisions for the labels and outer ticks
  // instead of seven.
  layer(&Circular7Arcs::a, &Circular7Arcs::s, 11);
  RoundCap(r, 0, {5, 0.1f, 0x80000000}, {0, 0xFF252525, 0xFF787878}, 7.5, kNoShadow);
  RoundTickLabels(r, {0xFF2A2A2A, 6.7}, 44, 0, 0, [](GMemberScalesTextRound& e) {
    e.decimals = 0;
    e.showFirst = 0;
  });
  RoundTicks(r, 0, faint, blue, 0.8, 2, 49.5, 0, 4);
  RoundTicks(r, 0, faint, blue, 0.8, 4, 49.5, 0, kMajor);
  RoundBand(r, {5, 0.1f, 0x80000000}, {0, 0xFFACC6E7, 0xFF0D844D}, 0, 100, 0.6, 0.6, 49.5, 1);
  // Placed after the scale so that the band, 12 wide, forms the background of the labels and
  // ticks.
  layer(&Circular7Arcs::a4, &Circular7Arcs::s4, 11);
  RoundBand(r, {4, 0.1f, 0x507D7D7D}, {0, 0xFFACC6E7, 0xFF0D844D}, 0, 100, 12, 12, 44.5, 0);
  layer(&Circular7Arcs::a, &Circular7Arcs::s, 11);
  //the centre disc
  RoundCap(r, 0, {5, 1.3f, 0xFF000000}, {6, 0xFF000000, 0x4CFFFFFF}, 19, kNoShadow);
  Frame(r, 25, {4, 1.6f, 0xFF000000}, {0, 0xFF000000, 0x50FFFFFF}, {0, 0xFF808080, 0xFFFDD0A5}, 1);
  return r.Finish();
}

namespace Templates {

// The number is how many variants an entry offers and has to agree with its Build: 3 and 5 are the
// row counts of the two tables, and 2 the branches of the fifth dial. A new row needs a new count
// here too.
void AddClib101029Circular(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLib101029_Circular", L"Circular Gauge", 1, Make<CLib101029_Circular>},
      {"CLib101029_Circular2", L"Circular Gauge", 3, Make<CLib101029_Circular2>},
      {"CLib101029_Circular3", L"Circular Gauge", 1, Make<CLib101029_Circular3>},
      {"CLib101029_Circular4", L"Circular Gauge", 1, Make<CLib101029_Circular4>},
      {"CLib101029_Circular5", L"Circular Gauge", 2, Make<CLib101029_Circular5>},
      {"CLib101029_Circular6", L"Circular Gauge", 1, Make<CLib101029_Circular6>},
      {"CLib101029_Circular7", L"Circular Gauge", 5, Make<CLib101029_Circular7>},
  });
}

}  // namespace Templates
