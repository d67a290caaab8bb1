/*
 * Checks the trees, demo values and thumbnails that the element entries produce. The main test
 * walks the rows of Cases and compares the text dump of each built tree with one that Expected
 * puts together by hand from the same row. Entries without a row have selected fields checked in a
 * test of their own. The remaining tests run SetDemoValues on a built tree and draw thumbnails,
 * taking their entries from the same kind of maker functions.
 */
#include "entries/element_factories.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// What an entry's variant v must build: the layer, and the element with its fixed settings
// (fixed) and the variant's preset or style (variant), written as the factory tables give them.
struct FactoryCase {
  const char* name;
  std::function<std::unique_ptr<CAtomBase>()> make;
  // Serves both as the expected variantCount and as the loop bound, so the preset and placement
  // tables of a row need at least this many values.
  int variants;
  Gdiplus::RectF rect;
  int divisions;
  std::function<std::unique_ptr<GMember>()> element;
  std::function<void(GMember&)> fixed;
  std::function<void(GMember&, int)> variant;
  // Chooses whether variant runs on the loose element or on the one already in the tree. The
  // picture state, switch and two knob rows set it to true.
  bool variantBeforeAdding = false;
};

// Returns a maker instead of an object. The rows are copied out of an initializer list, which a
// unique_ptr member would prevent, and each call gives a fresh entry.
template <typename T>
std::function<std::unique_ptr<CAtomBase>()> Entry() {
  return [] { return std::make_unique<T>(); };
}
template <typename T>
std::function<std::unique_ptr<GMember>()> Element() {
  return [] { return std::make_unique<T>(); };
}
// Lets a row write its settings against the concrete type while FactoryCase stores one signature.
// The caller must spell out T, since it cannot be deduced from a lambda. The reference cast throws
// std::bad_cast if the row pairs the wrong element with it.
template <typename T>
std::function<void(GMember&)> Fixed(std::function<void(T&)> f) {
  return [f](GMember& e) { f(dynamic_cast<T&>(e)); };
}
// Stands in for rows without fixed settings, because Expected calls fixed unconditionally and an
// empty std::function would throw.
void NoFixed(GMember&) {}

std::function<void(GMember&, int)> PresetV() {
  return [](GMember& e, int v) { e.ApplyColorPreset(v); };
}
// Exchanges presets 0 and k and leaves the others in place. With k = 5 and eight variants the
// presets run 5, 1, 2, 3, 4, 0, 6, 7, so each is still used once.
std::function<void(GMember&, int)> Swap(int k) {
  return [k](GMember& e, int v) { e.ApplyColorPreset(v == 0 ? k : v == k ? 0 : v); };
}
// Looks the preset up by variant, for orders that a single exchange cannot express. The index is
// unchecked. With {5, 1, 2, 3, 0}, variant 0 takes preset 5, variant 4 takes preset 0, and preset
// 4 is not used.
std::function<void(GMember&, int)> PresetTable(std::vector<int> presets) {
  return [presets](GMember& e, int v) { e.ApplyColorPreset(presets[size_t(v)]); };
}
// Varies the placement field instead of the colours. With {1, 0, 2, 3} the first variant gets
// placement 1 and the second gets 0.
template <typename T>
std::function<void(GMember&, int)> Placement(std::vector<int> placements) {
  return [placements](GMember& e, int v) { dynamic_cast<T&>(e).placement = placements[size_t(v)]; };
}
// Gives the variants of a frame entry one shared style and different colours. Presets 0 and 11
// change places, so variant 0 shows preset 11. The rim width is written after the preset so that
// 3.0 stands whatever rim the preset brings.
template <typename T>
std::function<void(GMember&, int)> FrameDress(int style) {
  return [style](GMember& e, int v) {
    T& f = dynamic_cast<T&>(e);
    f.ApplyColorPreset(v == 0 ? 11 : v == 11 ? 0 : v);
    f.rim.rimWidth = 3.0;
    f.SetStyle(style);
  };
}

// Both rects are centred on 50, 50: 3 + 94 / 2 and 10 + 80 / 2. The strip only gives up height.
const Gdiplus::RectF kSquare(3, 3, 94, 94);
const Gdiplus::RectF kStrip(3, 10, 94, 80);

