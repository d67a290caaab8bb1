/*
 * Runs circular templates through one table-driven loop. Each row supplies a function that makes
 * the template, the expected number of elements in each layer and a callback that reads selected
 * properties. The loop builds variant 0, checks the counts before the callback indexes into the
 * tree, and finally compares with variant 7 to show that the variant has no effect.
 */
#include "templates/fixed_color_circular.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tree_text.h"
#include "templates/template_list.h"

using namespace GGauge;

namespace {

// Throws on an index out of range or on an element of another type, which fails the test.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(FixedColorCircularTest, RecipesAsStated) {
  struct Case {
    // A plain function pointer, so the table holds no templates; each is made when its row is run.
    std::unique_ptr<CAtomBase> (*make)();
    std::vector<size_t> elementsPerLayer;
    // The callbacks must capture nothing, or they would not convert to this pointer type.
    void (*check)(GDataRoot&);
  };
  using Templates::Make;
  const Case cases[] = {
      {Make<CLibraryCircular_Circular3>, {8},
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 4).fill.color1, 0xFFFF0001u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 5).startPercent, 65);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 0, 6).spanPercent, 65);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 2).border.color, 0x96000000u);
       }},
      {Make<CLibRadialGauge>, {2, 6, 4},
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->sweepAngle, 270);
         EXPECT_EQ(At<GMemberCap>(r, 1, 0).shadow.dx, 1.5f);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 2, 0).decimals, 1);
       }},
      {Make<CLibRadialGauge2>, {2, 6, 5},
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->span, 10);
         EXPECT_EQ(r.layers[1]->sweepAngle, 360);
         // The layer turns a full 360 degrees over its span of 10, so the last label would land on
         // the first. The marks hide their last one for the same reason.
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 1, 2).showLast, 0);
         EXPECT_EQ(At<GMemberScalesRound>(r, 1, 4).showLast, 0);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 1).shadow.enabled, 0);
       }},
      {Make<CLibraryCircular_Circular3Scales>, {5, 5, 9},
       [](GDataRoot& r) {
         for (size_t l : {0u, 1u}) {
           // A minimum of -10 with a span of 20 puts the upper end at 10.
           EXPECT_EQ(r.layers[l]->minimum, -10);
           EXPECT_EQ(r.layers[l]->span, 20);
         }
         EXPECT_EQ(r.layers[1]->rect.X, 50);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 1).border.width, 0.7f);
         // Compares the two needles with each other, so the fill type may change as long as it
         // changes in both.
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).fill.type, At<GMemberNeedleRound>(r, 1, 1).fill.type);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 2, 7).startPercent, 85);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 2, 7).fill.color1, 0x2DFF0000u);
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CAtomBase> entry = c.make();
    std::unique_ptr<GDataRoot> root = entry->Build(160, 160, 0);
    // Has to come before the loop below, which uses the layer index on the expected counts as
    // well.
    ASSERT_EQ(root->layers.size(), c.elementsPerLayer.size());
    for (size_t l = 0; l < root->layers.size(); ++l) EXPECT_EQ(root->layers[l]->children.size(), c.elementsPerLayer[l]);
    c.check(*root);
    EXPECT_EQ(TreeText(*entry->Build(160, 160, 7)), TreeText(*root)) << "the variant is not read";
  }
}
