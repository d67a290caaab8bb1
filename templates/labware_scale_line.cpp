/*
 * Builds glassware gauges, most of them around one shared scale. ScaleLineLayout adds a layer and
 * four elements from a constant settings row, the template then adds its vessel as the fifth, and
 * the demo methods rely on that position when they set the value. Depending on the template, the
 * variant selects a liquid pair or a vessel shape, and a variant outside the table leaves that
 * property unwritten. The last template stands apart: it ignores the variant and pairs a numeric
 * readout with a vessel.
 */
#include "templates/labware_scale_line.h"

#include <array>

#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_linear.h"
#include "templates/labware_pieces.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;
using Gdiplus::ARGB;

namespace {

// The shared layout: labels, minor and major ticks and a thin scale line over 0 to 90, in front
// of the vessel the template adds.
struct ScaleLine {
  // Top and height of the layer; x 15 and width 70 are fixed in ScaleLineLayout. The rows with 35
  // and 54 and those with 19 and 70 both end at 89.
  float y, h;
  ARGB color;                 // C
  double labelOffset, labelSize;  // LO, LS
  // Serves as the tick width and as the start width of the scale line.
  double width;               // W
  double minorLength, majorLength;  // Lm, LM
  // Shared by both tick runs and the scale line, so changing it moves them together; the labels
  // follow labelOffset instead.
  double offset;              // O
  // Governs the major ticks alone; the minor run is given a fixed 1.
  int majorShowFirst;         // F
};

constexpr ScaleLine kLayout12{35, 54, 0xFF000000, -3, 10, 0.6, 5, 10, 11, 1};
constexpr ScaleLine kLayout13{35, 54, 0xFF000000, -3, 10, 0.6, 5, 10, 11, 1};
// White where the two rows above are black, and the one row whose majorShowFirst is 0.
constexpr ScaleLine kLayout14{35, 54, 0xFFFFFFFF, -3, 10, 0.6, 5, 10, 11, 0};
constexpr ScaleLine kLayout30_1{19, 70, 0xFF000000, 0, 8, 0.4, 4, 6, 7, 1};
constexpr ScaleLine kLayout30_2{19, 70, 0xFF000000, 0, 8, 0.4, 4, 6, 7, 1};
constexpr ScaleLine kLayout30_3{23, 70, 0xFF000000, -8, 8, 0.4, 4, 6, 0, 1};

// Call it before adding the vessel: it opens the layer and adds labels, minor ticks, major ticks
// and the line, which makes the vessel element 5. The range pair is minimum and span; the span
// equals the upper end here only because the minimum is 0.
void ScaleLineLayout(Recipe& r, const ScaleLine& s) {
  GlassLayer(r, 15, s.y, 70, s.h, 7, std::pair{0.0, 90.0});
  Labels(r, Place{0, s.labelOffset}, s.color, s.labelSize, 0, 1, 1);
  TickMarks(r, s.color, s.width, s.minorLength, Place{0, s.offset}, 1, 4, 1, 1);
  TickMarks(r, s.color, s.width, s.majorLength, Place{0, s.offset}, 0, 4, s.majorShowFirst, 1);
  r.Add<GMemberRangeLinearRect>([&](GMemberRangeLinearRect& e) {
    Border(e, 5, 0.1f, 0xFF696969);
    Fill(e, 0, s.color, 0xFFFFFFFF);
    e.startWidth = s.width;
    e.offset = s.offset;
    e.placement = 1;
  });
}

constexpr Line kGreyOutline{5, 0.1f, 0xFF3C3C3C};

// The tube-shaded vessels whose liquid pair the variant chooses; any other variant writes no
// liquid fill at all.
void LiquidChoiceVessel(Recipe& r, int shape, int fillType, const std::array<std::array<ARGB, 2>, 6>& pairs,
                        int variant) {
  // A null row skips the liquid fill, while the shape, outline and glass are still written.
  const std::array<ARGB, 2>* pair = Row(pairs, variant);
  Vessel(r, shape, 30, 90, 50, 10, kGreyOutline,
         pair ? std::optional<Look>(Look{fillType, (*pair)[0], (*pair)[1]}) : std::nullopt,
         Look{7, 0xFFC5C5C5, 0xFFF3F3F3});
}

// Fits only templates whose vessel directly follows ScaleLineLayout; 80 is about 89 percent of the
// 0 to 90 scale.
void DemoAt80(GDataRoot* root) { SetValueAt(root, 1, 5, 80); }

}  // namespace

