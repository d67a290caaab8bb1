/*
 * Checks three circular templates, first that a variant of -3 gives the same tree as 0, then by
 * reading properties from each tree in turn. The one root pointer is reassigned between the
 * groups, so the checks after each Build belong to that template alone.
 */
#include "templates/flight_circular.h"

#include <gtest/gtest.h>

#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

}  // namespace

TEST(FlightCircularTest, RecipesAsStated) {
  CLib101112_Circular classic;
  CLib110323_Fly_Circular attitude;
  CLib110323_Fly_Circular2 aircraft;
  for (CAtomBase* t : std::initializer_list<CAtomBase*>{&classic, &attitude, &aircraft})
    EXPECT_EQ(TreeText(*t->Build(128, 128, -3)), TreeText(*t->Build(128, 128, 0)));

  std::unique_ptr<GDataRoot> root = classic.Build(160, 160, 0);
  EXPECT_EQ(At<GMemberLabel>(*root, 0, 2).text, L"Dravimont");
  EXPECT_EQ(At<GMbRangeCircularAdom>(*root, 0, 6).fill.color1, 0xFF0DBB08u) << "green first";
  EXPECT_EQ(At<GMbRangeCircularAdom>(*root, 0, 8).spanPercent, 50);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 0, 10).rim.rimWidth, 1.5);

  root = attitude.Build(160, 160, 0);
  ASSERT_EQ(root->layers.size(), 6u);
  EXPECT_EQ(root->layers[0]->minimum, -60);
  EXPECT_EQ(root->layers[1]->span, 360);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 4, 0).style, 34);
  // Measured against a freshly made frame: this one keeps the default rim width, while the frame
  // in layer 5 sets 1.5.
  EXPECT_EQ(At<GMemberFrameRound>(*root, 4, 0).rim.rimWidth, GMemberFrameRound().rim.rimWidth);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 5, 0).rim.rimWidth, 1.5);
  EXPECT_EQ(At<GMemberScalesTextRound>(*root, 3, 0).showFirst, 0);

  root = aircraft.Build(160, 160, 0);
  // The pointer form of the cast gives null for another layer type, so a mismatch is reported here
  // instead of thrown.
  EXPECT_NE(dynamic_cast<GRotateLayer*>(root->layers[0].get()), nullptr);
  EXPECT_EQ(root->layers[0]->startAngle, -90);
  // 270 and the layer's start of -90 are the same direction, one full turn apart.
  EXPECT_EQ(At<GMbAdvTickMarks>(*root, 0, 1).arcStart, 270);
  EXPECT_EQ(At<GMbAdvTickMarks>(*root, 0, 2).length, 22);
  EXPECT_EQ(At<GMbAdvTickMarks>(*root, 0, 2).useCustomAngle, 1);
  EXPECT_EQ(root->layers[1]->divisions, 13);
}
