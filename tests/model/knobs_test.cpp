// Knobs: records and their version gates, the vector compositions, drawing order, strip frames
// chosen for values, the user picture turned to its value, presets, hit outlines, the parts'
// layer after cloning and the values taken from the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "canvas/image_holder.h"
#include "model/data_root.h"
#include "model/knobs.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/path.h"
#include "tests/draw/readout_canvas.h"
#include "tests/model/record_builder.h"
#include "tests/support/scene.h"

namespace {

using namespace GGauge;
using records::Bytes;

using support::Placed;

// The pixel at dial angle a (0 at the bottom, clockwise) and distance d from (cx, cy).
Gdiplus::PointF DialPoint(double a, double d, double cx = 100, double cy = 100) {
  // Screen y grows downward, so angle 0 adds the distance to y and lands at the bottom. Angle 90
  // is on the left and 270 on the right: DialPoint(270, 40) is (140, 100).
  const double rad = a * 3.14159265358979 / 180;
  return Gdiplus::PointF(float(cx - d * std::sin(rad)), float(cy + d * std::cos(rad)));
}

// Appends the block that the knob and its three parts share. Only the border type and colour, the
// fill type and the two fill colours differ between them. It returns the same builder so that
// calls can be chained.
Bytes& Appearance(Bytes& b, int32_t borderType, uint32_t borderColor, int32_t fillType, uint32_t c1, uint32_t c2) {
  return b.i32(1).i32(borderType).f32(0.1f).i32(borderColor).i32(1).i32(0).i32(fillType).i32(c1).i32(c2).i32(100).i32(0);
}

Bytes& MaskAndShadow(Bytes& b) { return b.i32(0).i32(0).rect(0, 0, 100, 100).i32(0).f32(0.5f).f32(0.5f).i32(0x80808080); }

// The layout a default knob is expected to write: its own head and appearance, then background,
// handle and top as complete nested members, then the knob's trailing fields. The handle ends in
// three doubles where the other two parts have one.
std::vector<uint8_t> DefaultKnobBytes(int32_t typeId, double size) {
  Bytes b;
  b.member(typeId, 3, "Knob", 2);
  Appearance(b, 4, 0xFF000000, 5, 0xFFA9A9A9, 0xFF000000);
  b.member(1533, 1, "Temp", 5);  // background
  Appearance(b, 4, 0xFF000000, 5, 0xFFA9A9A9, 0xFF000000);
  MaskAndShadow(b).f64(7.5);
  b.member(1534, 1, "Temp", 5);  // handle
  Appearance(b, 5, 0x40000000, 1, 0xFFFFFFFF, 0xFFFF0000);
  MaskAndShadow(b).f64(10).f64(50).f64(7.5);
  b.member(1533, 1, "Temp", 5);  // top
  Appearance(b, 5, 0xFF000000, 5, 0xFFA9A9A9, 0xFF000000);
  MaskAndShadow(b).f64(7.5);
  // Size, reserved and snapToDivisions close the record in this order. Older versions end earlier,
  // so the order decides which field an old record lacks.
  b.f64(size).i32(-1).i32(0);
  return b.data;
}

TEST(KnobRecords, DefaultKnobsWriteTheirPartsBackgroundHandleTop) {
  GMbKnob knob;
  GMbImageKnob imageKnob;
  // The two kinds differ only in type id and default size, 35 against 45.
  EXPECT_EQ(records::Write(knob), DefaultKnobBytes(1531, 35.0));
  EXPECT_EQ(records::Write(imageKnob), DefaultKnobBytes(1532, 45.0));
}

TEST(KnobRecords, OlderVersionsReadFewerTrailingFields) {
  GMbKnob source;
  // Both fields get values other than their defaults, -1 and 0, so a field that was read can be
  // told from one that was left alone.
  source.reserved = 7;
  source.snapToDivisions = 1;
  source.size = 20;
  const std::vector<uint8_t> full = records::Write(source);
  struct Case {
    int32_t version;
    size_t dropped;
    int32_t reserved, snap;
  };
  // Version 2 lacks the last 4 bytes, so snapToDivisions keeps its default 0. Version 1 lacks 8,
  // so reserved also stays at -1. The size comes before both and is read in each version.
  for (const Case& c : {Case{3, 0, 7, 1}, Case{2, 4, 7, 0}, Case{1, 8, -1, 0}}) {
    std::vector<uint8_t> bytes(full.begin(), full.end() - ptrdiff_t(c.dropped));
    // The version follows the four-byte type id, and changing its low byte is enough for the
    // values 1 to 3.
    bytes[4] = uint8_t(c.version);
    GMbKnob read;
    ByteStream in = records::Reader(bytes);
    read.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u) << "version " << c.version;
    EXPECT_EQ(read.size, 20);
    EXPECT_EQ(read.reserved, c.reserved) << "version " << c.version;
    EXPECT_EQ(read.snapToDivisions, c.snap) << "version " << c.version;
  }
}

