// Picture state elements and switches: records, presets and button styles, the state taken from
// a value, the switch's click, list operations, drawing into the layer or its rect, thumbnails.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "canvas/image_holder.h"
#include "model/data_root.h"
#include "model/image_states.h"
#include "platform/gdiplus/path.h"
#include "tests/draw/readout_canvas.h"
#include "tests/model/record_builder.h"
#include "tests/support/scene.h"

namespace {

using namespace GGauge;
using records::Bytes;

using support::Placed;

// Returns the styles in list order, so one vector comparison checks how many states there are and
// where each one stands.
std::vector<int> Styles(const GMbImageState& e) {
  std::vector<int> out;
  for (const auto& s : e.states) out.push_back(s->style);
  return out;
}

// A state filled with the solid first colour (red).
void AddRedState(GMbImageState& e) {
  // AddState appends, so the fill type below has to be set on back() after this call. A SetValue
  // index then counts these states in the order they were added.
  e.AddState(-1);
  e.states.back()->fillType = 0;
}

TEST(ImageStateRecords, DefaultElementsAndTheirStates) {
  // Builds the part of the record after the element's head. Its last number is the count of
  // states, 0 here for a new element; the one-state record further down has 1 in the same place.
  const auto tail = [](Bytes b) { return b.rect(0, 0, 0, 0).i32(1).i32(0).i32(0).i32(0).data; };
  GMbImageState lamp;
  GMbImageBtnEx button;
  EXPECT_EQ(records::Write(lamp), tail(Bytes().member(1538, 1, "ImageStateIndicator", 5)));
  EXPECT_EQ(records::Write(button), tail(Bytes().member(1537, 1, "Switch", 0)));

  // A state's record: its picture (mode, cells, image), style, fill type. Styles that the makers
  // do not set are 0, so the same element always gives the same bytes.
  GMbImageBtnEx a, b;
  // Two separate elements are built the same way, so a field left without a defined value could
  // show up as a difference between their bytes.
  a.SetButtonStyle(1);
  b.SetButtonStyle(1);
  ASSERT_EQ(a.states.size(), 2u);
  EXPECT_EQ(a.states[0]->style, 0);
  EXPECT_EQ(a.layout, 1);
  EXPECT_EQ(records::Write(a), records::Write(b));

  GMbImageState picture;
  picture.AddState(7);  // no built-in picture: an empty picture record
  // The final 1 is the state count, and exactly one state record has to follow it: three numbers
  // for the picture, then style and fill type.
  Bytes expected = Bytes().member(1538, 1, "ImageStateIndicator", 5).rect(0, 0, 0, 0).i32(1).i32(0).i32(0).i32(1);
  expected.i32(1).i32(0).i32(0);  // picture: mode 1, no cells, no image
  // The style is stored as given even though no picture belongs to it. The fill type is 100, the
  // same as for states that do have a picture.
  expected.i32(7).i32(100);
  EXPECT_EQ(records::Write(picture), expected.data);
}

TEST(ImageStateRecords, ReadingAppendsTheStatesRead) {
  GMbImageState three;
  // Preset 0 leaves styles 0 and 3, and the next call appends 9, so the written record holds three
  // states.
  three.ApplyColorPreset(0);
  three.AddState(9);
  three.fitToLayer = 0;
  three.rect = Draw3::Position(Gdiplus::RectF(1, 2, 3, 4));
  const std::vector<uint8_t> bytes = records::Write(three);

  GMbImageState two;
  // The reading element already has two states. Serialize keeps them and adds the three it reads
  // behind them, which gives 5, 6, 0, 3, 9; a caller that wants just the record's states has to
  // start from an empty list.
  two.AddState(5);
  two.AddState(6);
  ByteStream in = records::Reader(bytes);
  two.Serialize(in);
  // Nothing may be left over: reading has to consume exactly what writing produced, or whatever
  // follows in a stream would be read from the wrong place.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(Styles(two), (std::vector<int>{5, 6, 0, 3, 9}));
  EXPECT_EQ(two.fitToLayer, 0);
  EXPECT_EQ(two.rect.Height, 4);
  // The pictures came back with their cells and images.
  ASSERT_NE(two.states[2]->picture.image.image, nullptr);
  // Index 2 is the first state that came from the record, because 0 and 1 are the element's own.
  EXPECT_EQ(two.states[2]->picture.image.image->GetWidth(), 100u);
  EXPECT_EQ(two.states[2]->picture.GetCellCount(), 1);

  // A count that runs past the data stops with an error rather than inventing states.
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 20);
  // A state with an empty picture takes five 32-bit numbers, 20 bytes. With 20 bytes cut off, the
  // count still promises three states but the last one is no longer whole.
  GMbImageState broken;
  ByteStream short_in = records::Reader(cut);
  EXPECT_THROW(broken.Serialize(short_in), ByteStreamError);
}

