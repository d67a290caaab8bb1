/*
 * Checks the colour modes, which walk a finished tree and restyle its elements by kind and mode
 * number. Cells of the restyle table that hold just preset numbers are tested by comparison: one
 * element goes through a mode, a twin gets the presets directly, and the text forms of both trees
 * must agree. Settings outside the presets are read field by field in the later tests. Restyled
 * builds a one-element tree, runs a mode over it and returns the tree, from which Only fetches the
 * element. The derived mode classes are held against the base class in the same way.
 */
#include "entries/color_modes.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "model/label_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"
#include "model/tree_text.h"

using namespace GGauge;

namespace {

// Every kind the modes restyle, with the row of the restyle table as it reads (modes 0 to 12).
// Letters stand for direct settings, checked by the tests below; here only pure preset cells
// are compared.
struct KindRow {
  // Used in failure messages only; nothing is looked up by it.
  const char* name;
  // A factory and not an element, because each mode needs two untouched objects, one to restyle
  // and one for reference.
  std::function<std::unique_ptr<GMember>()> make;
  // Thirteen cells parted by bars, the cell's position being the mode number. A number is a
  // preset, a plus sign joins steps that run from left to right, and a dash means that the element
  // stays as it was.
  const char* row;
};

// Returns the base pointer, so factories for different kinds share one function type.
template <typename T>
std::unique_ptr<GMember> New() {
  return std::make_unique<T>();
}

// The table is built on the first call and shared afterwards. To read a row, take the cap in mode
// 8: R8+5 shrinks its radius and then applies preset 5. The numeric LED in mode 2 has 0+1, two
// presets one after the other.
const std::vector<KindRow>& Kinds() {
  static const std::vector<KindRow> kinds = {
      {"cap", New<GMemberCap>, "0 | 0+C1 | 1 | 2 | 2 | 3 | 4 | A | R8+5 | 5 | 6 | 6 | 5"},
      {"round needle", New<GMemberNeedleRound>, "0 | - | 1 | 0 | 1 | 0 | 2 | W7+3 | 4 | 4 | W8+5 | W8+3 | W85+7"},
      {"round marker", New<GMemberMarkerRound>, "0 | 0 | 1 | 0 | 1 | 0 | 2 | W7+3 | 4 | 4 | W8+5 | W8+3 | 7"},
      {"round range", New<GMemberRangeRound>, "0 | Q | 0 | 1 | A | 0 | 2 | 3 | 3 | 4 | A | A | 5"},
      {"circular range bar", New<GMbRangeCircularAdom>, "0 | A | 6 | 1 | 1 | 1 | 2 | 3 | 4 | 5 | A | A | 7"},
      {"circular ticks", New<GMemberScalesRound>, "0 | S1 | 0 | 1 | 2 | 3 | 4 | 5+T7 | 5+T8 | 6+T9 | Bw+T10 | Bb | 7+T12"},
      {"round frame", New<GMemberFrameRound>, "0 | F1 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11"},
      {"capsule frame", New<GMbFrameCapsule>, "0 | F1 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11"},
      {"rectangular frame", New<GMemberFrameRect>, "0 | 12 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11"},
      {"semicircular frame", New<GMemberFrameSemiCircular>, "0 | - | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11"},
      {"circular tick labels", New<GMemberScalesTextRound>, "0 | L | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 0 | 0"},
      {"linear scale", New<GMemberRangeLinearRect>, "0 | E | 0 | 1 | A | 0 | 2 | V+3 | 3 | V+4 | A | A | 5"},
      {"linear range bar", New<GMemberRangeLinearAdom>, "0 | A | 6 | 1 | 1 | 1 | 2 | 3 | 4 | 5 | A | A | 7"},
      {"linear ticks", New<GMemberScalesLine>, "0 | S2 | 0 | 1 | 2 | 3 | 4 | 5 | 5 | 6 | Bw+G | Bb+G | 7"},
      {"linear tick labels", New<GMemberScalesTextLine>, "2 | L | 2 | 2 | 2 | 2 | 2 | 2 | 2 | 2 | 1 | 0 | 2"},
      {"marker line", New<GMemberNeedleMarkerLine>, "0 | 0 | 1 | 0 | 1 | 0 | 2 | 3 | 4 | 4 | 5 | 3 | 7"},
      {"bar line", New<GMemberNeedleBarLine>, "0 | 0 | 1 | 0 | 1 | 0 | 2 | 3 | 4 | 4 | 5 | 3 | 7"},
      {"thermometer", New<GMbNeedleThermometer>, "0 | 0 | 1 | 0 | 1 | 0 | 2 | 3 | 4 | 4 | 5 | 3 | 7"},
      {"numeric LED", New<GMbNumericalLed>, "0+0 | 0 | 0+1 | 0+2 | 0+3 | 0+4 | 0+5 | 0+6 | 0+5 | 0+7 | 0+7 | 0+6 | 0+0"},
  };
  return kinds;
}

// Splits a row at the bars and trims the spaces around each cell: "0 | 0+C1 | 1" gives "0", "0+C1"
// and "1". A cell must hold something besides spaces, since substr throws for a start position
// that was not found.
std::vector<std::string> Cells(const char* row) {
  std::vector<std::string> cells;
  std::stringstream in(row);
  std::string cell;
  while (std::getline(in, cell, '|')) cells.push_back(cell.substr(cell.find_first_not_of(' '), cell.find_last_not_of(' ') - cell.find_first_not_of(' ') + 1));
  return cells;
}

// The presets of a cell made of presets only ("5", "0+7"); false when it holds a letter or "-".
bool PresetsOf(const std::string& cell, std::vector<int>& presets) {
  // Emptied first because the caller's vector may hold an earlier cell. On a false return it can
  // be partly filled: "0+C1" leaves the 0 in it, so the numbers count only when the result is
  // true.
  presets.clear();
  std::stringstream in(cell);
  std::string part;
  while (std::getline(in, part, '+')) {
    // The check comes before stoi, which would throw on a letter and on an empty part.
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
    presets.push_back(std::stoi(part));
  }
  return true;
}

// A root with one layer holding the given elements.
std::unique_ptr<GDataRoot> RootOf(std::vector<std::unique_ptr<GMember>> elements) {
  // The actual and the reference element are both wrapped by this function, so their trees differ
  // in nothing but the restyling.
  auto root = std::make_unique<GDataRoot>();
  GGroupLayer* layer = root->AddLayer(std::make_unique<GGroupLayer>());
  for (auto& e : elements) root->AddMember(layer, std::move(e));
  root->names.clear();
  return root;
}

// Fetches the first element of the first layer as the given kind. The cast is to a reference, so a
// wrong kind throws instead of giving null.
template <typename T>
T& Only(GDataRoot& root) {
  return dynamic_cast<T&>(*root.layers[0]->children[0]);
}

// The optional function prepares the element before the mode runs, which lets a test see what a
// mode scales, overwrites or leaves. A new Modes object is made on each call, so no count of
// ranges carries over from an earlier one.
template <typename T, typename Modes = CColorModes>
std::unique_ptr<GDataRoot> Restyled(int mode, std::function<void(T&)> before = {}) {
  auto e = std::make_unique<T>();
  if (before) before(*e);
  // The vector is filled by push_back because a braced list would have to copy the unique_ptr.
  std::vector<std::unique_ptr<GMember>> one;
  one.push_back(std::move(e));
  auto root = RootOf(std::move(one));
  Modes modes(mode);
  modes.Apply(root.get());
  return root;
}

}  // namespace

