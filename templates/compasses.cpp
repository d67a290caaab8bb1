/*
 * Builds six compass templates and registers them. Each Build fills a Recipe from front to back:
 * hubs and needles first, then letters, ticks and card, and the outer frame last. Headings run
 * from 0 to 360 over a full turn, and a GRotateLayer holds whatever turns, which is the card in
 * some compasses and the needle in others. Templates with several variants take their colours and
 * sizes from constant tables. Two conventions run through the recipes: angle 180 is north on the
 * dials that start there, and the closing position of a full turn is suppressed because it lands
 * on the first.
 */
#include "templates/compasses.h"

#include <array>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/recipe.h"
#include "templates/recipe_blocks.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

using Gdiplus::ARGB;

// A heading layer: a full turn from the start angle over the values 0 to 360; divisions and
// orientation where the recipe names them (0 / -1 = not written).
template <typename L = GGroupLayer>
void HeadingLayer(Recipe& r, float x, float y, float w, float h, double start, int divisions = 0,
                  int orientation = -1) {
  // Divisions count positions, both ends included, so a full turn has one step fewer: 13 gives 30
  // degree steps, 9 gives 45 and 73 gives 5.
  r.Layer<L>([=](L& l) {
    Rect(l, x, y, w, h);
    Angles(l, start, 360);
    Range(l, 0, 360);
    if (divisions) l.divisions = divisions;
    // The marker for "not written" is -1 rather than 0, because 0 is itself a usable orientation.
    if (orientation >= 0) l.orientation = orientation;
  });
}

// Round ticks with a light border on a solid fill: minorCount 0 = major ticks with the last
// position hidden (it coincides with the first over a full turn); the extra settings follow.
template <typename Extra = Nothing>
void HeadingTicks(Recipe& r, int style, ARGB borderColor, ARGB c1, ARGB c2, double width, double length,
                  double radius, int placement, int minorCount, Extra extra = {}) {
  RoundTicks(r, style, {5, 0.1f, borderColor}, {0, c1, c2}, width, length, radius, placement, minorCount,
             [&](GMemberScalesRound& e) {
               if (minorCount == kMajor) e.showLast = 0;
               // Runs after the shared settings, so a caller's extra can override them, showLast
               // included.
               extra(e);
             });
}

// Advanced tick marks with the last position hidden; custom arcs and the like as extra settings.
template <typename Extra = Nothing>
void Marks(Recipe& r, int style, int borderType, ARGB borderColor, int fillType, ARGB c1, ARGB c2, double width,
           double length, double radius, int placement, int divisions, Extra extra = {}) {
  // The lambda holds references to this call's arguments, so it relies on Add running it before
  // returning. Keeping it for later would leave those references dangling.
  r.Add<GMbAdvTickMarks>([&](GMbAdvTickMarks& e) {
    Style(e, style);
    Border(e, borderType, 0.1f, borderColor);
    Fill(e, fillType, c1, c2);
    WLR(e, width, length, radius);
    e.placement = placement;
    // With divisions = 2 only the first of two coinciding positions is left, which is how the
    // recipes place a single triangle or needle half. With 5 there are four marks, 90 degrees
    // apart.
    e.showLast = 0;
    e.divisions = divisions;
    extra(e);
  });
}

// Free labels; bold is always written.
template <typename Extra = Nothing>
void Letters(Recipe& r, const wchar_t* labels, double radius, int placement, int style, ARGB color, double size,
             int bold, Extra extra = {}) {
  // Nothing here hides the last position. The label strings end in a comma instead, so an empty
  // entry falls on the first label: "N,E,S,W," makes five entries, four of them visible, 90
  // degrees apart.
  r.Add<GMbAdvTickLabels>([&](GMbAdvTickLabels& e) {
    e.labels = labels;
    e.radius = radius;
    e.placement = placement;
    e.style = style;
    Font(e, color, size, bold);
    extra(e);
  });
}

