#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scene.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"
#include "platform/gdiplus/image_codec.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Gauge;
using support::Near;

constexpr Gdiplus::ARGB R = 0xFFFF0000u;  // rim colour 1
constexpr Gdiplus::ARGB B = 0xFF0000FFu;  // rim colour 2: the bevel band
constexpr Gdiplus::ARGB F = 0xFF00FF00u;  // face
constexpr Gdiplus::ARGB W = 0xFFFFFFFFu;  // nothing drawn

// Solid fills that tell rim, bevel and face apart.
template <typename Frame>
void Colour(Frame& frame) {
  frame.rim.type = Draw3::FillSolid;
  frame.rim.color1 = R;
  frame.rim.color2 = B;
  frame.fill.type = Draw3::FillSolid;
  frame.fill.color1 = F;
}

// Writes the canvas as PNG to $DV_DUMP_DIR/<name>.png when that variable is set (for looking).
void Dump(const Gauge& g, const std::string& name) {
  const char* dir = std::getenv("DV_DUMP_DIR");
  if (!dir) return;
  std::vector<unsigned char> png;
  if (Gdiplus::EncodePng(g.canvas.bitmap, &png)) {
    std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
}

struct Probe {
  int x, y;
  Gdiplus::ARGB colour;
};

// On a 200 x 200 layer (unit 2, rim 6 units = 12 px): bevel 0.3 splits the rim 8.4 : 3.6 px, 0.5
// splits it 6 : 6 px.
TEST(FrameStyles, EachStyleDrawsItsBandsAndFace) {
  const struct {
    int style;
    std::vector<Probe> probes;
  } cases[] = {
      {0, {{2, 100, F}, {3, 3, W}, {100, 100, F}}},
      {1, {{6, 100, R}, {14, 100, F}, {3, 3, W}}},
      {2, {{4, 100, R}, {10, 100, B}, {14, 100, F}, {100, 4, R}, {3, 3, W}}},
      {4, {{2, 2, F}, {197, 197, F}}},
      {5, {{6, 100, R}, {100, 6, R}, {6, 6, R}, {14, 14, F}}},
      {6, {{4, 4, R}, {10, 10, B}, {14, 14, F}, {195, 100, R}}},
      {7, {{1, 1, W}, {2, 100, F}, {100, 100, F}}},
      {8, {{1, 1, W}, {6, 100, R}, {14, 100, F}}},
      {9, {{4, 100, R}, {10, 100, B}, {14, 100, F}}},
      {10, {{3, 3, W}, {2, 100, F}}},
      {11, {{6, 100, R}, {14, 100, F}}},
      {12, {{4, 100, R}, {10, 100, B}, {14, 100, F}}},
      {17, {{3, 100, R}, {9, 100, B}, {14, 100, F}, {3, 3, W}}},
      {18, {{3, 3, R}, {9, 9, B}, {14, 14, F}}},
      {19, {{3, 100, R}, {9, 100, B}, {14, 100, F}}},
      {20, {{3, 100, R}, {9, 100, B}, {14, 100, F}}},
      // Fans on the default arc (30 to 330): the top is covered, the bottom is open.
      {21, {{100, 4, F}, {100, 190, W}}},
      {22, {{100, 6, R}, {100, 20, F}, {100, 190, W}}},
      {23, {{100, 4, R}, {100, 10, B}, {100, 20, F}}},
      {24, {{100, 3, R}, {100, 9, B}, {100, 20, F}}},
      {25, {{100, 20, F}, {100, 190, W}, {30, 100, F}}},
      {26, {{2, 2, W}, {3, 100, F}, {100, 100, F}}},
      {27, {{6, 100, R}, {14, 100, F}}},
      {28, {{3, 100, R}, {9, 100, B}, {14, 100, F}}},
      {29, {{4, 100, R}, {10, 100, B}, {14, 100, F}}},
      // Plates: a rounded plate (inset 3.6 units = 7.2 px, or none) in the rim colour under a disc
      // in the swapped rim colour, the face 12 px inside the disc.
      {32, {{4, 100, B}, {14, 100, F}, {12, 40, R}, {3, 40, W}}},
      // Thermometer outlines: the closed end rounded, top or right.
      {30, {{100, 100, F}, {2, 2, W}, {3, 196, F}}},
      {31, {{197, 2, W}, {3, 3, F}, {100, 100, F}}},
      {33, {{4, 100, B}, {14, 100, F}, {3, 40, R}, {1, 1, W}}},
      // Half discs of the inscribed circle.
      {34, {{100, 50, F}, {100, 150, W}}},
      {35, {{50, 100, F}, {150, 100, W}}},
      {36, {{100, 150, F}, {100, 50, W}}},
      {37, {{150, 100, F}, {50, 100, W}}},
  };
  for (const auto& c : cases) {
    Gauge g(200, 200);
    auto* frame = g.Add<GMemberFrameRound>();
    Colour(*frame);
    frame->SetStyle(c.style);
    g.Draw();
    Dump(g, "frame_style_" + std::to_string(c.style));
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(Near(g.At(p.x, p.y), p.colour, 60)) << "style " << c.style << " at " << p.x << "," << p.y;
    }
  }
}