// One row per entry, in the field order of FactoryCase. The kStrip rows use 6 divisions and the
// others 11. A new variant needs a higher count here and, where the row has a table, another value
// in it.
std::vector<FactoryCase> Cases() {
  return {
      {"Label", Entry<CAtomLabel>(), 1, kSquare, 11, Element<GMemberLabel>(), NoFixed, PresetV()},
      {"Picture", Entry<CAtomImage>(), 1, kSquare, 11, Element<GMbImage>(), NoFixed, PresetV()},
      {"Pointer", Entry<CAtomNeedleRound>(), 7, {10, -10, 94, 94}, 11, Element<GMemberNeedleRound>(), NoFixed, PresetV()},
      {"Marker", Entry<CAtomNeedleRoundMarker>(), 7, {20, -20, 94, 94}, 11, Element<GMemberMarkerRound>(), NoFixed, PresetV()},
      {"Cap", Entry<CAtomCap>(), 12, kSquare, 11, Element<GMemberCap>(),
       Fixed<GMemberCap>([](GMemberCap& e) {
         // These settings go in before the element is added and before SetStyle runs, so whatever
         // a style sets itself takes precedence over them.
         e.radius = 8.0;
         e.fill.type = 5;
         e.fill.color1 = 0xFFFFFFFF;
         e.fill.color2 = 0xFFA8A8A8;
         e.border.type = 4;
         e.border.width = 0.1f;
         e.border.color = 0xFF696969;
       }),
       [](GMember& e, int v) {
         // Maps the twelve variants to style numbers that have gaps: variant 0 is style 2, variant
         // 3 is style 4 and variant 11 is style 16.
         const int styles[] = {2, 0, 1, 4, 5, 6, 8, 11, 12, 13, 14, 16};
         dynamic_cast<GMemberCap&>(e).SetStyle(styles[v]);
       }},
      {"Tick Marks", Entry<CAtomTicksRound>(), 8, {5, 5, 90, 90}, 11, Element<GMemberScalesRound>(), NoFixed, Swap(1)},
      {"Adv Tick Marks", Entry<CAtomTicksRoundAdv>(), 8, kSquare, 11, Element<GMbAdvTickMarks>(), NoFixed, Swap(1)},
      {"Tick-Mark Labels", Entry<CAtomTicksTextRound>(), 4, kSquare, 11, Element<GMemberScalesTextRound>(), NoFixed,
       Placement<GMemberScalesTextRound>({1, 0, 2, 3})},
      {"Adv Tick Labels", Entry<CAtomTicksTextRoundAdv>(), 4, kSquare, 11, Element<GMbAdvTickLabels>(), NoFixed,
       Placement<GMbAdvTickLabels>({1, 0, 2, 3})},
      {"Scale Appearance", Entry<CAtomTicksRangeRound>(), 5, {10, 10, 80, 80}, 11, Element<GMemberRangeRound>(),
       Fixed<GMemberRangeRound>([](GMemberRangeRound& e) {
         e.startWidth = 3.0;
         e.endWidth = 3.0;
       }),
       PresetTable({5, 1, 2, 3, 0})},
      {"RangeBar", Entry<CAtomRangeRound>(), 8, {-15, 30, 94, 94}, 11, Element<GMbRangeCircularAdom>(),
       Fixed<GMbRangeCircularAdom>([](GMbRangeCircularAdom& e) {
         e.startPercent = 60;
         e.spanPercent = 20;
         e.endWidth = 20;
       }),
       Swap(5)},
      {"Themometer Pointer", Entry<CAtomNeedleLineThermometer>(), 8, {3, 16, 94, 60}, 11, Element<GMbNeedleThermometer>(),
       Fixed<GMbNeedleThermometer>([](GMbNeedleThermometer& e) {
         e.w2 = 22.0;
         e.placement = 1;
       }),
       PresetV()},
      {"Linear Pointer", Entry<CAtomNeedleLineMarker>(), 8, kSquare, 11, Element<GMemberNeedleMarkerLine>(),
       Fixed<GMemberNeedleMarkerLine>([](GMemberNeedleMarkerLine& e) { e.placement = 1; }), PresetV()},
      {"Bar Pointer", Entry<CAtomNeedleLineBar>(), 8, kSquare, 11, Element<GMemberNeedleBarLine>(),
       Fixed<GMemberNeedleBarLine>([](GMemberNeedleBarLine& e) { e.placement = 1; }), PresetV()},
      {"Linear Tick Marks", Entry<CAtomTicksLine>(), 8, kStrip, 6, Element<GMemberScalesLine>(),
       Fixed<GMemberScalesLine>([](GMemberScalesLine& e) {
         e.width = 4.0;
         e.length = 15.0;
       }),
       Swap(1)},
      {"Linear Tick-Mark Labels", Entry<CAtomTicksLineText>(), 1, kStrip, 6, Element<GMemberScalesTextLine>(),
       Fixed<GMemberScalesTextLine>([](GMemberScalesTextLine& e) { e.font.size = 15.0; }), PresetV()},
      {"Linear Scale Appearance", Entry<CAtomTicksLineRange>(), 6, kStrip, 6, Element<GMemberRangeLinearRect>(),
       Fixed<GMemberRangeLinearRect>([](GMemberRangeLinearRect& e) { e.startWidth = 4.0; }), Swap(5)},
      {"Circle", Entry<CAtomBackgroundRound>(), 16, kSquare, 11, Element<GMemberFrameRound>(), NoFixed,
       FrameDress<GMemberFrameRound>(1)},
      {"Rectangle", Entry<CAtomBackgroundRect>(), 13, {7, 7, 86, 86}, 11, Element<GMemberFrameRound>(), NoFixed,
       FrameDress<GMemberFrameRound>(5)},
      {"Rounded Rectangle", Entry<CAtomBackgroundRoundRect>(), 13, {7, 7, 86, 86}, 11, Element<GMemberFrameRound>(),
       NoFixed, FrameDress<GMemberFrameRound>(8)},
      {"Semi-Circle", Entry<CAtomBackgroundSemi>(), 12, {3, 18, 94, 94}, 11, Element<GMemberFrameSemiCircular>(), NoFixed,
       FrameDress<GMemberFrameSemiCircular>(1)},
      {"Capsule", Entry<CAtomBgCapsuler>(), 12, {23, 5, 54, 90}, 11, Element<GMemberFrameRound>(), NoFixed,
       FrameDress<GMemberFrameRound>(11)},
      {"State Indicator", Entry<CAtomIndicatorState>(), 16, {25, 25, 50, 50}, 11, Element<GMbIndicatorState>(),
       Fixed<GMbIndicatorState>([](GMbIndicatorState& e) {
         // Centred on 50, 50 like the layer rect of this row, but 30 a side instead of 50.
         e.rect.X = 35;
         e.rect.Y = 35;
         e.rect.Width = 30;
         e.rect.Height = 30;
       }),
       PresetV()},
      {"Picture State Indicator", Entry<CAtomImageState>(), 3, {15, 15, 70, 70}, 11, Element<GMbImageState>(), NoFixed,
       PresetV(), true},
      {"7-Segment LED", Entry<CAtomNumericalLed>(), 7, kSquare, 11, Element<GMbNumericalLed>(), NoFixed, Swap(5)},
      {"Switch", Entry<CAtomImageBtn>(), 9, {15, 15, 70, 70}, 11, Element<GMbImageBtnEx>(), NoFixed, PresetV(), true},
      {"Knob", Entry<CAtomKnob>(), 10, {10, 10, 80, 80}, 11, Element<GMbKnob>(), NoFixed,
       PresetTable({1, 2, 0, 60, 61, 62, 63, 64, 65, 66}), true},
      {"Picture Knob", Entry<CAtomImageKnob>(), 16, {10, 10, 80, 80}, 11, Element<GMbImageKnob>(), NoFixed, PresetV(), true},
  };
}