auto CustomArc(double start) {
  // Captures start by value because the returned lambda outlives this call. It sets no sweep, so
  // the element keeps the one it was constructed with; callers that need a particular sweep write
  // their own lambda.
  return [=](GMbAdvTickMarks& e) {
    e.useCustomAngle = 1;
    e.arcStart = start;
  };
}

}  // namespace

std::unique_ptr<GDataRoot> CLib110208_Ovra_2::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  PlainLayer(r, 40, 47, 20, 20);
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.digits = 3;
    e.decimals = 0;
    e.digitColor = 0xFF323232;
    e.italic = 0;
    e.style = 7;
  });
  // This smaller disc lies in front of the turning card and covers its centre, so the label and
  // read-out stay upright while the ring around them turns.
  PlainLayer(r, 20, 20, 60, 60);
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"NW";
    At(e, 50, 40);
    Font(e, 0xFF323232, 26, 1);
  });
  Frame(r, 1, {5, 0.1f, 0xB4000000}, {0, 0xFF7FEC44, 0xFF000000}, {5, 0xFF505050, 0xFF808080}, 5);
  HeadingLayer<GRotateLayer>(r, 5, 5, 90, 90, 0, 13, 2);
  HeadingTicks(r, 9, 0xB47A7A7A, 0xFFFFFFFF, 0xFFF3F3F3, 3, 3, 36, 2, 0);
  HeadingTicks(r, 0, 0xB47A7A7A, 0xFFFFFFFF, 0xFFF3F3F3, 1.6, 4, 36, 2, 2);
  r.Add<GMemberScalesTextRound>([](GMemberScalesTextRound& e) {
    e.radius = 48.5;
    e.placement = 2;
    e.textStyle = 0;
    e.decimals = 0;
    Font(e, 0xFFFFFFFF, 8, 1);
    // Over a full turn the label for 360 would be printed on top of the one for 0.
    e.showLast = 0;
  });
  Frame(r, 0, {4, 0.1f, 0xB4000000}, {5, 0xFFA9A9A9, 0xFF000000}, {5, 0xFFA8A8A8, 0xFF464646}, 18);
  return r.Finish();
}

namespace {

struct Ovra3Row {
  bool ringTurns;  // variants 0 and 2: the lettered ring turns under a fixed index
  ARGB label, innerBorder, ring1, ring2;
};

constexpr std::array<Ovra3Row, 4> kOvra3 = {{
    {true, 0xFF325AB4, 0xFF436FDC, 0xFF267EE9, 0xFF0914F0},
    {false, 0xFF325AB4, 0xFF436FDC, 0xFF267EE9, 0xFF0914F0},
    {true, 0xFF147814, 0xFF147814, 0xFFAAFFAA, 0xFF147814},
    {false, 0xFF147814, 0xFF147814, 0xFFAAFFAA, 0xFF147814},
}};

}  // namespace

