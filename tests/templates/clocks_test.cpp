/*
 * Checks two clock templates, whose trees have one layer with a span of 60 for the minute and
 * second hands and one with a span of 12 for the hour hand. Each variant is built, its layers
 * checked, and the demo time then read back from the hands by child index.
 */
#include "templates/clocks.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/tick_labels.h"

using namespace GGauge;

TEST(ClocksTest, FacesHandsAndShowcaseTime) {
  CLib101215_Clock clock;
  for (int v = 0; v < 4; ++v) {
    std::unique_ptr<GDataRoot> root = clock.Build(160, 160, v);
    ASSERT_EQ(root->layers.size(), 2u);
    EXPECT_EQ(root->layers[0]->span, 60);
    EXPECT_EQ(root->layers[1]->span, 12);
    EXPECT_EQ(root->layers[0]->startAngle, 180);
    // Variant 0 has one element more on the hour layer than the other three faces.
    EXPECT_EQ(root->layers[1]->children.size(), v == 0 ? 5u : 4u) << v;
    clock.SetDemoValues(root.get());
    EXPECT_EQ(root->layers[0]->children[2]->GetValue(), 16.5);
    EXPECT_EQ(root->layers[0]->children[3]->GetValue(), 28.5);
    // The hour hand counts in twelfths of a turn, so 8.5 lies halfway between 8 and 9.
    EXPECT_EQ(root->layers[1]->children[0]->GetValue(), 8.5);
  }
  // Face 2 writes shadow colours for the large cap and the second hand but leaves them off.
  std::unique_ptr<GDataRoot> root = clock.Build(160, 160, 2);
  auto& largeCap = dynamic_cast<GMemberCap&>(*root->layers[0]->children[1]);
  EXPECT_EQ(largeCap.shadow.enabled, 0);
  EXPECT_EQ(largeCap.shadow.color, 0x2C505050u);
  auto& minute = dynamic_cast<GMemberNeedleRound&>(*root->layers[0]->children[3]);
  EXPECT_EQ(minute.shadow.enabled, 0);
  EXPECT_EQ(minute.shadow.color, GMemberNeedleRound().shadow.color) << "only shadow.enabled is written";
  EXPECT_EQ(dynamic_cast<GMemberFrameRound&>(*root->layers[1]->children[3]).fill.type, 10);

  // Variants outside 0 to 3 still give a valid tree, with one empty layer.
  for (int v : {4, -1}) {
    root = clock.Build(160, 160, v);
    ASSERT_EQ(root->layers.size(), 1u);
    EXPECT_TRUE(root->layers[0]->children.empty());
  }

  CLib101215_Clock2 clock2;
  root = clock2.Build(160, 160, 0);
  EXPECT_EQ(dynamic_cast<GMemberScalesTextRound&>(*root->layers[1]->children[2]).showFirst, 0);
  EXPECT_EQ(dynamic_cast<GMemberFrameRound&>(*root->layers[1]->children[3]).rim.rimWidth, 8);
  clock2.SetDemoValues(root.get());
  // The same demo time sits one child earlier than in the first clock, at 1 and 2 instead of 2 and
  // 3.
  EXPECT_EQ(root->layers[0]->children[1]->GetValue(), 16.5);
  EXPECT_EQ(root->layers[0]->children[2]->GetValue(), 28.5);
  EXPECT_EQ(root->layers[1]->children[0]->GetValue(), 8.5);
}
