/*
 * Checks the numeric panel meter templates by building them and looking into the resulting trees.
 * The recipe table compares the kinds of elements per layer and then selected settings. The other
 * tests cover variant numbers outside the templates' tables and the values shown in thumbnails.
 * Both use the same method: the known difference is levelled out between two trees, and TreeText
 * must then be equal, which shows that nothing else in the text changed.
 */
#include "templates/numeric_panel_meters.h"

#include <gtest/gtest.h>

#include <string>

#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/tree_text.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;

namespace {

// D read-out, L label, S state lamp, F frame.
std::string Kinds(const GDataRoot& root) {
  // Turns a tree into one letter per element with a bar between layers. For "DL|D|D|S|S|LLLF|LLF"
  // the frame at the very end is layer 6, child 2, which is how the checks below address it.
  return TreeKinds::Kinds(root, {{kTypeGMbNumericalLed, 'D'},
                                     {kTypeGMemberLabel, 'L'},
                                     {kTypeGMbIndicatorState, 'S'},
                                     {kTypeGMemberFrameRound, 'F'}});
}

}  // namespace

TEST(NumericPanelMetersTest, RecipesAsStated) {
  struct Case {
    const char* name;
    int variant;
    const char* kinds;
    void (*check)(GDataRoot&);
  };
  const Case cases[] = {
      {"CLib101102_DianQi_9", 0, "DL|D|D|S|S|LLLF|LLF",
       [](GDataRoot& r) {
         // The three read-outs are each the first child of their own layer, 0 to 2, and must look
         // alike.
         for (size_t i = 0; i < 3; ++i) {
           auto& led = At<GMbNumericalLed>(r, i, 0);
           EXPECT_EQ(led.digits, 5);
           EXPECT_EQ(led.italic, 1);
           EXPECT_EQ(led.style, 7);
         }
         EXPECT_EQ(At<GMemberLabel>(r, 0, 1).x, 235);
         EXPECT_EQ(At<GMemberLabel>(r, 5, 2).text, L"L1");
         auto& panel = At<GMemberFrameRound>(r, 6, 2);
         EXPECT_EQ(panel.style, 19);
         EXPECT_EQ(panel.fill.type, 3);
         EXPECT_EQ(panel.fill.color1, 0xFF040C2Cu);
         EXPECT_EQ(panel.rim.type, 8);
       }},
      {"CLib101102_DianQi_9", 1, "DL|D|D|S|S|LLLF|LLF",
       [](GDataRoot& r) {
         // The kinds are the same as for variant 0. What differs is the panel on the last layer,
         // here style 7 with fill type 0 in place of style 19 with fill type 3.
         EXPECT_EQ(At<GMemberFrameRound>(r, 6, 2).style, 7);
         EXPECT_EQ(At<GMemberFrameRound>(r, 6, 2).fill.type, 0);
       }},
      {"CLib101102_DianQi_10", 3, "D|D|D|LLL|LLL|LLL|LLF",
       [](GDataRoot& r) {
         for (size_t i = 0; i < 3; ++i) {
           auto& led = At<GMbNumericalLed>(r, i, 0);
           EXPECT_EQ(led.digitColor, 0xFF2CA6FBu);
           EXPECT_EQ(led.unlitColor, 0xFF000000u);
           EXPECT_EQ(led.style, 2);
           // Layers 3 to 5 carry the labels for read-outs 0 to 2, so layer i + 3 must start at the
           // same height as layer i or the captions would not line up.
           EXPECT_EQ(r.layers[i + 3]->rect.Y, r.layers[i]->rect.Y);
         }
         EXPECT_EQ(At<GMemberLabel>(r, 4, 1).text, L"B");
         EXPECT_EQ(At<GMemberLabel>(r, 5, 2).x, 230);
       }},
      {"CLib101102_DianQi_13", 0, "D|F|LLLF",
       [](GDataRoot& r) {
         auto& led = At<GMbNumericalLed>(r, 0, 0);
         EXPECT_EQ(led.digits, 9);
         EXPECT_EQ(led.decimals, 2);
         EXPECT_EQ(led.decimalsColor, 0xFFFFC800u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 1, 0).rim.rimWidth, 10);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 3).style, 18);
       }},
      {"CLib101102_DianQi_14", 0, "D|LL|F|F|LLLLF",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).digits, 6);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).fill.color1, 0xFFFF0000u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 3, 0).fill.color1, 0xFF000000u);
         EXPECT_EQ(At<GMemberLabel>(r, 4, 0).text, L"E L A P S E D       T I M E");
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 4).fill.type, 5);
       }},
  };
  for (const Case& c : cases) {
    // The rows share the same check lines, so the name and variant are added to a failure message
    // to tell which row it came from.
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    // The template object is a temporary that is destroyed at the end of this statement. The tree
    // is used after that and therefore has to stand on its own.
    std::unique_ptr<GDataRoot> root = Templates::MakeTemplate(c.name)->Build(160, 160, c.variant);
    EXPECT_EQ(Kinds(*root), c.kinds);
    c.check(*root);
  }
}