// Builds the reference tree without going through the entry. The order is layer, element, fixed
// settings, then the variant before or after the add. The canvas must stay 128 by 128 to match the
// Build call it is compared with.
std::unique_ptr<GDataRoot> Expected(const FactoryCase& c, int variant) {
  auto root = std::make_unique<GDataRoot>();
  root->canvas = Gdiplus::RectF(0, 0, 128, 128);
  auto layer = std::make_unique<GGroupLayer>();
  layer->rect = c.rect;
  layer->divisions = c.divisions;
  // The root takes ownership here, so the layer is reached through the returned pointer from now
  // on; the moved-from unique_ptr is null.
  GGroupLayer* added = root->AddLayer(std::move(layer));
  std::unique_ptr<GMember> element = c.element();
  c.fixed(*element);
  if (c.variantBeforeAdding) c.variant(*element, variant);
  GMember* e = root->AddMember(added, std::move(element));
  // Has to go through e, because element was emptied by the move above.
  if (!c.variantBeforeAdding) c.variant(*e, variant);
  // Cleared last, after both adds, so that nothing they may have recorded there enters the
  // comparison.
  root->names.clear();
  return root;
}

}  // namespace

TEST(ElementFactoriesTest, EveryVariantBuildsWhatTheTablesName) {
  for (const FactoryCase& c : Cases()) {
    std::unique_ptr<CAtomBase> entry = c.make();
    EXPECT_EQ(entry->variantCount, c.variants) << c.name;
    // Kind 0 sets these entries apart from the two layer entries, which a later test expects to
    // have kind 1.
    EXPECT_EQ(entry->placementKind, 0) << c.name;
    for (int v = 0; v < c.variants; ++v) {
      // Adds the entry and variant to failure messages, which would otherwise show only two long
      // tree texts.
      SCOPED_TRACE(std::string(c.name) + " variant " + std::to_string(v));
      std::unique_ptr<GDataRoot> root = entry->Build(128, 128, v);
      // Stops the whole test on a null tree, since the next line dereferences it.
      ASSERT_TRUE(root);
      EXPECT_EQ(TreeText(*root), TreeText(*Expected(c, v)));
    }
  }
}

