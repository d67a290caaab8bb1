/*
 * Builds two aircraft gauges by variant number and compares single fields of the resulting trees
 * with stated values. Layers and their children are reached by index, so these checks must follow
 * when a template adds or reorders elements. SetDemoValues is given a tree that Build has already
 * returned.
 */
#include "templates/aircraft.h"

#include <gtest/gtest.h>

#include "model/picture_element.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tree_text.h"

using namespace GGauge;

TEST(AircraftTest, RecipesAsStated) {
  CLib110808_Aircraft heading;
  const std::string cardTurns = TreeText(*heading.Build(128, 128, 1));
  for (int v : {2, -1}) EXPECT_EQ(TreeText(*heading.Build(128, 128, v)), cardTurns);

  std::unique_ptr<GDataRoot> root = heading.Build(160, 160, 0);
  EXPECT_NE(dynamic_cast<GRotateLayer*>(root->layers[0].get()), nullptr);
  EXPECT_EQ(dynamic_cast<GRotateLayer*>(root->layers[1].get()), nullptr);
  auto& aircraft = dynamic_cast<GMbImage&>(*root->layers[0]->children[0]);
  EXPECT_EQ(aircraft.style, -10);
  EXPECT_EQ(aircraft.fill.usePicture, 1);
  // ASSERT ends the test here, before the next line would read a width through a null pointer.
  ASSERT_NE(aircraft.fill.picture.image.image, nullptr) << "PNG 183 is built in";
  EXPECT_EQ(aircraft.fill.picture.image.image->GetWidth(), 135u);
  EXPECT_EQ(dynamic_cast<GMbAdvTickLabels&>(*root->layers[1]->children[0]).labels, L"N,3,6,E,12,15,S,21,24,W,30,33,");
  heading.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->GetValue(), 30);

  // In variant 1 the rotating layer is at index 1 instead of 0, and the demo value 30 goes with
  // it.
  root = heading.Build(160, 160, 1);
  EXPECT_EQ(root->layers[0]->minimum, 180);
  EXPECT_NE(dynamic_cast<GRotateLayer*>(root->layers[1].get()), nullptr);
  heading.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[1]->GetValue(), 30);

  CLib110808_Aircraft2 attitude;
  root = attitude.Build(160, 160, 0);
  ASSERT_EQ(root->layers.size(), 4u);
  EXPECT_EQ(dynamic_cast<GMbImage&>(*root->layers[0]->children[0]).fill.picture.image.image->GetWidth(), 294u);
  EXPECT_EQ(root->layers[1]->minimum, 30);
  // Minimum 30 with span -60 is a scale that runs downwards, from 30 to 30 - 60 = -30.
  EXPECT_EQ(root->layers[1]->span, -60);
  EXPECT_EQ(root->layers[2]->startAngle, 60);
  root = attitude.Build(160, 160, 5);
  EXPECT_EQ(dynamic_cast<GMbImage&>(*root->layers[0]->children[0]).fill.picture.image.image->GetWidth(), 304u);
}
