// The needle cap: what each style shows, its outlines, the built-in pictures, shadow, mask and
// presets.
#include <gtest/gtest.h>

#include "tests/support/scene.h"
#include "model/element_cap.h"
#include "platform/gdiplus/region.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Close;
using support::Scene;

constexpr Gdiplus::ARGB kRed = 0xFFFF0000u;
constexpr Gdiplus::ARGB kBlack = 0xFF000000u;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFFu;

// A cap of radius 40 px in the middle of a 200 x 200 canvas (radius 40 units at 2 px... = 20).
struct CapScene : Scene {
  CapScene() : Scene(200, 200) {
    cap = Add<GMemberCap>();
    cap->radius = 20;  // 40 px
  }
  GMemberCap* cap;
};

// Pixel at a fraction of the radius to the right of the centre (dx) and below it (dy).
Gdiplus::ARGB At(const support::Canvas& c, double dx, double dy) {
  return c.At(int(100 + dx * 40), int(100 + dy * 40));
}

TEST(Cap, EachStyleShowsItsShape) {
  // Solid red with a black border: where the cap is filled, where it is a hole, where nothing is.
  const struct {
    int style;
    bool centre;    // the centre filled
    bool ring;      // a point at 0.85 r to the right filled
    bool corner;    // a point at (0.8 r, 0.8 r), outside the circle, filled
    bool diagonal;  // (0.55 r, 0.55 r), inside the circle but outside the diamond
  } cases[] = {
      {0, true, true, false, true},    {1, true, true, false, true},    {3, true, true, false, true},
      {4, true, true, false, true},    {5, true, true, false, true},    {6, true, true, false, true},
      {11, false, true, false, true},  {12, false, true, false, true},  {13, false, true, false, true},
      {14, true, true, false, false},  {15, true, true, false, true},   {17, true, true, true, true},
      {2, false, false, false, false}, {7, false, false, false, false}, {8, false, false, false, false},
      {18, false, false, false, false}, {-1, false, false, false, false},
  };
  for (const auto& c : cases) {
    CapScene s;
    s.cap->style = c.style;
    s.cap->fill.type = Draw3::FillSolid;
    s.cap->fill.color1 = kRed;
    const auto canvas = s.Render();
    EXPECT_EQ(Close(At(*canvas, 0, 0), kRed), c.centre) << "style " << c.style;
    EXPECT_EQ(Close(At(*canvas, 0.85, 0), kRed), c.ring) << "style " << c.style;
    EXPECT_EQ(Close(At(*canvas, 0.8, 0.8), kRed), c.corner) << "style " << c.style;
    EXPECT_EQ(Close(At(*canvas, 0.55, 0.55), kRed), c.diagonal) << "style " << c.style;
    // Nothing outside the cap square.
    EXPECT_FALSE(canvas->Inked(100 + 45, 100)) << c.style;
  }
  // The ring styles' holes: 0.74 r, 0.6 r and 0.4 r.
  const struct {
    int style;
    double inside, outside;  // a fraction of r just inside the hole and just outside it
  } rings[] = {{11, 0.7, 0.8}, {12, 0.55, 0.65}, {13, 0.35, 0.45}};
  for (const auto& r : rings) {
    CapScene s;
    s.cap->style = r.style;
    s.cap->fill.type = Draw3::FillSolid;
    s.cap->fill.color1 = kRed;
    s.cap->border.type = Draw3::BorderNone;
    const auto canvas = s.Render();
    EXPECT_FALSE(canvas->Inked(int(100 + r.inside * 40), 100)) << r.style;
    EXPECT_TRUE(Close(At(*canvas, r.outside, 0), kRed)) << r.style;
  }
}