std::unique_ptr<GDataRoot> CLib110208_Ovra_3::Build(int width, int height, int variant) {
  Recipe r(width, height);
  const Ovra3Row* v = Row(kOvra3, variant);
  // A variant without a table row yields a finished recipe to which no layer was added, rather
  // than a null pointer.
  if (!v) return r.Finish();
  r.Layer([](GGroupLayer& l) {
    Rect(l, 25, 25, 50, 50);
    Angles(l, 180, 360);
    Range(l, 0, 360);
  });
  // When the ring turns, the index is a plain mark fixed at the layer's start, 180. Otherwise it
  // is a marker element that moves with the value of this layer.
  if (v->ringTurns) {
    Marks(r, 2, 4, 0x78000000, 0, 0xFFFF0000, 0xFFFFFFFF, 12, 20, 65, 0, 2);
  } else {
    r.Add<GMemberMarkerRound>([](GMemberMarkerRound& e) {
      Style(e, 2);
      Border(e, 4, 0.1f, 0x78000000);
      Fill(e, 0, 0xFFFF0000, 0xFFFFFFFF);
      WLR(e, 12, 20, 65);
    });
  }
  r.Add<GMemberLabel>([&](GMemberLabel& e) {
    e.text = kWebAddress;
    At(e, 50, 50);
    Font(e, v->label, 10, 1);
  });
  Frame(r, 0, {0, 2, v->innerBorder}, {0, 0xFFFFFFFF, 0xFF000000}, {5, 0xFF505050, 0xFF808080}, 5);
  // The start angle and the letter order below belong together. The fixed ring starts at 0 with S,
  // so W is at 90, N at 180 and E at 270. The marker's layer starts at 180, so the value 90 puts
  // it at 270, on E. The turning ring starts at 180 and therefore lists N first.
  if (v->ringTurns)
    HeadingLayer<GRotateLayer>(r, 5, 5, 90, 90, 180, 13, 2);
  else
    HeadingLayer(r, 5, 5, 90, 90, 0, 13, 2);
  const auto hideLast = [](GMbAdvTickLabels& e) { e.showLast = 0; };
  if (v->ringTurns)
    Letters(r, L"N,E,S,W,", 49, 2, 0, 0xFFFFFFFF, 12, 1, hideLast);
  else
    Letters(r, L"S,W,N,E,", 47, 0, 0, 0xFFFFFFFF, 12, 1, hideLast);
  Frame(r, 1, {5, 0.1f, 0xB4000000}, {0, 0xFFFFFFFF, 0xFF000000}, {10, v->ring1, v->ring2}, 14);
  return r.Finish();
}

namespace {

struct Ovra4Row {
  // Major ticks: fill colour, width, length and radius. The minor ticks reuse this radius, so both
  // rows stay aligned.
  ARGB Mc;
  double Mw, Ml, Mr;
  // Minor ticks: fill colour, width and length.
  ARGB mc;
  double mw, ml;
  // North triangle: colour, then one size used for both width and length, then radius.
  ARGB Tc;
  double Tw, Tr;
  // Labels between the main directions, with their radius, colour and size.
  const wchar_t* L1;
  double r1;
  ARGB c1;
  double s1;
  // The north letter is kept apart from the other three so that it can have its own radius and
  // colour.
  const wchar_t* L2;
  double r2;
  ARGB c2;
  // Starts with a comma: the empty first entry leaves the north position free for L2 while E, S
  // and W keep their places.
  const wchar_t* L3;
  double r3;
  ARGB c3;
  // Size shared by L2 and L3; the bold flag that follows applies to all three label sets.
  double s2;
  int b;
};

// Indexed by variant. The last row names the directions in Chinese, in the same order as the
// others: 東北 is NE, 東南 SE, 西南 SW and 西北 NW.
constexpr std::array<Ovra4Row, 4> kOvra4 = {{
    {0xFFFFFFFF, 0.6, 6, 41, 0xFFBE0000, 0.6, 3, 0xFF289B28, 22, 36, L"NE,SE,SW,NW,", 38, 0xFFFFFFFF, 7.5, L"N,", 29,
     0xFF191919, L",E,S,W,", 29, 0xFF289B28, 16, 1},
    {0xFFFFFFFF, 2, 7, 36, 0xFFFFFFFF, 0.6, 7, 0xFF960000, 13, 41, L"NE,SE,SW,NW,", 36, 0xFFFFFFFF, 12, L"N,", 31,
     0xFFFFFFFF, L",E,S,W,", 36, 0xFFFFFFFF, 20, 0},
    {0xFF000000, 1.6, 9, 36, 0xFF141414, 0.6, 9, 0xFF960000, 13, 41, L"NE,SE,SW,NW,", 36, 0xFF141414, 12, L"N,", 31,
     0xFF141414, L",E,S,W,", 36, 0xFF141414, 20, 0},
    {0xFFFFFFFF, 3, 7, 36, 0xFFFFFFFF, 1, 7, 0xFF289B28, 13, 41, L"東北,東南,西南,西北,", 35, 0xFFFFFFFF, 10, L"北,", 29,
     0xFF289B28, L",東,南,西,", 35, 0xFF289B28, 17, 0},
}};

}  // namespace

