/*
 * Builds the linear gauge templates and checks the element trees they return. One table pins the
 * make-up and chosen settings of each listed entry and variant. The later tests cover what a
 * single tree cannot show: that two battery builds hold separate picture objects, that values
 * change only once SetDemoValues is called on a built tree, and that the battery, drawn to a
 * bitmap, is coloured up to its value. Elements are reached by layer and child index, so adding or
 * reordering elements in a template shifts the indices used here.
 */
#include "templates/linear_panels.h"

#include <gtest/gtest.h>

#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_linear.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;

TEST(LinearPanelsTest, RecipesAsStated) {
  // A row holds the entry name, the variant, the expected kinds and a function that inspects the
  // tree. In the kinds string a bar separates layers and one letter stands for one element, so
  // positions in it are the indices passed to At. In "LPUSSG|H|R", At(r, 0, 5) is the G, At(r, 1,
  // 0) the H and At(r, 2, 0) the R.
  TreeKinds::CheckRecipes({
      {"CLib101105_Linear", 0, "PUSSHGGG|R|PUSSHGGG|R|PUSSHGGG|R",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, -16);
         EXPECT_EQ(r.layers[3]->rect.X, 35);
         EXPECT_EQ(r.layers[5]->rect.X, 66);
         // The scales sit on the even layers 0, 2 and 4, with a frame layer after each one, hence
         // the step of two.
         for (size_t layer : {0u, 2u, 4u}) {
           const double offset = layer == 0 ? 15 : layer == 2 ? 0 : -12;
           // Children 5 to 7 are the three G bands of "PUSSHGGG". They share one offset within a
           // layer, while the offset differs between layers: 15, 0 and -12.
           for (size_t band = 5; band < 8; ++band) EXPECT_EQ(At<GMemberRangeLinearAdom>(r, layer, band).offset, offset);
         }
         const GMemberRangeLinearAdom& red = At<GMemberRangeLinearAdom>(r, 0, 5);
         EXPECT_EQ(red.style, 4);
         EXPECT_EQ(red.rangeMode, 1);
         EXPECT_EQ(red.startPercent, 80);
         // Compared with a freshly constructed band, so the check follows the constructor's
         // default instead of repeating its number here.
         EXPECT_EQ(red.border.type, GMemberRangeLinearAdom().border.type) << "these bands keep their outline";
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).style, 4);
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).placement, 0);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 3).style, 0);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 3).ticks.minorTicks, 0);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 2).border.type, 5);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 0, 4).fill.type, 8);
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 0).style, 9);
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 0).rim.rimWidth, 3);
       }},
      {"CLib101105_Linear2", 0, "PUSSGGGGH|LR",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->orientation, 0);
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).fill.type, 11);
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).offset, -1.8);
         EXPECT_EQ(At<GMemberRangeLinearAdom>(r, 0, 4).startPercent, 89.9);
         EXPECT_EQ(At<GMemberRangeLinearAdom>(r, 0, 4).border.type, 5);
         EXPECT_EQ(At<GMemberRangeLinearAdom>(r, 0, 7).fill.color1, 0xFF006400u);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 0, 8).placement, 0);
         EXPECT_EQ(At<GMemberLabel>(r, 1, 0).text, L"Dravimont Software");
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 1).style, 20);
       }},
      {"CLib101105_Linear3", 0, "LUSSSSV|H|LUSSSSV|H|R",
       [](GDataRoot& r) {
         // The two bars run on scales of different size: span 200 on layer 0 and span 50 on layer
         // 2. Layer 1 between them holds just the H rectangle.
         EXPECT_EQ(r.layers[0]->span, 200);
         EXPECT_EQ(r.layers[2]->span, 50);
         EXPECT_EQ(At<GMemberLabel>(r, 2, 0).text, L"%");
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 2, 1).offset, -25);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 2, 1).placement, 0);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 2).ticks.minorCount, 8);
         EXPECT_EQ(At<GMemberScalesLine>(r, 2, 3).offset, 8);
         EXPECT_EQ(At<GMemberScalesLine>(r, 2, 5).offset, -11);
         // Child 6 is the V at the end of "LUSSSSV", the bar itself. ShowcaseValues uses the same
         // index.
         EXPECT_EQ(At<GMemberNeedleBarLine>(r, 2, 6).fill.color1, 0xFF81FE04u);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 3, 0).offset, 35.5);
         EXPECT_EQ(At<GMemberFrameRect>(r, 4, 0).style, 18);
       }},
      {"CLib101105_Linear4", 0, "LPUSSG|H|R",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberLabel>(r, 0, 0).angle, 270);
         EXPECT_EQ(At<GMemberRangeLinearAdom>(r, 0, 5).fill.color2, 0xFFC80000u);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 1, 0).fill.type, 1);
         EXPECT_EQ(At<GMemberFrameRect>(r, 2, 0).rim.rimWidth, 8);
       }},
      {"CLib101105_Linear4", 1, "LPUSS|H|R", [](GDataRoot& r) { EXPECT_EQ(At<GMemberScalesLine>(r, 0, 4).length, 14); }},
      {"CLib101105_Linear5", 4, "LLUSSSSV|H|R",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, 40);
         EXPECT_EQ(At<GMemberLabel>(r, 0, 1).y, 192);
         EXPECT_EQ(At<GMemberNeedleBarLine>(r, 0, 7).fill.color1, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 1, 0).offset, 0);
         EXPECT_EQ(At<GMemberFrameRect>(r, 2, 0).fill.color1, 0xFF6E6E6Eu);
       }},
      {"CLib101105_Linear5", 5, "LLUSSSSV|H|R",
       [](GDataRoot& r) {
         // Variant 5 has the same kinds as variant 4, but its bar must keep the constructor's fill
         // type and colour, where variant 4 sets opaque white.
         const GMemberNeedleBarLine bar;
         EXPECT_EQ(At<GMemberNeedleBarLine>(r, 0, 7).fill.type, bar.fill.type);
         EXPECT_EQ(At<GMemberNeedleBarLine>(r, 0, 7).fill.color1, bar.fill.color1);
       }},
      {"CLib101105_Linear6", 0, "PUSSSS|R",
       [](GDataRoot& r) {
         // The scale begins below zero, so the pointer's initial value of 0 does not lie at the
         // start of the scale but 50 units above it.
         EXPECT_EQ(r.layers[0]->minimum, -50);
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).GetValue(), 0);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 4).offset, 23);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 4).placement, 0);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 4).ticks.minorCount, 5);
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 0).fill.type, 8);
       }},
      {"CLib110821_Battery", 1, "W|X|X",
       [](GDataRoot& r) {
         // The body and both picture layers must agree on angles and divisions, so a change to one
         // layer has to be made to the other two as well.
         for (const auto& layer : r.layers) {
           EXPECT_EQ(layer->startAngle, 180);
           EXPECT_EQ(layer->sweepAngle, 360);
           EXPECT_EQ(layer->divisions, 11);
         }
         EXPECT_EQ(r.layers[1]->span, 360);
         const GMbNeedleLabware& body = At<GMbNeedleLabware>(r, 0, 0);
         EXPECT_EQ(body.shapeStyle, 2);
         EXPECT_EQ(body.w1, 100);
         EXPECT_EQ(body.h2, 0);
         EXPECT_EQ(body.fill.color1, 0xFF5A0000u);
         EXPECT_EQ(body.background.color1, 0xFFD2D2D2u);
       }},
      {"CLib110821_Battery", 3, "W|X|X",
       [](GDataRoot& r) { EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 0).fill.color1, GMbNeedleLabware().fill.color1); }},
  });
}

