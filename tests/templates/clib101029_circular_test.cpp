/*
 * Checks a family of circular gauge templates in three ways: the structure and selected fields of
 * freshly built trees, the element values after SetDemoValues, and the pixels of one rendered
 * dial. The first test is a table whose rows pair a template and variant with the expected tree,
 * while the other two build their trees directly. Elements are addressed by layer and child index
 * throughout, so a change in a template's build order shifts the indexes used here as well.
 */
#include "templates/clib101029_circular.h"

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
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;

using TreeKinds::At;

TEST(Clib101029CircularTest, RecipesAsStated) {
  // A row holds the template name, the variant, the tree's shape and a function with field checks.
  // In the shape a bar separates layers and a letter stands for one element, in build order. The
  // indexes given to At count along it from 0: in "I|I|NLLLLLBBBAF", At(r, 2, 0) is the N, At(r,
  // 2, 5) the last L and At(r, 2, 10) the final F. When an element is inserted, both the string
  // and the indexes after it have to change.
  TreeKinds::CheckRecipes({
      {"CLib101029_Circular", 0, "I|I|NLLLLLBBBAF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Y, 28);
         EXPECT_EQ(At<GMbIndicatorState>(r, 0, 0).colors1.at(0), 0xFF7CFC00u) << "preset 0 is the green lamp";
         EXPECT_EQ(At<GMbIndicatorState>(r, 1, 0).colors1.at(0), 0xFFFF0000u) << "preset 1 is the red lamp";
         EXPECT_EQ(r.layers[2]->startAngle, 340);
         // A negative sweep runs backwards: from 340 by -140 the scale ends at 200.
         EXPECT_EQ(r.layers[2]->sweepAngle, -140);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 2, 0).shadow.color, 0x50000000u);
         EXPECT_EQ(At<GMemberLabel>(r, 2, 5).text, L"Full");
         // Different widths at the two ends make this band a wedge that grows from 0 to 4.
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 2, 8).startWidth, 0);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 2, 8).endWidth, 4);
         EXPECT_EQ(At<GMemberRangeRound>(r, 2, 9).placement, 2);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 10).rim.type, 4);
       }},
      {"CLib101029_Circular2", 1, "MTKK|A|BBCNCLLTKKCF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 1);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).fill.color1, 0xFF906BDCu);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 1).decimals, 1);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 2, 3).fill.color1, 0xFF68506Du);
         // The f suffix matters, because EXPECT_EQ compares exactly and 0.4 as a double is not
         // equal to 0.4f.
         EXPECT_EQ(At<GMemberNeedleRound>(r, 2, 3).shadow.dx, 0.4f);
         EXPECT_EQ(At<GMemberCap>(r, 2, 10).style, 11);
         EXPECT_EQ(At<GMemberCap>(r, 2, 10).fill.color2, 0xFF9571DDu);
         EXPECT_EQ(At<GMemberScalesRound>(r, 2, 8).ticks.minorCount, 4);
       }},
      {"CLib101029_Circular2", 3, "MTKK|A|BBCNCLLTKKCF",
       [](GDataRoot& r) {
         // For variant 3 the expected fills come from default-constructed elements instead of
         // literals. This states that the variant leaves those fields as the constructor set them,
         // and the check keeps holding if a class default is changed. The radius below is a
         // literal because it belongs to the recipe.
         const GMemberMarkerRound marker;
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).fill.type, marker.fill.type);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).fill.color1, marker.fill.color1);
         const GMemberNeedleRound needle;
         EXPECT_EQ(At<GMemberNeedleRound>(r, 2, 3).fill.color2, needle.fill.color2);
         const GMemberCap cap;
         EXPECT_EQ(At<GMemberCap>(r, 2, 10).fill.type, cap.fill.type);
         EXPECT_EQ(At<GMemberCap>(r, 2, 10).radius, 43);
       }},
      {"CLib101029_Circular3", 0, "CNLLTKKCF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->sweepAngle, 180);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).style, 8);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).fill.type, 8);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 4).font.bold, 1);
         EXPECT_EQ(At<GMemberCap>(r, 0, 7).shadow.enabled, 1);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 8).rim.color1, 0xFFFFF8EEu);
       }},
      {"CLib101029_Circular4", 0, "MMMLLBBTKKCF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 360);
         EXPECT_EQ(r.layers[0]->divisions, 10);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).fill.color1, 0xFFFF0000u);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).border.color, 0xFFE03E41u);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 2).border.width, 1);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 7).showFirst, 0);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 9).style, 3);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 9).showFirst, 0);
         // The two tick sets of this dial differ: the one at index 9 drops its first tick, the one
         // at index 8 keeps it.
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 8).showFirst, 1);
       }},
      {"CLib101029_Circular5", 0, "CNLLTKKBBBBB|FF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->span, 1000);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).style, 3);
         EXPECT_EQ(At<GMemberLabel>(r, 0, 3).angle, 292);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 11).startPercent, 19);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 0).border.width, 0.6f);
       }},
      {"CLib101029_Circular5", 1, "NCLLTKKB|FF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).style, 1);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 0).fill.color1, 0xFFFF0000u);
         EXPECT_EQ(At<GMemberCap>(r, 0, 1).fill.color1, 0x50000000u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 7).fill.type, 11);
       }},
      {"CLib101029_Circular6", 0, "K|K|CNLTKBBBBF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->startAngle, 90);
         EXPECT_EQ(r.layers[2]->sweepAngle, 360);
         EXPECT_EQ(r.layers[2]->divisions, 13);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 2, 3).decimals, 1);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 2, 3).showFirst, 0);
         // Start and span are checked as a sum: the band ends at 102, which is 2 beyond the full
         // 100 percent.
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 2, 5).startPercent + At<GMbRangeCircularAdom>(r, 2, 5).spanPercent, 102);
       }},
      {"CLib101029_Circular7", 2, "CN|LKK|CTKKB|B|CF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->startAngle, 110);
         // Angles are kept as written and not reduced to one turn: 440 is 360 + 80, and a check
         // for 80 would fail.
         EXPECT_EQ(r.layers[1]->startAngle, 440);
         EXPECT_EQ(r.layers[1]->sweepAngle, 90);
         EXPECT_EQ(r.layers[3]->sweepAngle, 150);
         EXPECT_EQ(r.layers[4]->sweepAngle, 140);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 0).x, 50);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 1).style, 9);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 1).style, 25);
       }},
      {"CLib101029_Circular7", 4, "CN|LKK|CTKKB|B|CF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[2]->startAngle, 270);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 0).x, 52);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 0).y, 65);
       }},
      {"CLib101029_Circular7", 5, "CN|LKK|CTKKB|B|CF",
       [](GDataRoot& r) {
         // Variant 5 gives the same arc to its five layers, whereas variant 2 above gives them
         // different ones.
         for (const auto& layer : r.layers) {
           EXPECT_EQ(layer->startAngle, 30);
           EXPECT_EQ(layer->sweepAngle, 300);
         }
       }},
  });
}