TEST(ImageStatePresets, PresetsGiveLitAndUnlitLampsAndRoundOutlines) {
  Placed<GMbImageState> p;
  GMbImageState& e = *p.element;
  EXPECT_TRUE(e.states.empty());
  readout::Canvas blank(200, 200);
  // Drawing an element without states has to be harmless, since a new element starts with an empty
  // list.
  e.Draw(blank.graphics);
  EXPECT_EQ(blank.At(100, 100), readout::kWhite) << "no states, nothing drawn";

  e.ApplyColorPreset(1);
  EXPECT_EQ(e.layout, 1);
  ASSERT_EQ(e.states.size(), 2u);
  // The preset's number becomes the style of the first, lit state, and style 3 is the unlit one:
  // preset 1 gives 1 and 3, preset 2 gives 2 and 3.
  EXPECT_EQ(Styles(e), (std::vector<int>{1, 3}));
  for (const auto& s : e.states) {
    ASSERT_NE(s->picture.image.image, nullptr);
    EXPECT_EQ(s->picture.image.image->GetWidth(), 100u);
    EXPECT_EQ(s->fillType, 100);
  }
  ImageHolder red;
  ASSERT_TRUE(ImageHolder::LoadPng(173, red));
  // Comparing the centre pixel with the picture loaded directly shows that style 1 holds picture
  // 173 and not just some image 100 pixels wide.
  EXPECT_EQ(e.states[0]->picture.image.image->GetPixelArgb(50, 50), red.image->GetPixelArgb(50, 50));

  // Round outline of 0.9 the inscribed radius (90 px) for layouts 0-2, the layer for others.
  struct Case {
    int layout;
    float x, y;
    bool inside;
  };
  // The layer's centre is (100, 100). The point (100, 15) is 85 px away and so inside the 90 px
  // circle, while (100, 8) is 92 px away and outside. The corner (2, 2) tells the circle from the
  // whole layer: outside for layout 1, inside for 3 and -1.
  const Case cases[] = {{1, 100, 100, true}, {1, 100, 15, true},  {1, 100, 8, false},
                        {1, 2, 2, false},    {0, 185, 100, true}, {2, 195, 100, false},
                        {3, 2, 2, true},     {9, 198, 198, true}, {-1, 2, 2, true}};
  for (const Case& c : cases) {
    // The layout is assigned directly, since the outline depends on this number and not on which
    // states are loaded.
    e.layout = c.layout;
    std::unique_ptr<Gdiplus::GraphicsPath> path = e.GetOutlinePath();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->IsVisible(c.x, c.y), c.inside) << "layout " << c.layout << " at " << c.x << "," << c.y;
  }

  e.ApplyColorPreset(4);
  EXPECT_EQ(e.layout, 4);
  EXPECT_EQ(e.states.size(), 2u) << "other presets change only the layout";
  // An element in no layer has no box to derive an outline from, so callers have to expect null.
  GMbImageState loose;
  EXPECT_EQ(loose.GetOutlinePath(), nullptr);
}

