/*
 * Checks the dial-type panel meter templates. A table lists the expected element kinds per layer
 * for the entries and variants, and a function per row then looks at angles, spans, colours, masks
 * and other settings. Two further tests compare whole trees as text, to show what an out-of-range
 * variant falls back to and which meters take demo values. Elements are addressed by layer and
 * child index, so the kinds string is the key to the numbers in each row and has to be kept in
 * step with them.
 */
#include "templates/panel_meters.h"

#include <gtest/gtest.h>

#include <string>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tree_text.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;

namespace {

// C cap, N needle, L label, T tick labels, K tick marks, B band, F frame, S state lamp.
std::string Kinds(const GDataRoot& root) {
  // Gives one letter per element and a bar between layers. In "C|F|F|CNLLTKKBC|F" layer 3 has nine
  // children, so its child 7 is the band and child 8 the closing cap.
  return TreeKinds::Kinds(root, {{kTypeGMemberCap, 'C'},
                                     {kTypeGMemberNeedleRound, 'N'},
                                     {kTypeGMemberLabel, 'L'},
                                     {kTypeGMemberScalesTextRound, 'T'},
                                     {kTypeGMemberScalesRound, 'K'},
                                     {kTypeGMbRangeCircularAdom, 'B'},
                                     {kTypeGMemberFrameRound, 'F'},
                                     {kTypeGMbIndicatorState, 'S'}});
}

}  // namespace