TEST(FrameStyles, GlassStaysCircularOnAWideLayer) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(0, 25, 100, 50);  // 200 x 100 px at y 50
  auto* frame = g.Add<GMemberFrameRound>();
  Colour(*frame);
  frame->SetStyle(3);
  g.Draw();
  Dump(g, "frame_glass_wide");
  // The circle of radius 50 about (100, 100): nothing left of it, face at the centre.
  EXPECT_TRUE(Near(g.At(40, 100), W, 0));
  EXPECT_TRUE(Near(g.At(100, 100), F, 60));
  EXPECT_TRUE(g.canvas.Inked(52, 100));
  const support::Box ink = g.canvas.Ink();
  EXPECT_NEAR(ink.Width(), 100, 2);
  EXPECT_NEAR(ink.Height(), 100, 2);
}

// The highlights alone (no rim or face fill) on 200 x 200, rim 12 px: an outer crescent between
// the rim circle and a circle shifted up and left (wide at the lower right, gone at the upper
// left), and a thin ring 86.3 to 88 px from the centre; the middle of the face stays clear.
TEST(FrameStyles, GlassHighlightsAreCrescentsAndARing) {
  Gauge g(200, 200);
  auto* frame = g.Add<GMemberFrameRound>();
  frame->SetStyle(3);
  frame->rim.type = Draw3::FillNone;
  frame->fill.type = Draw3::FillNone;
  g.Draw();
  Dump(g, "frame_glass_highlights");
  const struct {
    int x, y;
    bool glossed;
  } probes[] = {{100, 100, false}, {15, 100, false}, {100, 185, false},  // inside the ring
                {13, 100, true},   {100, 13, true},  {187, 100, true},   // the ring
                {196, 100, true},  {100, 196, true},  {168, 168, true},  // the outer crescent
                {20, 20, false}};                                        // outside the rim circle
  for (const auto& p : probes) {
    EXPECT_EQ(g.At(p.x, p.y) != W, p.glossed) << p.x << "," << p.y;
  }
}

TEST(FrameStyles, RimWidthZeroLetsTheFaceCoverTheShape) {
  for (int style : {1, 2, 17}) {
    Gauge g(200, 200);
    auto* frame = g.Add<GMemberFrameRound>();
    Colour(*frame);
    frame->SetStyle(style);
    frame->rim.rimWidth = 0;
    g.Draw();
    EXPECT_TRUE(Near(g.At(2, 100), F, 60)) << style;
  }
}

TEST(FrameStyles, NothingIsDrawnForUnknownStylesOrWithoutLayer) {
  for (int style : {38, -1, 100}) {
    Gauge g(100, 100);
    g.Add<GMemberFrameRound>()->SetStyle(style);
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank()) << style;
  }
  support::Canvas canvas(50, 50);
  GMemberFrameRound loose;
  loose.Draw(canvas.graphics);
  EXPECT_TRUE(canvas.Blank());
  EXPECT_EQ(loose.GetOutlinePath(), nullptr);
}