std::unique_ptr<GDataRoot> CLibLabware110719_12::Build(int width, int height, int variant) {
  static constexpr std::array<std::array<ARGB, 2>, 6> kLiquids = {{{0xFF0042A3, 0xFF3278D2},
                                                                    {0xFF929307, 0xFFE2E900},
                                                                    {0xFF820000, 0xFFD20000},
                                                                    {0xFF006E00, 0xFF00AA00},
                                                                    {0xFFC86E28, 0xFFF0B432},
                                                                    {0xFF000000, 0xFF373737}}};
  Recipe r(width, height);
  ScaleLineLayout(r, kLayout12);
  LiquidChoiceVessel(r, 27, 7, kLiquids, variant);
  return r.Finish();
}

void CLibLabware110719_12::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 5, 47); }

// Uses fill type 6 instead of 7, and the same first colours as CLibLabware110719_12 in another
// order, each paired with a brighter second one.
std::unique_ptr<GDataRoot> CLibLabware110719_13::Build(int width, int height, int variant) {
  static constexpr std::array<std::array<ARGB, 2>, 6> kLiquids = {{{0xFF820000, 0xFFFF0000},
                                                                    {0xFF0042A3, 0xFF5AAAFA},
                                                                    {0xFF929307, 0xFFFFFF00},
                                                                    {0xFF006E00, 0xFF00FF00},
                                                                    {0xFFC86E28, 0xFFFFC864},
                                                                    {0xFF000000, 0xFF787878}}};
  Recipe r(width, height);
  ScaleLineLayout(r, kLayout13);
  LiquidChoiceVessel(r, 0, 6, kLiquids, variant);
  return r.Finish();
}

void CLibLabware110719_13::SetDemoValues(GDataRoot* root) { DemoAt80(root); }

// Holds the same six pairs as CLibLabware110719_12 in another order: variant 0 is green here and
// blue there, so variant numbers do not carry over between the two.
std::unique_ptr<GDataRoot> CLibLabware110719_14::Build(int width, int height, int variant) {
  static constexpr std::array<std::array<ARGB, 2>, 6> kLiquids = {{{0xFF006E00, 0xFF00AA00},
                                                                    {0xFF0042A3, 0xFF3278D2},
                                                                    {0xFF929307, 0xFFE2E900},
                                                                    {0xFF820000, 0xFFD20000},
                                                                    {0xFFC86E28, 0xFFF0B432},
                                                                    {0xFF000000, 0xFF373737}}};
  Recipe r(width, height);
  ScaleLineLayout(r, kLayout14);
  LiquidChoiceVessel(r, 17, 7, kLiquids, variant);
  return r.Finish();
}

void CLibLabware110719_14::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 5, 86); }

// The variant picks the shape and the liquid stays fixed; variant 1 gives shape 21. Past the
// fourth row the shape is left as constructed.
std::unique_ptr<GDataRoot> CLibLabware110730_1::Build(int width, int height, int variant) {
  static constexpr std::array<int, 4> kShapes = {3, 21, 20, 22};
  Recipe r(width, height);
  ScaleLineLayout(r, kLayout30_1);
  Vessel(r, ShapeAt(kShapes, variant), 16, 90, 21, 10, kGreyOutline, Look{7, 0xFF5A0000, 0xFFFF0000},
         Look{7, 0xFF464646, 0xFFF3F3F3});
  return r.Finish();
}

void CLibLabware110730_1::SetDemoValues(GDataRoot* root) { DemoAt80(root); }

