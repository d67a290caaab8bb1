/*
 * Checks the trees of straight-scale and knob templates against literal values. The table test
 * compares the type ids of layer 0 as a list and then lets a function per row look at chosen
 * fields, including those of the second layer. The last test compares thermometer variants by
 * their text dump and follows pointer values through Build and SetDemoValues, which have to be
 * called in that order because the second writes into the tree made by the first.
 */
#include "templates/halvard_linear.h"

#include <gtest/gtest.h>

#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/frame_styles.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "model/tree_text.h"
#include "templates/template_list.h"

using namespace GGauge;

namespace {

// The reference cast throws when the element is of another type, and at() throws on an index past
// the end, so T also states the expected kind.
template <typename T>
T& At(GDataRoot& root, size_t layer, size_t element) {
  return dynamic_cast<T&>(*root.layers.at(layer)->children.at(element));
}

// Keeps the order from front to back, so comparing the lists checks both which elements exist and
// where they are.
std::vector<int32_t> TypeIds(const GGroupLayer& layer) {
  std::vector<int32_t> ids;
  for (const auto& e : layer.children) ids.push_back(e->typeId);
  return ids;
}

}  // namespace

TEST(HalvardLinearTest, RecipesAsStated) {
  struct Case {
    std::unique_ptr<CAtomBase> (*make)();
    // Holds the ids expected in layers[0], in spite of the count from one in the name. Other
    // layers are examined only by check.
    std::vector<int32_t> layer1;
    void (*check)(GDataRoot&);
  };
  using Templates::Make;
  constexpr int32_t Tick = kTypeGMemberScalesLine, Text = kTypeGMemberScalesTextLine, Bar = kTypeGMemberNeedleBarLine,
                    Band = kTypeGMemberRangeLinearAdom, Track = kTypeGMemberRangeLinearRect,
                    Pointer = kTypeGMemberNeedleMarkerLine;
  const Case cases[] = {
      {Make<CLibHalvardLinearBar1>, {Tick, Bar, Band, Text, Tick, Track},
       [](GDataRoot& r) {
         EXPECT_EQ(r.layers[0]->orientation, 0);
         EXPECT_EQ(r.layers[0]->divisions, 6);
         // Index 4 is the second Tick of the list; the first one is at index 0.
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 4).ticks.minorCount, 9);
         EXPECT_EQ(At<GMemberRangeLinearAdom>(r, 0, 2).rangeMode, 1);
         EXPECT_EQ(At<GMemberRangeLinearAdom>(r, 0, 2).startPercent, 20);
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 3).offset, -13.8);
         // The frame is in the second layer, outside the compared id list, so this cast is what
         // verifies its type.
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 0).style, 19);
         EXPECT_EQ(r.layers[1]->rect.X, 3);
       }},
      {Make<CLibHalvardLinearBar2>, {Tick, Bar, Band, Text, Track},
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberScalesTextLine>(r, 0, 3).font.color, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 0).rim.rimWidth, 1.5);
       }},
      {Make<CLibHalvardLinearBar3>, {Tick, Tick, Bar, Band, Text, Track},
       [](GDataRoot& r) { EXPECT_EQ(At<GMemberNeedleBarLine>(r, 0, 2).width, 12.3); }},
      {Make<CLibHalvardLinearMarker2>, {Pointer, Tick, Tick, Band, Text, Track},
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).length, 28);
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).shadow.color, 0xB4646464u);
         EXPECT_EQ(r.layers[1]->rect.Y, 34);
         EXPECT_EQ(r.layers[1]->rect.Height, 32);
       }},
      {Make<CLibHalvardLinearMarker1>, {Pointer, Band, Text, Tick, Tick, Track},
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMemberNeedleMarkerLine>(r, 0, 0).style, 1);
         EXPECT_EQ(At<GMemberRangeLinearRect>(r, 0, 5).fill.type, 8);
       }},
      {Make<CLibHalvardLinearThermometer>,
       {kTypeGMbNeedleThermometer, kTypeGMemberLabel, Text, Tick, Tick, Text, Tick, Tick},
       [](GDataRoot& r) {
         // A minimum of -40 and a span of 90 put the upper end of the scale at -40 + 90 = 50.
         EXPECT_EQ(r.layers[0]->minimum, -40);
         EXPECT_EQ(r.layers[0]->span, 90);
         EXPECT_EQ(r.layers[0]->orientation, 2);
         // U+2103 is the degree Celsius sign; the escape keeps the source independent of the
         // file's encoding.
         EXPECT_EQ(At<GMemberLabel>(r, 0, 1).text, L"\u2103");
         EXPECT_EQ(At<GMbNeedleThermometer>(r, 0, 0).w2, 12);
         EXPECT_EQ(At<GMemberScalesLine>(r, 0, 7).offset, -3);
         EXPECT_EQ(At<GMemberFrameRect>(r, 1, 0).style, 5);
       }},
      {Make<CLibHalvardKnob01>, {kTypeGMbKnob, kTypeGMemberRangeRound, kTypeGMemberScalesRound, kTypeGMemberScalesRound,
                                 kTypeGMemberScalesTextRound},
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).size, 31.2);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).top.fill.color2, 0xFFFFFFFFu);
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).background.border.color, 0xFFF0F0F0u);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).ticks.minorTicks, 0);
       }},
      {Make<CLibHalvardKnob02>, {kTypeGMbKnob, kTypeGMemberRangeRound, kTypeGMemberScalesRound, kTypeGMemberScalesRound,
                                 kTypeGMemberScalesTextRound},
       [](GDataRoot& r) {
         // With a full sweep of 360 degrees the end of the scale falls on its start. The last mark
         // and the last label are therefore switched off below, or they would land on the first
         // ones.
         EXPECT_EQ(r.layers[0]->sweepAngle, 360);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 2).style, 9);
         EXPECT_EQ(At<GMemberScalesRound>(r, 0, 3).showLast, 0);
         EXPECT_EQ(At<GMemberScalesTextRound>(r, 0, 4).showLast, 0);
       }},
      {Make<CLibHalvardKnob03>, {kTypeGMbKnob, kTypeGMbAdvTickLabels},
       [](GDataRoot& r) {
         EXPECT_EQ(At<GMbKnob>(r, 0, 0).snapToDivisions, 1);
         // The label texts are one comma-separated string, here with four entries.
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).labels, L"STOP,ODD,EVEN,O+E");
         EXPECT_EQ(At<GMbAdvTickLabels>(r, 0, 1).style, 2);
         // Asserted because index 3 is read next.
         ASSERT_EQ(r.layers[1]->children.size(), 4u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 3).fill.color1, 0xFFF03C28u);
         EXPECT_EQ(At<GMbRangeCircularAdom>(r, 1, 3).startPercent, 0);
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<GDataRoot> root = c.make()->Build(160, 160, 0);
    // The rows carry no template name, so a failure is identified by the name of the front
    // element.
    SCOPED_TRACE(root->layers[0]->children.front()->instanceName);
    EXPECT_EQ(TypeIds(*root->layers[0]), c.layer1);
    c.check(*root);
  }
}