TEST(PanelMetersTest, RecipesAsStated) {
  struct Case {
    const char* name;
    int variant;
    const char* kinds;
    void (*check)(GDataRoot&);
  };
  const Case cases[] = {
      {"CLib101102_DianQi_1", 0, "C|F|F|CNLLTKKBC|F",
       [](GDataRoot& r) {
         // The scale starts at 130 degrees and sweeps 100, so it ends at 230 and is centred on
         // 180.
         EXPECT_EQ(r.layers[3]->startAngle, 130);
         EXPECT_EQ(r.layers[3]->sweepAngle, 100);
         auto& hood = At<GMemberCap>(r, 3, 8);
         EXPECT_EQ(hood.mask.enabled, 1);
         // The mask rectangle stores floats, so fractions need the f suffix: -0.2 as a double is a
         // slightly different number and an exact comparison would fail. Whole numbers such as 80
         // are the same in both types.
         EXPECT_EQ(hood.mask.rect.X, -0.2f);
         EXPECT_EQ(hood.mask.rect.Height, 80);
         EXPECT_EQ(hood.radius, 26);
         auto& arc = At<GMbRangeCircularAdom>(r, 3, 7);
         EXPECT_EQ(arc.rangeMode, 1);
         EXPECT_EQ(arc.spanPercent, 100);
         EXPECT_EQ(arc.placement, 1);
         EXPECT_EQ(At<GMemberLabel>(r, 3, 3).text, L"M%");
       }},
      {"CLib101102_DianQi_2", 0, "C|C|C|C|CCNLLTKKBF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).fill.color1, 0xFF848484u);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 4, 2).fill.color1, 0xFF000000u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 4, 6).width, 0.2);
         EXPECT_EQ(At<GMemberScalesRound>(r, 4, 7).style, 3);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 9).style, 17);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 9).rim.color2, 0xFF1E1E1Eu);
         EXPECT_EQ(r.layers[3]->rect.X, 85);
       }},
      {"CLib101102_DianQi_2", 1, "C|C|C|C|CCNLLTKKBF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleRound>(r, 4, 2).fill.color1, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 4, 8).startWidth, 2);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 9).fill.color1, 0xFF373737u);
       }},
      {"CLib101102_DianQi_3", 0, "S|S|CF|F|F|CNLLTKKB|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, 78);
         EXPECT_EQ(At<GMemberFrameRound>(r, 3, 0).style, 4);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 0).rim.color1, 0xFFA8A8A8u);
         // The zone begins at 70 percent of the scale. The top byte of its colour is the alpha,
         // 0x96 or 150 of 255, so what lies beneath shows through the red.
         auto& zone = At<GMbRangeCircularAdom>(r, 5, 7);
         EXPECT_EQ(zone.startPercent, 70);
         EXPECT_EQ(zone.fill.color1, 0x96FF0000u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 6, 0).fill.type, 6);
       }},
      {"CLib101102_DianQi_4", 0, "CCNLLLTKKK|C|F",
       [](GDataRoot& r) {
         // The cap and the needle are different types, but both have a ShadowHelper. Pointers to
         // the two let one loop require the same shadow on both.
         for (const ShadowHelper* s : {&At<GMemberCap>(r, 0, 1).shadow, &At<GMemberNeedleRound>(r, 0, 2).shadow}) {
           EXPECT_EQ(s->enabled, 1);
           EXPECT_EQ(s->color, 0x80A0A0A0u);
           EXPECT_EQ(s->dx, 0.6f);
         }
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 7).ticks.minorCount, 10);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 9).border.type, 4);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).rim.rimWidth, 5);
       }},
      {"CLib101102_DianQi_5", 0, "F|C|F|F|NLLLTKKBBBBBBC|F",
       [](GDataRoot& r) {
         // Colours of the five zones in scale order. Zone i starts at 20 * i percent, giving 0,
         // 20, 40, 60 and 80, and is child 8 + i. The layer has six bands, and the one at child 7
         // comes before these zones.
         const Gdiplus::ARGB zones[] = {0xFF4B75CB, 0xFF29ADED, 0xFF007A00, 0xFFEEEE00, 0xFFCF0000};
         for (size_t i = 0; i < 5; ++i) {
           auto& zone = At<GMbRangeCircularAdom>(r, 4, 8 + i);
           EXPECT_EQ(zone.fill.color1, zones[i]);
           EXPECT_EQ(zone.startPercent, 20.0 * i);
           EXPECT_EQ(zone.radius, 44);
         }
         EXPECT_EQ(At<GMemberLabel>(r, 4, 2).text, L"Dravimont Software");
       }},
      {"CLib101102_DianQi_6", 0, "C|F|F|NT|NLLTKK|F",
       [](GDataRoot& r) {
         // Two needles with scales of their own: layer 3 spans 5 and layer 4 spans 100. The
         // thumbnail test below sets a value on each.
         EXPECT_EQ(r.layers[3]->span, 5);
         EXPECT_EQ(r.layers[4]->span, 100);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 3, 1).font.color, 0xFFA00000u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 4, 4).placement, 1);
       }},
      {"CLib101102_DianQi_7", 1, "C|C|NLLLTKKB|B|F|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 1, 0).style, 16);
         EXPECT_EQ(At<GMemberCap>(r, 1, 0).radius, 34);
         EXPECT_EQ(At<GMemberCap>(r, 1, 0).mask.rect.Width, 93.4f);
         // This layer holds just the band used as a plate, and its divisions stay at the
         // constructor's default.
         EXPECT_EQ(r.layers[3]->divisions, GGroupLayer().divisions);
         auto& plate = At<GMbRangeCircularAdom>(r, 3, 0);
         EXPECT_EQ(plate.startWidth, 32);
         EXPECT_EQ(plate.radius, 55);
         auto& zone = At<GMbRangeCircularAdom>(r, 2, 7);
         EXPECT_EQ(zone.spanPercent, 40.5);
         EXPECT_EQ(zone.endWidth, 3);
       }},
      {"CLib101102_DianQi_8", 0, "C|C|C|NLLLTKK|NTKKB|F|F",
       [](GDataRoot& r) {
         // The second scale of the meter, with its own start angle, span and needle.
         EXPECT_EQ(r.layers[4]->startAngle, 280);
         EXPECT_EQ(r.layers[4]->span, 50);
         for (size_t layer : {3u, 4u}) EXPECT_EQ(At<GMemberNeedleRound>(r, layer, 0).fill.color1, 0xFFC80000u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 4, 4).fill.color2, 0xFFCDCDCDu);
         EXPECT_EQ(At<GMemberLabel>(r, 3, 2).text, L"CLASS 1.6");
       }},
      {"CLib101102_DianQi_11", 0, "N|TKKBBBBB|T|TKKB|TKKB|TKKB|LLLLLLLF|C|C|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 100);
         EXPECT_EQ(r.layers[0]->divisions, GGroupLayer().divisions);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).mask.rect.Height, 77);
         // Layers 1 to 5 are five scales laid over the same arc: equal start angle and top edge,
         // different span. The only needle is on layer 0, whose span is 100, so a reading is a
         // share of that span and not a number on one of the five.
         const double spans[] = {150, 300, 3, 10, 5};
         for (size_t i = 0; i < 5; ++i) {
           EXPECT_EQ(r.layers[i + 1]->span, spans[i]);
           EXPECT_EQ(r.layers[i + 1]->startAngle, 145);
           EXPECT_EQ(r.layers[i + 1]->rect.Y, 27);
         }
         // Layer 3 is the scale that spans 3, and its labels carry one decimal.
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 3, 0).decimals, 1);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 4, 0).font.color, 0xFF414141u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 4, 1).fill.color1, 0xFF000000u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 5, 1).placement, 0);
         EXPECT_EQ(At<GMemberLabel>(r, 6, 6).angle, 325);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 6).radius, 32.5);
       }},
      {"CLib101102_DianQi_12", 0, "CNLTKKBBB|LLF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 80);
         EXPECT_EQ(r.layers[0]->divisions, 5);
         // The cap's mask is 71.3 high and the needle's 71, two separate settings that are easily
         // mistaken for one.
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).mask.rect.Height, 71.3f);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).mask.rect.Height, 71);
         // The escape is the Greek capital omega, so the label reads as the sign for megohms.
         // Writing it this way keeps the source independent of the file's encoding.
         EXPECT_EQ(At<GMemberLabel>(r, 0, 2).text, L"M\u03A9");
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 8).fill.color2, 0xFFFF0000u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 2).style, 18);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    // The template is destroyed at the end of this statement, while the tree it built is used
    // below.
    std::unique_ptr<GDataRoot> root = Templates::MakeTemplate(c.name)->Build(160, 160, c.variant);
    EXPECT_EQ(Kinds(*root), c.kinds);
    c.check(*root);
  }
}