TEST(ImageStateValues, TheStateIsTheTruncatedValue) {
  struct Case {
    double value;
    int state;
  };
  // The fraction is cut toward zero, so -0.5 gives state 0 and -1.2 gives -1. Values beyond the
  // int range stop at its ends and NaN gives 0, because converting such doubles directly to int is
  // undefined in C++.
  const Case cases[] = {{1.9, 1}, {-0.5, 0}, {5, 5}, {-1.2, -1}, {1e300, INT32_MAX}, {-1e300, INT32_MIN}, {NAN, 0}};
  for (const Case& c : cases) {
    GMbImageState e;
    e.SetValue(c.value);
    EXPECT_EQ(e.GetState(), c.state) << c.value;
    EXPECT_EQ(e.GetValue(), double(c.state));
  }

  GMbImageState e;
  // The state is not tied to the list: 4 is kept and reported as current although there are no
  // states at all.
  e.state = 4;
  int first = -1, last = -1, current = -1;
  e.GetStateRange(&first, &last, &current);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0) << "an empty list";
  EXPECT_EQ(current, 4);

  e.AddState(7);
  e.AddState(8);
  struct InCase {
    double x;
    int inside;
    double nearest;
  };
  // With two states the valid indexes are 0 and 1, and the value is truncated before the check. So
  // 1.99 counts as 1 and -0.5 as 0, both inside, and the output keeps its -9. Outside, the output
  // gets the closest end: 2.7 gives 1 and -1 gives 0.
  const InCase inCases[] = {{2.7, 0, 1}, {-0.5, 1, -9}, {1.99, 1, -9}, {-1, 0, 0}, {2, 0, 1}};
  for (const InCase& c : inCases) {
    double nearest = -9;
    EXPECT_EQ(e.InRange(c.x, &nearest), c.inside) << c.x;
    EXPECT_EQ(nearest, c.nearest) << c.x;
  }

  e.state = 1;
  double applied = -9;
  // 1.6 truncates to 1, the state already set, so nothing changes: the call answers 0 and does not
  // write its output. 0.3 truncates to 0, which is a change, so the state moves and the new value
  // is reported.
  EXPECT_EQ(e.StepToward(1.6, &applied), 0);
  EXPECT_EQ(applied, -9);
  EXPECT_EQ(e.StepToward(0.3, &applied), 1);
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(e.state, 0);
}

TEST(ImageStateDraw, StateOutsideTheListDrawsNothing) {
  Placed<GMbImageState> p;
  AddRedState(*p.element);
  AddRedState(*p.element);
  // Two states have indexes 0 and 1, so 5 names none. The value is not pulled back to the last
  // state; the element just draws nothing.
  p.element->SetValue(5);
  readout::Canvas canvas(200, 200);
  p.element->Draw(canvas.graphics);
  EXPECT_EQ(canvas.At(100, 100), readout::kWhite);
  // 1.9 truncates to index 1, the second state. The canvas was still white after the first draw,
  // so the red can come only from this one.
  p.element->SetValue(1.9);
  p.element->Draw(canvas.graphics);
  EXPECT_TRUE(readout::Near(canvas.At(100, 100), readout::kRed));
}

TEST(ImageStateDraw, RectPlacesThePictureInTheLayersLogicalBox) {
  Placed<GMbImageState> p;
  AddRedState(*p.element);
  p.element->fitToLayer = 0;
  // The rect counts in hundredths of the layer. On 200 px, 25 to 75 becomes 50 to 150 px, so (52,
  // 52) and (148, 148) lie just inside, and (46, 100) and (100, 154) just outside.
  p.element->rect = Draw3::Position(Gdiplus::RectF(25, 25, 50, 50));
  readout::Canvas canvas(200, 200);
  p.element->Draw(canvas.graphics);
  struct Case {
    float x, y;
    bool red;
  };
  for (const Case& c : {Case{52, 52, true}, Case{148, 148, true}, Case{100, 100, true}, Case{46, 100, false},
                        Case{100, 154, false}, Case{10, 10, false}}) {
    EXPECT_EQ(readout::Near(canvas.At(c.x, c.y), readout::kRed), c.red) << c.x << "," << c.y;
  }
}

TEST(Switch, AClickInTheLayerFlipsBetweenZeroAndOne) {
  Placed<GMbImageBtnEx> p;
  GMbImageBtnEx& e = *p.element;
  // The answers below are those of the default mode, 0.
  EXPECT_EQ(e.mode, 0);
  struct Case {
    int state, x, y, answered;
    double out;
  };
  // Only state 1 flips to 0; the others tried, 0, 2 and -3, all give 1. The layer's box includes 0
  // and 199 but not 200 or -1, and a miss answers 0 and leaves the output at -9.
  const Case cases[] = {{0, 100, 100, 1, 1}, {1, 100, 100, 1, 0}, {2, 100, 100, 1, 1}, {-3, 0, 0, 1, 1},
                        {0, 199, 199, 1, 1}, {0, 200, 100, 0, -9}, {1, 100, -1, 0, -9}};
  for (const Case& c : cases) {
    // ValueFromPoint works from the current state, so each case sets its own rather than relying
    // on the click before it.
    e.state = c.state;
    double out = -9;
    EXPECT_EQ(e.ValueFromPoint(c.x, c.y, &out), c.answered) << c.state << " at " << c.x << "," << c.y;
    EXPECT_EQ(out, c.out);
  }
  // Without a layer there is no box to hit, so even (0, 0) is a miss.
  GMbImageBtnEx loose;
  double out = -9;
  EXPECT_EQ(loose.ValueFromPoint(0, 0, &out), 0);
}