TEST(KnobParts, EachVectorStyleSetsUpItsParts) {
  struct Case {
    int style;
    int backgroundStyle;
    double backgroundValue;
    double topRadius;
    int topStyle, handleStyle;
    double handleRadius, handleWidth, handleLength;
  };
  // size 40, value 25: multiples of the size, the background upright (180) for styles 2 and 60.
  const Case cases[] = {
      {0, 6, 25, 30, 0, 2, 37.2, 13.2, 9.2},       {1, 2, 25, 24.12, 0, 4, 36, 8, 21.8},
      {2, 0, 180, 36, 0, 9, 28, 13.2, 13.2},       {60, 0, 180, 38, 8, 9, 34.8, 7.2, 7.2},
      {61, 9, 25, 38, 8, 13, 34, 3.2, 28},         {62, 0, 25, 37.2, 10, 2, 36.8, 6.4, 16},
      {63, 7, 25, 34, 0, 13, 32, 3.2, 26},         {64, 0, 25, 38, 8, 13, 39.2, 3.2, 39.2},
      {65, 12, 25, 32, 11, 0, 29.6, 5.6, 6.4},     {66, 13, 25, 40, 14, 13, 39.2, 1.6, 22.4},
  };
  for (const Case& c : cases) {
    Placed<GMbKnob> p;
    GMbKnob& k = *p.element;
    k.size = 40;
    k.value = 25;
    k.SetStyle(c.style);
    readout::Canvas canvas(200, 200);
    // Draw works out the parts from size, value and style, so the checks have to come after it.
    // For style 0 and size 40 the top gets 0.75 * 40 = 30 and the handle 0.93 * 40 = 37.2.
    k.Draw(canvas.graphics);
    EXPECT_EQ(k.background.style, c.backgroundStyle) << c.style;
    EXPECT_EQ(k.background.radius, 40) << c.style;
    EXPECT_EQ(k.background.value, c.backgroundValue) << c.style;
    // Compared with a small tolerance because factors such as 0.93 have no exact binary form.
    EXPECT_NEAR(k.top.radius, c.topRadius, 1e-9) << c.style;
    EXPECT_EQ(k.top.style, c.topStyle) << c.style;
    EXPECT_EQ(k.top.value, 25) << c.style;
    EXPECT_EQ(k.handle.style, c.handleStyle) << c.style;
    EXPECT_NEAR(k.handle.radius, c.handleRadius, 1e-9) << c.style;
    EXPECT_NEAR(k.handle.width, c.handleWidth, 1e-9) << c.style;
    EXPECT_NEAR(k.handle.length, c.handleLength, 1e-9) << c.style;
    EXPECT_EQ(k.handle.value, 25) << c.style;
    EXPECT_NE(canvas.At(100, 100), readout::kWhite) << c.style;
    // What a later record writes is what the draw set up.
    GMbKnobBg written;
    ByteStream in = records::Reader(records::Write(k.background));
    written.Serialize(in);
    EXPECT_EQ(written.style, c.backgroundStyle);
  }
}

