/*
 * Tests the round, adv and line label elements of a gauge. A test builds a Gauge, adds an element
 * to its layer, sets fields on either, and then calls CreateLabelPainter, whose result carries the
 * texts, their angles and the drawing settings. Fields have to be set before that call, so each
 * change is followed by a new painter. Other tests draw the gauge and look for ink on its canvas,
 * or compare written records with bytes assembled by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scene.h"
#include "model/tick_labels.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Gauge;
using Texts = std::vector<std::wstring>;

// The text at place i is from + i * step, so Numbers(100, -10, 11) runs from 100 down to 0.
Texts Numbers(int from, int step, int count) {
  Texts t;
  for (int i = 0; i < count; ++i) t.push_back(std::to_wstring(from + i * step));
  return t;
}

// A failed size check leaves this helper at once, which keeps the loop from indexing past a
// shorter list. The calling test still goes on.
void ExpectAngles(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

// Appends the font fields, which directly follow the member header in the label records, and hands
// back the builder so that the caller can chain the element's own fields.
records::Bytes& FontBytes(records::Bytes& b) { return b.i32(1).str("Tahoma").i32(0xFF000000).f64(10).i32(0); }

TEST(RoundLabels, TextsAndAnglesFromTheLayer) {
  Gauge g(200, 200);
  auto* labels = g.Add<GMemberScalesTextRound>();
  // Divisions count points, not intervals: 11 points on the 300 degree arc stand 300 / 10 = 30
  // degrees apart. Hiding the first text therefore moves the front angle from 30 to 60, and hiding
  // the last moves the back one from 330 to 300.
  const struct {
    double minimum, span;
    int divisions, decimals, showFirst, showLast;
    Texts texts;
    double firstAngle, lastAngle;
  } cases[] = {
      {0, 100, 11, 0, 1, 1, Numbers(0, 10, 11), 30, 330},
      {0, 100, 11, 1, 1, 1, {L"0.0", L"10.0", L"20.0", L"30.0", L"40.0", L"50.0", L"60.0", L"70.0", L"80.0", L"90.0",
                             L"100.0"}, 30, 330},
      {0, 100, 4, 0, 1, 1, {L"0", L"33", L"66", L"100"}, 30, 330},  // the integer part, not rounded
      {100, -100, 11, 0, 1, 1, Numbers(100, -10, 11), 30, 330},
      {0, 100, 11, 0, 0, 1, Numbers(10, 10, 10), 60, 330},  // the first text and its angle go together
      {0, 100, 11, 0, 1, 0, Numbers(0, 10, 10), 30, 300},
      {-1, 2, 3, 2, 1, 1, {L"-1.00", L"0.00", L"1.00"}, 30, 330},
  };
  // One element serves every case, so each pass sets all the varied fields again; otherwise a flag
  // from the previous row would leak into the next.
  for (const auto& c : cases) {
    g.layer->SetValueRange(c.minimum, c.span);
    g.layer->divisions = c.divisions;
    labels->decimals = c.decimals;
    labels->showFirst = c.showFirst;
    labels->showLast = c.showLast;
    const auto painter = labels->CreateLabelPainter();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->texts, c.texts) << c.minimum << " " << c.span << " " << c.divisions;
    // Has to stop the test on a mismatch, because front() and back() below are undefined on an
    // empty vector.
    ASSERT_EQ(painter->values.size(), c.texts.size());
    EXPECT_NEAR(painter->values.front(), c.firstAngle, 1e-9);
    EXPECT_NEAR(painter->values.back(), c.lastAngle, 1e-9);
  }
}

TEST(RoundLabels, PainterSettingsAndStoredDivisions) {
  Gauge g(200, 100);  // layer 100 x 100 at x 50: unit 1
  auto* labels = g.Add<GMemberScalesTextRound>();
  labels->radius = 30;
  labels->placement = 3;  // rotation mode
  labels->textStyle = 2;  // outside the circle
  labels->divisions = 3;  // not drawn
  const auto painter = labels->CreateLabelPainter();
  ASSERT_NE(painter, nullptr);
  // The circle is centred in the layer at (100, 50). With radius 30 its box starts at 100 - 30 =
  // 70 and 50 - 30 = 20 and is 60 wide and high.
  EXPECT_EQ(Gdiplus::RectF(painter->rect), Gdiplus::RectF(70, 20, 60, 60));
  // The names shift on the way to the painter: the element's placement arrives as rotationMode,
  // and its textStyle arrives as the painter's placement.
  EXPECT_EQ(painter->rotationMode, 3);
  EXPECT_EQ(painter->placement, 2);
  // Eleven is the layer's division count; the 3 stored in the element has no influence.
  EXPECT_EQ(painter->texts.size(), 11u);
}

TEST(RoundLabels, NothingForFewDivisionsNegativeDecimalsOrNoParent) {
  for (int divisions : {1, 0, -2}) {
    Gauge g(100, 100);
    g.layer->divisions = divisions;
    auto* labels = g.Add<GMemberScalesTextRound>();
    const auto painter = labels->CreateLabelPainter();
    // Fewer than two points still give a painter, just with empty lists, whereas negative decimals
    // below give no painter. Draw has to cope with both results.
    ASSERT_NE(painter, nullptr);
    EXPECT_TRUE(painter->texts.empty());
    EXPECT_TRUE(painter->values.empty());
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank()) << divisions;
  }
  // Negative decimals give no texts for the angles: nothing is drawn rather than a list read past
  // its end.
  Gauge g(100, 100);
  auto* labels = g.Add<GMemberScalesTextRound>();
  labels->decimals = -1;
  EXPECT_EQ(labels->CreateLabelPainter(), nullptr);
  g.Draw();
  EXPECT_TRUE(g.canvas.Blank());

  support::Canvas canvas(40, 40);
  // An element outside any layer has no arc or value range to take its labels from, so Draw leaves
  // the canvas blank and there is no outline.
  GMemberScalesTextRound loose;
  loose.Draw(canvas.graphics);
  EXPECT_TRUE(canvas.Blank());
  EXPECT_EQ(loose.GetOutlinePath(), nullptr);
}

TEST(RoundLabels, DrawsNextToTheDivisionPoints) {
  // Three points 0, 50, 100 at 30, 180 and 330 degrees; "50" stands inside the circle at the top.
  Gauge g(200, 200);
  g.layer->divisions = 3;
  g.Add<GMemberScalesTextRound>();
  g.Draw();
  const support::Box ink = g.canvas.Ink();
  ASSERT_FALSE(ink.Empty());
  EXPECT_LT(ink.top, 10);
  // Both windows are 40 x 40 pixels around x = 100. The end labels belong to points at about x 50
  // and 150, so the bottom window falls in the gap of the arc and has to stay empty.
  bool top = false, bottom = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 80; x < 120; ++x) top = top || g.canvas.Inked(x, y);
  for (int y = 160; y < 200; ++y)
    for (int x = 80; x < 120; ++x) bottom = bottom || g.canvas.Inked(x, y);
  EXPECT_TRUE(top);
  EXPECT_FALSE(bottom);
}

TEST(AdvLabels, ListSpreadOverTheArc) {
  Gauge g(200, 200);
  g.layer->startAngle = 180;
  g.layer->sweepAngle = 360;
  auto* labels = g.Add<GMbAdvTickLabels>();
  labels->labels = L"N,E,S,W,N";
  auto painter = labels->CreateLabelPainter();
  ASSERT_NE(painter, nullptr);
  EXPECT_EQ(painter->texts, (Texts{L"N", L"E", L"S", L"W", L"N"}));
  // Five texts leave four steps of 360 / 4 = 90 degrees. Angles run on past 360 instead of
  // wrapping, so the two N labels at 180 and 540 share one place on the dial.
  ExpectAngles(painter->values, {180, 270, 360, 450, 540});

  // The default list on its own arc; the flags are not drawn.
  labels->labels = L"A,B,C,D,E,F,G,H";
  // With this flag set, arcStart and arcSweep replace the layer's arc: eight texts over 70 degrees
  // leave seven steps of 10.
  labels->useCustomAngle = 1;
  labels->arcStart = 0;
  labels->arcSweep = 70;
  labels->showFirst = 0;
  labels->showLast = 0;
  painter = labels->CreateLabelPainter();
  ExpectAngles(painter->values, {0, 10, 20, 30, 40, 50, 60, 70});

  // Empty parts count.
  labels->labels = L"A,,B,";
  painter = labels->CreateLabelPainter();
  // The trailing comma opens a part as well, so three commas make four texts, each with its own
  // angle.
  EXPECT_EQ(painter->texts, (Texts{L"A", L"", L"B", L""}));
  EXPECT_EQ(painter->values.size(), 4u);

  // A single part leaves no step to divide the arc by, and an empty string counts as a single part
  // too. The result is no painter at all, unlike the round labels with one division.
  for (const wchar_t* one : {L"N", L""}) {
    labels->labels = one;
    EXPECT_EQ(labels->CreateLabelPainter(), nullptr);
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank());
  }
}

TEST(AdvLabels, PlacementAndRotation) {
  Gauge g(200, 200);
  auto* labels = g.Add<GMbAdvTickLabels>();
  labels->placement = 1;
  labels->style = 2;
  const auto painter = labels->CreateLabelPainter();
  ASSERT_NE(painter, nullptr);
  EXPECT_EQ(painter->rotationMode, 1);
  // Here style feeds the painter's placement, where the round labels use textStyle.
  EXPECT_EQ(painter->placement, 2);
  g.Draw();
  EXPECT_FALSE(g.canvas.Blank());
}

TEST(LineLabels, HorizontalAndVerticalPainters) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(0, 25, 100, 50);  // 200 x 100 px, unit 1
  auto* labels = g.Add<GMemberScalesTextLine>();
  labels->offset = 4;
  labels->placement = 2;
  g.layer->divisions = 5;
  const struct {
    int orientation;
    // Orientations 2 and 3 run vertically; a value outside the known range, such as 9, falls back
    // to horizontal.
    bool vertical;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {9, false}};
  for (const auto& c : cases) {
    g.layer->orientation = c.orientation;
    const auto painter = labels->CreateLabelPainter();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(dynamic_cast<Draw3::GPaintStringV*>(painter.get()) != nullptr, c.vertical) << c.orientation;
    EXPECT_EQ(painter->texts, (Texts{L"0", L"25", L"50", L"75", L"100"}));
    // Positions on a line use a scale of 0 to 360 for its whole length, so five points lie 90
    // apart.
    ExpectAngles(painter->values, {0, 90, 180, 270, 360});
    EXPECT_EQ(Gdiplus::RectF(painter->rect), Gdiplus::RectF(0, 50, 200, 100));
    EXPECT_FLOAT_EQ(painter->offset, 4);
    EXPECT_EQ(painter->placement, 2);
  }
  labels->decimals = -3;
  EXPECT_EQ(labels->CreateLabelPainter(), nullptr);
}

TEST(LineLabels, VerticalLabelsRunFromTheBottomUp) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(25, 0, 50, 100);  // 100 x 200 px at x 50
  g.layer->orientation = 3;
  g.layer->divisions = 2;
  g.layer->SetValueRange(0, 100);
  auto* labels = g.Add<GMemberScalesTextLine>();
  labels->showLast = 0;  // only "0", at the bottom
  g.Draw();
  const support::Box ink = g.canvas.Ink();
  ASSERT_FALSE(ink.Empty());
  // Canvas y grows downwards, so ink that starts below 150 of 200 pixels shows the lowest value at
  // the bottom end.
  EXPECT_GT(ink.top, 150);
}

TEST(Labels, PresetsSetOnlyTheFontColour) {
  GMemberScalesTextRound round;
  GMbAdvTickLabels adv;
  GMemberScalesTextLine line;
  for (GMember* element : std::vector<GMember*>{&round, &adv, &line}) {
    EXPECT_EQ(element->GetColorPresetCount(), 1);
  }
  round.ApplyColorPreset(1);
  adv.ApplyColorPreset(1);
  line.ApplyColorPreset(2);
  EXPECT_EQ(round.font.color, 0xFFFFFFFFu);
  EXPECT_EQ(adv.font.color, 0xFFFFFFFFu);
  EXPECT_EQ(line.font.color, 0xC8000000u);
  // These numbers select nothing, so the colours set by the calls above have to remain.
  round.ApplyColorPreset(2);
  adv.ApplyColorPreset(2);
  line.ApplyColorPreset(3);
  EXPECT_EQ(round.font.color, 0xFFFFFFFFu);
  EXPECT_EQ(adv.font.color, 0xFFFFFFFFu);
  EXPECT_EQ(line.font.color, 0xC8000000u);
  round.ApplyColorPreset(0);
  EXPECT_EQ(round.font.color, 0xFF000000u);
  EXPECT_EQ(round.GetStyleCount(), 4);
  EXPECT_EQ(adv.GetStyleCount(), 4);
  EXPECT_EQ(line.GetStyleCount(), 1);
}

TEST(Labels, RecordsAndClones) {
  records::Bytes round;
  round.member(1521, 1, "Circular Tick Mark Labels", 5);
  FontBytes(round).f64(50).i32(0).i32(0).i32(10).i32(0).i32(1).i32(1);
  GMemberScalesTextRound r;
  // A default element must write exactly these bytes, so a changed default or a reordered field
  // fails here.
  EXPECT_EQ(records::Write(r), round.data);

  records::Bytes adv;
  adv.member(1546, 1, "Adv Circular Tick Labels", 5);
  FontBytes(adv).f64(50).i32(0).i32(0).i32(1).i32(1).str("A,B,C,D,E,F,G,H").i32(0).f64(0).f64(360);
  GMbAdvTickLabels a;
  EXPECT_EQ(records::Write(a), adv.data);

  records::Bytes line;
  line.member(1522, 1, "Linear Tick Mark Labels", 5);
  FontBytes(line).f64(0).i32(1).i32(10).i32(0).i32(1).i32(1);
  GMemberScalesTextLine l;
  EXPECT_EQ(records::Write(l), line.data);

  // Values that differ from the defaults, including a letter outside ASCII, show that the copy and
  // the reader carry the data over rather than starting afresh.
  a.labels = L"Nord,Süd";
  a.arcSweep = 90;
  a.font.bold = 1;
  // Clone returns a raw pointer that the caller owns, hence the unique_ptr.
  const std::unique_ptr<GMbAdvTickLabels> copy(a.Clone());
  EXPECT_EQ(records::Write(*copy), records::Write(a));
  ByteStream in = records::Reader(records::Write(a));
  GMbAdvTickLabels back;
  back.Serialize(in);
  // Nothing may be left over: the reader has to consume precisely the fields that the writer
  // produced.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.labels, L"Nord,Süd");
  EXPECT_EQ(back.arcSweep, 90);
  EXPECT_EQ(back.font.bold, 1);

  r.decimals = 2;
  r.textStyle = 1;
  ByteStream in2 = records::Reader(records::Write(r));
  GMemberScalesTextRound backRound;
  backRound.Serialize(in2);
  EXPECT_EQ(records::Write(backRound), records::Write(r));
  l.offset = -3;
  const std::unique_ptr<GMemberScalesTextLine> lineCopy(l.Clone());
  EXPECT_EQ(records::Write(*lineCopy), records::Write(l));
}

}  // namespace
