#include "draw/lamp_styles.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "tests/support/canvas.h"

namespace {

using namespace Draw3;
using Gdiplus::ARGB;
using Gdiplus::RectF;
using support::Canvas;
using support::Channel;
using support::Distance;
using support::kBlue;
using support::kRed;

TEST(LampStyles, MixAveragesEveryChannelAlphaIncluded) {
  struct Case { ARGB a, b, mixed; } cases[] = {
      {0xFF7CFC00u, 0xFF006400u, 0xFF3EB000u},
      {0x80000000u, 0xFF000000u, 0xBF000000u},
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
      {0x01010101u, 0x00000000u, 0x00000000u},
  };
  for (const auto& c : cases) EXPECT_EQ(MixColor(c.a, c.b), c.mixed) << std::hex << c.a << " " << c.b;
}

TEST(LampStyles, CodesZeroToSevenMakeTheirStylesAndOthersNone) {
  const std::type_info* kinds[] = {&typeid(GStateCircular),   &typeid(GStateCircular2),
                                   &typeid(GStateCircularSignalLamp), &typeid(GStateRect),
                                   &typeid(GStateCircular3),  &typeid(GStateCircular4),
                                   &typeid(GStateCircular5),  &typeid(GStateRect2)};
  for (int code = 0; code < 8; ++code) {
    const std::unique_ptr<GState> lamp = CreateGState(code);
    ASSERT_NE(lamp, nullptr) << code;
    EXPECT_EQ(typeid(*lamp), *kinds[code]) << code;
  }
  for (int code : {-1, 8, 1000}) EXPECT_EQ(CreateGState(code), nullptr) << code;
}

// On a wide rectangle the round styles draw a lamp of diameter H centred in it and the
// rectangular styles fill it all; every style leaves the smoothing mode as it found it.
TEST(LampStyles, RoundStylesUseTheShorterSideAndRectangularOnesTheWholeRect) {
  const RectF rect(10, 20, 100, 40);  // centre (60, 40), R = 20
  for (int code = 0; code < 8; ++code) {
    SCOPED_TRACE(code);
    Canvas canvas(130, 80);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    CreateGState(code)->Draw(canvas.graphics, kRed, kBlue, rect);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeHighSpeed);
    const support::Box ink = canvas.Ink();
    ASSERT_FALSE(ink.Empty());
    // The wide mid-tone rims (0.25 R) straddle the outline; the shadow ring reaches 2 pixels out.
    const double out = code == LampCircular2 || code == LampRect ? 2.5 : code == LampCircular4 ? 2 : 0;
    if (code == LampRect || code == LampRect2) {
      EXPECT_NEAR(ink.left, 10 - out, 1);
      EXPECT_NEAR(ink.right, 109 + out, 1);
      EXPECT_NEAR(ink.top, 20 - out, 1);
      EXPECT_NEAR(ink.bottom, 59 + out, 1);
      continue;
    }
    EXPECT_NEAR(ink.CentreX(), 60, 1);
    EXPECT_NEAR(ink.CentreY(), 40, 1);
    EXPECT_NEAR(ink.Width(), 40 + 2 * out, 2);
    EXPECT_NEAR(ink.Height(), 40 + 2 * out, 2);
  }
}

TEST(LampStyles, HitPathsAreTheCentredCircleOrTheRectangle) {
  const RectF rect(10, 20, 100, 40);
  struct Probe { float x, y; bool round, rectangular; } probes[] = {
      {60, 40, true, true}, {79, 40, true, true}, {81, 40, false, true},
      {15, 40, false, true}, {109, 59, false, true}, {111, 40, false, false}};
  for (int code = 0; code < 8; ++code) {
    const std::unique_ptr<Gdiplus::GraphicsPath> path = CreateGState(code)->GetHitPath(rect);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetFillMode(), Gdiplus::FillModeAlternate);
    const bool rectangular = code == LampRect || code == LampRect2;
    for (const auto& p : probes) {
      EXPECT_EQ(path->IsVisible(p.x, p.y), rectangular ? p.rectangular : p.round)
          << "code " << code << " at " << p.x << ", " << p.y;
    }
  }
}