TEST(ColorModesTest, PresetCellsApplyTheElementsOwnPresets) {
  for (const KindRow& kind : Kinds()) {
    const std::vector<std::string> cells = Cells(kind.row);
    // Guards the indexing below: a row with a missing cell would otherwise be read past its end.
    ASSERT_EQ(cells.size(), 13u) << kind.name;
    for (int mode = 0; mode < 13; ++mode) {
      SCOPED_TRACE(std::string(kind.name) + " mode " + std::to_string(mode));
      std::vector<std::unique_ptr<GMember>> built;
      built.push_back(kind.make());
      auto actual = RootOf(std::move(built));
      CColorModes modes(mode);
      modes.Apply(actual.get());

      std::vector<std::unique_ptr<GMember>> reference;
      reference.push_back(kind.make());
      std::vector<int> presets;
      // A dash also fails this test, but it goes on to the comparison with no preset applied. The
      // twin then stands for an element left alone.
      if (PresetsOf(cells[size_t(mode)], presets)) {
        // The order matters where two presets write the same setting, since the later one wins.
        for (int p : presets) reference[0]->ApplyColorPreset(p);
      } else if (cells[size_t(mode)] != "-") {
        continue;  // direct settings: below
      }
      EXPECT_EQ(TreeText(*actual), TreeText(*RootOf(std::move(reference))));
    }
  }
}

