/*
 * Builds the linear templates and checks the resulting trees, either as whole text dumps or by
 * reading single properties back. The templates in the modal list must give one and the same plain
 * tree for variants 0, 1 and 12, and the two fixed ones the same full tree for 0 and 12. After
 * that a single root pointer is reused from template to template, so each group of checks reads
 * whatever was built last.
 */
#include "templates/color_mode_linear.h"

#include <gtest/gtest.h>

#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/range_bands_linear.h"
#include "model/tick_marks_linear.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// Both indexes go through at() and the cast is to a reference, so a missing layer, a missing
// element or an element of another type throws and fails the test.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(ColorModeLinearTest, RecipesAsStated) {
  std::vector<std::unique_ptr<CLibBaseT<CColorModes>>> modal;
  modal.push_back(std::make_unique<CLibLinear_BarPointer>());
  modal.push_back(std::make_unique<CLibLinear_BarTwoScales>());
  modal.push_back(std::make_unique<CLibLinear_MultiBarPointer>());
  modal.push_back(std::make_unique<CLibraryLinear_Linear>());
  modal.push_back(std::make_unique<CLibraryLinear_LinearHorizontal>());
  modal.push_back(std::make_unique<CLibLinear_Thermometer>());
  for (const auto& t : modal) {
    const std::string v0 = TreeText(*t->BuildPlain(128, 128, 0));
    EXPECT_EQ(TreeText(*t->BuildPlain(128, 128, 1)), v0);
    EXPECT_EQ(TreeText(*t->BuildPlain(128, 128, 12)), v0);
  }
  CLibPrismdeck prismdeck;
  CLibLinear_3ColorRange threeColor;
  // The casts give both entries one pointer type; a braced list of two different pointer types
  // would not compile here.
  for (CAtomBase* fixed : {static_cast<CAtomBase*>(&prismdeck), static_cast<CAtomBase*>(&threeColor)})
    EXPECT_EQ(TreeText(*fixed->Build(128, 128, 12)), TreeText(*fixed->Build(128, 128, 0)));

  std::unique_ptr<GDataRoot> root = CLibLinear_BarTwoScales().BuildPlain(160, 160, 0);
  // Stops the test on a wrong count, because the lines below index layers with the unchecked
  // operator[].
  ASSERT_EQ(root->layers.size(), 3u);
  EXPECT_EQ(root->layers[1]->rect.Width, root->layers[0]->rect.Width);
  EXPECT_EQ(root->layers[1]->span, 300);
  EXPECT_EQ(At<GMemberScalesLine>(*root, 1, 1).offset, -5);
  EXPECT_EQ(At<GMemberScalesLine>(*root, 1, 2).ticks.minorCount, 2);

  // The thumbnail's bars stand at 65, 50 and 35 in the order added.
  CLibLinear_MultiBarPointer multi;
  root = multi.Build(128, 128, 0);
  multi.SetDemoValues(root.get());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(root->layers[0]->children[i]->GetValue(), 65 - 15.0 * i);
    EXPECT_EQ(At<GMemberNeedleBarLine>(*root, 0, i).placement, 2);
  }
  EXPECT_EQ(At<GMemberNeedleBarLine>(*root, 0, 2).offset, -41);

  root = CLibPrismdeck().Build(160, 160, 0);
  EXPECT_EQ(At<GMemberRangeLinearAdom>(*root, 0, 4).startPercent, 85);
  EXPECT_EQ(At<GMemberRangeLinearAdom>(*root, 0, 6).fill.color2, 0xFF7D9B00u);
  // Colours are ARGB words: alpha B4 is 180 of 255, so this grey shadow is partly transparent.
  EXPECT_EQ(At<GMemberNeedleMarkerLine>(*root, 0, 0).shadow.color, 0xB4808080u);

  // The frame keeps its rim width through the preset that gives it its colours.
  root = CLibLinear_3ColorRange().Build(160, 160, 0);
  EXPECT_EQ(At<GMemberFrameRect>(*root, 1, 0).rim.rimWidth, 6.5);
  EXPECT_EQ(At<GMemberRangeLinearAdom>(*root, 0, 7).fill.color1, 0xFF008000u);
}
