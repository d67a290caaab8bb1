/*
 * Checks the plain trees that circular templates build before recolouring. It first shows that
 * each listed template gives the same tree for different variants, then states names, colours and
 * sizes of selected elements. BuildPlain gives the uncoloured tree directly, while Build passes
 * through the colour mapping of the template's base.
 */
#include "templates/color_mode_circular.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/tick_marks_circular.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// A wrong index or element type throws, from at() or from the reference cast, so a changed tree
// fails the test instead of being read wrongly.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(ColorModeCircularTest, PlainTreesAsStated) {
  // The plain tree does not depend on the variant.
  const std::vector<std::unique_ptr<CAtomBase>> all = [] {
    // Filled by push_back because unique_ptr cannot be copied out of an initializer list; the
    // surrounding lambda lets the finished vector be const.
    std::vector<std::unique_ptr<CAtomBase>> v;
    v.push_back(std::make_unique<CLibraryCircular_Circular>());
    v.push_back(std::make_unique<CLibraryCircular_Circular2>());
    v.push_back(std::make_unique<CLibraryCircular_CircularDoubleScales>());
    v.push_back(std::make_unique<CLibraryCircular_CircularDoubleScales2>());
    v.push_back(std::make_unique<CLibraryCircular_CircularDoubleScales3>());
    v.push_back(std::make_unique<CLibraryCircular_CircularDoubleScales5>());
    v.push_back(std::make_unique<CLibraryCircular_QuarterCircular>());
    v.push_back(std::make_unique<CLibCircular_Semi>());
    return v;
  }();
  for (const auto& entry : all) {
    // Entries are held as CAtomBase. CLibBaseT with different visitors gives unrelated types, so
    // one cast is needed for each of the three visitors, and the one that succeeds is used to call
    // BuildPlain.
    auto* plain = dynamic_cast<CLibBaseT<CColorModes>*>(entry.get());
    auto* plainDouble = dynamic_cast<CLibBaseT<CColorModes_DoubleScales>*>(entry.get());
    auto* plainRect = dynamic_cast<CLibBaseT<CColorModes_RectBg>*>(entry.get());
    auto build = [&](int v) {
      if (plain) return plain->BuildPlain(128, 128, v);
      if (plainDouble) return plainDouble->BuildPlain(128, 128, v);
      return plainRect->BuildPlain(128, 128, v);
    };
    const std::string v0 = TreeText(*build(0));
    EXPECT_EQ(TreeText(*build(1)), v0);
    // 13 is the highest variant an add-one base maps to a mode, namely 12.
    EXPECT_EQ(TreeText(*build(13)), v0);
  }

  // Variant 0 of the add-one templates is the plain tree, named in the order of the layers.
  CLibraryCircular_CircularDoubleScales doubleScales;
  std::unique_ptr<GDataRoot> root = doubleScales.Build(160, 160, 0);
  EXPECT_EQ(TreeText(*root), TreeText(*doubleScales.BuildPlain(160, 160, 0)));
  // Guards the indexing below, which reads layers up to 3 without a bounds check.
  ASSERT_EQ(root->layers.size(), 4u);
  EXPECT_EQ(root->layers[0]->children[0]->instanceName, L"Cap1");
  EXPECT_EQ(root->layers[1]->children[0]->instanceName, L"Cap2");
  EXPECT_EQ(root->layers[1]->children[1]->instanceName, L"Pointer2");
  EXPECT_EQ(At<GMemberRangeRound>(*root, 2, 2).fill.color1, 0xFFFFEF00u);
  EXPECT_EQ(At<GMemberRangeRound>(*root, 3, 3).fill.color1, 0xFF6495EDu);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 3, 4).rim.rimWidth, 3);

  // The template is a temporary that dies at the end of this statement; the returned tree is owned
  // by root and outlives it.
  root = CLibraryCircular_QuarterCircular().BuildPlain(160, 160, 0);
  EXPECT_EQ(root->layers[0]->rect.X, -50);
  // Both tick sets and the band below share the radius 41.5, so a change to one needs the others
  // changed too.
  for (size_t i : {4u, 5u}) EXPECT_EQ(At<GMemberScalesRound>(*root, 0, i).radius, 41.5);
  EXPECT_EQ(At<GMemberRangeRound>(*root, 0, 6).radius, 41.5);

  root = CLibCircular_Semi().BuildPlain(160, 160, 0);
  EXPECT_EQ(At<GMemberFrameSemiCircular>(*root, 0, 6).style, 2);
  EXPECT_EQ(At<GMemberCap>(*root, 0, 0).fill.color1, 0xFFC4C4C4u) << "the fill is written after the preset";
}
