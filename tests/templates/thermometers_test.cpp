/*
 * Builds the thermometer templates and checks labels, scales, bands, columns and frames by their
 * place in the tree. The first case also runs the showcase and proves, by comparing the tree's
 * text before and after, that it sets one value only. The second Build in a case replaces the
 * tree, so references into the earlier one end there.
 */
#include "templates/thermometers.h"

#include <gtest/gtest.h>

#include "model/element_columns.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// An element of another type throws std::bad_cast, which fails the test at that line.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(ThermometersTest, RecipesAsStated) {
  CLibThermometer_110722 fc;
  std::unique_ptr<GDataRoot> root = fc.Build(160, 160, 0);
  ASSERT_EQ(root->layers.size(), 3u);
  EXPECT_EQ(root->layers[0]->span, 160);
  EXPECT_EQ(root->layers[1]->span, 90);
  EXPECT_EQ(At<GMemberLabel>(*root, 1, 1).text, L"\u00B0F");
  EXPECT_EQ(At<GMemberLabel>(*root, 1, 2).y, -15);
  EXPECT_EQ(At<GMemberRangeLinearAdom>(*root, 1, 6).spanPercent, 57);
  EXPECT_EQ(At<GMemberRangeLinearAdom>(*root, 1, 7).style, 4);
  // This text has to be taken before the showcase runs, since it is what the tree is compared
  // with.
  const std::string before = TreeText(*root);
  fc.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[1]->children[0]->GetValue(), 40);
  // Putting the column back to 0 undoes the one change that is allowed; any other would remain in
  // the text.
  root->layers[1]->children[0]->SetValue(0);
  EXPECT_EQ(TreeText(*root), before) << "the showcase changes nothing but the column's value";

  root = CLib101029_Thermometer().Build(160, 160, 0);
  EXPECT_EQ(root->layers[0]->orientation, 0);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 1).x, 107.7);
  // Comparing with a newly made object states that the recipe leaves the placement at its default.
  EXPECT_EQ(At<GMemberScalesLine>(*root, 0, 4).placement, GMemberScalesLine().placement);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 3, 1).fill.type, 3);

  CLib101029_Thermometer2 t2;
  const std::string green = TreeText(*t2.Build(128, 128, 1));
  // Out-of-range variants, 2 as well as -1, give variant 1 here, not variant 0.
  for (int v : {2, -1}) EXPECT_EQ(TreeText(*t2.Build(128, 128, v)), green);
  root = t2.Build(128, 128, 0);
  EXPECT_EQ(At<GMbNeedleThermometer>(*root, 0, 4).fill.color2, 0xFFFF0000u);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 0).angle, 270);
  root = t2.Build(128, 128, 1);
  EXPECT_EQ(At<GMbNeedleThermometer>(*root, 0, 4).fill.color2, 0xFF238200u);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 1, 0).fill.type, 5);

  root = CLibThermometer_110723_1().Build(160, 160, 0);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 1).text, L"Dravimont");
  EXPECT_EQ(At<GMemberScalesLine>(*root, 0, 7).offset, -10);
  EXPECT_EQ(At<GMemberScalesLine>(*root, 0, 7).ticks.minorCount, 6);

  root = CLib110208_Ovra_1().Build(160, 160, 0);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 1).text, L"Temperatur \u2103");
  EXPECT_EQ(At<GMemberScalesRound>(*root, 0, 2).showLast, 0);
  // Seven labels, the first a word. Their values are uneven, with 95 straight after 70, so they
  // are listed as text.
  EXPECT_EQ(At<GMbAdvTickLabels>(*root, 0, 3).labels, L"Kalt,30\u00B0,40\u00B0,50\u00B0,60\u00B0,70\u00B0,95\u00B0,");
  EXPECT_EQ(root->layers[0]->children.size(), 8u);
}
