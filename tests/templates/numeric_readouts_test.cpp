/*
 * Checks the numeric read-out and clock templates: how many layers a variant builds, which colours
 * and styles it sets, and which value SetDemoValues then puts on the read-out. Layers are only
 * counted here, and the type of an element is checked when a row asks for it by index. Variant
 * numbers outside a template's range are tested as well, and the outcome depends on the template:
 * some fall back to constructor defaults, one returns no tree.
 */
#include "templates/numeric_readouts.h"

#include <gtest/gtest.h>

#include <string>

#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "templates/template_list.h"

using namespace GGauge;

namespace {

// Fetches a child as the type the caller expects. Both at() calls throw on a bad index and the
// reference cast throws std::bad_cast on another type, so a changed recipe fails the test instead
// of reading a wrong object.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(NumericReadoutsTest, RecipesAsStated) {
  struct Case {
    const char* name;
    int variant;
    size_t layers;
    void (*check)(GDataRoot&);
  };
  const Case cases[] = {
      {"CLib110329_Led_1", 0, 3, [](GDataRoot& r) { EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).digitColor, 0xFF2363B8u); }},
      {"CLib110329_Led_1", 5, 3,
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).decimalsColor, 0xFFFAE63Cu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 2, 0).fill.color1, 0xFF000000u);
       }},
      {"CLib110329_Led_2", 1, 1,
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).style, 11);
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).unlitColor, 0xFFBF141Cu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 1).fill.color1, 0xFFDDDBB2u);
       }},
      {"CLib110329_Led_2", 5, 1,
       [](GDataRoot& r) {
         // Variant 5 leaves the read-out as constructed. The frame still receives its style 7 and
         // rim width 1.5, and just its fill colour stays at the default.
         const GMbNumericalLed fresh;
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).style, fresh.style);
         EXPECT_EQ(At<GMbNumericalLed>(r, 0, 0).digitColor, fresh.digitColor);
         const GMemberFrameRound frame;
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 1).style, 7);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 1).rim.rimWidth, 1.5);
         EXPECT_EQ(At<GMemberFrameRound>(r, 0, 1).fill.color1, frame.fill.color1);
       }},
      {"CLib110329_Led_3", 0, 13, [](GDataRoot& r) { EXPECT_EQ(At<GMemberFrameRound>(r, 12, 0).style, 19); }},
      {"CLib110329_Led_3", 1, 16, [](GDataRoot& r) { EXPECT_EQ(r.layers[14]->children.size(), 9u); }},
      {"CLib110405_Num_1", 5, 7,
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNumericalLed>(r, 5, 0).digitColor, GMbNumericalLed().digitColor);
         // Walks down the first five layers, where each must begin exactly where the one above
         // ends. Starting at 35 and ending at 65, their heights add up to 30.
         float y = 35;
         for (size_t i = 0; i < 5; ++i) {
           EXPECT_EQ(r.layers[i]->rect.Y, y);
           y += r.layers[i]->rect.Height;
         }
         EXPECT_EQ(y, 65);
       }},
      {"CLib110405_Num_2", 1, 8,
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberFrameRound>(r, 6, 0).fill.color1, 0xFF5A5A5Au);
         EXPECT_EQ(At<GMemberFrameRound>(r, 7, 0).fill.color1, 0xFF0000FFu);
       }},
      {"CLib110403_LedDateTime_1", 12, 1,
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Y, 42);
         EXPECT_EQ(At<GMbLedDateTime>(r, 0, 0).style, 1);
         EXPECT_EQ(At<GMbLedDateTime>(r, 0, 0).litColor, 0xFF2BF3FDu);
       }},
      {"CLib110403_LedDateTime_1", -1, 1,
       [](GDataRoot& r) {
         // A variant of -1 still builds a clock, with style 6 and the constructor's unlit colour.
         EXPECT_EQ(At<GMbLedDateTime>(r, 0, 0).style, 6);
         EXPECT_EQ(At<GMbLedDateTime>(r, 0, 0).unlitColor, GMbLedDateTime().unlitColor);
       }},
      {"CLib110403_LedDateTime_1", 6, 1,
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbLedDateTime>(r, 0, 0).style, 4);
         EXPECT_EQ(At<GMbLedDateTime>(r, 0, 0).litColor, 0xFFEB0505u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    std::unique_ptr<GDataRoot> root = Templates::MakeTemplate(c.name)->Build(128, 128, c.variant);
    // Build can return null, as the check after this loop shows, and the following lines
    // dereference the tree.
    ASSERT_TRUE(root);
    EXPECT_EQ(root->layers.size(), c.layers);
    c.check(*root);
  }
  // The table has this template with variants 0 and 1, of 13 and 16 layers. The numbers just
  // outside that range must give no tree at all.
  for (int v : {2, -1}) EXPECT_FALSE(CLib110329_Led_3().Build(128, 128, v)) << v;
}

TEST(NumericReadoutsTest, ThumbnailsShowTheirDemoValues) {
  struct Case {
    const char* name;
    size_t layer;
    double value;
  };
  // The layer column is needed because the value is not always on the first layer: it is on layer
  // 1 for CLib110329_Led_3 and on layer 5 for the two Num templates.
  const Case cases[] = {{"CLib110329_Led_1", 0, 168.2}, {"CLib110329_Led_2", 0, 78.1}, {"CLib110329_Led_3", 1, 1980.2},
                        {"CLib110405_Num_1", 5, 2011}, {"CLib110405_Num_2", 5, 20137}};
  for (const Case& c : cases) {
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    std::unique_ptr<GDataRoot> root = entry->Build(128, 128, 0);
    entry->SetDemoValues(root.get());
    EXPECT_EQ(root->layers[c.layer]->children[0]->GetValue(), c.value) << c.name;
  }
  // The clock is tested apart from the table because its reading is held in separate date and time
  // fields, not in one value.
  CLib110403_LedDateTime_1 clock;
  std::unique_ptr<GDataRoot> root = clock.Build(128, 128, 0);
  clock.SetDemoValues(root.get());
  auto& led = dynamic_cast<GMbLedDateTime&>(*root->layers[0]->children[0]);
  EXPECT_EQ(led.year, 2011);
  EXPECT_EQ(led.month, 3);
  EXPECT_EQ(led.day, 28);
  // Packs the time into one number for a single comparison: 16 * 10000 + 30 * 100 + 45 = 163045,
  // that is 16:30:45.
  EXPECT_EQ(led.hour * 10000 + led.minute * 100 + led.second, 163045);
}
