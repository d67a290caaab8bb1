/*
 * Builds glassware gauges out of recipe steps: a layer, its labels and ticks, then the vessel
 * whose liquid shows the value. Each Build splits the variant number or looks it up directly, and
 * a missing table row becomes an empty optional that the shared helpers skip. The demo methods
 * find a vessel by layer and element position, both counted from 1, so the order in which Build
 * adds things is a contract with SetDemoValues. AddLabwarePlain appends the templates to a list.
 */
#include "templates/labware_plain.h"

#include <array>

#include "model/frame_styles.h"
#include "model/range_bands_linear.h"
#include "templates/labware_pieces.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;
using Gdiplus::ARGB;

namespace {

// A variant is colour index x shape count + shape index (C's integer division and remainder); a
// shape index or colour index past its table writes nothing.
struct ShapeAndColour {
  int shapeIndex;
  // Points into one of the constant tables below; null means the colour index has no row.
  const ARGB* liquid;
};
// With three shapes, variant 7 gives shape index 1 and colour index 2: shapes change fastest, and
// the colour moves on after a full round of them. The result keeps a pointer into the array, so
// pass a table with static lifetime, not a temporary.
template <std::size_t N>
ShapeAndColour Pick(int variant, int shapeCount, const std::array<ARGB, N>& colours) {
  return {variant % shapeCount, Row(colours, variant / shapeCount)};
}

// A null colour becomes an empty optional, which makes Vessel leave the liquid fill unwritten.
// Only the first colour varies.
std::optional<Look> SolidLiquid(const ARGB* colour) {
  return colour ? std::optional<Look>(Look{0, *colour, 0xFF96C850}) : std::nullopt;
}

// The black-outlined vessel on light glass that the colour-table templates share.
void ColourVessel(Recipe& r, std::optional<int> shape, const ARGB* colour, double w1, double h1, double h2, double w2) {
  Vessel(r, shape, w1, h1, h2, w2, {4, 3, 0xFF000000}, SolidLiquid(colour), Look{0, 0xFFF0FAFA, 0xFFC8C8C8});
}

// The liquid colour tables, indexed by colour index.
constexpr std::array<ARGB, 7> kColours3And4 = {0xFFF7E553, 0xFFDC8CB9, 0xFFB46DA5, 0xFFE85979,
                                               0xFFF07D46, 0xFFD9221C, 0xFF96C850};
constexpr std::array<ARGB, 8> kColours6 = {0xFF31C1F5, 0xFFF7E553, 0xFFDC8CB9, 0xFFB46DA5,
                                           0xFFE85979, 0xFFF07D46, 0xFFD9221C, 0xFF96C850};
constexpr std::array<ARGB, 7> kColours8 = {0xFFF7E553, 0xFFED62A1, 0xFFB46DA5, 0xFFE85979,
                                           0xFFF07D46, 0xFFD9221C, 0xFF96C850};
constexpr std::array<ARGB, 8> kColours10 = {0xFFFABE82, 0xFFF7E553, 0xFFDC8CB9, 0xFFB46DA5,
                                            0xFFE85979, 0xFFF07D46, 0xFFD9221C, 0xFF96C850};

// Black labels 20 to 80 and the major ticks beside them.
void BlackScale(Recipe& r, double tickWidth) {
  Labels(r, Place{0, -12}, 0xFF000000, 10, std::nullopt, 0, 0);
  TickMarks(r, 0xC80A0A0A, tickWidth, 10, Place{2, -10}, 0, std::nullopt, 0, 0);
}

}  // namespace

// The variant picks the liquid alone; the vessel shape is fixed at 26. Past the third row the
// liquid fill is not written.
std::unique_ptr<GDataRoot> CLibLabware110719_1::Build(int width, int height, int variant) {
  static constexpr std::array<Look, 3> kLiquids = {{{3, 0xFF506E23, 0xFF96C850},     // green
                                                    {3, 0xFF8C195A, 0xFFF03C96},     // magenta
                                                    {3, 0xFF915A19, 0xFFF0962D}}};  // orange
  const Look* liquid = Row(kLiquids, variant);
  Recipe r(width, height);
  GlassLayer(r, 20, 25.5f, 60, 70, 6);
  BlackScale(r, 0.6);
  Vessel(r, 26, 30, 54, 35, std::nullopt, {4, 0.1f, 0xFF3C3C3C}, liquid ? std::optional<Look>(*liquid) : std::nullopt,
         Look{1, 0xFFFFFFFF, 0xFFC8C8C8});
  return r.Finish();
}