TEST(FrameStyles, OutlineIsTheOuterShapeOnTheLayer) {
  enum Kind { None, Circle, Rectangle, Rounded };
  const struct {
    int style;
    Kind kind;
  } cases[] = {{0, Circle},      {2, Circle},   {3, Circle},  {13, Circle}, {16, Circle}, {17, Circle},
               {4, Rectangle},   {18, Rectangle}, {-10, Rectangle}, {7, Rounded}, {32, Rounded}, {33, Rounded},
               {34, None},       {37, None},    {38, None},   {-1, None}};
  for (const auto& c : cases) {
    Gauge g(200, 200);
    auto* frame = g.Add<GMemberFrameRound>();
    frame->style = c.style;  // the outline does not need the picture
    const auto path = frame->GetOutlinePath();
    if (c.kind == None) {
      EXPECT_EQ(path, nullptr) << c.style;
      continue;
    }
    ASSERT_NE(path, nullptr) << c.style;
    EXPECT_TRUE(path->IsVisible(100, 100)) << c.style;
    EXPECT_EQ(path->IsVisible(1, 1), c.kind == Rectangle) << c.style;
    // The rounded rectangle reaches the middle of each side, as the circle does.
    EXPECT_TRUE(path->IsVisible(1, 100)) << c.style;
    EXPECT_EQ(path->IsVisible(8, 8), c.kind != Circle) << c.style;
  }
}

TEST(FrameStyles, PictureStylesLoadTheirBuiltInPicture) {
  Gauge g(200, 200);
  auto* frame = g.Add<GMemberFrameRound>();
  for (int style = 13; style <= 16; ++style) {
    frame->SetStyle(style);
    EXPECT_EQ(frame->fill.usePicture, 1);
    EXPECT_EQ(frame->fill.pictureType, Draw3::FillPictureFit);
    ASSERT_NE(frame->fill.picture.image.image, nullptr) << style;
    EXPECT_EQ(frame->StyleKind(style), 1);
  }
  frame->SetStyle(13);
  g.Draw();
  Dump(g, "frame_picture_13");
  // The chrome picture: a light face (dark ticks and labels read on it) inside a bezel that
  // ends in a dark outline, transparent corners.
  const Gdiplus::ARGB centre = g.At(100, 100);
  EXPECT_GT(support::Channel(centre, 16), 0xD0);
  EXPECT_TRUE(Near(g.At(2, 2), W, 0));
  EXPECT_GT(support::Channel(g.At(3, 100), 16), 0x80);

  frame->SetStyle(0);
  EXPECT_EQ(frame->fill.usePicture, 0);
  EXPECT_EQ(frame->fill.picture.GetCellCount(), 0);
  EXPECT_EQ(frame->StyleKind(-10), 2);
  EXPECT_EQ(frame->StyleKind(12), 0);
}

TEST(FrameStyles, UserPictureWithoutPictureFillsTheLayerPlainly) {
  Gauge g(100, 100);
  g.layer->rect = Gdiplus::RectF(10, 20, 50, 40);
  auto* frame = g.Add<GMemberFrameRound>();
  Colour(*frame);
  frame->SetStyle(-10);
  g.Draw();
  const support::Box ink = g.canvas.Ink();
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 20);
  EXPECT_EQ(ink.right, 59);
  EXPECT_EQ(ink.bottom, 59);
  EXPECT_TRUE(Near(g.At(30, 40), F, 0));
}

TEST(FrameStyles, DefaultsOfTheThreeClasses) {
  Gauge g(200, 200);
  auto* round = g.Add<GMemberFrameRound>();
  auto* rect = g.Add<GMemberFrameRect>();
  auto* capsule = g.Add<GMbFrameCapsule>();
  const struct {
    GMemberFrameRound* frame;
    int typeId, style, presets;
  } cases[] = {{round, 1508, 2, 16}, {rect, 1510, 6, 13}, {capsule, 1512, 12, 12}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.frame->typeId, c.typeId);
    EXPECT_EQ(c.frame->typeName, L"Background");
    EXPECT_EQ(c.frame->style, c.style);
    EXPECT_EQ(c.frame->GetColorPresetCount(), c.presets);
    EXPECT_EQ(c.frame->GetStyleCount(), 39);
    EXPECT_EQ(c.frame->mode, 5);
    EXPECT_EQ(c.frame->border.type, Draw3::BorderNone);
    EXPECT_EQ(c.frame->rim.rimWidth, 6.0);
    EXPECT_EQ(c.frame->rim.rimRatio, double(0.3f));
  }
}