TEST(NumericPanelMetersTest, VariantsOutsideTheTables) {
  CLib101102_DianQi_10 amps;
  // One number above the table and one below zero. Both must still give a full tree, with opaque
  // black for lit and unlit segments and style 0.
  for (int v : {10, -1}) {
    std::unique_ptr<GDataRoot> root = amps.Build(128, 128, v);
    for (size_t i = 0; i < 3; ++i) {
      auto& led = At<GMbNumericalLed>(*root, i, 0);
      EXPECT_EQ(led.digitColor, 0xFF000000u) << v;
      EXPECT_EQ(led.unlitColor, 0xFF000000u) << v;
      EXPECT_EQ(led.style, 0) << v;
    }
  }
  // The panel keeps style 19 and its constructor's fill; nothing else changes.
  CLib101102_DianQi_9 volts;
  for (int v : {7, -1}) {
    std::unique_ptr<GDataRoot> root = volts.Build(128, 128, v);
    std::unique_ptr<GDataRoot> first = volts.Build(128, 128, 0);
    auto& panel = At<GMemberFrameRound>(*root, 6, 2);
    EXPECT_EQ(panel.style, 19);
    GMemberFrameRound fresh;
    // The reference frame gets the same style before its fill is compared, so any effect of
    // SetStyle on the fill is present on both sides.
    fresh.SetStyle(19);
    EXPECT_EQ(panel.fill.type, fresh.fill.type);
    EXPECT_EQ(panel.fill.color1, fresh.fill.color1);
    EXPECT_EQ(panel.fill.color2, fresh.fill.color2);
    // Copying the fill into the variant 0 tree removes the one permitted difference. The text
    // comparison after it then covers the rest of the tree, including the panel's style.
    At<GMemberFrameRound>(*first, 6, 2).fill = panel.fill;
    EXPECT_EQ(TreeText(*root), TreeText(*first)) << v;
  }
}

TEST(NumericPanelMetersTest, ThumbnailsShowTheirReadings) {
  struct Case {
    const char* name;
    std::vector<double> values;  // on the read-outs of layers 1, 2, ...
  };
  const Case cases[] = {{"CLib101102_DianQi_9", {220.6, 110.8, 80}},
                        {"CLib101102_DianQi_10", {1220, 510, 6752}},
                        {"CLib101102_DianQi_13", {95376.08}},
                        {"CLib101102_DianQi_14", {86001}}};
  for (const Case& c : cases) {
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    std::unique_ptr<GDataRoot> root = entry->Build(128, 128, 0);
    // Taken before the demo values go in, as the state to return to.
    const std::string built = TreeText(*root);
    entry->SetDemoValues(root.get());
    // Entry i of the list belongs to the first child of layer i. After the check the value goes
    // back to 0, so for the first meter 220.6, 110.8 and 80 are all cleared before the trees are
    // compared.
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_EQ(root->layers[i]->children[0]->GetValue(), c.values[i]) << c.name;
      root->layers[i]->children[0]->SetValue(0);
    }
    EXPECT_EQ(TreeText(*root), built) << c.name << ": only the read-outs change";
  }
}
