/*
 * Checks the dial indicator templates: the layout and selected properties of each variant, the
 * scale of the main needle, and what comes out for variants beyond the listed ones. Sub-dials are
 * spread over several layers, one with the needle and another with its labels, so their angles
 * have to agree. Embedded pictures are identified by pixel size or by a sampled pixel. Unlike an
 * empty result, an unlisted variant here still gives a full tree, and the last test shows which
 * parts fall back to defaults or to other variants' values.
 */
#include "templates/dial_indicators.h"

#include <gtest/gtest.h>

#include "model/element_cap.h"
#include "model/element_needles.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tree_text.h"
#include "platform/gdiplus/image.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;
using TreeKinds::Kinds;

namespace {

// Works for layers whose element 0 is a picture, the X layers in the layout strings. It follows
// the pointer in the element's fill and returns a reference to that image, not a copy.
const Gdiplus::Image& PictureOf(GDataRoot& root, size_t layer) {
  const Gdiplus::Image* image = At<GMbImage>(root, layer, 0).fill.picture.image.image;
  EXPECT_NE(image, nullptr);
  return *image;
}

}  // namespace

TEST(DialIndicatorsTest, RecipesAsStated) {
  TreeKinds::CheckRecipes({
      {"CLibDialIndicator_1", 0, "CN|CN|X|X|X|X|YKA|YKKLLLLLLCF|F|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->startAngle, 292);
         // The negative sweep makes the small needle turn backwards as its value rises: over the
         // span of 1 it goes from 292 to 292 - 180 = 112 degrees.
         EXPECT_EQ(r.layers[1]->sweepAngle, -180);
         EXPECT_EQ(r.layers[1]->span, 1);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 1).width, 4);
         EXPECT_EQ(PictureOf(r, 2).GetWidth(), 105u);
         EXPECT_EQ(PictureOf(r, 4).GetWidth(), 46u);
         EXPECT_EQ(PictureOf(r, 4).GetHeight(), 37u);
         EXPECT_EQ(r.layers[4]->rect.X, 8);
         // Rect members are floats, so the f suffix matters: the double 76.3 is not equal to the
         // float nearest to it and this exact comparison would fail.
         EXPECT_EQ(r.layers[5]->rect.X, 76.3f);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 6, 0).labels, L"0,.2,.4,.6,.8,1.0");
         // Six divisions go with the six labels from 0 to 1.0, so the number counts the marks with
         // both ends, not the gaps between them.
         EXPECT_EQ(r.layers[6]->divisions, 6);
         EXPECT_EQ(At<GMemberScalesRound>(r, 6, 1).showLast, 0);
         // The scale climbs to 100 and comes back: eleven labels from 0 to 100, then nine from 90
         // down to 10. The trailing comma leaves the last entry empty, where a full turn would
         // meet the first 0 again.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 7, 0).labels,
                   L"0,10,20,30,40,50,60,70,80,90,100,90,80,70,60,50,40,30,20,10,");
         EXPECT_EQ(At<GMemberScalesRound>(r, 7, 1).showFirst, 0);
         EXPECT_EQ(At<GMemberLabel>(r, 7, 3).x, 68.5);
         EXPECT_EQ(At<GMemberLabel>(r, 7, 5).y, 60);
         // The escape stands for the Greek mu and keeps the expected text independent of the
         // encoding of the source.
         EXPECT_EQ(At<GMemberLabel>(r, 7, 6).text, L"2\u03BCm");
         EXPECT_EQ(At<GMemberLabel>(r, 7, 7).text, L"+");
         EXPECT_EQ(At<GMemberLabel>(r, 7, 8).text, L"-");
         EXPECT_EQ(At<GMemberCap>(r, 7, 9).fill.color1, 0xA0BEBEBEu);
         EXPECT_EQ(At<GMemberFrameRound>(r, 8, 0).fill.color2, 0xFFFFFF64u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 9, 0).rim.color1, 0xFF3796D2u);
       }},
      {"CLibDialIndicator_1", 1, "CN|CN|X|X|X|X|TKA|YKKLLLLLLCF|F|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->rect.X, 55);
         // The sub-dial now spans 10 instead of 1, and its label layer has 11 divisions to match,
         // one for each whole number including both ends.
         EXPECT_EQ(r.layers[1]->span, 10);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 1).width, 10);
         EXPECT_EQ(r.layers[2]->rect.X, 38);
         EXPECT_EQ(r.layers[6]->divisions, 11);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 6, 0).showLast, 0);
         EXPECT_EQ(At<GMemberLabel>(r, 7, 3).x, 50);
         EXPECT_EQ(At<GMemberLabel>(r, 7, 4).y, 70);
         EXPECT_EQ(At<GMemberLabel>(r, 7, 6).x, 47);
       }},
      {"CLibDialIndicator_1", 2, "CN|CN|X|X|X|X|TKA|YKKLLLLLLCF|F|F",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[1]->rect.X, 30);
         EXPECT_EQ(At<GMemberCap>(r, 7, 9).fill.type, 0);
         EXPECT_EQ(At<GMemberCap>(r, 7, 9).fill.color1, 0xFFFFFFBEu);
       }},
      {"CLibDialIndicator_1", 3, "CNCN|X|X|X|X|KA|YKKLLLLLLCF|F|F",
       [](GDataRoot& r) {
         // In this variant the counter needle shares layer 0 with the main one instead of having
         // its own layer. Every later layer therefore sits one index lower than in variants 0 to
         // 2: pictures at 1 to 4, counter labels at 5 and the main face at 6.
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 3).width, 10) << "the counter needle keeps its default";
         const Gdiplus::RectF& gap = r.layers[1]->rect;
         EXPECT_EQ(gap.X + gap.Y, 0);
         EXPECT_EQ(gap.Width, 100);
         EXPECT_EQ(r.layers[1]->startAngle, 60);
         EXPECT_EQ(r.layers[5]->startAngle, 30) << "the counter-label layer keeps its defaults";
         EXPECT_EQ(r.layers[5]->span, 100);
         for (size_t i : {3u, 4u, 5u}) {
           EXPECT_EQ(At<GMemberLabel>(r, 6, i).x, 50);
           EXPECT_EQ(At<GMemberLabel>(r, 6, i).y, 50);
         }
         EXPECT_EQ(At<GMemberLabel>(r, 6, 6).x, 50);
         EXPECT_EQ(At<GMemberLabel>(r, 6, 6).y, 36);
         // Compared with a freshly made cap rather than a number, so the check says that the
         // recipe leaves the fill alone and stays right if the class default changes.
         EXPECT_EQ(At<GMemberCap>(r, 6, 9).fill.type, GMemberCap().fill.type);
         EXPECT_EQ(At<GMemberCap>(r, 6, 9).fill.color1, GMemberCap().fill.color1);
       }},
      {"CLibDialIndicator_2", 0, "C|N|N|X|X|LL|TKKF|YYKKF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).border.width, 1.5f);
         EXPECT_EQ(r.layers[1]->span, 50);
         EXPECT_EQ(r.layers[1]->startAngle, 180);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 1, 0).width, 2.5);
         EXPECT_EQ(r.layers[3]->rect.Height, 3.5f);
         EXPECT_EQ(PictureOf(r, 4).GetWidth(), 121u);
         EXPECT_EQ(At<GMemberLabel>(r, 5, 1).text, L"0.01 mm");
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 6, 0).showLast, 0);
         // Two label rings run in opposite directions on the same face, the red one with a sweep
         // of -360 and the other with 360.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 7, 0).arcSweep, -360);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 7, 0).font.color, 0xFFFF0000u);
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 7, 1).arcSweep, 360);
         EXPECT_EQ(At<GMemberFrameRound>(r, 8, 0).style, 17);
         EXPECT_EQ(At<GMemberFrameRound>(r, 8, 0).rim.color1, 0xFFB46CC3u);
       }},
      {"CLibDialIndicator_2", 1, "C|N|N|X|X|LL|TKKF|YYKKF|F",
       [](GDataRoot& r) {
         // Layer 1 holds the sub-dial's needle and layer 6 its labels. Both must get the same
         // angles, or the needle would point at the wrong figures.
         for (size_t layer : {1u, 6u}) {
           EXPECT_EQ(r.layers[layer]->startAngle, 270);
           EXPECT_EQ(r.layers[layer]->sweepAngle, 180);
         }
         // On a half turn the last label has a place of its own. In variant 0 the sweep is a full
         // 360, where the last label would land on the first, so it is hidden there.
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 6, 0).showLast, 1);
       }},
      {"CLibDialIndicator_3", 0, "CN|X|X|YKKLLLLBF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberCap>(r, 0, 0).style, 8);
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).length, 65);
         EXPECT_EQ(r.layers[1]->rect.X, 59);
         // Rises to 0.5 and falls back to 0.1, ten labels in all, with an empty entry after the
         // last comma.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 3, 0).labels, L"0,0.1,0.2,0.3,0.4,0.5,0.4,0.3,0.2,0.1,");
         EXPECT_EQ(At<GMemberLabel>(r, 3, 6).x, 70);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 3, 7).radius, 33.5);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 3, 7).startPercent, 40);
         EXPECT_EQ(At<GMemberFrameRound>(r, 3, 8).fill.color1, 0xE1FFDC00u);
         EXPECT_EQ(At<GMemberFrameRound>(r, 4, 0).rim.type, 7);
       }},
      {"CLibDialIndicator_3", 3, "CN|X|X|YKKLLLLBF|F",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleRound>(r, 0, 1).length, 50);
         EXPECT_EQ(PictureOf(r, 2).GetPixelArgb(10, 10), 0xFF000000u) << "the black code pattern";
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 3, 7).startWidth, 50);
         EXPECT_EQ(At<GMemberFrameRound>(r, 3, 8).fill.color1, 0xFF458964u);
       }},
  });
}