// Labels are element 1, the ticks 2 and the vessel 3; a step added before Vessel in Build would
// move the vessel away from this position.
void CLibLabware110719_1::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 3, 76); }

// The variant picks one shape for all three columns, whose liquids are fixed. The scale has a
// layer of its own, with the same top, height and division count as the columns so that marks and
// levels line up.
std::unique_ptr<GDataRoot> CLibLabware110719_2::Build(int width, int height, int variant) {
  static constexpr std::array<int, 3> kShapes = {17, 18, 19};
  const std::optional<int> shape = ShapeAt(kShapes, variant);  // any other: the constructor's 0
  Recipe r(width, height);
  GlassLayer(r, 5, 20, 90, 70, 6);
  BlackScale(r, 0.4);
  struct Column {
    float x;
    Look liquid;
  };
  // Layers 2, 3 and 4, left to right. At 22 wide they span 18 to 40, 39 to 61 and 62 to 84, so the
  // first two overlap by 1.
  for (const Column& c : {Column{18, {3, 0xFFEB2323, 0xFFF59696}}, Column{39, {3, 0xFFF5961E, 0xFFFFF000}},
                          Column{62, {3, 0xFF005A8C, 0xFF00AAF0}}}) {
    GlassLayer(r, c.x, 20, 22, 70, 6);
    Vessel(r, shape, 30, 54, 35, std::nullopt, {4, 0.1f, 0x96505050}, c.liquid, Look{1, 0x96A0A0A0, 0xB4E6E6E6});
  }
  GlassLayer(r, 5, 5, 90, 90, 6);  // the green panel
  r.Add<GMemberFrameRect>([](GMemberFrameRect& e) {
    Style(e, 9);
    Border(e, 5, 0.1f, 0xFF000000);
    Fill(e, 3, 0xFFD2E6D2, 0xFF28963C);
    Rim(e, 5, 0xFFDCDCDC, 0xFF696969);
    RimWidth(e, 1);
  });
  return r.Finish();
}

// Layer 1 holds just the scale, so the vessels start at layer 2. The panel comes after them in
// Build and does not shift these numbers.
void CLibLabware110719_2::SetDemoValues(GDataRoot* root) {
  SetValueAt(root, 2, 1, 70);
  SetValueAt(root, 3, 1, 45);
  SetValueAt(root, 4, 1, 90);
}

namespace {

// The large vessel with the light-blue scale. Shape 20 brings the alternative layout.
struct LargeVessel {
  std::array<int, 3> shapes;  // by shape index
  double altTickOffset;       // T
  Line border;
  Look glass;
};

// The shape table decides which variants get the alternative layout: with shapes 21, 20, 16,
// variant 4 has shape index 1, hence shape 20, and colour index 1. Both layouts add labels, minor
// ticks, major ticks and vessel in that order, which keeps the vessel at element 4 for
// LargeVesselDemo.
void LargeVesselLayout(Recipe& r, int variant, const LargeVessel& t) {
  const ShapeAndColour pick = Pick(variant, 3, kColours3And4);
  const std::optional<int> shape = ShapeAt(t.shapes, pick.shapeIndex);
  // An empty optional compares unequal to 20, so a missing shape falls into the ordinary layout.
  const bool alt = shape == 20;
  if (alt)
    GlassLayer(r, 20, 28, 60, 54, 6);
  else
    GlassLayer(r, 15, 28, 70, 60, 6);
  Labels(r, Place{0, alt ? -60.0 : -22.0}, 0xFF5AAADC, alt ? 17 : 15, 1, 0, 0);
  const Place ticks = alt ? Place{2, t.altTickOffset} : Place{1, -10};
  const double tickWidth = alt ? 1.2 : 1;
  TickMarks(r, 0xFF5AAADC, tickWidth, alt ? 9 : 8, ticks, 1, std::nullopt, 0, 0);
  TickMarks(r, 0xFF5AAADC, tickWidth, alt ? 18 : 16, ticks, 0, std::nullopt, 0, 0);
  if (alt)
    Vessel(r, 20, 30, 110, 20, 12, t.border, SolidLiquid(pick.liquid), t.glass);
  else
    Vessel(r, shape, 30, 100, 15, std::nullopt, t.border, SolidLiquid(pick.liquid), t.glass);
}

void LargeVesselDemo(GDataRoot* root) { SetValueAt(root, 1, 4, 76); }

}  // namespace