TEST(Switch, ButtonStylesCutTheStripIntoItsTwoHalves) {
  struct Case {
    int style, png, width, height;
  };
  // The strip's number is 163 plus the style, so style 5 uses 168. Width and height are those of
  // one half, not of the whole strip.
  const Case cases[] = {{0, 163, 40, 47}, {2, 165, 48, 50}, {3, 166, 54, 31}, {5, 168, 32, 42}};
  for (const Case& c : cases) {
    GMbImageBtnEx e;
    e.SetButtonStyle(c.style);
    ASSERT_EQ(e.states.size(), 2u) << c.style;
    ImageHolder strip;
    ASSERT_TRUE(ImageHolder::LoadPng(c.png, strip));
    for (int k = 0; k < 2; ++k) {
      const Gdiplus::Image* half = e.states[size_t(k)]->picture.image.image;
      ASSERT_NE(half, nullptr);
      EXPECT_EQ(int(half->GetWidth()), c.width);
      EXPECT_EQ(int(half->GetHeight()), c.height);
      // Samples a grid of pixels. State k starts at column k * width of the strip, so for style 0
      // the second state's column 0 is the strip's column 40.
      for (int y = 0; y < c.height; y += 5)
        for (int x = 0; x < c.width; x += 3)
          ASSERT_EQ(half->GetPixelArgb(x, y), strip.image->GetPixelArgb(k * c.width + x, y))
              << "strip " << c.png << " half " << k << " at " << x << "," << y;
    }
  }

  GMbImageBtnEx lamp;
  lamp.SetButtonStyle(7);
  ASSERT_EQ(lamp.states.size(), 2u);
  EXPECT_EQ(lamp.states[0]->picture.image.image->GetWidth(), 100u);
  const std::vector<uint8_t> before = records::Write(lamp);
  lamp.SetButtonStyle(9);
  EXPECT_EQ(lamp.layout, 9);
  // The layout is put back before comparing, so any remaining difference would have to come from
  // the states or another stored field.
  lamp.layout = 7;
  EXPECT_EQ(records::Write(lamp), before) << "style 9 changes only the layout";

  // A switch's own states only store their style.
  GMbImageBtnEx plain;
  // Here style 1 loads no picture, unlike style 1 of the state indicator; a switch gets its
  // pictures from SetButtonStyle.
  plain.AddState(1);
  EXPECT_EQ(plain.states[0]->style, 1);
  EXPECT_EQ(plain.states[0]->picture.image.image, nullptr);
}