TEST(LinearPanelsTest, BatteryPicturesAreItsOwnCopiesOfTheCapAndBase) {
  CLib110821_Battery battery;
  // Both trees come from one entry and stay alive to the end of the test. That makes the pointer
  // comparison below meaningful, since an address could be reused if the first tree were already
  // gone.
  std::unique_ptr<GDataRoot> first = battery.Build(128, 128, 0);
  std::unique_ptr<GDataRoot> second = battery.Build(128, 128, 0);
  struct Piece {
    size_t layer;
    unsigned width, height;
  };
  // Layers 1 and 2 each hold one picture. They have the same width, 97, and differ in height, 32
  // against 22, so swapped pictures would be noticed.
  for (const Piece& p : {Piece{1, 97, 32}, Piece{2, 97, 22}}) {
    GMbImage& mine = At<GMbImage>(*first, p.layer, 0);
    EXPECT_EQ(mine.style, -10);
    EXPECT_EQ(mine.fill.usePicture, 1);
    // An assertion and not an expectation, because the next lines call through this pointer.
    ASSERT_NE(mine.fill.picture.image.image, nullptr);
    EXPECT_EQ(mine.fill.picture.image.image->GetWidth(), p.width);
    EXPECT_EQ(mine.fill.picture.image.image->GetHeight(), p.height);
    EXPECT_NE(mine.fill.picture.image.image, At<GMbImage>(*second, p.layer, 0).fill.picture.image.image);
  }
}

