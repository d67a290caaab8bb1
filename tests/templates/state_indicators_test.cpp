/*
 * Builds switch and lamp templates, each giving one layer with one element, and checks which
 * picture set, style or colours a variant selects. Every case builds a fresh tree, fetches its
 * element through First and then sets a value or applies the showcase values, which also place the
 * layer.
 */
#include "templates/state_indicators.h"

#include <gtest/gtest.h>

#include "model/element_state_lamp.h"
#include "model/image_states.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// The size checks are EXPECTs because an ASSERT can be used only in a function returning void. The
// at() calls and the cast still throw when the element is missing or of another type.
template <typename T>
T& First(GDataRoot& root) {
  EXPECT_EQ(root.layers.size(), 1u);
  EXPECT_EQ(root.layers[0]->children.size(), 1u);
  return dynamic_cast<T&>(*root.layers.at(0)->children.at(0));
}

}  // namespace

TEST(StateIndicatorsTest, SwitchesTakeTheirStripAndToggle) {
  struct Case {
    CAtomBase* entry;
    int variant, set;
  };
  CLibLoftampBtn01 btn1;
  CLibLoftampBtn02 btn2;
  CLibLoftampBtn03 btn3;
  // The sets run on across the classes: btn1 has 0 and 1, btn2 has 2, btn3 has 3 to 5. Variants -1
  // and, for btn3, 3 fall back to the first set of their class.
  const Case cases[] = {{&btn1, 0, 0}, {&btn1, 1, 1}, {&btn1, -1, 0}, {&btn2, 0, 2},
                        {&btn3, 0, 3}, {&btn3, 1, 4}, {&btn3, 2, 5},  {&btn3, 3, 3}};
  for (const Case& c : cases) {
    std::unique_ptr<GDataRoot> root = c.entry->Build(128, 128, c.variant);
    auto& button = First<GMbImageBtnEx>(*root);
    EXPECT_EQ(button.layout, c.set) << c.set;
    // State 1 must exist and state 2 must not.
    ASSERT_TRUE(button.GetState(1)) << c.set;
    EXPECT_FALSE(button.GetState(2)) << c.set;
    button.SetValue(1);
    EXPECT_EQ(button.GetValue(), 1);
  }
  EXPECT_EQ(TreeText(*btn1.Build(128, 128, 2)), TreeText(*btn1.Build(128, 128, 0)));
  EXPECT_EQ(TreeText(*btn3.Build(128, 128, 3)), TreeText(*btn3.Build(128, 128, 0)));
}

TEST(StateIndicatorsTest, PictureLampLitThenGrey) {
  CLibQuinceState01 lamp;
  // Variant 5 is out of range and gives layout 0.
  for (auto [variant, n] : {std::pair{0, 0}, {1, 1}, {2, 2}, {5, 0}}) {
    std::unique_ptr<GDataRoot> root = lamp.Build(128, 128, variant);
    auto& state = First<GMbImageState>(*root);
    EXPECT_EQ(state.layout, n);
    ASSERT_TRUE(state.GetState(1));
    EXPECT_EQ(state.GetState(0)->style, n);
    // State 0 follows the variant, while state 1 has style 3 in all of them.
    EXPECT_EQ(state.GetState(1)->style, 3);
    lamp.SetDemoValues(root.get());
    // The showcase centres the layer across a width of 100: 32 + 36 + 32.
    EXPECT_EQ(root->layers[0]->rect.Width, 36);
    EXPECT_EQ(root->layers[0]->rect.X, 32);
  }
}

TEST(StateIndicatorsTest, DrawnLampsByStyleAndColour) {
  CLibState01 s1;
  CLibState02 s2;
  CLibState03 s3;
  CLibState04 s4;
  struct Case {
    CLibStateLamp* entry;
    int variant, style;
    std::vector<Gdiplus::ARGB> colors1, colors2;
  };
  // The style goes with the class and the colours with the variant. Variants 0 to 2 list a hue and
  // then a grey, but variant 3 lists the grey alone, though lampStyles still has two entries.
  const Case cases[] = {
      {&s1, 0, 4, {0xFF7CFC00, 0xFFA3A3A3}, {0xFF006400, 0xFF3C3C3C}},
      {&s2, 1, 5, {0xFFFF0000, 0xFFA3A3A3}, {0xFF8B0000, 0xFF3C3C3C}},
      {&s3, 2, 6, {0xFFFFFF00, 0xFFA3A3A3}, {0xFFEAC401, 0xFF3C3C3C}},
      {&s4, 3, 7, {0xFFA3A3A3}, {0xFF3C3C3C}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<GDataRoot> root = c.entry->Build(128, 128, c.variant);
    auto& lamp = First<GMbIndicatorState>(*root);
    EXPECT_EQ(lamp.lampStyles, (std::vector<int32_t>{c.style, c.style}));
    EXPECT_EQ(lamp.colors1, c.colors1);
    EXPECT_EQ(lamp.colors2, c.colors2);
    lamp.SetValue(1);
    EXPECT_EQ(lamp.GetValue(), 1);
    c.entry->SetDemoValues(root.get());
    EXPECT_EQ(root->layers[0]->rect.X, 38);
    EXPECT_EQ(root->layers[0]->rect.Height, 24);
  }
}