TEST(KnobDraw, NewKnobFillsItsWheelOfSeventyPixels) {
  Placed<GMbKnob> p;
  readout::Canvas canvas(200, 200);
  p.element->Draw(canvas.graphics);
  // A 200 px layer has 2 px to a unit, so doubling a radius gives pixels: 35 units are 70 px, the
  // top's 26.25 are 52.5 and the handle's 32.55 are 65.1.
  EXPECT_EQ(p.element->background.radius * 2, 70);
  EXPECT_DOUBLE_EQ(p.element->top.radius * 2, 52.5);
  EXPECT_NEAR(p.element->handle.radius * 2, 65.1, 1e-9);
  for (double a = 0; a < 360; a += 45) {
    // Eight directions are probed at 60 px, inside the 70 px wheel, and at 73 px, just past its
    // edge.
    const Gdiplus::PointF in = DialPoint(a + 15, 60), out = DialPoint(a + 15, 73);
    EXPECT_NE(canvas.At(in.X, in.Y), readout::kWhite) << a;
    EXPECT_EQ(canvas.At(out.X, out.Y), readout::kWhite) << a;
  }
}

TEST(KnobDraw, OnlyStyleOneDrawsTheHandleUnderTheTop) {
  struct Case {
    int style;
    double distance;  // units from the centre, where handle and top overlap
    Gdiplus::ARGB seen;
  };
  // Layer 200 x 200 (2 px a unit), size 35, value 0: the handle points to dial angle 30.
  for (const Case& c : {Case{1, 16, readout::kBlue}, Case{0, 25.5, readout::kRed}}) {
    Placed<GMbKnob> p;
    GMbKnob& k = *p.element;
    k.SetStyle(c.style);
    // Each part gets a solid colour of its own, so a single pixel tells which part lies uppermost.
    k.background.fill.type = 0;
    k.background.fill.color1 = readout::kGreen;
    k.top.fill.type = 0;
    k.top.fill.color1 = readout::kBlue;
    k.handle.fill.type = 0;
    k.handle.fill.color1 = readout::kRed;
    readout::Canvas canvas(200, 200);
    k.Draw(canvas.graphics);
    const Gdiplus::PointF at = DialPoint(30, 2 * c.distance);
    EXPECT_TRUE(readout::Near(canvas.At(at.X, at.Y), c.seen)) << "style " << c.style;
  }
}

TEST(KnobDraw, StylesWithoutADrawingStillOfferTheBackgroundOutline) {
  // For this class the strips are styles 4 to 19 and the vector drawings 0 to 2 and 60 to 66. The
  // numbers tried here fall before, between and after those ranges.
  for (int style : {3, 20, 59, 67, -1}) {
    Placed<GMbKnob> p;
    p.element->SetStyle(style);
    readout::Canvas canvas(200, 200);
    p.element->Draw(canvas.graphics);
    EXPECT_EQ(canvas.At(100, 100), readout::kWhite) << style;
    EXPECT_EQ(canvas.At(60, 60), readout::kWhite) << style;
    // Never painted: the background's constructor circle (7.5 units, 15 px) about the centre.
    std::unique_ptr<Gdiplus::GraphicsPath> outline = p.element->GetOutlinePath();
    ASSERT_NE(outline, nullptr) << style;
    // The points are 12 px and 18 px below the centre, on either side of the 15 px radius.
    EXPECT_TRUE(outline->IsVisible(100, 112)) << style;
    EXPECT_FALSE(outline->IsVisible(100, 118)) << style;
  }
  // A strip style's outline is the layer's square.
  Placed<GMbKnob> strip(300, 200);
  strip.element->SetStyle(9);
  std::unique_ptr<Gdiplus::GraphicsPath> square = strip.element->GetOutlinePath();
  ASSERT_NE(square, nullptr);
  // In a 300 x 200 layer the centred square runs from x = 50 to 250, so x = 52 is inside and x =
  // 48 is not.
  EXPECT_TRUE(square->IsVisible(52, 2));
  EXPECT_FALSE(square->IsVisible(48, 100));
}