TEST(ColorModesTest, DirectSettingsOfCapsAndNeedles) {
  // C1 after preset 0.
  auto root = Restyled<GMemberCap>(1);
  // The cell is 0+C1: the fill read here must be the one C1 writes after preset 0.
  auto& c1 = Only<GMemberCap>(*root);
  EXPECT_EQ(c1.fill.type, 5);
  EXPECT_EQ(c1.fill.color1, 0xFFC4C4C4u);
  EXPECT_EQ(c1.fill.color2, 0xFF7F7F7Fu);
  // A: neither border nor fill.
  root = Restyled<GMemberCap>(7);
  // This mode uses no preset for caps, so border and fill are both checked in full.
  auto& a = Only<GMemberCap>(*root);
  EXPECT_EQ(a.border.type, 5);
  EXPECT_EQ(a.border.width, 1.0f);
  EXPECT_EQ(a.border.color, 0xFF000000u);
  EXPECT_EQ(a.fill.type, 11);
  EXPECT_EQ(a.fill.color1, 0xFFFFFFFFu);
  EXPECT_EQ(a.fill.color2, 0xFFC0C0C0u);
  // R8: the radius shrinks by the single-precision 0.8.
  root = Restyled<GMemberCap>(8, [](GMemberCap& e) { e.radius = 10; });
  // The factor is a single-precision 0.8 widened to double. A radius of 10 becomes about
  // 8.00000012, which a comparison with plain 8 would reject.
  EXPECT_DOUBLE_EQ(Only<GMemberCap>(*root).radius, 10 * 0.800000011920929);
  // W7, W8, W85 on needles, before their presets.
  struct Width {
    int mode;
    double factor;
    int preset;
  };
  for (const Width& w : {Width{7, 0.699999988079071, 3}, Width{10, 0.800000011920929, 5},
                         Width{11, 0.800000011920929, 3}, Width{12, 0.8500000238418579, 7}}) {
    // Width 20 makes the scaling visible: mode 7 should give about 13.9999998 before its preset
    // runs.
    root = Restyled<GMemberNeedleRound>(w.mode, [](GMemberNeedleRound& e) { e.width = 20; });
    GMemberNeedleRound reference;
    reference.width = 20 * w.factor;
    // The preset follows the scaling here as it does in the mode, so whatever it does to the width
    // happens on both sides. That allows an exact comparison.
    reference.ApplyColorPreset(w.preset);
    EXPECT_EQ(Only<GMemberNeedleRound>(*root).width, reference.width) << w.mode;
  }
  root = Restyled<GMemberMarkerRound>(12, [](GMemberMarkerRound& e) { e.width = 20; });
  GMemberMarkerRound marker;
  marker.width = 20;
  marker.ApplyColorPreset(7);
  // Needles in mode 12 are narrowed to 0.85 of their width; a marker gets preset 7 alone.
  EXPECT_EQ(Only<GMemberMarkerRound>(*root).width, marker.width);  // no W85 for markers
}