TEST(FrameStyles, DefaultRecordBytes) {
  const auto expected = [](int typeId, int style) {
    return records::Bytes()
        .member(typeId, 1, "Background", 5)
        .i32(1).i32(5).f32(0.1f).i32(0xFF000000)                               // border
        .i32(1).i32(0).i32(5).i32(0xFFA9A9A9).i32(0xFF000000).i32(100)         // face fill
        .i32(style)
        .i32(1).i32(0).i32(5).i32(0xFFA9A9A9).i32(0xFF000000).i32(100)         // rim fill
        .i32(1).f64(6.0).f64(double(0.3f))
        .data;
  };
  GMemberFrameRound round;
  GMemberFrameRect rect;
  GMbFrameCapsule capsule;
  GMbFrameFanShaped fan;
  EXPECT_EQ(records::Write(round), expected(1508, 2));
  EXPECT_EQ(records::Write(rect), expected(1510, 6));
  EXPECT_EQ(records::Write(capsule), expected(1512, 12));
  EXPECT_EQ(records::Write(fan), expected(1509, 2));

  GMemberFrameSemiCircular semi;
  const auto semiBytes = records::Bytes()
                             .member(1511, 1, "Background", 5)
                             .i32(1).i32(5).f32(0.1f).i32(0xFF000000)
                             .i32(1).i32(0).i32(5).i32(0xFFA9A9A9).i32(0xFF000000).i32(100)
                             .i32(0)
                             .i32(1).i32(0).i32(5).i32(0xFFA9A9A9).i32(0xFF000000).i32(100)
                             .i32(1).f64(4.0).f64(double(0.3f))
                             .i32(0).f64(8.2)
                             .data;
  EXPECT_EQ(records::Write(semi), semiBytes);
}

TEST(FrameStyles, CloneAndRecordKeepRimAndPicture) {
  GMemberFrameRect source;
  source.SetStyle(14);
  source.rim.rimWidth = 3.25;
  source.rim.rimRatio = 0.7;
  source.rim.type = 0;
  source.rim.color1 = 0xFF123456;

  const std::unique_ptr<GMemberFrameRound> copy(source.Clone());
  EXPECT_EQ(copy->typeId, 1510);
  EXPECT_EQ(copy->GetColorPresetCount(), 13);
  EXPECT_EQ(records::Write(*copy), records::Write(source));
  EXPECT_NE(copy->fill.picture.image.image, nullptr);

  const std::vector<uint8_t> bytes = records::Write(source);
  GMemberFrameRect read;
  ByteStream in = records::Reader(bytes);
  read.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(read.rim.rimWidth, 3.25);
  EXPECT_EQ(read.rim.rimRatio, 0.7);
  EXPECT_EQ(read.rim.color1, 0xFF123456u);
  EXPECT_EQ(read.fill.usePicture, 1);
  EXPECT_NE(read.fill.picture.image.image, nullptr);
  EXPECT_EQ(records::Write(read), bytes);
}