TEST(ImageStateList, OperationsKeepOrderAndIgnoreIndexesThatNameNoState) {
  GMbImageState e;
  for (int s : {7, 8, 9}) e.AddState(s);
  struct Step {
    const char* what;
    void (*apply)(GMbImageState&);
    std::vector<int> styles;
  };
  // The steps build on each other: each one starts from the list the previous step left. MoveState
  // takes the destination first and then the source, so MoveState(0, 2) turns 7, 8, 9 into 9, 7,
  // 8.
  const Step steps[] = {
      {"move last to front", [](GMbImageState& x) { x.MoveState(0, 2); }, {9, 7, 8}},
      {"move first to end", [](GMbImageState& x) { x.MoveState(2, 0); }, {7, 8, 9}},
      {"remove middle", [](GMbImageState& x) { x.RemoveState(1); }, {7, 9}},
      {"insert at the end", [](GMbImageState& x) { x.InsertState(5, 2); }, {7, 9, 5}},
      {"insert at the front", [](GMbImageState& x) { x.InsertState(4, 0); }, {4, 7, 9, 5}},
      {"replace", [](GMbImageState& x) { x.ReplaceState(1, 6, nullptr); }, {4, 6, 9, 5}},
      {"bad indexes", [](GMbImageState& x) {
         // The list has four states here, so 4 is the first index past the end. Inserting at an
         // index beyond the end is ignored as well, whereas inserting exactly at the end, as in an
         // earlier step, appends.
         x.RemoveState(4);
         x.RemoveState(-1);
         x.MoveState(0, 9);
         x.ReplaceState(7, 1, nullptr);
         x.InsertState(1, 9);
       }, {4, 6, 9, 5}},
  };
  for (const Step& step : steps) {
    step.apply(e);
    EXPECT_EQ(Styles(e), step.styles) << step.what;
  }
  EXPECT_EQ(e.GetState(9), nullptr);
  // The list owns its states and GetState hands out a plain pointer into it, so that pointer must
  // not be kept past the removal of the state.
  EXPECT_EQ(e.GetState(0), e.states[0].get());

  // A user picture replaces a state as its only picture.
  ImageHolder image;
  ASSERT_TRUE(ImageHolder::LoadPng(174, image));
  e.ReplaceState(0, -10, &image);
  EXPECT_EQ(e.states[0]->style, -10);
  EXPECT_EQ(e.states[0]->picture.GetCellCount(), 1);
  EXPECT_NE(e.states[0]->picture.image.image, nullptr);

  // Copying a list onto itself keeps it.
  e.ApplyColorPreset(2);
  // Source and destination are the same list here. Clearing the destination before the source has
  // been copied would lose both states and their pictures.
  e.CopyStates(e.states, e.states);
  EXPECT_EQ(Styles(e), (std::vector<int>{2, 3}));
  ASSERT_NE(e.states[0]->picture.image.image, nullptr);
  EXPECT_EQ(e.states[0]->picture.image.image->GetWidth(), 100u);
}

TEST(ImageStateCopies, CloneCopiesEveryStateDeeply) {
  GMbImageBtnEx e;
  e.SetButtonStyle(4);
  e.state = 1;
  e.instanceName = L"Switch3";
  // Clone returns a raw pointer that the caller has to own.
  std::unique_ptr<GMbImageBtnEx> copy(e.Clone());
  EXPECT_EQ(copy->typeId, kTypeGMbImageBtnEx);
  EXPECT_EQ(copy->layout, 4);
  EXPECT_EQ(copy->state, 1);
  ASSERT_EQ(copy->states.size(), 2u);
  // The copy must hold its own image object. With a shared one, clearing the original's states
  // could take the picture away from the copy.
  EXPECT_NE(copy->states[0]->picture.image.image, e.states[0]->picture.image.image);
  EXPECT_EQ(records::Write(*copy), records::Write(e));
  e.ClearStates();
  EXPECT_EQ(copy->states.size(), 2u);
}

TEST(ImageStateThumbnails, OnePicturePerStateWithTheElementInItsSquare) {
  Placed<GMbImageState> p;
  AddRedState(*p.element);
  p.element->AddState(3);  // the grey lamp
  p.element->state = 1;
  std::vector<std::unique_ptr<ImageHolder>> out;
  // One call gives a picture for each state, whichever is current. State 1 is set beforehand so
  // that a change to the element's own state would show afterwards.
  p.element->RenderStateThumbnails(out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(p.element->state, 1) << "the element itself is not touched";
  for (const auto& holder : out) {
    ASSERT_NE(holder->image, nullptr);
    EXPECT_EQ(holder->image->GetWidth(), 100u);
    EXPECT_EQ(holder->image->GetHeight(), 100u);
    // These three points lie to the left of, to the right of and below the square in which the
    // element is drawn, so they keep the white background.
    EXPECT_EQ(holder->image->GetPixelArgb(10, 50), 0xFFFFFFFFu);
    EXPECT_EQ(holder->image->GetPixelArgb(90, 50), 0xFFFFFFFFu);
    EXPECT_EQ(holder->image->GetPixelArgb(50, 80), 0xFFFFFFFFu);
  }
  // (22, 14) and (78, 70) are near opposite corners of the square, and (50, 42) used below is its
  // middle.
  EXPECT_TRUE(readout::Near(out[0]->image->GetPixelArgb(22, 14), readout::kRed));
  EXPECT_TRUE(readout::Near(out[0]->image->GetPixelArgb(78, 70), readout::kRed));
  EXPECT_FALSE(readout::Near(out[1]->image->GetPixelArgb(50, 42), readout::kRed));
  EXPECT_NE(out[1]->image->GetPixelArgb(50, 42), 0xFFFFFFFFu) << "the grey lamp is drawn";
}

}  // namespace