TEST(KnobCopies, ACopysPartsBelongToTheCopysLayer) {
  // Declared outside the inner scope so that the copy outlives the tree it was cloned from.
  std::unique_ptr<GMbKnob> copy;
  {
    Placed<GMbKnob> source;
    source.element->SetStyle(3);  // draws nothing, so nothing re-parents the parts on a draw
    readout::Canvas canvas(200, 200);
    source.element->Draw(canvas.graphics);
    copy.reset(source.element->Clone());
  }  // the source tree is gone
  // The parts hold a pointer to their layer. A clone that kept the source's pointer would now
  // refer to a destroyed layer, so a copy starts with none.
  EXPECT_EQ(copy->background.parent, nullptr);
  EXPECT_EQ(copy->GetOutlinePath(), nullptr) << "a knob in no layer has no outline";

  GDataRoot other;
  other.canvas = Gdiplus::RectF(0, 0, 100, 60);
  GGroupLayer* layer = other.AddLayer(std::make_unique<GGroupLayer>());
  // The root takes ownership of the knob, and the returned pointer is used from here on. Adding it
  // must also set the layer in all three parts, since no draw follows that could do it.
  auto* placed = static_cast<GMbKnob*>(other.AddMember(layer, std::move(copy)));
  EXPECT_EQ(placed->background.parent, layer);
  EXPECT_EQ(placed->top.parent, layer);
  EXPECT_EQ(placed->handle.parent, layer);
  std::unique_ptr<Gdiplus::GraphicsPath> outline = placed->GetOutlinePath();
  ASSERT_NE(outline, nullptr);
  // The layer is 60 x 60 at (20, 0): the circle of 7.5 units (4.5 px) about (50, 30).
  EXPECT_TRUE(outline->IsVisible(50, 33));
  EXPECT_FALSE(outline->IsVisible(50, 36));
}

TEST(KnobPresets, PresetsColourThePartsAndChooseTheStyle) {
  struct Case {
    int preset;
    Gdiplus::ARGB handle1, top1, backgroundBorder, background2;
    float borderWidth;
  };
  const Case cases[] = {
      {63, 0xFFD5D5D5, 0xFF8A8A8A, 0xFFF0F0F0, 0xFF787878, 0.2f},
      {61, 0xFF8C8C8C, 0xFF320000, 0x96191919, 0xFF691E1E, 2.0f},
      {66, 0xFF787878, 0xFF000000, 0xFFF0F0F0, 0xFFA0A0A0, 0.2f},
  };
  for (const Case& c : cases) {
    GMbKnob k;
    k.ApplyColorPreset(c.preset);
    // The preset's number also becomes the style, so one call sets both the colours and the
    // composition.
    EXPECT_EQ(k.style, c.preset);
    EXPECT_EQ(k.handle.fill.color1, c.handle1) << c.preset;
    EXPECT_EQ(k.top.fill.color1, c.top1) << c.preset;
    EXPECT_EQ(k.background.border.color, c.backgroundBorder) << c.preset;
    EXPECT_EQ(k.background.fill.color2, c.background2) << c.preset;
    EXPECT_EQ(k.background.border.width, c.borderWidth) << c.preset;
    EXPECT_EQ(k.top.border.type, Draw3::BorderNone) << "the top's border is not touched";
    EXPECT_EQ(k.fill.color1, 0xFFA9A9A9u) << "the knob's own colours are not touched";
  }
  // Any other number is only a style: 5 shows strip 146.
  GMbKnob k;
  // The background's bytes are kept from before the preset, so the later comparison covers each
  // field it writes and not just the colours.
  const std::vector<uint8_t> parts = records::Write(k.background);
  k.ApplyColorPreset(5);
  EXPECT_EQ(k.style, 5);
  EXPECT_EQ(k.fill.usePicture, 1);
  EXPECT_EQ(k.fill.picture.GetCellCount(), 72);
  EXPECT_EQ(records::Write(k.background), parts);
}