TEST(Clib101029CircularTest, OnlyTheFullTurnDialSpreadsItsMarkersForTheThumbnail) {
  CLib101029_Circular4 dial;
  std::unique_ptr<GDataRoot> root = dial.Build(128, 128, 0);
  // The zeros before SetDemoValues show that the 55 and 200 read afterwards come from that call
  // and not from Build.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(root->layers[0]->children[i]->GetValue(), 0);
  dial.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->children[0]->GetValue(), 0);
  EXPECT_EQ(root->layers[0]->children[1]->GetValue(), 55);
  EXPECT_EQ(root->layers[0]->children[2]->GetValue(), 200);

  // The others keep the default, which finds nothing to set in these trees.
  for (const char* name : {"CLib101029_Circular", "CLib101029_Circular6"}) {
    // Here the template is made by name and used through CAtomBase, so the calls go to whichever
    // SetDemoValues that template has.
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(name);
    std::unique_ptr<GDataRoot> tree = entry->Build(128, 128, 0);
    entry->SetDemoValues(tree.get());
    for (const auto& layer : tree->layers)
      for (const auto& e : layer->children) EXPECT_EQ(e->GetValue(), 0) << name;
  }
}

TEST(Clib101029CircularTest, FuelGaugeLampsLieOverTheDial) {
  // Their layers come first, so the green lamp beside "Full" (layer 41, 28, 6, 6) and the red one
  // beside "Low" (41, 80, 6, 6) show over the face at 200 x 200.
  std::unique_ptr<GDataRoot> root = CLib101029_Circular().Build(200, 200, 0);
  Gdiplus::Bitmap bitmap(200, 200);
  {
    // The inner block ends the life of the Graphics before the bitmap's pixels are read.
    Gdiplus::Graphics graphics(&bitmap);
    root->Draw(graphics);
  }
  // Both points are lamp centres. Layer rectangles are in units of a 100 x 100 design, so 200
  // pixels double them: the green lamp at 41, 28 with size 6 covers 82 to 94 across and 56 to 68
  // down, with its centre at 88, 62. The red lamp's centre is 2 * (80 + 3) = 166 down.
  const Gdiplus::ARGB full = bitmap.GetPixelArgb(88, 62), low = bitmap.GetPixelArgb(88, 166);
  // One channel has to beat the other by more than 64, so a grey or white face showing through,
  // with equal channels, fails. The lamp colour 0xFF7CFC00 passes with green 252 against red 124 +
  // 64 = 188.
  EXPECT_GT((full >> 8) & 0xFF, ((full >> 16) & 0xFF) + 0x40) << std::hex << full;
  EXPECT_GT((low >> 16) & 0xFF, ((low >> 8) & 0xFF) + 0x40) << std::hex << low;
}
