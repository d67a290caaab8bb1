/*
 * Builds the radial, linear and numeric gauge templates and checks chosen layers and elements by
 * index. It first compares whole trees as text to settle what an out-of-range variant gives, then
 * looks at single values of the variants. The same root variable takes one tree after another, so
 * a reference got through At is valid only until the next Build is assigned.
 */
#include "templates/radial_linear_numeric.h"

#include <gtest/gtest.h>

#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// Sums the children of all layers; the layers themselves are not counted.
size_t ElementCount(const GDataRoot& root) {
  size_t n = 0;
  for (const auto& l : root.layers) n += l->children.size();
  return n;
}

// The cast doubles as a type check: an element of another type throws std::bad_cast, and a bad
// index throws from at().
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(RadialLinearNumericTest, RecipesAsStated) {
  // For these three, variant 7 must build the same tree as variant 1, not variant 0.
  CLibRadialGauge_1 wind;
  CLibRadialGauge_3 combo;
  CLibLinearGauge_1 linear;
  for (CAtomBase* t : std::initializer_list<CAtomBase*>{&wind, &combo, &linear})
    EXPECT_EQ(TreeText(*t->Build(128, 128, 7)), TreeText(*t->Build(128, 128, 1)));
  // These four build the same tree for variant 5 as for variant 0.
  CLibRadialGauge_2 plain;
  CLibRadialGauge_4 awa;
  CLibLinearGauge_2 bands;
  CLibNumGauge_1 numeric;
  for (CAtomBase* t : std::initializer_list<CAtomBase*>{&plain, &awa, &bands, &numeric})
    EXPECT_EQ(TreeText(*t->Build(128, 128, 5)), TreeText(*t->Build(128, 128, 0)));

  std::unique_ptr<GDataRoot> root = wind.Build(160, 160, 0);
  EXPECT_EQ(root->layers.size(), 3u);
  EXPECT_EQ(ElementCount(*root), 11u);
  root = wind.Build(160, 160, 1);
  EXPECT_EQ(root->layers.size(), 6u);
  EXPECT_EQ(ElementCount(*root), 14u);
  EXPECT_EQ(root->layers[2]->minimum, 7);
  EXPECT_EQ(root->layers[2]->span, 3);

  root = combo.Build(160, 160, 0);
  // Layer 0 is in front, so the order of the layers decides which part covers the other.
  EXPECT_EQ(root->layers[0]->children[0]->typeId, kTypeGMbNumericalLed) << "the read-out lies over the needle";
  EXPECT_EQ(root->layers[1]->children[0]->typeId, kTypeGMemberNeedleRound);
  // The picture's height tells the variants' images apart: 83 pixels here, 127 in variant 1.
  EXPECT_EQ(At<GMbImage>(*root, 3, 0).fill.picture.image.image->GetHeight(), 83u);
  root = combo.Build(160, 160, 1);
  EXPECT_EQ(At<GMbImage>(*root, 3, 0).fill.picture.image.image->GetHeight(), 127u);
  EXPECT_EQ(At<GMemberLabel>(*root, 4, 0).text, L"Temperature");
  EXPECT_EQ(At<GMemberFrameRound>(*root, 5, 0).fill.color1, 0xFFF0465Au);

  root = awa.Build(160, 160, 0);
  // One string holds all twelve labels, each followed by a comma, the last one too.
  EXPECT_EQ(At<GMbAdvTickLabels>(*root, 0, 6).labels, L"180,150,120,90,60,30,0,30,60,90,120,150,");
  EXPECT_EQ(At<GMbRangeCircularAdom>(*root, 0, 10).startPercent, 33.4);

  root = linear.Build(160, 160, 1);
  EXPECT_EQ(root->layers[0]->orientation, 2);
  EXPECT_EQ(At<GMemberNeedleMarkerLine>(*root, 0, 0).style, 3);
  EXPECT_EQ(At<GMemberRangeLinearRect>(*root, 1, 0).startWidth, 9);
  EXPECT_EQ(root->layers[2]->rect.X, 39);

  root = bands.Build(160, 160, 0);
  EXPECT_EQ(root->layers[0]->children.size(), 11u);
  EXPECT_EQ(At<GMemberRangeLinearAdom>(*root, 0, 6).startPercent, 65);

  root = numeric.Build(160, 160, 0);
  EXPECT_EQ(At<GMbNumericalLed>(*root, 0, 0).decimals, 2);
  EXPECT_EQ(At<GMemberLabel>(*root, 1, 0).x, 130);
}