TEST(ElementFactoriesTest, OwnTreesOfTheOtherEntries) {
  // The pie: a round frame of style 22 on a 150 / 110 degree layer.
  std::unique_ptr<GDataRoot> pie = CAtomBackgroundFanShaped().Build(300, 200, 3);
  // The entry was a temporary and is already destroyed, so the tree has to live on without it.
  EXPECT_EQ(pie->layers[0]->startAngle, 150);
  EXPECT_EQ(pie->layers[0]->sweepAngle, 110);
  auto& frame = dynamic_cast<GMemberFrameRound&>(*pie->layers[0]->children[0]);
  // Checked besides the cast, because the cast would also accept a class derived from
  // GMemberFrameRound.
  EXPECT_EQ(frame.typeId, kTypeGMemberFrameRound);
  EXPECT_EQ(frame.style, 22);
  EXPECT_EQ(frame.rim.rimWidth, 3.0);

  // The linear band lies across a horizontal layer.
  std::unique_ptr<GDataRoot> band = CAtomLinearRange().Build(128, 128, 5);
  EXPECT_EQ(band->layers[0]->orientation, 0);
  // Supplies the expected colour from the preset itself instead of a literal. Variant 5 must show
  // preset 0, the same exchange that Swap(5) describes for the RangeBar row.
  GMemberRangeLinearAdom preset0;
  preset0.ApplyColorPreset(0);
  auto& bar = dynamic_cast<GMemberRangeLinearAdom&>(*band->layers[0]->children[0]);
  EXPECT_EQ(bar.fill.color1, preset0.fill.color1);
  EXPECT_EQ(bar.startPercent, 60);
  EXPECT_EQ(bar.spanPercent, 30);
  EXPECT_EQ(bar.startWidth, 12);

  // Vessels by variant.
  std::unique_ptr<GDataRoot> lab = CAtomLabware().Build(128, 128, 5);
  auto& vessel = dynamic_cast<GMbNeedleLabware&>(*lab->layers[0]->children[0]);
  EXPECT_EQ(vessel.shapeStyle, 27);
  EXPECT_EQ(vessel.w1, 24);
  EXPECT_EQ(vessel.h1, 60);
  EXPECT_EQ(vessel.border.width, 3.0f);
  EXPECT_EQ(vessel.background.color2, 0xFFE4F3FAu);

  // The layer entries: one empty layer, placed as layers.
  std::vector<std::unique_ptr<CAtomBase>> layerEntries;
  layerEntries.push_back(std::make_unique<CAtomLayer>());
  layerEntries.push_back(std::make_unique<CAtomRotateLayer>());
  for (auto& entry : layerEntries) {
    EXPECT_EQ(entry->placementKind, 1);
    // A canvas of zero size must still yield the layer, with its rect at X = 3.
    std::unique_ptr<GDataRoot> root = entry->Build(0, 0, 0);
    ASSERT_EQ(root->layers.size(), 1u);
    EXPECT_TRUE(root->layers[0]->children.empty());
    EXPECT_EQ(root->layers[0]->rect.X, 3);
  }
  EXPECT_EQ(CAtomRotateLayer().Build(10, 10, 0)->layers[0]->typeId, kTypeGRotateLayer);
}

