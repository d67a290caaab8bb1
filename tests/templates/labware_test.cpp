/*
 * Checks templates that combine a straight scale with one or more vessels, building them by name
 * and variant. Two tables cover fields that belong to a variant, a third test covers variants
 * beyond the colour and shape tables, and the last one covers the values set for thumbnails. Where
 * whole trees must agree, the tests first copy the permitted differences from one tree to the
 * other and then compare the text dumps, so that any other difference shows up. Most positional
 * access relies on the element order that the kinds strings pin down.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/element_columns.h"
#include "model/element_readouts.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_linear.h"
#include "model/tree_text.h"
#include "templates/labware_plain.h"
#include "templates/labware_scale_line.h"
#include "templates/template_list.h"
#include "tests/templates/tree_kinds.h"

using namespace GGauge;
using TreeKinds::At;

namespace {

// T labels, K tick marks, R scale line, V vessel, D read-out, L label, F frame.
std::string Kinds(const GDataRoot& root) {
  // Rectangular and round frames share the letter F, so a test that cares which one it got has to
  // check the type as well.
  return TreeKinds::Kinds(root, {{kTypeGMemberScalesTextLine, 'T'},
                                     {kTypeGMemberScalesLine, 'K'},
                                     {kTypeGMemberRangeLinearRect, 'R'},
                                     {kTypeGMbNeedleLabware, 'V'},
                                     {kTypeGMbNumericalLed, 'D'},
                                     {kTypeGMemberLabel, 'L'},
                                     {kTypeGMemberFrameRect, 'F'},
                                     {kTypeGMemberFrameRound, 'F'}});
}

// The template object lives only until the end of this statement, so the returned tree must not
// depend on it. The name has to be one that MakeTemplate knows, because the result is used at
// once.
std::unique_ptr<GDataRoot> Build(const char* name, int variant) {
  return Templates::MakeTemplate(name)->Build(128, 128, variant);
}

// Takes the back element of the first layer, which fits kinds such as "TKV" and "TKKRV". It does
// not fit CLibLabware110719_2, whose vessels are in layers 1 to 3; there At is used.
GMbNeedleLabware& LastVessel(GDataRoot& root) {
  return dynamic_cast<GMbNeedleLabware&>(*root.layers.at(0)->children.back());
}

// The tree with the first layer's vessel's shape and liquid replaced by the given ones.
std::string WithVessel(GDataRoot& root, const GMbNeedleLabware& like) {
  // Changes the tree that was passed in, not a copy, so the caller's tree keeps the new shape and
  // fill afterwards.
  GMbNeedleLabware& v = LastVessel(root);
  v.shapeStyle = like.shapeStyle;
  v.fill = like.fill;
  return TreeText(root);
}

}  // namespace

// Every row gives the kinds string of the whole tree, with '|' between layers, and the indexes in
// its checks are positions in that string. In "TKKRV" index 0 is the labels, 1 and 2 the tick
// marks, 3 the scale line and 4 the vessel.
TEST(LabwareTest, PlainScalesAsStated) {
  struct Case {
    const char* name;
    int variant;
    const char* kinds;
    void (*check)(GDataRoot&);
  };
  const Case cases[] = {
      {"CLibLabware110719_1", 1, "TKV",
       [](GDataRoot& r) {
         auto& v = At<GMbNeedleLabware>(r, 0, 2);
         EXPECT_EQ(v.shapeStyle, 26);
         EXPECT_EQ(v.fill.type, 3);
         EXPECT_EQ(v.fill.color1, 0xFF8C195Au);
         EXPECT_EQ(v.background.type, 1);
         // Compared with a new vessel, so this says that the template leaves w2 at its default,
         // whatever that is.
         EXPECT_EQ(v.w2, GMbNeedleLabware().w2);
         auto& ticks = At<GMemberScalesLine>(r, 0, 1);
         EXPECT_EQ(ticks.border.type, 5);
         EXPECT_EQ(ticks.border.color, 0xFF262626u);
         EXPECT_EQ(ticks.showFirst, 0);
       }},
      {"CLibLabware110719_2", 1, "TK|V|V|V|F",
       [](GDataRoot& r) {
         // Layer 0 holds the scale, layers 1 to 3 one vessel each and layer 4 the frame, hence the
         // loop over layers with element 0.
         for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(At<GMbNeedleLabware>(r, i, 0).shapeStyle, 18);
         EXPECT_EQ(r.layers[2]->rect.X, 39);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 3, 0).fill.color2, 0xFF00AAF0u);
         // The letter F does not tell a rectangular frame from a round one; the type id does.
         EXPECT_EQ(r.layers[4]->children[0]->typeId, kTypeGMemberFrameRect);
         EXPECT_EQ(At<GMemberFrameRect>(r, 4, 0).style, 9);
       }},
      {"CLibLabware110719_3", 1, "TKKV",  // shape index 1: the alternative layout
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, 20);
         EXPECT_EQ(r.layers[0]->rect.Height, 54);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).offset, -60);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).font.size, 17);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).offset, -52);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).ticks.minorCount, 3);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 2).length, 18);
         auto& v = At<GMbNeedleLabware>(r, 0, 3);
         EXPECT_EQ(v.shapeStyle, 20);
         EXPECT_EQ(v.w2, 12);
         EXPECT_EQ(v.fill.color1, 0xFFF7E553u);
       }},
      {"CLibLabware110719_4", 0, "TKKV",
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.X, 20);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 2).offset, -54);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 3).shapeStyle, 20);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 3).border.type, 5);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 3).background.color2, 0xFFE4F3FAu);
       }},
      {"CLibLabware110719_4", 20, "TKKV",
       [](GDataRoot& r) {
         // Compare with variant 0 in the row above: the variant also moves the layer, from X 20 to
         // 15, and picks another vessel shape, so the layout is not common to all variants.
         EXPECT_EQ(r.layers[0]->rect.X, 15);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).placement, 1);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 3).shapeStyle, 16);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 3).h1, 100);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 3).fill.color1, 0xFF96C850u);
       }},
      {"CLibLabware110719_5", 4, "TKKRV",
       [](GDataRoot& r) {
         // The scale starts at 100 and ends at 100 + 500 = 600, so values on it are not
         // percentages.
         EXPECT_EQ(r.layers[0]->minimum, 100);
         EXPECT_EQ(r.layers[0]->span, 500);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).placement, 0);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).offset, 18);
         // Both sets of tick marks have the same placement and the same offset of 33, which is
         // also the offset of the scale line checked below. Changing one of the three alone would
         // pull the marks off the line.
         for (size_t i = 1; i <= 2; ++i) {
           EXPECT_EQ(At<GMemberScalesLine>(r, 0, i).placement, 0);
           EXPECT_EQ(At<GMemberScalesLine>(r, 0, i).offset, 33);
         }
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).ticks.minorCount, 1);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 2).ticks.minorCount, 3) << "not written on the major ticks";
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 0, 3).offset, 33);
         auto& v = At<GMbNeedleLabware>(r, 0, 4);
         EXPECT_EQ(v.fill.color1, 0xFF0042A3u);
         EXPECT_EQ(v.background.type, 7);
       }},
      {"CLibLabware110719_6", 5, "TKV",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).shapeStyle, 0);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).fill.color1, 0xFFDC8CB9u);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).font.color, 0xFFD2AA6Eu);
       }},
      {"CLibLabware110719_8", 7, "KKV",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).shapeStyle, 10);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).fill.color1, 0xFFB46DA5u);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 0).ticks.minorCount, 2);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).showLast, 1);
       }},
      {"CLibLabware110719_10", 0, "KKV",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).shapeStyle, 19);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).fill.color1, 0xFFFABE82u);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).w2, 30);
       }},
      {"CLibLabware110719_10", 3, "KKV",
       [](GDataRoot& r) {
         // Shape and liquid vary separately with the variant: 0 and 3 share the liquid but have
         // shapes 19 and 0, while 3 and 31 share shape 0 but differ in liquid.
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).shapeStyle, 0);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).fill.color1, 0xFFFABE82u);
       }},
      {"CLibLabware110719_10", 31, "KKV",
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).shapeStyle, 0);
         EXPECT_EQ(At<GMbNeedleLabware>(r, 0, 2).fill.color1, 0xFF96C850u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    std::unique_ptr<GDataRoot> root = Build(c.name, c.variant);
    // Expected, not asserted, so the field checks still run after a mismatch and may throw from At
    // if the positions have moved.
    EXPECT_EQ(Kinds(*root), c.kinds);
    c.check(*root);
  }
}

// These templates share one scale, so the rows list only the shape and the details of a variant,
// and the loop checks the common part once for all of them. CLibLabware110730_4 has other layers
// and is therefore checked after the loop.
TEST(LabwareTest, ScaleLineAsStated) {
  struct Case {
    const char* name;
    int variant;
    int shape;
    void (*check)(GDataRoot&);
  };
  const Case cases[] = {
      {"CLibLabware110719_12", 2, 27,
       [](GDataRoot& r) {
         EXPECT_EQ(LastVessel(r).fill.type, 7);
         EXPECT_EQ(LastVessel(r).fill.color2, 0xFFD20000u);
       }},
      {"CLibLabware110719_13", 0, 0,
       [](GDataRoot& r) {
         EXPECT_EQ(LastVessel(r).fill.type, 6);
         EXPECT_EQ(LastVessel(r).fill.color1, 0xFF820000u);
         EXPECT_EQ(LastVessel(r).fill.color2, 0xFFFF0000u);
       }},
      {"CLibLabware110719_14", 0, 17,
       [](GDataRoot& r) {
         // The labels and the minor ticks show their first entry while the major ticks hide
         // theirs, so the three settings are checked one by one.
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).showFirst, 1);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).showFirst, 1);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 2).showFirst, 0);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).font.color, 0xFFFFFFFFu);
       }},
      {"CLibLabware110730_1", 1, 21,
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Y, 19);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 1).offset, 7);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 0, 3).startWidth, 0.4);
       }},
      {"CLibLabware110730_2", 3, 3, [](GDataRoot& r) { EXPECT_EQ(LastVessel(r).h1, 28); }},
      {"CLibLabware110730_2", 4, 0, [](GDataRoot& r) { EXPECT_EQ(LastVessel(r).fill.color2, 0xFFFFFF00u); }},
      {"CLibLabware110730_3", 2, 25,
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->rect.Y, 23);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 0).offset, -8);
         EXPECT_EQ(LastVessel(r).background.type, 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.variant));
    std::unique_ptr<GDataRoot> root = Build(c.name, c.variant);
    EXPECT_EQ(Kinds(*root), "TKKRV");
    EXPECT_EQ(root->layers[0]->span, 90);
    EXPECT_EQ(root->layers[0]->divisions, 7);
    // Both elements are of the same type and the kinds string shows only "KK", so their order has
    // to be checked by content: the one with minorTicks 1 comes first.
    auto& minor = At<GMemberScalesLine>(*root, 0, 1);
    auto& major = At<GMemberScalesLine>(*root, 0, 2);
    EXPECT_EQ(minor.ticks.minorTicks, 1);
    EXPECT_EQ(major.ticks.minorTicks, 0);
    EXPECT_EQ(major.ticks.minorCount, 4) << "major ticks are written as the minor ones";
    EXPECT_EQ(At<GMemberScalesTextLine>(*root, 0, 0).font.bold, 0);
    EXPECT_EQ(LastVessel(*root).shapeStyle, c.shape);
    c.check(*root);
  }

  std::unique_ptr<GDataRoot> root = Build("CLibLabware110730_4", 0);
  EXPECT_EQ(Kinds(*root), "D|V|LF");
  EXPECT_EQ(At<GMbNumericalLed>(*root, 0, 0).style, 3);
  EXPECT_EQ(At<GMbNeedleLabware>(*root, 1, 0).shapeStyle, 22);
  EXPECT_EQ(At<GMemberLabel>(*root, 2, 0).text, L"Num 6");
  // This template ignores the variant for the values tried: 1 and -1 give the same dump as 0.
  for (int v : {1, -1}) EXPECT_EQ(TreeText(*Build("CLibLabware110730_4", v)), TreeText(*root));
}

TEST(LabwareTest, VariantsPastTheColourTablesKeepTheConstructorsLiquid) {
  // A vessel straight from its constructor supplies the expected liquid, so no default colour is
  // repeated as a number here.
  const GMbNeedleLabware fresh;
  struct Case {
    const char* name;
    // For CLibLabware110719_1 the pair is 3 and 0: variant 3 has no entry in the colour table and
    // variant 0 has one.
    int past, like;  // a variant past the table and one in it with the same shape
  };
  const Case cases[] = {{"CLibLabware110719_1", 3, 0},   {"CLibLabware110719_3", 21, 0},
                        {"CLibLabware110719_6", 16, 0},  {"CLibLabware110719_8", 22, 1},
                        {"CLibLabware110719_10", 33, 1}, {"CLibLabware110719_12", 6, 0},
                        {"CLibLabware110719_13", 6, 0},  {"CLibLabware110719_14", 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GDataRoot> past = Build(c.name, c.past);
    std::unique_ptr<GDataRoot> like = Build(c.name, c.like);
    // A reference into the past tree, which stays unchanged; only the like tree is edited below.
    const GMbNeedleLabware& vessel = LastVessel(*past);
    EXPECT_EQ(vessel.fill.type, fresh.fill.type);
    EXPECT_EQ(vessel.fill.color1, fresh.fill.color1);
    EXPECT_EQ(vessel.fill.color2, fresh.fill.color2);
    // Shape and fill of the past vessel are copied into the like tree, and then the dumps must be
    // equal. This proves that running past the table affects nothing but the vessel's liquid and
    // shape, with the scale, the background and the sizes as before.
    EXPECT_EQ(WithVessel(*like, vessel), TreeText(*past));
  }
  // Past its six variants the scale-moving template writes no placement, offset or vessel fill.
  std::unique_ptr<GDataRoot> root = Build("CLibLabware110719_5", 6);
  // These three checks compare with default values: the labels' placement with a new object, the
  // offset with 0 and the background with the fresh vessel.
  EXPECT_EQ(At<GMemberScalesTextLine>(*root, 0, 0).placement, GMemberScalesTextLine().placement);
  EXPECT_EQ(At<GMemberRangeLinearRect>(*root, 0, 3).offset, 0);
  EXPECT_EQ(At<GMbNeedleLabware>(*root, 0, 4).background.color1, fresh.background.color1);
  // Three vessels of shape 0 outside the shape table, nothing else changed.
  root = Build("CLibLabware110719_2", 5);
  std::unique_ptr<GDataRoot> first = Build("CLibLabware110719_2", 0);
  // Variant 5 must have shape 0 in all three vessels. The same shape is then written into the tree
  // of variant 0, so that the dumps compared after the loop can differ only through something
  // other than the shape.
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(At<GMbNeedleLabware>(*root, i, 0).shapeStyle, 0);
    At<GMbNeedleLabware>(*first, i, 0).shapeStyle = 0;
  }
  EXPECT_EQ(TreeText(*root), TreeText(*first));
}

// Follows the path of a thumbnail: make the template, build variant 0, let SetDemoValues fill the
// tree and read one element's value back.
TEST(LabwareTest, ThumbnailsFillTheVessels) {
  struct Case {
    const char* name;
    // Position of the element whose value is read. A template with several of them has a row for
    // each: the three vessels of CLibLabware110719_2 get 70, 45 and 90, while the read-out and the
    // vessel of CLibLabware110730_4 both get 56.
    size_t layer, element;
    // A value in scale units, not a percentage, which is why 530 can occur. Whole numbers are
    // exact in a double, so EXPECT_EQ is adequate.
    double value;
  };
  const Case cases[] = {{"CLibLabware110719_1", 0, 2, 76},  {"CLibLabware110719_2", 1, 0, 70},
                        {"CLibLabware110719_2", 2, 0, 45},  {"CLibLabware110719_2", 3, 0, 90},
                        {"CLibLabware110719_3", 0, 3, 76},  {"CLibLabware110719_4", 0, 3, 76},
                        {"CLibLabware110719_5", 0, 4, 530}, {"CLibLabware110719_6", 0, 2, 44},
                        {"CLibLabware110719_8", 0, 2, 86},  {"CLibLabware110719_10", 0, 2, 50},
                        {"CLibLabware110719_12", 0, 4, 47}, {"CLibLabware110719_13", 0, 4, 80},
                        {"CLibLabware110719_14", 0, 4, 86}, {"CLibLabware110730_1", 0, 4, 80},
                        {"CLibLabware110730_2", 0, 4, 65},  {"CLibLabware110730_3", 0, 4, 80},
                        {"CLibLabware110730_4", 0, 0, 56},  {"CLibLabware110730_4", 1, 0, 56}};
  for (const Case& c : cases) {
    // The same entry is needed twice, to build the tree and to fill it, so it is kept in a
    // variable instead of going through Build above.
    std::unique_ptr<CAtomBase> entry = Templates::MakeTemplate(c.name);
    std::unique_ptr<GDataRoot> root = entry->Build(128, 128, 0);
    entry->SetDemoValues(root.get());
    EXPECT_EQ(root->layers[c.layer]->children[c.element]->GetValue(), c.value) << c.name;
  }
}