TEST(FramePresets, RoundPresetsSetStyleThenFields) {
  GMemberFrameRound frame;
  frame.fill.type = 7;
  frame.rim.type = 8;
  frame.ApplyColorPreset(0);
  // Preset 0 recolours only: the types stay.
  EXPECT_EQ(frame.style, 3);
  EXPECT_EQ(frame.fill.type, 7);
  EXPECT_EQ(frame.rim.type, 8);
  EXPECT_EQ(frame.fill.color1, 0xFFFFFFFFu);
  EXPECT_EQ(frame.rim.color1, 0x6483B8FFu);
  EXPECT_EQ(frame.rim.color2, 0x640051BEu);
  EXPECT_EQ(frame.rim.rimWidth, 6.5);

  frame.ApplyColorPreset(9);
  EXPECT_EQ(frame.style, 2);
  EXPECT_EQ(frame.fill.type, 0);
  EXPECT_EQ(frame.fill.color2, 0xFFFFFFFFu);
  EXPECT_EQ(frame.rim.rimWidth, 2.0);

  const std::vector<uint8_t> before = records::Write(frame);
  frame.ApplyColorPreset(12);
  EXPECT_EQ(frame.style, 13);
  EXPECT_EQ(frame.fill.usePicture, 1);
  frame.ApplyColorPreset(0);
  EXPECT_EQ(frame.fill.usePicture, 0);

  // Numbers outside the table change nothing.
  frame.ApplyColorPreset(9);
  const std::vector<uint8_t> settled = records::Write(frame);
  EXPECT_EQ(settled, before);
  for (int n : {16, -1, 100}) {
    frame.ApplyColorPreset(n);
    EXPECT_EQ(records::Write(frame), settled) << n;
  }
}

TEST(FramePresets, RectAndCapsuleTables) {
  GMemberFrameRect rect;
  rect.ApplyColorPreset(3);
  EXPECT_EQ(rect.style, 5);
  EXPECT_EQ(rect.fill.type, 0);
  EXPECT_EQ(rect.rim.rimWidth, 6.0);  // the rectangular presets leave the width

  rect.border.type = 4;
  rect.fill.type = 1;
  rect.ApplyColorPreset(12);
  EXPECT_EQ(rect.style, 6);
  EXPECT_EQ(rect.border.type, 4);
  EXPECT_EQ(rect.fill.type, 1);
  EXPECT_EQ(rect.fill.color1, 0xFF101010u);
  EXPECT_EQ(rect.rim.color2, 0xFFE2E2E2u);
  EXPECT_EQ(rect.rim.rimWidth, 3.0);
  const std::vector<uint8_t> settled = records::Write(rect);
  rect.ApplyColorPreset(13);
  EXPECT_EQ(records::Write(rect), settled);

  GMbFrameCapsule capsule;
  capsule.rim.rimWidth = 9;
  for (int preset = 0; preset < 12; ++preset) {
    capsule.ApplyColorPreset(preset);
    EXPECT_EQ(capsule.style, preset == 3 || preset == 6 ? 11 : 12) << preset;
    EXPECT_EQ(capsule.rim.rimWidth, 9.0) << preset;
  }
  EXPECT_EQ(capsule.fill.color1, 0xFFC0C0C0u);  // the rectangular row 11
  const std::vector<uint8_t> last = records::Write(capsule);
  capsule.ApplyColorPreset(12);
  EXPECT_EQ(records::Write(capsule), last);
}

// ---- fan-shaped frame ----

TEST(FanFrame, FollowsTheLayerArc) {
  Gauge g(200, 200);
  auto* fan = g.Add<GMbFrameFanShaped>();
  Colour(*fan);
  g.Draw();
  Dump(g, "fan_default");
  // Start 30, sweep 300: the top is covered, the bottom (dial angle 0) is open.
  EXPECT_TRUE(Near(g.At(100, 4), R, 60));
  EXPECT_TRUE(Near(g.At(100, 10), B, 60));
  EXPECT_TRUE(Near(g.At(100, 30), F, 60));
  EXPECT_TRUE(Near(g.At(100, 190), W, 0));

  const auto before = fan->GetOutlinePath();
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(before->IsVisible(100, 10));
  EXPECT_FALSE(before->IsVisible(100, 190));
  g.layer->startAngle = 120;
  g.layer->sweepAngle = 120;  // the upper third only
  const auto after = fan->GetOutlinePath();
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->IsVisible(100, 10));
  EXPECT_FALSE(after->IsVisible(10, 100));
  EXPECT_TRUE(before->IsVisible(10, 100));
}