// Each case builds variant 0 and then lets SetDemoValues alter that tree in place. The expected
// numbers differ from the plain build where the demo changes something: the cap radius goes from 8
// to 26, for example.
TEST(ElementFactoriesTest, ShowcaseValuesDressTheFirstElement) {
  struct Case {
    std::function<std::unique_ptr<CAtomBase>()> make;
    // Takes the whole root, not just the element, because some checks also read the layer's rect.
    std::function<void(GDataRoot&)> check;
  };
  // The explicit return type keeps this a reference; a deduced one would try to return a copy.
  auto first = [](GDataRoot& root) -> GDataSystem& { return *root.layers[0]->children[0]; };
  const Case cases[] = {
      {Entry<CAtomCap>(), [&](GDataRoot& r) { EXPECT_EQ(dynamic_cast<GMemberCap&>(first(r)).radius, 26.0); }},
      {Entry<CAtomNumericalLed>(), [&](GDataRoot& r) { EXPECT_EQ(first(r).GetValue(), 1980.2); }},
      {Entry<CAtomNeedleLineMarker>(), [&](GDataRoot& r) { EXPECT_EQ(first(r).GetValue(), 50); }},
      {Entry<CAtomNeedleLineBar>(), [&](GDataRoot& r) { EXPECT_EQ(first(r).GetValue(), 50); }},
      {Entry<CAtomNeedleLineThermometer>(), [&](GDataRoot& r) { EXPECT_EQ(first(r).GetValue(), 50); }},
      {Entry<CAtomLabware>(), [&](GDataRoot& r) { EXPECT_EQ(first(r).GetValue(), 60); }},
      {Entry<CAtomBackgroundRound>(),
       [&](GDataRoot& r) {
         // The plain build has a rim of 3 and a rect of 3, 3, 94, 94, so all three values here
         // come from the demo step.
         EXPECT_EQ(dynamic_cast<GMemberFrameRound&>(first(r)).rim.rimWidth, 7.0);
         EXPECT_EQ(r.layers[0]->rect.X, 10);
         EXPECT_EQ(r.layers[0]->rect.Width, 80);
       }},
      {Entry<CAtomBackgroundRoundRect>(),
       [&](GDataRoot& r) {
         EXPECT_EQ(dynamic_cast<GMemberFrameRound&>(first(r)).rim.rimWidth, 6.0);
         EXPECT_EQ(r.layers[0]->rect.X, 10);
       }},
      {Entry<CAtomBgCapsuler>(),
       [&](GDataRoot& r) {
         EXPECT_EQ(dynamic_cast<GMemberFrameRound&>(first(r)).rim.rimWidth, 8.0);
         // The same X as in the plain build: for this entry the demo step widens the rim but
         // leaves the layer's left edge alone.
         EXPECT_EQ(r.layers[0]->rect.X, 23);
       }},
      {Entry<CAtomBackgroundSemi>(),
       [&](GDataRoot& r) { EXPECT_EQ(dynamic_cast<GMemberFrameSemiCircular&>(first(r)).rim.rimWidth, 5.0); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CAtomBase> entry = c.make();
    std::unique_ptr<GDataRoot> root = entry->Build(128, 128, 0);
    entry->SetDemoValues(root.get());
    c.check(*root);
    // A null root must be tolerated; there is nothing to check beyond the call returning.
    entry->SetDemoValues(nullptr);
  }
}

// Reuses the makers of Cases and adds the three entries that have no row there. The variant loop
// therefore takes its bound from the entry itself.
TEST(ElementFactoriesTest, EveryThumbnailDrawsAtBothSizes) {
  std::vector<std::unique_ptr<CAtomBase>> entries;
  for (const FactoryCase& c : Cases()) entries.push_back(c.make());
  entries.push_back(std::make_unique<CAtomBackgroundFanShaped>());
  entries.push_back(std::make_unique<CAtomLinearRange>());
  entries.push_back(std::make_unique<CAtomLabware>());
  for (auto& entry : entries) {
    for (int size : {128, 80}) {
      // Every variant in the list's size, the first in the strip's.
      for (int v = 0; v < (size == 128 ? entry->variantCount : 1); ++v) {
        // A new canvas for each drawing, so a bitmap found afterwards can only come from this
        // call.
        GdiCanvas canvas;
        entry->RenderThumbnail(canvas, size, size, v);
        ASSERT_TRUE(canvas.bitmap);
        EXPECT_EQ(int(canvas.bitmap->GetWidth()), size);
      }
    }
  }
}