TEST(KnobStyles, StripStylesLoadTheirStripsAndOthersDropThePicture) {
  struct Case {
    bool image;
    int style, png;
  };
  // Both classes use the same strips with shifted numbers: a plain knob shows 141 plus the style
  // and an image knob 145 plus the style. Style 4 of the first and style 0 of the second are
  // therefore both strip 145.
  for (const Case& c : {Case{false, 4, 145}, Case{false, 19, 160}, Case{true, 0, 145}, Case{true, 5, 150},
                        Case{true, 15, 160}}) {
    // Both kinds are held through the base class, so SetStyle has to be virtual for an image knob
    // to use its own numbering.
    std::unique_ptr<GMbKnob> k = c.image ? std::make_unique<GMbImageKnob>() : std::make_unique<GMbKnob>();
    k->SetStyle(c.style);
    EXPECT_EQ(k->fill.usePicture, 1);
    EXPECT_EQ(k->fill.pictureType, 100);
    EXPECT_EQ(k->fill.picture.GetMode(), 0);
    ImageHolder strip;
    ASSERT_TRUE(ImageHolder::LoadPng(c.png, strip));
    const Gdiplus::Image* held = k->fill.picture.image.image;
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->GetWidth(), strip.image->GetWidth());
    // Compares pixels spread along one row, from column 30 in steps of 97, so that more than the
    // start of the strip is checked.
    for (int x = 30; x < int(held->GetWidth()); x += 97)
      ASSERT_EQ(held->GetPixelArgb(x, 40), strip.image->GetPixelArgb(x, 40)) << c.png << " at " << x;
    k->SetStyle(-10);
    EXPECT_EQ(k->fill.usePicture, 1) << "the user picture style keeps the picture";
    // 16 and 20 are the first numbers after each class's strips. Changing to them has to drop the
    // picture along with the flag, or the old strip would stay in the knob.
    k->SetStyle(c.image ? 16 : 20);
    EXPECT_EQ(k->fill.usePicture, 0);
    EXPECT_EQ(k->fill.picture.GetCellCount(), 0);
  }
  GMbImageKnob viaPreset;
  viaPreset.ApplyColorPreset(5);
  EXPECT_EQ(viaPreset.style, 5);
  EXPECT_EQ(viaPreset.fill.picture.GetCellCount(), 72);

  struct Kind {
    int style, knob, imageKnob;
  };
  // The user picture, -10, is kind 2 for both classes. Styles 0 and 3 are where they differ: kind
  // 0 for a plain knob but 1 for an image knob, which already has strips there.
  for (const Kind& c : {Kind{-10, 2, 2}, Kind{-1, 0, 0}, Kind{0, 0, 1}, Kind{3, 0, 1}, Kind{4, 1, 1}, Kind{66, 1, 1}}) {
    EXPECT_EQ(GMbKnob().StyleKind(c.style), c.knob) << c.style;
    EXPECT_EQ(GMbImageKnob().StyleKind(c.style), c.imageKnob) << c.style;
  }
}

