/*
 * Checks gauges that combine several dials, scales or read-outs in one tree. A table of recipes
 * states the layers, their elements and chosen fields for each template and variant, and a second
 * test follows the default demo values to the elements that receive them. Both rely on build
 * order: layer and child indexes in the field checks and in the demo test point at positions in
 * the shape strings.
 */
#include "templates/clib101029_combos.h"

#include <gtest/gtest.h>

#include <string>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;

TEST(Clib101029CombosTest, RecipesAsStated) {
  TreeKinds::CheckRecipes({
      {"CLib101029_2Scales", 0, "NLLTKK|NLLTKK|C|LLF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, -136);
         EXPECT_EQ(r.layers[0]->minimum, 15);
         // This scale counts down: minimum 15 and span -15 run from 15 to 0.
         EXPECT_EQ(r.layers[0]->span, -15);
         // The two scale layers have their own rectangles, one starting left of the canvas at -136
         // and the other at 56, so each dial turns about its own centre.
         EXPECT_EQ(r.layers[1]->rect.X, 56);
         EXPECT_EQ(r.layers[1]->divisions, 5);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 0).border.color, 0xFF0A4D97u);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 0).shadow.dx, 0.4f);
         EXPECT_EQ(At<GMemberLabel>(r, 0, 1).angle, 345);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 2).text, L"\u00B0F");
         // The two sets of numbers leave out opposite ends: the first dial hides its last number,
         // the second its first.
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 3).showLast, 0);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 1, 3).showFirst, 0);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 1, 3).showLast, 1);
         EXPECT_EQ(At<GMemberCap>(r, 2, 0).radius, 70);
         EXPECT_EQ(At<GMemberLabel>(r, 3, 0).text, L"\u00D7100");
         // The literal is a plain double here, while the shadow offset above needs 0.4f. Exact
         // comparison works only when the literal has the precision of the stored value.
         EXPECT_EQ(At<GMemberFrameRound>(r, 3, 2).rim.rimWidth, 2.1);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 0).fill.type, 8);
       }},
      {"CLib101029_2Scales_2", 0, "NLTKK|NLTKK|C|LLF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, -104);
         EXPECT_EQ(r.layers[0]->sweepAngle, 36);
         EXPECT_EQ(At<GMemberLabel>(r, 0, 1).text, L"EGT");
         EXPECT_EQ(At<GMemberLabel>(r, 1, 1).angle, 270);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 0).fill.type, 3);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 3).ticks.minorCount, 1);
         EXPECT_EQ(At<GMemberCap>(r, 2, 0).fill.color2, 0x1EB4B4B4u);
         EXPECT_EQ(At<GMemberLabel>(r, 3, 0).font.color, 0x96FFFFFFu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 0).rim.rimWidth, 3);
       }},
      {"CLib101029_Fan", 0, "NTKK|BBB|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Y, 55);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).fill.color1, 0xFFFF5000u);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).width, 0.4);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).fill.color1, 0xFFADC7E8u);
         // Variant 0 uses one accent colour for both the ticks and the third band, so the two
         // checks belong together. Variants 1 and 2 use white for the part each of them checks.
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 2).fill.color1, 0xFFADC7E8u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).style, 26);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).fill.type, 7);
       }},
      {"CLib101029_Fan", 1, "NTKK|BBB|FF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).width, 0.3);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 2).fill.color1, 0xFFFFFFFFu);
         // The leading AA is the alpha byte, so this white frame fill is partly transparent: 170
         // of 255.
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).fill.color1, 0xAAFFFFFFu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 1).fill.type, 9);
       }},
      {"CLib101029_Fan", 2, "NTKK|BBB|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).fill.color1, 0xFFFF0000u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 2).fill.color1, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).border.type, 4);
       }},
      {"CLib101029_CircularCombo", 0, "CN|D|TKK|LTKKBBB",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).style, 13);
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).shadow.enabled, 1);
         EXPECT_EQ(r.layers[0]->span, 100) << "the needle's layer keeps the default range";
         const GMbNumericalLed& led = At<GMbNumericalLed>(r, 1, 0);
         EXPECT_EQ(led.digits, 3);
         EXPECT_EQ(led.decimals, 0);
         EXPECT_EQ(led.digitColor, 0xFFE45F66u);
         EXPECT_EQ(led.style, 1);
         EXPECT_EQ(r.layers[2]->span, 80);
         EXPECT_EQ(r.layers[3]->minimum, 100);
         // Minimum 100 and span 400 make a scale from 100 to 500; span is a length and not the end
         // value.
         EXPECT_EQ(r.layers[3]->span, 400);
         EXPECT_EQ(At<GMemberScalesRound>(r, 3, 3).border.type, 4);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 3, 6).radius, 50);
       }},
      {"CLib101029_CircularCombo2", 0, "I|I|F|U|SV|F|CNLTKKBBB|F|LLLF",
       [](GDataRoot& r) {
         // Indexes 2 to 5 are the F, U, SV and F layers of the shape string. The four share one
         // orientation, sweep and range, and the streamed index names the layer that failed.
         for (size_t i = 2; i <= 5; ++i) {
           EXPECT_EQ(r.layers[i]->orientation, 0) << i;
           EXPECT_EQ(r.layers[i]->sweepAngle, 270) << i;
           EXPECT_EQ(r.layers[i]->span, 100) << i;
         }
         EXPECT_EQ(r.layers[4]->divisions, 21);
         // Compared with a fresh element, this says that the recipe leaves the style at its
         // default, whatever that is.
         EXPECT_EQ(At<GMemberScalesLine>(r, 4, 0).style, GMemberScalesLine().style);
         EXPECT_EQ(At<GMemberScalesLine>(r, 4, 0).length, 98);
         EXPECT_EQ(At<GMemberNeedleBarLine>(r, 4, 1).width, 40);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 3, 0).offset, -30);
         EXPECT_EQ(At<GMemberCap>(r, 6, 0).mask.rect.Height, 78.6f);
         // The needle's mask is 78.5 high and the cap's 78.6, so the two are separate settings and
         // cannot share one expected value.
         EXPECT_EQ(At<GMemberNeedleRound>(r, 6, 1).mask.rect.Height, 78.5f);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 6, 1).mask.rect.X, -0.2f);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 6, 1).mask.enabled, 1);
         // This layer holds just a frame, yet it has the range 100 to 500.
         EXPECT_EQ(r.layers[7]->minimum, 100);
         EXPECT_EQ(r.layers[7]->span, 400);
         EXPECT_EQ(At<GMemberLabel>(r, 8, 1).x, -12);
         EXPECT_EQ(At<GMemberFrameRound>(r, 8, 3).style, 5);
       }},
  });
}