TEST(Cap, ShadedStylesDrawInnerPartsOnlyOnAGradient) {
  // Style 1 on a black-to-white gradient: an inner disc of 0.55 r in the mid grey.
  CapScene s;
  s.cap->style = 1;
  s.cap->fill.color1 = kBlack;
  s.cap->fill.color2 = kWhite;
  auto canvas = s.Render();
  EXPECT_TRUE(Close(At(*canvas, 0, 0), 0xFF7F7F7Fu, 2));
  EXPECT_TRUE(Close(At(*canvas, 0.45, 0), 0xFF7F7F7Fu, 2));
  EXPECT_FALSE(Close(At(*canvas, 0.62, 0.2), 0xFF7F7F7Fu, 2));
  // Styles 2, 7 and 8 on a gradient fill the disc; with a solid fill they draw only the rim.
  for (int style : {2, 7, 8}) {
    s.cap->style = style;
    s.cap->fill.type = Draw3::FillLinearForwardDiagonal;
    canvas = s.Render();
    EXPECT_TRUE(canvas->Inked(100, 100)) << style;
    s.cap->fill.type = Draw3::FillSolid;
    canvas = s.Render();
    EXPECT_FALSE(canvas->Inked(100, 100)) << style;
    EXPECT_TRUE(canvas->Inked(100 + 40, 100, 10)) << style;  // the rim
  }
}

TEST(Cap, OutlinesFollowTheStyle) {
  // Points relative to the centre in fractions of r, and whether the outline holds them.
  const struct {
    int style;
    bool centre, nearCorner, diamondGap;
  } cases[] = {
      // nearCorner (0.9 r, 0.9 r) is only in the square; diamondGap (0.6 r, 0.6 r) lies in the
      // circle and the plain octagon but not in the diamond.
      {0, true, false, true},
      {kStyleUserPicture, true, true, true},
      {9, true, false, true},
      {11, false, false, true},
      {14, true, false, true},  // the diamond's outline is the octagon
      {18, true, false, true},
      {-1, true, false, true},
  };
  for (const auto& c : cases) {
    CapScene s;
    s.cap->style = c.style;
    const std::unique_ptr<Gdiplus::Region> hit = s.cap->GetHitRegion();
    ASSERT_NE(hit, nullptr) << c.style;
    EXPECT_EQ(hit->IsVisible(100, 100), c.centre) << c.style;
    EXPECT_EQ(hit->IsVisible(100 + 36, 100 + 36), c.nearCorner) << c.style;
    EXPECT_EQ(hit->IsVisible(100 + 24, 100 + 24), c.diamondGap) << c.style;
    EXPECT_FALSE(hit->IsVisible(100 + 44, 100)) << c.style;
  }
  GMemberCap loose;
  EXPECT_EQ(loose.GetOutlinePath(), nullptr);
}

TEST(Cap, PictureStylesLoadTheBuiltInPictures) {
  const struct {
    int style;
    unsigned w, h;
  } cases[] = {{9, 236, 236}, {10, 75, 73}};
  for (const auto& c : cases) {
    CapScene s;
    s.cap->SetStyle(c.style);
    EXPECT_EQ(s.cap->StyleKind(c.style), 1);
    EXPECT_EQ(s.cap->fill.usePicture, 1);
    EXPECT_EQ(s.cap->fill.pictureType, 100);
    ASSERT_NE(s.cap->fill.picture.image.image, nullptr) << c.style;
    EXPECT_EQ(s.cap->fill.picture.image.image->GetWidth(), c.w);
    EXPECT_EQ(s.cap->fill.picture.image.image->GetHeight(), c.h);
    // The picture fills the cap square and nothing outside it.
    const auto canvas = s.Render();
    EXPECT_TRUE(canvas->Inked(100, 100)) << c.style;
    EXPECT_FALSE(canvas->Inked(100 + 44, 100)) << c.style;
    // Any drawn style drops it again.
    s.cap->SetStyle(0);
    EXPECT_EQ(s.cap->fill.usePicture, 0);
    EXPECT_EQ(s.cap->fill.picture.GetCellCount(), 0);
    EXPECT_EQ(s.cap->fill.picture.image.image, nullptr);
  }
  GMemberCap cap;
  EXPECT_EQ(cap.StyleKind(kStyleUserPicture), 2);
  EXPECT_EQ(cap.StyleKind(8), 0);
}

TEST(Cap, ShadowFollowsTheStyleAndTheOffset) {
  CapScene s;
  s.cap->shadow.enabled = 1;
  s.cap->shadow.color = 0xFF0000FFu;
  s.cap->shadow.dx = 5;  // 10 px
  s.cap->shadow.dy = 2.5f;
  const support::Box shadow = support::InkOf(*s.RenderShadow(*s.cap), 0xFF0000FFu, 60);
  EXPECT_NEAR(shadow.CentreX(), 110, 1);
  EXPECT_NEAR(shadow.CentreY(), 105, 1);
  EXPECT_NEAR(shadow.Width(), 80, 2);
  // The diamond's shadow is a diamond: its square's corner stays empty.
  s.cap->style = 14;
  const auto diamond = s.RenderShadow(*s.cap);
  EXPECT_TRUE(diamond->Inked(110, 105));
  EXPECT_FALSE(diamond->Inked(110 + 34, 105 + 34));
  // Picture styles have no shadow.
  for (int style : {9, 10, kStyleUserPicture}) {
    s.cap->SetStyle(style);
    EXPECT_EQ(s.cap->HasShadow(), 0) << style;
    EXPECT_TRUE(s.RenderShadow(*s.cap)->Blank()) << style;
  }
}