TEST(ColorModesTest, RoundScalesInModeOneAreBlueButTheSecondIsYellow) {
  // Mode 1 picks the colour by the count, while mode 4 uses one look for round scales. Running
  // both shows that the count goes up even where the colour does not depend on it.
  for (int mode : {1, 4}) {
    // The counter runs over layers too: a second layer holds the third scale.
    auto root = std::make_unique<GDataRoot>();
    GGroupLayer* layer1 = root->AddLayer(std::make_unique<GGroupLayer>());
    root->AddMember(layer1, std::make_unique<GMemberRangeRound>());
    root->AddMember(layer1, std::make_unique<GMemberRangeRound>());
    GGroupLayer* layer2 = root->AddLayer(std::make_unique<GGroupLayer>());
    root->AddMember(layer2, std::make_unique<GMemberRangeRound>());
    CColorModes modes(mode);
    modes.Apply(root.get());
    // Three scales in two layers give 3. A count restarted for each layer would end at 1.
    EXPECT_EQ(modes.rangeCounter, 3);
    auto& first = dynamic_cast<GMemberRangeRound&>(*root->layers[0]->children[0]);
    auto& second = dynamic_cast<GMemberRangeRound&>(*root->layers[0]->children[1]);
    auto& third = dynamic_cast<GMemberRangeRound&>(*root->layers[1]->children[0]);
    if (mode == 1) {
      EXPECT_EQ(first.fill.color1, 0xFF6495EDu);
      // Yellow belongs to the second scale alone; the third, first in its own layer, is blue
      // again.
      EXPECT_EQ(second.fill.color1, 0xFFFFEF00u);
      EXPECT_EQ(third.fill.color1, 0xFF6495EDu);
      EXPECT_EQ(second.fill.type, 0);
      EXPECT_EQ(second.border.width, 0.0f);
    } else {
      EXPECT_EQ(second.fill.type, 11);  // A
    }
  }
}

TEST(ColorModesTest, TickSizesByMajorAndMinor) {
  struct Case {
    // The setting of ticks.minorTicks decides between two sizes: in mode 7 a value of 1 gives
    // width 1.0 and a value of 0 gives 3.5. A size of -1 in the table means that it is not
    // compared.
    int mode;
    int minorTicks;
    double width, length;
  };
  // Built with width 9 and length 9, so an unchanged size shows as 9 after the preset.
  const Case cases[] = {
      {7, 1, 1.0, -1}, {7, 0, 3.5, -1}, {8, 1, 1.0, -1}, {8, 0, 1.5, -1}, {9, 1, 1.0, 2.3},
      {9, 0, 1.5, -1}, {10, 1, 1.0, -1}, {10, 0, 1.0, -1}, {12, 1, -1, 2.8}, {12, 0, -1, -1},
  };
  for (const Case& c : cases) {
    // The sizes are set before the mode runs. In mode 9 with minor ticks, both 9s must give way,
    // to a width of 1.0 and a length of 2.3.
    auto root = Restyled<GMemberScalesRound>(c.mode, [&](GMemberScalesRound& e) {
      e.ticks.minorTicks = c.minorTicks;
      e.width = 9;
      e.length = 9;
    });
    auto& e = Only<GMemberScalesRound>(*root);
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " minor " + std::to_string(c.minorTicks));
    if (c.width >= 0) {
      EXPECT_EQ(e.width, c.width);
    }
    if (c.length >= 0) {
      EXPECT_EQ(e.length, c.length);
    }
  }
  auto root = Restyled<GMemberScalesRound>(1);
  EXPECT_EQ(Only<GMemberScalesRound>(*root).fill.color2, 0xFFCADAFFu);  // S1
  // Modes 10 and 11 differ here only in the first fill colour, white against black; border and
  // second colour are the same.
  for (int mode : {10, 11}) {
    root = Restyled<GMemberScalesRound>(mode);
    auto& b = Only<GMemberScalesRound>(*root);
    EXPECT_EQ(b.border.type, 5);
    EXPECT_EQ(b.border.color, 0xFF696969u);
    EXPECT_EQ(b.fill.type, 0);
    EXPECT_EQ(b.fill.color1, mode == 10 ? 0xFFFFFFFFu : 0xFF000000u);
    EXPECT_EQ(b.fill.color2, 0x80000000u);
  }
  for (int mode : {10, 11}) {
    auto line = Restyled<GMemberScalesLine>(mode);
    // Linear ticks take the same white and black as the circular ones and in addition a fixed
    // length.
    EXPECT_EQ(Only<GMemberScalesLine>(*line).length, 1.2);  // G
    EXPECT_EQ(Only<GMemberScalesLine>(*line).fill.color1, mode == 10 ? 0xFFFFFFFFu : 0xFF000000u);
  }
  auto s2 = Restyled<GMemberScalesLine>(1);
  EXPECT_EQ(Only<GMemberScalesLine>(*s2).border.type, 4);
  // The first byte is the alpha, so this is black at 0x50 of 0xFF, about a third opaque.
  EXPECT_EQ(Only<GMemberScalesLine>(*s2).border.color, 0x50000000u);
  EXPECT_EQ(Only<GMemberScalesLine>(*s2).fill.color2, 0xFFCADAFFu);
}

