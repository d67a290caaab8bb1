/*
 * Tests how the template base classes turn a variant number into a colour mode and which visitor
 * then recolours the tree. Small probe classes supply one fixed plain tree, and the tree from
 * Build is compared as text with the same tree after a visitor has been applied directly.
 */
#include "templates/color_mode_base.h"

#include <gtest/gtest.h>

#include "model/frame_styles.h"
#include "model/range_bands_circular.h"
#include "model/tree_text.h"
#include "templates/recipe.h"

using namespace GGauge;
using namespace Templates;

namespace {

// A plain tree whose frame shows the visitor class and whose scales show the mode.
std::unique_ptr<GDataRoot> PlainTree(int width, int height) {
  Recipe r(width, height);
  r.Layer();
  r.Add<GMemberRangeRound>();
  r.Add<GMemberRangeRound>();
  r.Add<GMbFrameCapsule>([](GMbFrameCapsule& e) { RimWidth(e, 1.5); });
  return r.Finish();
}

// Replaces just the plain tree of a base, so differences in Build's result come from the base's
// own mapping and visitor.
template <typename Base>
class Probe : public Base {
 public:
  std::unique_ptr<GDataRoot> BuildPlain(int width, int height, int) override { return PlainTree(width, height); }
};

// The expected text: a fresh plain tree recoloured by the visitor without going through a base
// class.
template <typename Visitor>
std::string InMode(int mode) {
  std::unique_ptr<GDataRoot> root = PlainTree(80, 80);
  Visitor modes(mode);
  modes.Apply(root.get());
  return TreeText(*root);
}

}  // namespace

TEST(ColorModeBaseTest, ModeShownFirstOrdersTheModes) {
  // Mode k moves to the front and the modes before it shift back by one. For k = 2, variants 0, 1,
  // 2, 3 give modes 2, 0, 1, 3.
  const std::pair<int, std::array<int, 13>> rows[] = {
      {1, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {2, {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {10, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}},
      {11, {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
  };
  for (const auto& [k, modes] : rows)
    for (int v = 0; v < 13; ++v) EXPECT_EQ(ModeShownFirst(k, v), modes[size_t(v)]) << k << " " << v;
  // Numbers outside the list are not clamped: 13 lies after k and is unchanged, while -1 lies
  // before it and becomes -2.
  EXPECT_EQ(ModeShownFirst(2, 13), 13);
  EXPECT_EQ(ModeShownFirst(2, -1), -2);
}

TEST(ColorModeBaseTest, EachBaseRecoloursWithItsVisitorAndMapping) {
  Probe<CLibBaseT<CColorModes>> plain;
  Probe<CLibBaseTAddOne<CColorModes_DoubleScales>> addOne;
  Probe<CLibBaseForCircular2> circular2;
  Probe<CLibBaseForCircularDoubleScales3> doubleScales3;
  Probe<CLibBaseForCDS5> cds5;
  Probe<CLibBaseForQuarterCircular> quarter;
  Probe<CLibBaseForCircularSemi> semi;

  EXPECT_EQ(TreeText(*plain.Build(80, 80, 0)), InMode<CColorModes>(0));
  EXPECT_EQ(TreeText(*plain.Build(80, 80, 12)), InMode<CColorModes>(12));
  // Variant 0 is the untouched plain tree, so variant v uses mode v - 1 and 13 reaches mode 12.
  EXPECT_EQ(TreeText(*addOne.Build(80, 80, 0)), TreeText(*PlainTree(80, 80)));
  EXPECT_EQ(TreeText(*addOne.Build(80, 80, 1)), InMode<CColorModes_DoubleScales>(0));
  EXPECT_EQ(TreeText(*addOne.Build(80, 80, 13)), InMode<CColorModes_DoubleScales>(12));
  // Both mode-1-first bases use the double-scale frames, whatever their template argument.
  EXPECT_EQ(TreeText(*circular2.Build(80, 80, 0)), InMode<CColorModes_DoubleScales>(1));
  EXPECT_EQ(TreeText(*doubleScales3.Build(80, 80, 0)), InMode<CColorModes_DoubleScales>(1));
  EXPECT_EQ(TreeText(*doubleScales3.Build(80, 80, 1)), InMode<CColorModes_DoubleScales>(0));
  // If both visitors gave the same text, the checks above could not tell which one a base uses.
  EXPECT_NE(InMode<CColorModes_DoubleScales>(0), InMode<CColorModes>(0));
  // These two results fit the row for 11 above: variant 11 gives mode 10, and 12 stays 12.
  EXPECT_EQ(TreeText(*cds5.Build(80, 80, 11)), InMode<CColorModes_RectBg>(10));
  EXPECT_EQ(TreeText(*cds5.Build(80, 80, 12)), InMode<CColorModes_RectBg>(12));
  EXPECT_EQ(TreeText(*quarter.Build(80, 80, 0)), InMode<CColorModes_RectBg>(10));
  for (auto [v, mode] : {std::pair{0, 2}, {1, 0}, {2, 1}, {3, 3}})
    EXPECT_EQ(TreeText(*semi.Build(80, 80, v)), InMode<CColorModes_RectBg>(mode)) << v;
}