std::unique_ptr<GDataRoot> CLibLabware110730_2::Build(int width, int height, int variant) {
  static constexpr std::array<int, 4> kShapes = {27, 11, 17, 3};
  Recipe r(width, height);
  ScaleLineLayout(r, kLayout30_2);
  Vessel(r, ShapeAt(kShapes, variant), 28, 28, 21, 10, kGreyOutline, Look{7, 0xFF000000, 0xFFFFFF00},
         Look{7, 0xFF464646, 0xFFF3F3F3});
  return r.Finish();
}

void CLibLabware110730_2::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 5, 65); }

std::unique_ptr<GDataRoot> CLibLabware110730_3::Build(int width, int height, int variant) {
  static constexpr std::array<int, 3> kShapes = {23, 24, 25};
  Recipe r(width, height);
  ScaleLineLayout(r, kLayout30_3);
  Vessel(r, ShapeAt(kShapes, variant), 30, 75, 21, 0, kGreyOutline, Look{7, 0xFF5A0000, 0xFFFF0000},
         Look{5, 0xFFF3F3F3, 0xFFAAAAAA});
  return r.Finish();
}

void CLibLabware110730_3::SetDemoValues(GDataRoot* root) { DemoAt80(root); }

// Three layers share the range 0 to 90: the readout, the vessel, then the plate with its label.
// The plate comes last, so the first two keep layers 1 and 2 for SetDemoValues.
std::unique_ptr<GDataRoot> CLibLabware110730_4::Build(int width, int height, int /*variant*/) {
  Recipe r(width, height);
  GlassLayer(r, 8, 23, 50, 26, 7, std::pair{0.0, 90.0});
  r.Add<GMbNumericalLed>([](GMbNumericalLed& e) {
    e.digits = 5;
    e.decimals = 1;
    e.digitColor = 0xFF000000;
    e.italic = 0;
    Style(e, 3);
  });
  GlassLayer(r, 60, 20, 32, 60, 7, std::pair{0.0, 90.0});
  Vessel(r, 22, 90, 90, 0, 0, kGreyOutline, Look{0, 0xFF0000FF, 0xFFFF0000}, Look{0, 0xFF464646, 0xFFAAAAAA});
  GlassLayer(r, 5, 15, 90, 70, 7, std::pair{0.0, 90.0});  // the plate
  r.Add<GMemberLabel>([](GMemberLabel& e) {
    e.text = L"Num 6";
    At(e, 26, 70);
    Font(e, 0xFF000000, 20, 0);
  });
  r.Add<GMemberFrameRound>([](GMemberFrameRound& e) {
    Style(e, 7);
    Border(e, 4, 0.1f, 0xFF000000);
    Fill(e, 7, 0xFF969696, 0xFFFFFFFF);
    Rim(e, 0, 0xFF808080, 0xC8505050);
    RimWidth(e, 0.5);
  });
  return r.Finish();
}

// The readout and the vessel hold separate values; give both the same number or they will
// disagree.
void CLibLabware110730_4::SetDemoValues(GDataRoot* root) {
  SetValueAt(root, 1, 1, 56);
  SetValueAt(root, 2, 1, 56);
}

namespace Templates {

// Each number equals the row count of the table its variant indexes; the last template has no
// table and therefore 1.
void AddLabwareScaleLine(std::vector<TemplateInfo>& list) {
  list.insert(list.end(), {
      {"CLibLabware110719_12", L"Laboratory Glassware", 6, Make<CLibLabware110719_12>},
      {"CLibLabware110719_13", L"Laboratory Glassware", 6, Make<CLibLabware110719_13>},
      {"CLibLabware110719_14", L"Laboratory Glassware", 6, Make<CLibLabware110719_14>},
      {"CLibLabware110730_1", L"Laboratory Glassware", 4, Make<CLibLabware110730_1>},
      {"CLibLabware110730_2", L"Laboratory Glassware", 4, Make<CLibLabware110730_2>},
      {"CLibLabware110730_3", L"Laboratory Glassware", 3, Make<CLibLabware110730_3>},
      {"CLibLabware110730_4", L"Laboratory Glassware", 1, Make<CLibLabware110730_4>},
  });
}

}  // namespace Templates