// Variant 0 puts the north triangle after the letters; 1 and 3 before them; 2 as 1 with a white
// card disc behind the letters.
std::unique_ptr<GDataRoot> CLib110208_Ovra_4::Build(int width, int height, int variant) {
  Recipe r(width, height);
  const Ovra4Row* v = Row(kOvra4, variant);
  if (!v) return r.Finish();
  // The hub has a fixed layer in front of the card, so it does not turn with it.
  PlainLayer(r, 5, 5, 90, 90);
  if (variant == 0)
    RoundCap(r, 5, {4, 0.1f, 0x6EA0A0A0}, {5, 0xFFEECCA5, 0xFF997557}, 6, kNoShadow);
  else
    RoundCap(r, 3, {5, 0.1f, 0x6EA0A0A0}, {5, 0xFF464646, 0xFF141414}, 8, kNoShadow);
  // Variant 0 has 17 positions, a major tick every 22.5 degrees; the others have 9, one every 45.
  HeadingLayer<GRotateLayer>(r, 5, 5, 90, 90, 180, variant == 0 ? 17 : 9);

  // HeadingTicks already hides the last tick, which shares the north position. Hiding the first as
  // well leaves no major tick there in variants 1 to 3.
  const bool firstHidden = variant != 0;
  HeadingTicks(r, 0, 0xB47A7A7A, v->Mc, 0xFFF3F3F3, v->Mw, v->Ml, v->Mr, 2, 0, [=](GMemberScalesRound& e) {
    if (firstHidden) e.showFirst = 0;
  });
  HeadingTicks(r, 0, 0xB47A7A7A, v->mc, 0xFFF3F3F3, v->mw, v->ml, v->Mr, 2, 3);
  const auto northTriangle = [&] { Marks(r, 2, 5, 0x78000000, 0, v->Tc, 0xFFFFFFFF, v->Tw, v->Tw, v->Tr, 0, 2); };
  const auto intercardinal = [&] {
    Letters(r, v->L1, v->r1, 2, 0, v->c1, v->s1, v->b, [](GMbAdvTickLabels& e) {
      e.useCustomAngle = 1;
      // North is at 180, so NE comes 45 degrees later at 225, and the full sweep puts SE, SW and
      // NW at further steps of 90.
      e.arcStart = 225;
      e.arcSweep = 360;
    });
  };
  const auto north = [&] { Letters(r, v->L2, v->r2, 2, 0, v->c2, v->s2, v->b); };
  // The order decides what overlaps what: an element added earlier lies in front of a later one.
  if (variant == 0) {
    intercardinal();
    north();
    northTriangle();
  } else {
    northTriangle();
    intercardinal();
    north();
  }
  Letters(r, v->L3, v->r3, 2, 0, v->c3, v->s2, v->b);
  // Comes after the ticks and letters because the disc is opaque and, at radius 45, reaches beyond
  // them. The dark colours of this variant's row are chosen to show against it.
  if (variant == 2) RoundCap(r, 0, {5, 0.1f, 0x6EA0A0A0}, {0, 0xFFFFFFFF, 0xFF141414}, 45, kNoShadow);
  Frame(r, 0, {4, 0.1f, 0xB4000000}, {5, 0xFF282828, 0xFF0A0A0A}, {5, 0xFFA8A8A8, 0xFF464646}, 18);
  return r.Finish();
}