std::unique_ptr<GDataRoot> CLibLabware110719_3::Build(int width, int height, int variant) {
  Recipe r(width, height);
  LargeVesselLayout(r, variant, {{21, 20, 16}, -52, {4, 3, 0xFF000000}, {0, 0xFFF0FAFA, 0xFFC8C8C8}});
  return r.Finish();
}

void CLibLabware110719_3::SetDemoValues(GDataRoot* root) { LargeVesselDemo(root); }

// Shape 20 stands first in this table, so variants 0, 3, 6 and so on use the alternative layout;
// in CLibLabware110719_3 it is 1, 4, 7.
std::unique_ptr<GDataRoot> CLibLabware110719_4::Build(int width, int height, int variant) {
  Recipe r(width, height);
  LargeVesselLayout(r, variant, {{20, 21, 16}, -54, {5, 3, 0xFF000000}, {1, 0xFFEEF8FA, 0xFFE4F3FA}});
  return r.Finish();
}

void CLibLabware110719_4::SetDemoValues(GDataRoot* root) { LargeVesselDemo(root); }

std::unique_ptr<GDataRoot> CLibLabware110719_5::Build(int width, int height, int variant) {
  // Position p moves the scale (labels, then ticks and line); scheme s is the glass and liquid.
  struct Position {
    Place labels, scale;
  };
  static constexpr std::array<Position, 3> kPositions = {{{{0, -12}, {1, 0}}, {{0, 18}, {0, 33}}, {{2, -18}, {2, -33}}}};
  struct Scheme {
    Look liquid, glass;
  };
  static constexpr std::array<Scheme, 2> kSchemes = {
      {{{7, 0xFF000000, 0xFF373737}, {7, 0xD2000000, 0xD7505050}},    // black
       {{7, 0xFF0042A3, 0xFF3278D2}, {7, 0xFFC5C5C5, 0xFFF3F3F3}}}};  // blue
  // Variant 4 is position 1 with scheme 1. Without this test variant 6 would still find position 0
  // through the remainder while having no scheme, and only half would be written.
  const bool inTable = variant <= 5;  // above 5 neither is written
  const Position* p = inTable ? Row(kPositions, variant % 3) : nullptr;
  const Scheme* s = inTable ? Row(kSchemes, variant / 3) : nullptr;
  auto labels = p ? std::optional<Place>(p->labels) : std::nullopt;
  auto scale = p ? std::optional<Place>(p->scale) : std::nullopt;
  Recipe r(width, height);
  // The pair is minimum and span, not minimum and maximum: the scale runs from 100 to 600, and the
  // demo value 530 lies at 86 percent of it.
  GlassLayer(r, 15, 35, 70, 54, 6, std::pair{100.0, 500.0});
  Labels(r, labels, 0xFFFFFFFF, 10, 1, 1, 1);
  TickMarks(r, 0xFFFFFFFF, 1, 5, scale, 1, 1, 1, 1);
  TickMarks(r, 0xFFFFFFFF, 1, 10, scale, 0, std::nullopt, 1, 1);
  r.Add<GMemberRangeLinearRect>([&](GMemberRangeLinearRect& e) {  // the scale line
    Border(e, 5, 0.1f, 0xFF696969);
    Fill(e, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    e.startWidth = 1;
    if (scale) {
      e.placement = scale->placement;
      e.offset = scale->offset;
    }
  });
  Vessel(r, 16, 20, 80, 50, 10, {5, 0.1f, 0xFF3C3C3C}, s ? std::optional<Look>(s->liquid) : std::nullopt,
         s ? std::optional<Look>(s->glass) : std::nullopt);
  return r.Finish();
}

void CLibLabware110719_5::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 5, 530); }