TEST(LampStyles, DefaultLampIsGreenWithTheLightAtTheCentre) {
  Canvas canvas(120, 130);
  CreateGState(LampCircular)->DrawDefault(canvas.graphics, RectF(10, 20, 100, 100));
  EXPECT_TRUE(support::Near(canvas.At(60, 70), 0xFF7CFC00u, 8));
  const ARGB rim = canvas.At(60, 22);
  EXPECT_LT(Distance(rim, 0xFF006400u), Distance(rim, 0xFF7CFC00u));
}

// Where the light sits in each style: c1 red (the light), c2 blue (the shade).
TEST(LampStyles, GradientsRunTheStatedWay) {
  auto redder = [](ARGB c) { return Channel(c, 16) > Channel(c, 0); };
  {
    // Vertical gradients start with c2 at the top, except the panel face, which starts with c1.
    Canvas disc(100, 100);
    CreateGState(LampCircular2)->Draw(disc.graphics, kRed, kBlue, RectF(0, 0, 100, 100));
    EXPECT_FALSE(redder(disc.At(50, 20)));
    EXPECT_TRUE(redder(disc.At(50, 80)));
    Canvas rect(100, 40);
    CreateGState(LampRect)->Draw(rect.graphics, kRed, kBlue, RectF(0, 0, 100, 40));
    EXPECT_FALSE(redder(rect.At(50, 8)));
    EXPECT_TRUE(redder(rect.At(50, 32)));
    Canvas panel(100, 100);
    CreateGState(LampRect2)->Draw(panel.graphics, kRed, kBlue, RectF(0, 0, 100, 100));
    EXPECT_TRUE(redder(panel.At(50, 20)));
    EXPECT_FALSE(redder(panel.At(50, 60)));
    EXPECT_TRUE(support::Near(panel.At(4, 50), 0xFFE0E0E0u, 4)) << "the light frame";
  }
  {
    // The sphere's light is up and to the left of the centre, its shade towards the far edge.
    Canvas sphere(100, 100);
    CreateGState(LampCircular3)->Draw(sphere.graphics, kRed, kBlue, RectF(0, 0, 100, 100));
    EXPECT_TRUE(support::Near(sphere.At(30, 30), kRed, 12));
    EXPECT_FALSE(redder(sphere.At(78, 78)));
  }
  {
    Canvas signal(100, 100);
    CreateGState(LampCircularSignalLamp)->Draw(signal.graphics, kRed, kBlue, RectF(0, 0, 100, 100));
    EXPECT_TRUE(support::Near(signal.At(5, 50), 0xFF808080u, 4)) << "the grey bezel";
    EXPECT_TRUE(redder(signal.At(50, 75)));
  }
  {
    // The gloss cap lightens the top of style 6 against style 0; the shadow of style 5 shows
    // just outside its disc.
    Canvas plain(100, 100), glossy(100, 100), shadowed(110, 110);
    CreateGState(LampCircular)->Draw(plain.graphics, kRed, kBlue, RectF(0, 0, 100, 100));
    CreateGState(LampCircular5)->Draw(glossy.graphics, kRed, kBlue, RectF(0, 0, 100, 100));
    EXPECT_GT(Channel(glossy.At(50, 15), 8), Channel(plain.At(50, 15), 8) + 60);
    CreateGState(LampCircular4)->Draw(shadowed.graphics, kRed, kBlue, RectF(5, 5, 100, 100));
    EXPECT_LT(Channel(shadowed.At(106, 55), 8), 240);
    EXPECT_EQ(shadowed.At(109, 55), support::kWhite);
  }
}

TEST(LampStyles, SphereFillStaysInsideItsDisc) {
  Canvas canvas(60, 60);
  FillSphereDisc(canvas.graphics, kRed, kBlue, Gdiplus::PointF(30, 30), 20);
  EXPECT_TRUE(support::Near(canvas.At(22, 22), kRed, 6)) << "the highlight at centre - 0.4 r";
  EXPECT_TRUE(support::Near(canvas.At(43, 43), kBlue, 40)) << "the far edge";
  EXPECT_EQ(canvas.At(30, 52), support::kWhite);
  EXPECT_EQ(canvas.At(7, 7), support::kWhite);
  const support::Box ink = canvas.Ink();
  EXPECT_NEAR(ink.left, 10, 1);
  EXPECT_NEAR(ink.right, 49, 1);
}

}  // namespace