namespace {

struct Ovra5Row {
  // Hub cap: style, second fill colour and radius.
  int Cs;
  ARGB Cc;
  double Cr;
  // Needle colours: N1 is the second colour of the half at the layer's start, N2 and N3 are both
  // colours of the opposite half. L is the length and also the radius of each half.
  ARGB N1, N2, N3;
  double L;
  // Colour of the centre disc's border and of the eight rose points.
  ARGB K;
  // Width, radius and position count of the small marks between the main directions.
  double W, Q;
  int D;
};

constexpr std::array<Ovra5Row, 2> kOvra5 = {{
    {6, 0xFF323232, 4, 0xFFAAAAAA, 0xFFFF320A, 0xFFFFF08C, 37, 0xFFFFFFFF, 1, 42, 8},
    {3, 0xFFA8A8A8, 4.5, 0xFF464646, 0xFFDC0000, 0xFFFFDCDC, 38.5, 0xFFC8C8C8, 1.4, 40, 9},
}};

// Hub, needle and the part of the card both variants share.
void Ovra5Common(Recipe& r, const Ovra5Row& v) {
  PlainLayer(r, 5, 5, 90, 90);
  RoundCap(r, v.Cs, {5, 0.1f, 0x6EA0A0A0}, {5, 0xFFFFFFFF, v.Cc}, v.Cr, kNoShadow);
  HeadingLayer<GRotateLayer>(r, 5, 5, 90, 90, 180);
  // The needle is two single marks in the rotating layer: this one at the layer's start, 180, and
  // the next at 0, directly opposite.
  Marks(r, 2, 5, 0x78000000, 1, 0xFFFFFFFF, v.N1, 10, v.L, v.L, 0, 2);
  Marks(r, 2, 5, 0x78000000, 1, v.N2, v.N3, 10, v.L, v.L, 0, 2, CustomArc(0));
  // This fixed layer is still the current one when the function returns, so whatever the variant
  // functions add next joins it, behind the parts added here.
  HeadingLayer(r, 5, 5, 90, 90, 180);
  RoundCap(r, 0, {4, 2, v.K}, {11, 0xFFFFFFFF, 0xFFA8A8A8}, 12, kNoShadow);
  Marks(r, 2, 5, 0x78000000, 0, v.K, 0xFFFFDCDC, 5.5, 8, 12, 2, 5, CustomArc(45));
  Marks(r, 2, 5, 0x78000000, 0, v.K, 0xFFFFDCDC, 7, 15, 12, 2, 5);
  // Four arcs start at 5, 95, 185 and 275, each 80 degrees long, which keeps 5 degrees clear on
  // either side of every main direction. With D = 9 the positions are 10 degrees apart, and since
  // both ends are hidden the first arc shows marks from 15 to 75.
  for (double start = 5; start < 365; start += 90) {
    Marks(r, 0, 5, 0x78000000, 0, 0xFFFFFFFF, 0xFFFFDCDC, v.W, 4, v.Q, 0, v.D, [=](GMbAdvTickMarks& e) {
      e.showFirst = 0;
      e.useCustomAngle = 1;
      e.arcStart = start;
      e.arcSweep = 80;
    });
  }
}

void Ovra5Variant0(Recipe& r) {
  Ovra5Common(r, kOvra5[0]);
  Marks(r, 3, 5, 0x78000000, 0, 0xFFFFFFFF, 0xFFFFDCDC, 5, 5, 42, 0, 5);
  Letters(r, L"N,E,S,W,", 38.5, 2, 0, 0xFFFFFFFF, 12, 0);
  // Added after the letters at nearly the same radius, so these four blue marks lie behind them as
  // a backing.
  Marks(r, 9, 5, 0x78000000, 0, 0xFF1E64C8, 0xFFFFDCDC, 15, 15, 39.5, 0, 5);
  Frame(r, 2, {5, 0.1f, 0xB4000000}, {1, 0xFF4ABFF1, 0xFF3264FF}, {10, 0xFFFFFFFF, 0xFF505050}, 7);
}

void Ovra5Variant1(Recipe& r) {
  Ovra5Common(r, kOvra5[1]);
  Letters(r, L"N,E,S,W,", 35, 0, 1, 0xFFFFFFFF, 16, 0);
  Frame(r, 2, {5, 0.1f, 0xB4000000}, {10, 0xFF555555, 0xFF050505}, {10, 0xFFD7D7D7, 0xFF505050}, 7);
}

}  // namespace

