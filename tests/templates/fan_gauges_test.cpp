/*
 * Checks the fan gauge templates, first against a table of layouts and property values, then for
 * how they react to the variant. Only one template changes with the variant, so the others are
 * compared as text between variants 3 and 0. For the one that does, unlisted variants must equal
 * the dark scheme, and variants 0 and 1 must agree in everything before their bands. That last
 * check cuts the built trees down in place, so nothing may read the bands from them afterwards.
 */
#include "templates/fan_gauges.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tree_text.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;
using TreeKinds::Kinds;

TEST(FanGaugesTest, RecipesAsStated) {
  TreeKinds::CheckRecipes({
      {"CLibFanGauge_1", 0, "MYTKKBK|BBBBB",
       [](GDataRoot& r) {
         // With a width of 160 the layer reaches from -30 to 130, which keeps its middle at 50
         // although it is much wider than the distance from 0 to 100.
         EXPECT_EQ(r.layers[0]->rect.X, -30);
         EXPECT_EQ(r.layers[0]->rect.Width, 160);
         // A sweep of 48 over a span of 60 moves the marker 0.8 degrees per unit, a narrow fan
         // rather than a dial.
         EXPECT_EQ(r.layers[0]->sweepAngle, 48);
         EXPECT_EQ(r.layers[0]->span, 60);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).style, 10);
         // The leading comma makes the first label empty, so only the second place carries text.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).labels, L",MAX");
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).font.size, 2.2);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).ticks.minorCount, 8);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).startPercent, 83);
         // The body layer names only its rect and angles.
         EXPECT_EQ(r.layers[1]->startAngle, 155);
         EXPECT_EQ(r.layers[1]->span, 100);
         EXPECT_EQ(r.layers[1]->divisions, 11);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 4).startWidth, 20);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 0).fill.type, 7);
       }},
      {"CLibFanGauge_2", 0, "LCNTKKKBBBF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Height, 88);
         EXPECT_EQ(r.layers[0]->divisions, 6);
         EXPECT_EQ(At<GMemberLabel>(r, 0, 0).text, L"SPORT");
         EXPECT_EQ(At<GMemberCap>(r, 0, 1).shadow.enabled, 1);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 2).shadow.dx, 0.5f);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 6).fill.color1, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 9).fill.color2, 0xFFFF0000u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 10).style, 24);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 10).rim.type, 8);
       }},
      {"CLibFanGauge_3", 0, "CNTKKBBBO",
       [](GDataRoot& r) {
         auto& hub = At<GMemberCap>(r, 0, 0);
         EXPECT_EQ(hub.mask.enabled, 1);
         EXPECT_EQ(hub.mask.rect.Height, 77.6f);
         // The shadow is switched off, yet its offset is still stored. Both are checked because
         // switching it off does not reset the other settings.
         EXPECT_EQ(hub.shadow.enabled, 0);
         EXPECT_EQ(hub.shadow.dx, 0.6f);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).shadow.color, 0x3C000000u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 6).fill.color1, 0xFFB6A150u);
         EXPECT_EQ(At<GMemberFrameSemiCircular>(r, 0, 8).style, 2);
         EXPECT_EQ(At<GMemberFrameSemiCircular>(r, 0, 8).rim.rimWidth, 3);
       }},
      {"CLibFanGauge_4", 0, "CNTKKBBBO",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).mask.rect.Height, 78.5f);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).fill.color1, 0xFFFF6400u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).ticks.minorCount, 4);
         // Alpha is 00, so this colour is white but fully transparent.
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).fill.color1, 0x00FFFFFFu);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 6).fill.type, 1);
       }},
      {"CLibFanGauge_4", 1, "CNTKKBBO",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).spanPercent, 50);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).fill.color2, 0xFF005A00u);
         // The first band covers 50 percent and the second starts at 50, so they meet without a
         // gap or an overlap. With two bands instead of three, the frame is at index 7 here and at
         // 8 in variants 0 and 2.
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 6).startPercent, 50);
         EXPECT_EQ(At<GMemberFrameSemiCircular>(r, 0, 7).fill.color2, 0xFFE6F0FFu);
       }},
      {"CLibFanGauge_4", 2, "CNTKKBBBO",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).fill.type, 3);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 2).font.color, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).fill.color1, 0xFFB6A150u);
         EXPECT_EQ(At<GMemberFrameSemiCircular>(r, 0, 8).rim.color2, 0xFF373737u);
       }},
      {"CLibFanGauge_5", 0, "X|DL|CNKKBBB|F",
       [](GDataRoot& r) {
         auto& bolt = At<GMbImage>(r, 0, 0);
         EXPECT_EQ(bolt.style, -10);
         // The size checks below go through this pointer, so a null has to end the callback here.
         // The assertion returns from the lambda only and is allowed because the lambda returns
         // nothing.
         ASSERT_NE(bolt.fill.picture.image.image, nullptr) << "PNG 190 is built in";
         EXPECT_EQ(bolt.fill.picture.image.image->GetWidth(), 85u);
         EXPECT_EQ(bolt.fill.picture.image.image->GetHeight(), 166u);
         EXPECT_EQ(At<GMbNumericalLed>(r, 1, 0).style, 22);
         EXPECT_EQ(At<GMbNumericalLed>(r, 1, 0).digits, 2);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 1).x, 125);
         EXPECT_EQ(r.layers[2]->rect.Y, 31.7f);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 2, 1).shadow.dy, 1);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 2, 5).fill.color1, 0xFF000073u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 3, 0).style, 8);
       }},
  });
}

TEST(FanGaugesTest, VariantsAndTheirFallbacks) {
  // Only CLibFanGauge_4 reads the variant; every variant but 0 and 1 is the dark scheme.
  for (const char* name : {"CLibFanGauge_1", "CLibFanGauge_2", "CLibFanGauge_3", "CLibFanGauge_5"}) {
    std::unique_ptr<CAtomBase> t = Templates::MakeTemplate(name);
    EXPECT_EQ(TreeText(*t->Build(128, 128, 3)), TreeText(*t->Build(128, 128, 0))) << name;
  }
  CLibFanGauge_4 fan4;
  const std::string dark = TreeText(*fan4.Build(128, 128, 2));
  // Values above the listed ones and a negative one all give the dark tree, in contrast to the
  // compass templates with variant tables, which give an empty root.
  for (int v : {3, 7, -1}) EXPECT_EQ(TreeText(*fan4.Build(128, 128, v)), dark) << v;
  // Without this line the loop above would also pass for a template that ignored the variant
  // altogether.
  EXPECT_NE(TreeText(*fan4.Build(128, 128, 0)), dark);
  // Variants 0 and 1 share everything in front of the bands.
  std::unique_ptr<GDataRoot> v0 = fan4.Build(128, 128, 0), v1 = fan4.Build(128, 128, 1);
  // The list takes raw pointers because unique_ptr cannot be copied into a braced list; v0 and v1
  // remain the owners.
  for (GDataRoot* root : {v0.get(), v1.get()}) {
    auto& children = root->layers[0]->children;
    // Keeps the first five elements, C, N, T, K and K in the layout strings, and drops the bands
    // and the frame. What is left has to be the same text in both variants.
    children.erase(children.begin() + 5, children.end());
  }
  EXPECT_EQ(TreeText(*v0), TreeText(*v1));
}