// Variant 0 has eight elements in its layer. The other variants tried, inside and outside the
// plausible range, must all give the same dump as variant 1.
TEST(HalvardLinearTest, ThermometerVariantsAndShowcaseValue) {
  CLibHalvardLinearThermometer t;
  EXPECT_EQ(t.Build(128, 128, 0)->layers[0]->children.size(), 8u);
  const std::string oneSided = TreeText(*t.Build(128, 128, 1));
  for (int v : {2, -1, 99}) EXPECT_EQ(TreeText(*t.Build(128, 128, v)), oneSided) << v;

  std::unique_ptr<GDataRoot> root = t.Build(128, 128, 0);
  EXPECT_EQ(root->layers[0]->children[0]->GetValue(), 0) << "a document's column stands at 0";
  // The column is at 0 after Build and moves only with this call. On the scale from -40 to 50, the
  // value 40 is (40 + 40) / 90, or about 89 percent, of the way up.
  t.SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->children[0]->GetValue(), 40);

  // The bar templates take the default showcase value 65; the pointers keep 0.
  root = CLibHalvardLinearBar1().Build(128, 128, 0);
  // A second temporary entry sets the value on a tree built by another one, so the call must
  // depend only on the tree passed in. Child 1 is the bar, as in the table above.
  CLibHalvardLinearBar1().SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->children[1]->GetValue(), 65);
  root = CLibHalvardLinearMarker1().Build(128, 128, 0);
  CLibHalvardLinearMarker1().SetDemoValues(root.get());
  EXPECT_EQ(root->layers[0]->children[0]->GetValue(), 0);
}