std::unique_ptr<GDataRoot> CLib110208_Ovra_5::Build(int width, int height, int variant) {
  Recipe r(width, height);
  // The two variants differ in which elements they add, not just in table values, so each has its
  // own function. Any other variant gives a recipe with no layers.
  if (variant == 0)
    Ovra5Variant0(r);
  else if (variant == 1)
    Ovra5Variant1(r);
  return r.Finish();
}

// The layer index counts from one in recipe order: 1 is the hub's layer and 2 the rotating needle.
// Inserting a layer before the needle would send the demo value elsewhere.
void CLib110208_Ovra_5::SetDemoValues(GDataRoot* root) { SetLayerValueAt(root, 2, 210); }

std::unique_ptr<GDataRoot> CLib110208_Ovra_6::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  HeadingLayer(r, 5, 5, 90, 90, 180, 13);
  RoundCap(r, 7, {5, 0.1f, 0x6EA0A0A0}, {5, 0xFFFFFFFF, 0xFF808080}, 6, kNoShadow);
  r.Add<GMemberNeedleRound>([](GMemberNeedleRound& e) {
    Style(e, 0);
    Border(e, 5, 0.1f, 0x40000000);
    Fill(e, 0, 0xFFFF0000, 0xFFFF0000);
    WLR(e, 7.6, 35, 35);
    e.shadow.enabled = 0;
  });
  Marks(r, 2, 5, 0x78000000, 7, 0xFF4A3F00, 0xFFBCBE00, 6, 22, 3, 2, 5, CustomArc(45));
  Marks(r, 2, 5, 0x78000000, 7, 0xFF4A3F00, 0xFFBCBE00, 6, 29, 3, 2, 5);
  RoundCap(r, 0, {4, 1.5f, 0xFF735830}, {5, 0xFF583010, 0xFFFF8244}, 15, kNoShadow);
  HeadingTicks(r, 1, 0xB47A7A7A, 0xFFFFFFFF, 0xFFF3F3F3, 0.4, 2.2, 43, 1, 4);
  HeadingTicks(r, 0, 0xFF7A7A7A, 0xFFFFFFFF, 0xFF7DA8DC, 0.4, 4, 43, 1, 0);
  // Twelve labels and the empty last entry fill the layer's 13 positions, so N is at 180, 30 at
  // 210 and E at 270.
  Letters(r, L"N,30,60,E,120,150,S,210,240,W,300,330,", 35, 0, 1, 0xFFFFFFFF, 5, 0);
  Frame(r, 1, {5, 0.1f, 0xB4000000}, {10, 0xFF555555, 0xFF050505}, {8, 0xFF9B9B9B, 0xFFF5F5F5}, 2);
  return r.Finish();
}

// Layer 1, element 2 is the needle, added just after the cap. Changing the order of those two
// additions would change what this call addresses.
void CLib110208_Ovra_6::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 2, 50); }