TEST(FanFrame, StylesAndPresets) {
  const struct {
    int style;
    bool drawn;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {-1, false}};
  for (const auto& c : cases) {
    Gauge g(100, 100);
    auto* fan = g.Add<GMbFrameFanShaped>();
    fan->SetStyle(c.style);
    g.Draw();
    EXPECT_EQ(!g.canvas.Blank(), c.drawn) << c.style;
  }
  GMbFrameFanShaped fan;
  EXPECT_EQ(fan.GetStyleCount(), 4);
  EXPECT_EQ(fan.GetColorPresetCount(), 12);
  fan.ApplyColorPreset(3);
  EXPECT_EQ(fan.style, 1);
  EXPECT_EQ(fan.rim.rimWidth, 4.5);
  const std::vector<uint8_t> settled = records::Write(fan);
  fan.ApplyColorPreset(12);
  EXPECT_EQ(records::Write(fan), settled);
}

// ---- semicircular frame ----

TEST(SemicircularFrame, BaseStripHeights) {
  // rimWidth 4 on 200 x 200: u 2, r 100, k 8; the outer base is trunc(200 / 8.2) = 24 px below the
  // centre line, the face's 24 - 8 = 16 px.
  Gauge g(200, 200);
  auto* semi = g.Add<GMemberFrameSemiCircular>();
  Colour(*semi);
  semi->SetStyle(1);
  g.Draw();
  Dump(g, "semi_rimmed");
  EXPECT_TRUE(Near(g.At(100, 112), F, 60));
  EXPECT_TRUE(Near(g.At(100, 121), R, 60));
  EXPECT_TRUE(Near(g.At(100, 127), W, 0));
  EXPECT_TRUE(Near(g.At(100, 4), R, 60));
  EXPECT_TRUE(Near(g.At(100, 12), F, 60));

  int base = 0;
  ASSERT_TRUE(semi->BaseHeight(100, base));
  EXPECT_EQ(base, 24);
  const auto outline = semi->GetOutlinePath();
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->IsVisible(100, 122));
  EXPECT_FALSE(outline->IsVisible(100, 126));
}

TEST(SemicircularFrame, BevelUsesItsOwnRatio) {
  Gauge g(200, 200);
  auto* semi = g.Add<GMemberFrameSemiCircular>();
  Colour(*semi);
  semi->SetStyle(2);
  semi->rim.rimRatio = 0.5;  // k 8: outer band 4 px, bevel 4 px
  g.Draw();
  EXPECT_TRUE(Near(g.At(100, 2), R, 60));
  EXPECT_TRUE(Near(g.At(100, 6), B, 60));
  EXPECT_TRUE(Near(g.At(100, 10), F, 60));
}

TEST(SemicircularFrame, PlainStyleStretchesWithTheLayer) {
  Gauge g(200, 200);
  g.layer->rect = Gdiplus::RectF(0, 25, 100, 50);  // 200 x 100 px
  auto* semi = g.Add<GMemberFrameSemiCircular>();
  Colour(*semi);
  g.Draw();
  // The plain half disc spans the layer's whole width; the outline stays on the square.
  EXPECT_TRUE(Near(g.At(5, 98), F, 60));
  const auto outline = semi->GetOutlinePath();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->IsVisible(5, 98));
  EXPECT_TRUE(outline->IsVisible(100, 60));
}

TEST(SemicircularFrame, StylesPresetsAndDegenerateBase) {
  for (int style : {-10, 3, -1}) {
    Gauge g(100, 100);
    g.Add<GMemberFrameSemiCircular>()->SetStyle(style);
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank()) << style;
  }
  GMemberFrameSemiCircular semi;
  semi.ApplyColorPreset(12);
  EXPECT_EQ(semi.style, 2);
  semi.SetStyle(0);
  semi.ApplyColorPreset(6);
  EXPECT_EQ(semi.style, 2);
  EXPECT_EQ(semi.fill.color1, 0xFF808000u);
  EXPECT_EQ(semi.rim.rimWidth, 3.0);

  // A divisor of 0 gives no base height: nothing is drawn and there is no outline.
  Gauge g(100, 100);
  auto* zero = g.Add<GMemberFrameSemiCircular>();
  zero->baseDivisor = 0;
  for (int style : {0, 1, 2}) {
    zero->SetStyle(style);
    g.Draw();
    EXPECT_TRUE(g.canvas.Blank()) << style;
  }
  EXPECT_EQ(zero->GetOutlinePath(), nullptr);
}

}  // namespace
