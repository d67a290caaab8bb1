/*
 * Checks the digital read-out templates and the two signal lamp templates. The read-out templates
 * are built plain to compare variants, then built in full and given their showcase value, which is
 * read back from the element in the first layer. The lamps are compared byte for byte with freshly
 * made lamps that carry the expected preset.
 */
#include "templates/color_mode_readouts.h"

#include <gtest/gtest.h>

#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_styles.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// Serialises into a fresh stream and hands back its bytes, so two lamps can be compared on
// everything Serialize writes without naming each property.
std::vector<uint8_t> Record(GMbIndicatorState& lamp) {
  ByteStream stream;
  lamp.Serialize(stream);
  return stream.bytes;
}

}  // namespace

TEST(ColorModeReadoutsTest, RecipesAsStated) {
  CLibNumerical_7Led led;
  CLibCombo_CircularAnd7Led circular;
  CLibCombo_LinearAnd7Led linear;
  CLibIndicator_3SignalLamp lamps;
  CLibIndicator_3SignalLampH lampsH;
  for (CAtomBase* t : std::initializer_list<CAtomBase*>{&led, &circular, &linear}) {
    // The list holds base pointers but BuildPlain is called through CLibBaseT, hence the cast; a
    // null result means the template is not of that kind, and the assertion stops before it is
    // used.
    auto* modal = dynamic_cast<CLibBaseT<CColorModes>*>(t);
    ASSERT_NE(modal, nullptr);
    const std::string v0 = TreeText(*modal->BuildPlain(128, 128, 0));
    EXPECT_EQ(TreeText(*modal->BuildPlain(128, 128, 3)), v0);
    EXPECT_EQ(TreeText(*modal->BuildPlain(128, 128, 12)), v0);
    // The read-out is the first layer, drawn over everything else, italic, and shows 1980.2 in
    // the thumbnail.
    std::unique_ptr<GDataRoot> root = modal->BuildPlain(128, 128, 0);
    auto& plainReadout = dynamic_cast<GMbNumericalLed&>(*root->layers[0]->children[0]);
    EXPECT_EQ(plainReadout.italic, 1);
    EXPECT_EQ(plainReadout.digits, 6);
    // Assigning root destroys the plain tree, so plainReadout must not be used from here on.
    root = t->Build(128, 128, 0);
    auto& readout = dynamic_cast<GMbNumericalLed&>(*root->layers[0]->children[0]);
    t->SetDemoValues(root.get());
    EXPECT_DOUBLE_EQ(readout.GetValue(), 1980.2);
  }

  // The lamps keep presets 9, 10 and 8 in every variant, each in its own 25 x 25 layer.
  for (int v : {0, 1, 3, 7}) {
    for (CAtomBase* t : std::initializer_list<CAtomBase*>{&lamps, &lampsH}) {
      std::unique_ptr<GDataRoot> root = t->Build(160, 160, v);
      ASSERT_EQ(root->layers.size(), 4u);
      GMbIndicatorState red, yellow, green;
      red.ApplyColorPreset(9);
      yellow.ApplyColorPreset(10);
      green.ApplyColorPreset(8);
      GMbIndicatorState* expected[] = {&red, &yellow, &green};
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(root->layers[i]->rect.Width, 25);
        EXPECT_EQ(root->layers[i]->startAngle, GGroupLayer().startAngle);
        auto& lamp = dynamic_cast<GMbIndicatorState&>(*root->layers[i]->children[0]);
        // The name is made equal first, so that a lamp differing from the bare preset only in its
        // name still gives the same record.
        lamp.instanceName = expected[i]->instanceName;
        EXPECT_EQ(Record(lamp), Record(*expected[i])) << v << " lamp " << i;
      }
    }
  }
  std::unique_ptr<GDataRoot> root = lamps.BuildPlain(160, 160, 0);
  EXPECT_EQ(root->layers[3]->rect.X, 33);
  EXPECT_EQ(root->layers[3]->rect.Y, 5);
  EXPECT_EQ(dynamic_cast<GMbFrameCapsule&>(*root->layers[3]->children[0]).rim.rimWidth, 3.5);
  root = lampsH.BuildPlain(160, 160, 0);
  EXPECT_EQ(root->layers[3]->rect.X, 5);
  EXPECT_EQ(root->layers[3]->rect.Height, 34);
  EXPECT_EQ(root->layers[0]->rect.X, 9.5);
}
