/*
 * Checks the compass templates from three sides: the trees they build, what they do with a variant
 * they do not know, and which part of the tree takes the showcase value. The recipe table pairs a
 * template name and variant with a layout string and a callback that reads properties from the
 * built tree. In the layout string a bar separates layers and each element has one letter, in the
 * same order as the indexes given to At. The showcase tests need the tree built first, since
 * SetDemoValues works on an existing root.
 */
#include "templates/compasses.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;
using TreeKinds::Kinds;

TEST(CompassesTest, RecipesAsStated) {
  // The layout string is the key to the indexes: in D|LF|r:KKTF the frame read by At(r, 2, 3) is
  // the F, fourth element of the third layer. Adding or moving an element in a template therefore
  // shifts both the string and the indexes in its callback.
  TreeKinds::CheckRecipes({
      {"CLib110208_Ovra_2", 0, "D|LF|r:KKTF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).digits, 3);
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).style, 7);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 0).text, L"NW");
         EXPECT_EQ(r.layers[2]->startAngle, 0) << "the ring starts at the bottom";
         EXPECT_EQ(r.layers[2]->divisions, 13);
         EXPECT_EQ(At<GMemberScalesRound>(r, 2, 0).style, 9);
         EXPECT_EQ(At<GMemberScalesRound>(r, 2, 0).showLast, 0);
         EXPECT_EQ(At<GMemberScalesRound>(r, 2, 1).ticks.minorCount, 2);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 2, 2).radius, 48.5);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 3).rim.rimWidth, 18);
       }},
      {"CLib110208_Ovra_3", 0, "ZLF|r:YF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->startAngle, 180);
         // The list starts with N because the layer starts at 180, straight up. The trailing comma
         // leaves an empty fifth entry after W.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 0).labels, L"N,E,S,W,");
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 0).radius, 49);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 0).divisions, 2);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 2).border.type, 0);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 2).border.color, 0xFF436FDCu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 1).rim.color2, 0xFF0914F0u);
       }},
      {"CLib110208_Ovra_3", 3, "MLF|YF",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->startAngle, 0);
         // Here the layer starts at 0, straight down, so the list starts with S. It is variant 0's
         // list moved on by two places, which keeps N at the top; changing the start angle without
         // the list would turn the compass round.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 0).labels, L"S,W,N,E,");
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 0).placement, 0);
         EXPECT_EQ(At<GMemberMarkerRound>(r, 0, 0).radius, 65);
         EXPECT_EQ(At<GMemberLabel>(r, 0, 1).font.color, 0xFF147814u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 1).rim.color1, 0xFFAAFFAAu);
       }},
      {"CLib110208_Ovra_4", 0, "C|r:KKYYZYF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).style, 5);
         EXPECT_EQ(r.layers[1]->divisions, 17);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 0).showFirst, 1);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 1).fill.color1, 0xFFBE0000u);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 2).arcStart, 225);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 3).font.color, 0xFF191919u);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 1, 4).width, 22);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 5).font.bold, 1);
       }},
      {"CLib110208_Ovra_4", 2, "C|r:KKZYYYCF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).radius, 8);
         EXPECT_EQ(r.layers[1]->divisions, 9);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 0).showFirst, 0);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 0).length, 9);
         // This cap exists in variant 2's layout but not in the rows for variants 0 and 3, so the
         // frame moves from index 6 to 7. Indexes cannot be carried over from one variant's
         // callback to another.
         EXPECT_EQ(At<GMemberCap>(r, 1, 6).radius, 45);
         EXPECT_EQ(At<GMemberCap>(r, 1, 6).fill.color1, 0xFFFFFFFFu);
       }},
      {"CLib110208_Ovra_4", 3, "C|r:KKZYYYF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 3).labels, L"東北,東南,西南,西北,");
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 4).labels, L"北,");
         // The leading comma leaves the first place empty, because north is drawn by the separate
         // element before this one. The two lists must keep the same order of places or the names
         // would overlap.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 5).labels, L",東,南,西,");
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 5).font.size, 17);
       }},
      {"CLib110208_Ovra_5", 0, "C|r:ZZ|CZZZZZZZYZF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).style, 6);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 1, 0).length, 37);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 1, 1).useCustomAngle, 1);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 1, 1).fill.color1, 0xFFFF320Au);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 2, 9).style, 9);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 10).fill.color1, 0xFF4ABFF1u);
       }},
      {"CLib110208_Ovra_5", 1, "C|r:ZZ|CZZZZZZYF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).radius, 4.5);
         EXPECT_EQ(At<GMemberCap>(r, 2, 0).border.color, 0xFFC8C8C8u);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 2, 3).divisions, 9);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 2, 7).style, 1);
       }},
      {"CLib110208_Ovra_6", 0, "CNZZCKKYF",
       [](GDataRoot& r) {
         // The width is compared with a plain 7.6, which works because the member is a double; the
         // border width below is a float and takes an f suffix.
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).width, 7.6);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 2).fill.type, 7);
         EXPECT_EQ(At<GMemberCap>(r, 0, 4).border.width, 1.5f);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 7).labels, L"N,30,60,E,120,150,S,210,240,W,300,330,");
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 8).rim.type, 8);
       }},
      {"CLib110208_Compass_7", 0, "r:CZZ|CCZZCCZZYYKKBF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 1).useCustomAngle, 0);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 0, 2).useCustomAngle, 1);
         EXPECT_EQ(r.layers[1]->divisions, 73);
         EXPECT_EQ(At<GMbAdvTickMarks>(r, 1, 6).arcStart, 22);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 1, 8).style, 2);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 13).style, 17);
       }},
  });
}