TEST(PanelMetersTest, VariantsOutsideTheTables) {
  // Any variant but 0 builds the second column.
  for (const char* name : {"CLib101102_DianQi_2", "CLib101102_DianQi_8"}) {
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(name);
    const std::string second = TreeText(*entry->Build(128, 128, 1));
    // Without this the loop below would prove little: if variants 0 and 1 gave the same text, a
    // fallback to either of them would pass.
    EXPECT_NE(TreeText(*entry->Build(128, 128, 0)), second) << name;
    // Both 2 and -1 count as not 0, so each must give exactly the text of variant 1.
    for (int v : {2, -1}) EXPECT_EQ(TreeText(*entry->Build(128, 128, v)), second) << name << " " << v;
  }
  // The corner ammeter's hood keeps its constructor style and radius; nothing else changes.
  CLib101102_DianQi_7 corner;
  // Here an unknown variant is not treated as the last column, unlike the two meters above, so the
  // expected values come from a default-constructed cap.
  for (int v : {3, -1}) {
    std::unique_ptr<GDataRoot> root = corner.Build(128, 128, v);
    std::unique_ptr<GDataRoot> first = corner.Build(128, 128, 0);
    auto& hood = At<GMemberCap>(*root, 1, 0);
    EXPECT_EQ(hood.style, GMemberCap().style);
    EXPECT_EQ(hood.radius, GMemberCap().radius);
    auto& firstHood = At<GMemberCap>(*first, 1, 0);
    // The two fields allowed to differ are copied into the variant 0 tree. If the texts then
    // match, the unknown variant changed nothing else that TreeText records.
    firstHood.style = hood.style;
    firstHood.radius = hood.radius;
    EXPECT_EQ(TreeText(*root), TreeText(*first)) << v;
  }
}

TEST(PanelMetersTest, OnlyTheTwoNeedleMeterShowsValuesInItsThumbnail) {
  CLib101102_DianQi_6 meter;
  std::unique_ptr<GDataRoot> root = meter.Build(128, 128, 0);
  meter.SetDemoValues(root.get());
  // The two needles are on layers with different spans, so 3.6 is read against 5 and 3 against
  // 100.
  EXPECT_EQ(root->layers[3]->children[0]->GetValue(), 3.6);
  EXPECT_EQ(root->layers[4]->children[0]->GetValue(), 3);

  std::unique_ptr<CAtomBase> tacho = Templates::MakeTemplate("CLib101102_DianQi_4");
  // Assigning to root releases the previous meter's tree, which is no longer needed at this point.
  root = tacho->Build(128, 128, 0);
  const std::string built = TreeText(*root);
  tacho->SetDemoValues(root.get());
  // SetDemoValues may be called on a meter without showcase values too, and must then leave the
  // tree's text exactly as built.
  EXPECT_EQ(TreeText(*root), built);
}