std::unique_ptr<GDataRoot> CLibLabware110719_6::Build(int width, int height, int variant) {
  const ShapeAndColour pick = Pick(variant, 2, kColours6);
  Recipe r(width, height);
  GlassLayer(r, 15, 32, 70, 60, 6);
  Labels(r, Place{0, -15}, 0xFFD2AA6E, 15, 1, 0, 0);
  TickMarks(r, 0xFFD2AA6E, 1, 16, Place{1, 0}, 0, std::nullopt, 0, 0);
  // Index 0 is shape 1 and index 1 is shape 0, so the shape is written either way; variant 5 gives
  // shape 0 with 0xFFDC8CB9.
  ColourVessel(r, pick.shapeIndex == 0 ? 1 : 0, pick.liquid, 28, 100, 35, 0);
  return r.Finish();
}

void CLibLabware110719_6::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 3, 44); }

std::unique_ptr<GDataRoot> CLibLabware110719_8::Build(int width, int height, int variant) {
  static constexpr std::array<int, 3> kShapes = {7, 10, 13};
  const ShapeAndColour pick = Pick(variant, 3, kColours8);
  Recipe r(width, height);
  GlassLayer(r, 15, 41, 70, 50, 6);
  TickMarks(r, 0xFF5AAADC, 1.2, 6, Place{1, 0}, 1, 2, 0, 0);
  TickMarks(r, 0xFF5AAADC, 1.2, 10, Place{1, 0}, 0, std::nullopt, 0, 1);
  ColourVessel(r, ShapeAt(kShapes, pick.shapeIndex), pick.liquid, 28, 96, 60, 0);
  return r.Finish();
}

void CLibLabware110719_8::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 3, 86); }

std::unique_ptr<GDataRoot> CLibLabware110719_10::Build(int width, int height, int variant) {
  static constexpr std::array<int, 3> kShapes = {19, 18, 17};  // shape index 3 writes none
  // The divisor is 4 although the table has three rows: variants 3, 7 and so on leave the shape as
  // constructed. A divisor of 3 would renumber the variants from 3 up.
  const ShapeAndColour pick = Pick(variant, 4, kColours10);
  Recipe r(width, height);
  GlassLayer(r, 15, 20, 70, 56, 6);
  TickMarks(r, 0xFF5AAADC, 1.2, 6, Place{2, -10}, 1, 4, 0, 0);
  TickMarks(r, 0xFF5AAADC, 1.2, 10, Place{2, -10}, 0, std::nullopt, 1, 1);
  ColourVessel(r, ShapeAt(kShapes, pick.shapeIndex), pick.liquid, 22, 35, 20, 30);
  return r.Finish();
}

void CLibLabware110719_10::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 3, 50); }

namespace Templates {

// Each number is the size of its variant space: 21 is 3 shapes by 7 colours, 6 is 3 positions by 2
// schemes, 16 is 2 by 8 and 32 is 4 by 8. Change it together with the tables or the divisor.
void AddLabwarePlain(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibLabware110719_1", L"Laboratory Glassware", 3, Make<CLibLabware110719_1>},
      {"CLibLabware110719_2", L"Laboratory Glassware", 3, Make<CLibLabware110719_2>},
      {"CLibLabware110719_3", L"Laboratory Glassware", 21, Make<CLibLabware110719_3>},
      {"CLibLabware110719_4", L"Laboratory Glassware", 21, Make<CLibLabware110719_4>},
      {"CLibLabware110719_5", L"Laboratory Glassware", 6, Make<CLibLabware110719_5>},
      {"CLibLabware110719_6", L"Laboratory Glassware", 16, Make<CLibLabware110719_6>},
      {"CLibLabware110719_8", L"Laboratory Glassware", 21, Make<CLibLabware110719_8>},
      {"CLibLabware110719_10", L"Laboratory Glassware", 32, Make<CLibLabware110719_10>},
  });
}

}  // namespace Templates