TEST(CompassesTest, FourTickArcsStartAQuarterTurnApart) {
  for (int v : {0, 1}) {
    std::unique_ptr<GDataRoot> root = CLib110208_Ovra_5().Build(160, 160, v);
    for (size_t k = 0; k < 4; ++k) {
      // Elements 3 to 6 of layer 2 are tick marks in both variants' layouts, which is why one
      // index formula serves both.
      auto& arc = At<GMbAdvTickMarks>(*root, 2, 3 + k);
      // The starts are 5, 95, 185 and 275. With a sweep of 80 the first arc ends at 85 and the
      // next begins at 95, so a gap of 10 degrees is left around each quarter point.
      EXPECT_EQ(arc.arcStart, 5 + 90.0 * double(k));
      EXPECT_EQ(arc.arcSweep, 80);
      EXPECT_EQ(arc.showFirst, 0);
    }
  }
}

TEST(CompassesTest, VariantsOutsideTheTablesGiveAnEmptyRoot) {
  // Each template is tried at -1 and at one above the highest variant in the recipe table, 3 for
  // the first two and 1 for the last.
  const struct {
    const char* name;
    int variant;
  } cases[] = {{"CLib110208_Ovra_3", 4}, {"CLib110208_Ovra_3", -1}, {"CLib110208_Ovra_4", 4},
               {"CLib110208_Ovra_4", -1}, {"CLib110208_Ovra_5", 2}, {"CLib110208_Ovra_5", -1}};
  for (const auto& c : cases) {
    // The template is a temporary that dies at the end of this statement, so the returned tree has
    // to stand on its own without it.
    std::unique_ptr<GDataRoot> root = Templates::MakeTemplate(c.name)->Build(90, 70, c.variant);
    EXPECT_TRUE(root->layers.empty()) << c.name << " " << c.variant;
    // The canvas keeps the requested size even with no layers. Width and height differ, so
    // swapping them would show.
    EXPECT_EQ(root->canvas.Width, 90);
    EXPECT_EQ(root->canvas.Height, 70);
  }
  // The single-variant templates ignore the variant.
  EXPECT_EQ(Kinds(*CLib110208_Ovra_6().Build(160, 160, 9)), "CNZZCKKYF");
}

TEST(CompassesTest, ShowcaseValuesTurnTheNeedle) {
  CLib110208_Ovra_5 ovra5;
  std::unique_ptr<GDataRoot> root = ovra5.Build(128, 128, 0);
  ovra5.SetDemoValues(root.get());
  // The value goes to the layer that holds the needle marks, not to an element in it, and the ring
  // in layer 2 stays at 0.
  EXPECT_EQ(root->layers[1]->GetValue(), 210);
  EXPECT_EQ(root->layers[2]->GetValue(), 0);

  CLib110208_Compass_7 compass7;
  root = compass7.Build(128, 128, 0);
  compass7.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->GetValue(), 50);

  CLib110208_Ovra_6 ovra6;
  root = ovra6.Build(128, 128, 0);
  ovra6.SetDemoValues(root.get());
  // This template works the other way: the needle element, second in the layer, takes the value
  // itself.
  EXPECT_EQ(root->layers[0]->children[1]->GetValue(), 50);
  EXPECT_EQ(root->layers[0]->GetValue(), 0) << "the layer is not touched";

  // An empty tree of an outside variant takes the showcase values without harm.
  root = ovra5.Build(128, 128, 5);
  // The full tree receives its value in layer 1, so with no layers SetDemoValues has to skip that
  // write.
  ovra5.SetDemoValues(root.get());
  EXPECT_TRUE(root->layers.empty());
}