TEST(LinearPanelsTest, ShowcaseValues) {
  // Linear5 and the battery set their own; Linear3 takes the default 65 and 50 on its two bars.
  struct Case {
    const char* name;
    size_t layer, element;
    double value;
  };
  // The element index points at the bar or body in the kinds string: 7 is the V of "LLUSSSSV", 6
  // the V of "LUSSSSV" and 0 the battery's W.
  for (const Case& c : {Case{"CLib101105_Linear5", 0, 7, 166}, Case{"CLib110821_Battery", 0, 0, 65},
                        Case{"CLib101105_Linear3", 0, 6, 65}, Case{"CLib101105_Linear3", 2, 6, 50}}) {
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    std::unique_ptr<GDataRoot> root = entry->Build(128, 128, 0);
    // The value is read before and after the call. A Build that already put in the showcase value
    // would fail here, although the second check would pass.
    EXPECT_EQ(root->layers[c.layer]->children[c.element]->GetValue(), 0) << c.name;
    entry->SetDemoValues(root.get());
    EXPECT_EQ(root->layers[c.layer]->children[c.element]->GetValue(), c.value) << c.name;
  }
}

TEST(LinearPanelsTest, BatteryChargeFillsTheBodyFromTheBottomToTheValue) {
  // 200 x 200: the body's layer spans x 70-129 and y 33-174 px; at the showcase value 65 the green
  // charge reaches up to about y 82.
  CLib110821_Battery battery;
  std::unique_ptr<GDataRoot> root = battery.Build(200, 200, 0);
  battery.SetDemoValues(root.get());
  Gdiplus::Bitmap bitmap(200, 200);
  {
    // The inner scope destroys the Graphics before any pixel is read from the bitmap it draws on.
    Gdiplus::Graphics graphics(&bitmap);
    root->Draw(graphics);
  }
  // Green must exceed 0x50 and lead both red and blue by more than 0x30. A grey such as 0xD2D2D2
  // fails however bright it is, because its channels are equal.
  auto green = [](Gdiplus::ARGB c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return g > 0x50 && g > r + 0x30 && g > b + 0x30;
  };
  // Column 100 runs through the body, and these rows lie between the charge's top and the body's
  // bottom. The edge fits the value: 65 percent of the 141 px from 33 to 174 is about 92, and 174
  // - 92 = 82.
  for (int y : {100, 140, 165}) EXPECT_TRUE(green(bitmap.GetPixelArgb(100, y))) << y;
  // Rows 45 and 65 are inside the body but above the charge. Keeping well away from y 82 leaves
  // room for a blended edge.
  for (int y : {45, 65}) {
    const Gdiplus::ARGB c = bitmap.GetPixelArgb(100, y);
    EXPECT_FALSE(green(c)) << y;
    // The low byte is blue. A level above 0xB0 rules out a dark or strongly coloured pixel, which
    // the green test alone would let through.
    EXPECT_GT(c & 0xFF, 0xB0u) << "the empty body is light grey to white at " << y;
  }
}