TEST(KnobDraw, TheStripFrameOfTheValuesAngleIsShownUpright) {
  // Strip 145 is a dark knob with a light grip line; the image knob (size 45) covers a 180 px square.
  struct Case {
    double value;
    double angle;  // on the default arc 30 to 330 over 0 to 100
  };
  // The arc is 300 degrees for 100 values, so the angle is 30 + 3 * value: 50 gives 180 and 80
  // gives 270. A value of -20 is held at the start of the arc and shows the same frame as 0.
  for (const Case& c : {Case{0, 30}, Case{50, 180}, Case{100, 330}, Case{-20, 30}, Case{80, 270}}) {
    Placed<GMbImageKnob> p;
    p.element->SetStyle(0);
    p.element->value = c.value;
    readout::Canvas canvas(200, 200);
    p.element->Draw(canvas.graphics);
    // The grip must be light at the expected angle and the body dark on the opposite side.
    // Checking both ends catches a frame that is half a turn off.
    const Gdiplus::PointF grip = DialPoint(c.angle, 48), across = DialPoint(c.angle + 180, 48);
    const Gdiplus::ARGB g = canvas.At(grip.X, grip.Y), a = canvas.At(across.X, across.Y);
    EXPECT_GT(readout::Channel(g, 8), 200) << "grip at value " << c.value;
    // The body is shaded (lighter under its gloss), always well below the grip.
    EXPECT_LT(readout::Channel(a, 8), 150) << "knob body across from the grip at value " << c.value;
  }
}

TEST(KnobDraw, EveryStripLeavesTheOuterRingOfItsSquareFree) {
  // A picture knob of size 30 sits inside a tick ring from 24 units outward: no strip may reach
  // it. On a 200 px layer a unit is 2 px, so the ring starts 48 px from the centre.
  for (int style = 0; style < 16; ++style) {
    // The start, middle and end of the range show different frames, and each of them has to stay
    // clear of the ring.
    for (double value : {0.0, 50.0, 100.0}) {
      Placed<GMbImageKnob> p;
      p.element->SetStyle(style);
      p.element->size = 30;
      p.element->value = value;
      readout::Canvas canvas(200, 200);
      p.element->Draw(canvas.graphics);
      EXPECT_NE(canvas.At(100, 100), readout::kWhite) << "strip " << style << " draws its knob";
      for (double a = 0; a < 360; a += 15) {
        // Size 30 gives a square with a half side of 60 px, so these distances lie between the
        // ring's start at 48 px and the edge of the picture's own square.
        for (double d : {49.0, 55.0, 59.0}) {
          const Gdiplus::PointF at = DialPoint(a, d);
          // Near: the scaled picture may leave a faint smoothing tail on the white.
          ASSERT_TRUE(readout::Near(canvas.At(at.X, at.Y), readout::kWhite, 12))
              << "strip " << style << " value " << value << " angle " << a << " distance " << d;
        }
      }
    }
  }
}

TEST(KnobDraw, AUserPictureTurnsToTheValuesAngle) {
  // A picture red in its upper half and blue in its lower half; at value 80 (dial angle 270, the
  // right) it is turned a quarter clockwise, so red lies to the right.
  auto* bitmap = new Gdiplus::Bitmap(40, 40);
  {
    // The inner scope destroys the Graphics object before the bitmap is handed on, so drawing is
    // finished by the time the knob uses it.
    Gdiplus::Graphics g(bitmap);
    const Gdiplus::SolidBrush red(Gdiplus::Color(readout::kRed)), blue(Gdiplus::Color(readout::kBlue));
    g.FillRectangle(&red, 0.0f, 0.0f, 40.0f, 20.0f);
    g.FillRectangle(&blue, 0.0f, 20.0f, 40.0f, 20.0f);
  }
  ImageHolder holder;
  ImageHolder::Attach(holder, bitmap);
  Placed<GMbKnob> p;
  // SetPicture also selects style -10, so no separate SetStyle call is needed.
  p.element->SetPicture(&holder);
  EXPECT_EQ(p.element->style, -10);
  p.element->value = 80;
  readout::Canvas canvas(200, 200);
  p.element->Draw(canvas.graphics);
  // The picture is upright at dial angle 180, that is at value 50. Value 80 lies 90 degrees
  // further clockwise, which brings the upper, red half to the right and the blue half to the
  // left.
  EXPECT_TRUE(readout::Near(canvas.At(140, 100), readout::kRed));
  EXPECT_TRUE(readout::Near(canvas.At(60, 100), readout::kBlue));
}