TEST(Clib101029CombosTest, DefaultShowcaseValuesReachTheReadOutAndTheBar) {
  std::unique_ptr<CAtomBase> combo = Templates::MakeTemplate("CLib101029_CircularCombo");
  std::unique_ptr<GDataRoot> root = combo->Build(128, 128, 0);
  combo->SetDemoValues(root.get());
  // The child is the D of "CN|D|TKK|LTKKBBB". It reports 1980.2 in full although the recipe gives
  // it 3 digits and 0 decimals, so the display format does not limit the stored value.
  EXPECT_EQ(root->layers[1]->children[0]->GetValue(), 1980.2);
  EXPECT_EQ(root->layers[0]->children[1]->GetValue(), 0) << "the needle stays";

  std::unique_ptr<CAtomBase> panel = Templates::MakeTemplate("CLib101029_CircularCombo2");
  // Assigning the new tree destroys the first one, so references into the old tree must not be
  // kept past this line.
  root = panel->Build(128, 128, 0);
  panel->SetDemoValues(root.get());
  // Child 1 of layer 4 is the V in "SV", the bar, and it receives 65. The round needle, child 1 of
  // layer 6, stays at 0.
  EXPECT_EQ(root->layers[4]->children[1]->GetValue(), 65);
  EXPECT_EQ(root->layers[6]->children[1]->GetValue(), 0);
}