TEST(Cap, SitsOnTheCentreOfItsLayer) {
  // The layer is the left half of the canvas's design square.
  Scene s(200, 200, {0, 0, 50, 100});
  auto* cap = s.Add<GMemberCap>();
  cap->fill.type = Draw3::FillSolid;
  cap->fill.color1 = kRed;
  const support::Box ink = support::InkOf(*s.Render(), kRed);
  EXPECT_NEAR(ink.CentreX(), 50, 1);
  EXPECT_NEAR(ink.CentreY(), 100, 1);
  EXPECT_NEAR(ink.Width(), 15, 2);  // radius 7.5 units of 1 px
  const std::unique_ptr<Gdiplus::Region> hit = cap->GetHitRegion();
  EXPECT_TRUE(hit->IsVisible(50, 100));
  EXPECT_FALSE(hit->IsVisible(100, 100));
}

TEST(Cap, MaskClipsTheDrawingAndTheHitRegion) {
  CapScene s;
  s.cap->fill.type = Draw3::FillSolid;
  s.cap->fill.color1 = kRed;
  s.cap->mask.enabled = 1;
  s.cap->mask.rect = Draw3::Position(Gdiplus::RectF(0, 0, 50, 100));  // the left half
  const std::unique_ptr<Gdiplus::Region> hit = s.cap->GetHitRegion();
  EXPECT_TRUE(hit->IsVisible(90, 100));
  EXPECT_FALSE(hit->IsVisible(110, 100));
  const auto canvas = s.Render();
  EXPECT_TRUE(Close(canvas->At(90, 100), kRed));
  EXPECT_FALSE(canvas->Inked(110, 100));
  // The caller's own clip stays in force and comes back.
  support::Canvas clipped(200, 200);
  clipped.graphics.SetClip(Gdiplus::RectF(0, 0, 95, 200));
  s.cap->mask.rect = Draw3::Position(Gdiplus::RectF(0, 0, 100, 100));
  s.root.Draw(clipped.graphics);
  EXPECT_TRUE(clipped.Inked(90, 100));
  EXPECT_FALSE(clipped.Inked(105, 100));
  Gdiplus::Region after;
  clipped.graphics.GetClip(&after);
  EXPECT_FALSE(after.IsVisible(150, 100));
}

TEST(Cap, PresetsSetColoursOrPictures) {
  GMemberCap cap;
  cap.style = 5;
  cap.ApplyColorPreset(4);
  EXPECT_EQ(cap.style, 5);
  EXPECT_EQ(cap.border.type, 4);
  EXPECT_EQ(cap.border.color, 0xFF000000u);
  EXPECT_EQ(cap.border.width, 0.1f);
  EXPECT_EQ(cap.fill.type, 3);
  EXPECT_EQ(cap.fill.color1, 0xFFFFFFFFu);
  EXPECT_EQ(cap.fill.color2, 0xFFC0C0C0u);
  cap.ApplyColorPreset(6);
  EXPECT_EQ(cap.border.type, 5);
  EXPECT_EQ(cap.fill.type, 0);
  // Presets 7 and 8 choose the pictures and keep the colours.
  cap.ApplyColorPreset(7);
  EXPECT_EQ(cap.style, 9);
  EXPECT_EQ(cap.fill.usePicture, 1);
  EXPECT_EQ(cap.fill.color1, 0xFFC0C0C0u);
  cap.ApplyColorPreset(8);
  EXPECT_EQ(cap.style, 10);
  // Other presets change nothing.
  const std::vector<uint8_t> before = records::Write(cap);
  cap.ApplyColorPreset(9);
  cap.ApplyColorPreset(-1);
  EXPECT_EQ(records::Write(cap), before);
}

}  // namespace