TEST(KnobDraw, ARangeThatPlacesNoValueDrawsNothing) {
  struct Case {
    int style;
    double span, value;
  };
  // With a span of 0 no value has a place on the arc, and NaN has none on any arc. Vector styles
  // and the strip style 4 are both tried, because each has to cope with this by itself.
  for (const Case& c : {Case{0, 0, 0}, Case{61, 0, 5}, Case{4, 0, 0}, Case{0, 100, NAN}, Case{4, 100, NAN}}) {
    Placed<GMbKnob> p;
    p.layer->span = c.span;
    p.element->ApplyColorPreset(c.style);
    p.element->value = c.value;
    readout::Canvas canvas(200, 200);
    p.element->Draw(canvas.graphics);
    // The result is ignored. The call is here to run the outline code on the same range and value
    // as the draw.
    p.element->GetOutlinePath();
    for (float x = 10; x < 200; x += 20)
      ASSERT_EQ(canvas.At(x, 100), readout::kWhite) << "style " << c.style << " span " << c.span << " at " << x;
  }
}

TEST(KnobOutline, ImageKnobSquaresByStyle) {
  struct Case {
    int style;
    float half;  // of a 200 px layer: 0.37, 0.4 or 0.5 of 100
  };
  // The half side depends on the style: 37 px for 0, 11 and -10, 40 for 3 and 4, and 50, the whole
  // layer, for 7 and 10.
  for (const Case& c : {Case{0, 37}, Case{3, 40}, Case{4, 40}, Case{7, 50}, Case{10, 50}, Case{11, 37}, Case{-10, 37}}) {
    Placed<GMbImageKnob> p;
    // The style is assigned without SetStyle, so no strip is loaded; the outline needs just the
    // number.
    p.element->style = c.style;
    std::unique_ptr<Gdiplus::GraphicsPath> path = p.element->GetOutlinePath();
    ASSERT_NE(path, nullptr);
    // The first point is one pixel in from the upper right corner, which a circle of the same half
    // width would not contain. The second is one pixel past the right side.
    EXPECT_TRUE(path->IsVisible(100 + c.half - 1, 100 - c.half + 1)) << c.style;
    EXPECT_FALSE(path->IsVisible(100 + c.half + 1, 100)) << c.style;
  }
}

TEST(KnobMouse, SnappingTakesOnlyTheDivisionValues) {
  Placed<GMbKnob> p;
  p.element->snapToDivisions = 1;
  std::set<double> seen;
  for (double a = 0; a < 360; a += 3) {
    // Each angle starts from the same value outside the range, so the answer cannot depend on the
    // point tried before.
    p.element->value = -1;
    const Gdiplus::PointF at = DialPoint(a, 60);
    double out = -5;
    // The mouse position is in whole pixels, so the computed point is rounded. The sweep also
    // covers the gap at the bottom between 330 and 30 degrees, where a value is still answered.
    ASSERT_EQ(p.element->ValueFromPoint(int(std::lround(at.X)), int(std::lround(at.Y)), &out), 1) << a;
    seen.insert(out);
  }
  // Equality of the sets shows two things: all eleven divisions can be reached, and nothing
  // between them is ever returned.
  EXPECT_EQ(seen, (std::set<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

  p.element->snapToDivisions = 0;
  p.element->value = -1;
  const Gdiplus::PointF at = DialPoint(45, 60);
  double out = -5;
  ASSERT_EQ(p.element->ValueFromPoint(int(std::lround(at.X)), int(std::lround(at.Y)), &out), 1);
  // Angle 45 is 15 degrees past the start at 3 degrees a value, which gives 5. Rounding to whole
  // pixels at 60 px moves the angle by less than a degree, well within the tolerance of 0.5.
  EXPECT_NEAR(out, 5, 0.5) << "unsnapped: the angle's own value";

  EXPECT_EQ(p.element->SetInteractive(1), 2);
  EXPECT_EQ(p.element->SetInteractive(0), 5);
}

}  // namespace