TEST(DialIndicatorsTest, TheMainNeedleReadsFromMinus100To100OverAFullTurn) {
  for (const char* name : {"CLibDialIndicator_1", "CLibDialIndicator_2", "CLibDialIndicator_3"}) {
    std::unique_ptr<GDataRoot> root = Templates::MakeTemplate(name)->Build(160, 160, 0);
    const GGroupLayer& l = *root->layers[0];
    // The angle of a value: 0 is straight down, 180 straight up, 270 to the right.
    auto angle = [&](double v) { return l.startAngle + l.sweepAngle * (v - l.minimum) / l.span; };
    // The five points fix a slope of 1.8 degrees per unit: 50 units move the needle by 90 degrees,
    // and -100 and 100 both point straight down, one full turn apart.
    EXPECT_EQ(angle(0), 180) << name;
    EXPECT_EQ(angle(50), 270) << name;
    EXPECT_EQ(angle(-50), 90) << name;
    EXPECT_EQ(angle(-100), 0) << name;
    EXPECT_EQ(angle(100), 360) << name;
  }
}

TEST(DialIndicatorsTest, VariantsOutsideTheTables) {
  // CLibDialIndicator_2: the sub-dial's layers keep the default angles and all its labels show.
  CLibDialIndicator_2 dial2;
  std::unique_ptr<GDataRoot> root = dial2.Build(160, 160, 5);
  for (size_t layer : {1u, 6u}) {
    EXPECT_EQ(root->layers[layer]->startAngle, 30);
    EXPECT_EQ(root->layers[layer]->sweepAngle, 300);
  }
  auto& subLabels = At<GMemberScalesTextRound>(*root, 6, 0);
  EXPECT_EQ(subLabels.showLast, 1);
  // Everything else is variant 0's tree.
  for (size_t layer : {1u, 6u}) {
    // The known differences are overwritten with variant 0's values before the text comparison.
    // Any difference that remains then means that some other property depends on the variant too.
    root->layers[layer]->startAngle = 180;
    root->layers[layer]->sweepAngle = 360;
  }
  subLabels.showLast = 0;
  EXPECT_EQ(TreeText(*root), TreeText(*dial2.Build(160, 160, 0)));

  // CLibDialIndicator_3: each rule on its own; 6 is the yellow face, short needle, inner sector
  // and the grey code pattern.
  root = CLibDialIndicator_3().Build(160, 160, 6);
  // The needle length is the one seen in variant 3, while the band radius and face colour below
  // are those of variant 0. The parts are thus chosen independently, not by falling back to one
  // complete variant.
  EXPECT_EQ(At<GMemberNeedleRound>(*root, 0, 1).length, 50);
  EXPECT_EQ(PictureOf(*root, 2).GetPixelArgb(10, 10), 0xFF8C8C8Cu);
  EXPECT_EQ(At<GMbRangeCircularAdom>(*root, 3, 7).radius, 33.5);
  EXPECT_EQ(At<GMemberFrameRound>(*root, 3, 8).fill.color1, 0xE1FFDC00u);
}