// Circular and linear labels share one text colour in mode 1, and the linear scale gets the blue
// that the first round scale has, again without a border.
TEST(ColorModesTest, TextAndLinearScaleSettings) {
  auto round = Restyled<GMemberScalesTextRound>(1);
  EXPECT_EQ(Only<GMemberScalesTextRound>(*round).font.color, 0xFFC8C8C8u);
  auto line = Restyled<GMemberScalesTextLine>(1);
  EXPECT_EQ(Only<GMemberScalesTextLine>(*line).font.color, 0xFFC8C8C8u);
  auto e = Restyled<GMemberRangeLinearRect>(1);
  EXPECT_EQ(Only<GMemberRangeLinearRect>(*e).fill.type, 0);
  EXPECT_EQ(Only<GMemberRangeLinearRect>(*e).fill.color1, 0xFF6495EDu);
  EXPECT_EQ(Only<GMemberRangeLinearRect>(*e).border.width, 0.0f);
  for (int mode : {7, 9}) {
    auto v = Restyled<GMemberRangeLinearRect>(mode, [](GMemberRangeLinearRect& r) { r.startWidth = 9; });
    GMemberRangeLinearRect reference;
    // The start width is replaced and not scaled: the 9 set above must become 2.2 before preset 3
    // or 4 is applied.
    reference.startWidth = 2.2;
    reference.ApplyColorPreset(mode == 7 ? 3 : 4);
    EXPECT_EQ(Only<GMemberRangeLinearRect>(*v).startWidth, reference.startWidth) << mode;
  }
}

TEST(ColorModesTest, FramesByVisitor) {
  // F1 in mode 1: the dark face and style 2.
  auto f1 = Restyled<GMemberFrameRound>(1, [](GMemberFrameRound& e) { e.SetStyle(7); });
  // The frame started with style 7, so finding style 2 at the end proves that the mode chose it.
  auto& f = Only<GMemberFrameRound>(*f1);
  EXPECT_EQ(f.rim.rimWidth, 3.0);
  EXPECT_EQ(f.rim.color1, 0xFF666666u);
  EXPECT_EQ(f.rim.color2, 0xFFE2E2E2u);
  EXPECT_EQ(f.fill.color1, 0xFF101010u);
  EXPECT_EQ(f.fill.color2, 0xFF545454u);
  EXPECT_EQ(f.style, 2);

  for (int mode = 0; mode < 13; ++mode) {
    // In these eight modes the two derived classes widen the rim to 4.0. In modes 1, 4, 9, 10 and
    // 11 they keep the rim that the base class gives.
    const bool wide = mode == 0 || mode == 2 || mode == 3 || (mode >= 5 && mode <= 8) || mode == 12;
    auto plain = Restyled<GMbFrameCapsule>(mode);
    auto doubled = Restyled<GMbFrameCapsule, CColorModes_DoubleScales>(mode);
    auto rect = Restyled<GMbFrameCapsule, CColorModes_RectBg>(mode);
    // Taken from a base class run of the same mode, so the expected rim follows the preset and is
    // not written out here.
    const double plainRim = Only<GMbFrameCapsule>(*plain).rim.rimWidth;
    EXPECT_EQ(Only<GMbFrameCapsule>(*doubled).rim.rimWidth, wide ? 4.0 : plainRim) << mode;
    EXPECT_EQ(Only<GMbFrameCapsule>(*rect).rim.rimWidth, wide ? 4.0 : plainRim) << mode;
    // The style is 9 in all thirteen modes, whether or not the rim is widened.
    EXPECT_EQ(Only<GMbFrameCapsule>(*rect).style, 9) << mode;
    // Rectangular frames are not round frames: the subclasses leave them to the base.
    auto rectFrame = Restyled<GMemberFrameRect, CColorModes_RectBg>(mode);
    // Comparing the text form of the whole tree would show a change to any setting it prints, not
    // just to rim and style.
    EXPECT_EQ(TreeText(*rectFrame), TreeText(*Restyled<GMemberFrameRect>(mode))) << mode;
  }
}