std::unique_ptr<GDataRoot> CLib110208_Compass_7::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  HeadingLayer<GRotateLayer>(r, 5, 5, 90, 90, 180, 13, 2);
  RoundCap(r, 0, {4, 0.1f, 0xAA282828}, {0, 0xFF8C8C8C, 0xFF808080}, 2, kNoShadow);
  Marks(r, 2, 5, 0x3C000000, 1, 0xFF7D0000, 0xFFFF0000, 7, 38, 38, 0, 2, [](GMbAdvTickMarks& e) {
    // With the custom angle off, this half of the needle follows the layer's start, 180. The other
    // half sets its own arc at 0 and so points the opposite way.
    e.useCustomAngle = 0;
    e.arcStart = 0;
  });
  Marks(r, 2, 5, 0x3C000000, 1, 0xFFD7D7D7, 0xFF828282, 7, 38, 38, 0, 2, CustomArc(0));

  // The card does not turn; only the needle's layer in front of it does. Its 73 positions put a
  // major tick every 5 degrees.
  HeadingLayer(r, 5, 5, 90, 90, 180, 73);
  RoundCap(r, 0, {4, 0.1f, 0xFF919191}, {0, 0xFFE6E6E6, 0xFF808080}, 11.5, kNoShadow);
  RoundCap(r, 0, {4, 0.1f, 0xFF919191}, {0, 0xFFB4B4B4, 0xFF808080}, 13, kNoShadow);
  Marks(r, 2, 4, 0x3C000000, 0, 0xFFC8C8C8, 0xFFBCBE00, 8, 22, 2, 2, 5, CustomArc(45));
  Marks(r, 2, 4, 0x3C000000, 7, 0xFF787878, 0xFFE6E6E6, 10, 30, 6, 2, 5);
  RoundCap(r, 0, {4, 0.1f, 0xFF8C8C8C}, {11, 0xFF583010, 0xFFFF8244}, 30, kNoShadow);
  RoundCap(r, 0, {4, 0.1f, 0xFF8C8C8C}, {11, 0xFF583010, 0xFFFF8244}, 33, kNoShadow);
  Marks(r, 0, 5, 0x78000000, 0, 0xFF7D7D7D, 0xFFBCBE00, 8, 3, 33, 0, 13, [](GMbAdvTickMarks& e) {
    e.useCustomAngle = 1;
    e.arcStart = 22;
    e.arcSweep = 360;
  });
  Marks(r, 0, 5, 0x78000000, 0, 0xFF000000, 0xFFBCBE00, 0.1, 40, 42, 0, 13, CustomArc(45));
  Letters(r, L"NE,SE,SW,NW,", 32.5, 2, 2, 0xFF7D7D7D, 7, 1, [](GMbAdvTickLabels& e) {
    e.useCustomAngle = 1;
    e.arcStart = 225;
    e.arcSweep = 360;
  });
  Letters(r, L"N,E,S,W,", 32.5, 2, 2, 0xFF7D7D7D, 10, 1);
  HeadingTicks(r, 0, 0xB47A7A7A, 0xFF000000, 0xFFF3F3F3, 0.2, 2.2, 46, 0, 3);
  HeadingTicks(r, 0, 0xFF7A7A7A, 0xFF000000, 0xFF7DA8DC, 0.2, 4, 46, 0, 0);
  // From 0 to 100 percent with equal end widths, the band becomes a closed line of constant
  // thickness at radius 46, the radius of both tick rows.
  r.Add<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
    e.rangeMode = 1;
    Percent(e, 0, 100);
    Widths(e, 0.2, 0.2);
    e.radius = 46;
    e.placement = 1;
    Border(e, 5, 0.1f, 0x80000000);
    Fill(e, 0, 0xFF000000, 0xFF07CEF8);
  });
  Frame(r, 17, {5, 0.1f, 0xB4000000}, {0, 0xFFE6E6E6, 0xFF050505}, {5, 0xFFB9B9B9, 0xFF232323}, 2.5);
  return r.Finish();
}

// Layer 1 is the rotating needle, so the demo value leaves the card alone.
void CLib110208_Compass_7::SetDemoValues(GDataRoot* root) { SetLayerValueAt(root, 1, 50); }

namespace Templates {

void AddCompasses(std::vector<TemplateInfo>& list) {
  // The number in each entry is its variant count. For the table-driven compasses it has to agree
  // with the rows, 4 for kOvra3 and kOvra4 and 2 for kOvra5, since a variant beyond them builds an
  // empty gauge.
  list.insert(list.end(), {
      {"CLib110208_Ovra_4", L"Compass", 4, Make<CLib110208_Ovra_4>},
      {"CLib110208_Ovra_5", L"Compass", 2, Make<CLib110208_Ovra_5>},
      {"CLib110208_Ovra_2", L"Compass", 1, Make<CLib110208_Ovra_2>},
      {"CLib110208_Compass_7", L"Compass", 1, Make<CLib110208_Compass_7>},
      {"CLib110208_Ovra_6", L"Compass", 1, Make<CLib110208_Ovra_6>},
      {"CLib110208_Ovra_3", L"Compass", 4, Make<CLib110208_Ovra_3>},
  });
}

}  // namespace Templates