TEST(ColorModesTest, LampHousingsHaveTheirOwnFourSchemes) {
  struct Case {
    int mode;
    // The same looks are handed out in a different order: style 12 is mode 0 in the vertical class
    // but mode 1 in the horizontal one.
    int vertical, horizontal;  // styles; K goes with 12 and 9, D with 10 and 7
  };
  const Case cases[] = {{0, 12, 7}, {1, 10, 12}, {2, 9, 10}, {3, 7, 9}};
  // The colours follow from the style, so the table needs to list styles only. Styles 12 and 9
  // have a grey rim around a dark face, and 10 and 7 a black fill of type 0.
  auto check = [](GMemberFrameRound& e, int style) {
    EXPECT_EQ(e.style, style);
    if (style == 12 || style == 9) {
      EXPECT_EQ(e.rim.rimWidth, 3.5);
      EXPECT_EQ(e.rim.color1, 0xFF666666u);
      EXPECT_EQ(e.fill.color1, 0xFF101010u);
    } else {
      EXPECT_EQ(e.fill.type, 0);
      EXPECT_EQ(e.fill.color1, 0xFF000000u);
      EXPECT_EQ(e.fill.color2, 0xFF545454u);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Both classes see the same frame kind and the same mode, so a difference in style comes from
    // the class alone.
    auto v = Restyled<GMemberFrameRound, CColorModes_3SignalLamp>(c.mode);
    check(Only<GMemberFrameRound>(*v), c.vertical);
    auto h = Restyled<GMemberFrameRound, CColorModes_3SignalLampH>(c.mode);
    check(Only<GMemberFrameRound>(*h), c.horizontal);
    // Every other kind as the base restyles it.
    auto needle = Restyled<GMemberNeedleRound, CColorModes_3SignalLamp>(c.mode);
    EXPECT_EQ(TreeText(*needle), TreeText(*Restyled<GMemberNeedleRound>(c.mode)));
  }
  // The derived class must lower the count, because a mode from 4 to 12 exists in the base class
  // but has no lamp scheme.
  EXPECT_EQ(CColorModes_3SignalLamp().modeCount, 4);
  EXPECT_EQ(CColorModes().modeCount, 13);
  // A mode outside the four leaves the frame alone.
  auto outside = Restyled<GMemberFrameRound, CColorModes_3SignalLamp>(4);
  // Base mode 4 would give a round frame preset 3. The comparison is therefore with base mode -1,
  // which changes nothing.
  EXPECT_EQ(TreeText(*outside), TreeText(*Restyled<GMemberFrameRound>(-1)));
}

// The needle sits in a second layer, so a walk that stopped after the first would leave it
// unstyled. The first layer holds two kinds that do not appear in the restyle table.
TEST(ColorModesTest, WalkCoversEveryLayerAndLeavesOtherKindsAndModesAlone) {
  std::vector<std::unique_ptr<GMember>> elements;
  elements.push_back(std::make_unique<GMemberLabel>());
  elements.push_back(std::make_unique<GMemberRangeRoundAdom>());
  auto root = RootOf(std::move(elements));
  root->AddLayer(std::make_unique<GGroupLayer>());
  root->AddMember(root->layers[1].get(), std::make_unique<GMemberNeedleRound>());
  // Text form of the untouched tree, for comparison after the two modes that must do nothing.
  const std::string before = TreeText(*root);

  // Valid modes run from 0 to 12, so 13 and -1 are the nearest values outside.
  CColorModes outside(13);
  outside.Apply(root.get());
  CColorModes negative(-1);
  negative.Apply(root.get());
  EXPECT_EQ(TreeText(*root), before);

  CColorModes modes(2);
  modes.Apply(root.get());
  // Null is accepted both for a whole tree and for a single element.
  modes.Apply(nullptr);
  modes.Visit(nullptr);
  GMemberNeedleRound reference;
  // Mode 2 for a round needle is preset 1, not 2; the row of the table gives the number.
  reference.ApplyColorPreset(1);
  auto& needle = dynamic_cast<GMemberNeedleRound&>(*root->layers[1]->children[0]);
  EXPECT_EQ(needle.fill.color1, reference.fill.color1);
  EXPECT_EQ(needle.fill.type, reference.fill.type);
  // The label and the older range bar kind have no restyle.
  auto& label = dynamic_cast<GMemberLabel&>(*root->layers[0]->children[0]);
  EXPECT_EQ(label.font.color, GMemberLabel().font.color);
}
