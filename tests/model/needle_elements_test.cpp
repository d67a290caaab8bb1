// Round needles and markers: where the needle points for a value, the shape each style builds,
// the mask on drawing and hitting, the mouse value and the presets.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/shapes_basic.h"
#include "tests/support/scene.h"
#include "model/element_needles.h"
#include "platform/gdiplus/region.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Box;
using support::Scene;

constexpr Gdiplus::ARGB kRed = 0xFFFF0000u;

// A needle on a 200 x 200 canvas whose layer runs from the left (90) over the top to the right
// (270), solid red, no border.
struct NeedleScene : Scene {
  NeedleScene() : Scene(200, 200) {
    layer->startAngle = 90;
    layer->sweepAngle = 180;
    needle = Add<GMemberNeedleRound>();
    needle->fill.type = Draw3::FillSolid;
    needle->fill.color1 = kRed;
    needle->border.type = Draw3::BorderNone;
  }
  GMemberNeedleRound* needle;
};

TEST(RoundNeedle, PointsAtItsValuesAngleHeldToTheArc) {
  // Layer 0-100 over 90-270; the needle reaches from the centre (100, 100) out 100 px (radius 50
  // units at 2 px). Probe near its tip, 90 px out.
  const struct {
    double value;
    double angle;  // dial angle the needle must point to
  } cases[] = {
      {0, 90}, {50, 180}, {100, 270}, {25, 135}, {250, 270}, {-0.001, 90}, {-1e300, 90}, {1e300, 270},
  };
  for (const auto& c : cases) {
    NeedleScene s;
    s.needle->style = 1;  // a bar, so its tip is as wide as the rest
    s.needle->value = c.value;
    const auto canvas = s.Render();
    const double a = c.angle * 3.14159265358979 / 180;
    const double tx = 100 - 90 * std::sin(a), ty = 100 + 90 * std::cos(a);
    EXPECT_TRUE(support::Close(canvas->At(int(std::lround(tx)), int(std::lround(ty))), kRed, 60))
        << "value " << c.value << " tip at " << tx << "," << ty;
    // Nothing on the opposite side of the centre.
    EXPECT_FALSE(canvas->Inked(int(std::lround(200 - tx)), int(std::lround(200 - ty)))) << c.value;
  }
}

TEST(RoundNeedle, DefaultNeedleIsATriangleFromTheRimToTheCentre) {
  // A 200 x 100 layer: u = 1, so the needle is 10 x 50 pixels and its tip 50 px from the centre.
  Scene s(200, 200, {0, 25, 100, 50});  // layout 0, 50, 200, 100
  s.layer->startAngle = 180;            // value 0 points up
  auto* needle = s.Add<GMemberNeedleRound>();
  needle->border.type = Draw3::BorderNone;
  const Box ink = s.Render()->Ink(20);
  ASSERT_FALSE(ink.Empty());
  EXPECT_NEAR(ink.top, 100 - 50, 1.5);
  EXPECT_NEAR(ink.bottom, 100, 1.5);
  EXPECT_NEAR(ink.Width(), 10, 2);
  EXPECT_NEAR(ink.CentreX(), 100, 1);
  // A triangle: narrow at the tip, full width at the centre end.
  const auto canvas = s.Render();
  int tipRow = 0, baseRow = 0;
  for (int x = 80; x < 120; ++x) {
    tipRow += canvas->Inked(x, 54, 20);
    baseRow += canvas->Inked(x, 98, 20);
  }
  EXPECT_LT(tipRow, 4);
  EXPECT_GE(baseRow, 8);
}

TEST(RoundNeedle, EachStyleBuildsItsShape) {
  NeedleScene s;
  s.needle->width = 10;
  s.needle->length = 40;
  const struct {
    int style;
    const std::type_info& type;
    int orientation;  // -1 when the shape has none
  } cases[] = {
      {0, typeid(Draw3::GShapeTriangle), 0},
      {1, typeid(Draw3::GShapeRect), -1},
      {2, typeid(Draw3::GShapeWedge), 0},
      {3, typeid(Draw3::GShapeTrapezoid), 0},
      {4, typeid(Draw3::GShapeSemiCircularAndRect), 0},
      {5, typeid(Draw3::GShapeSemiCircularAndRect), 1},
      {6, typeid(Draw3::GShapeSemiCircularAndRect), 4},
      {7, typeid(Draw3::GShapeCustom), -1},
      {8, typeid(Draw3::GShapeDiamond2), -1},
      {9, typeid(Draw3::GShapeTriangle), 0},
      {-1, typeid(Draw3::GShapeTriangle), 0},
      {kStyleUserPicture, typeid(Draw3::GShapeRect), -1},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<Draw3::GShape> shape = s.needle->CreateNeedleShape(c.style);
    ASSERT_NE(shape, nullptr);
    const Draw3::GShape& ref = *shape;
    EXPECT_EQ(typeid(ref), c.type) << c.style;
    // 2 px per unit.
    EXPECT_EQ(shape->Width, 20) << c.style;
    EXPECT_EQ(shape->Height, 80) << c.style;
    EXPECT_EQ(shape->X, 0);
    if (auto* t = dynamic_cast<Draw3::GShapeTriangle*>(shape.get())) {
      EXPECT_EQ(t->orientation, c.orientation);
    }
    if (auto* w = dynamic_cast<Draw3::GShapeWedge*>(shape.get())) {
      EXPECT_EQ(w->orientation, c.orientation);
    }
    if (auto* t = dynamic_cast<Draw3::GShapeTrapezoid*>(shape.get())) {
      EXPECT_EQ(t->orientation, c.orientation);
      EXPECT_FLOAT_EQ(t->narrowRatio, 0.6f);
    }
    if (auto* r = dynamic_cast<Draw3::GShapeSemiCircularAndRect*>(shape.get())) {
      EXPECT_EQ(r->orientation, c.orientation) << c.style;
    }
    if (auto* k = dynamic_cast<Draw3::GShapeCustom*>(shape.get())) {
      EXPECT_FLOAT_EQ(k->tipWidthRatio, 0.5f);
      EXPECT_FLOAT_EQ(k->shoulderRatio, 0.65f);
      EXPECT_EQ(k->tipDirection, 0);
    }
  }
  // Style 9 draws exactly what style 0 draws.
  s.needle->style = 0;
  const auto zero = s.Render();
  s.needle->style = 9;
  EXPECT_TRUE(support::SamePixels(*zero, *s.Render()));
}

TEST(RoundMarker, MarkStylesFollowTheSharedTable) {
  Scene s(100, 100);
  auto* marker = s.Add<GMemberMarkerRound>();
  const struct {
    int style;
    const std::type_info& type;
    int orientation;
  } cases[] = {
      {0, typeid(Draw3::GShapeRect), -1},          {kStyleUserPicture, typeid(Draw3::GShapeRect), -1},
      {1, typeid(Draw3::GShapeRoundRect), -1},     {2, typeid(Draw3::GShapeTriangle), 0},
      {3, typeid(Draw3::GShapeTriangle), 1},       {4, typeid(Draw3::GShapeWedge), 0},
      {5, typeid(Draw3::GShapeWedge), 1},          {6, typeid(Draw3::GShapeTrapezoid), 0},
      {7, typeid(Draw3::GShapeTrapezoid), 1},      {8, typeid(Draw3::GShapeEllipse), -1},
      {9, typeid(Draw3::GShapeRound), -1},         {10, typeid(Draw3::GShapeDiamond), -1},
      {11, typeid(Draw3::GShapeSemiCircularAndRect), 0}, {12, typeid(Draw3::GShapeSemiCircularAndRect), 1},
      {13, typeid(Draw3::GShapeSemiCircularAndRect), 4}, {14, typeid(Draw3::GShapeRect), -1},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<Draw3::GShape> shape = marker->CreateNeedleShape(c.style);
    ASSERT_NE(shape, nullptr);
    const Draw3::GShape& ref = *shape;
    EXPECT_EQ(typeid(ref), c.type) << c.style;
    EXPECT_EQ(shape->Width, 10);
    EXPECT_EQ(shape->Height, 10);
    if (auto* t = dynamic_cast<Draw3::GShapeTriangle*>(shape.get())) {
      EXPECT_EQ(t->orientation, c.orientation);
    }
    if (auto* w = dynamic_cast<Draw3::GShapeWedge*>(shape.get())) {
      EXPECT_EQ(w->orientation, c.orientation);
    }
    if (auto* t = dynamic_cast<Draw3::GShapeTrapezoid*>(shape.get())) {
      EXPECT_EQ(t->orientation, c.orientation);
    }
    if (auto* r = dynamic_cast<Draw3::GShapeSemiCircularAndRect*>(shape.get())) {
      EXPECT_EQ(r->orientation, c.orientation);
    }
    if (auto* r = dynamic_cast<Draw3::GShapeRoundRect*>(shape.get())) {
      EXPECT_EQ(r->cornerPercent, 20);
    }
  }
}

TEST(RoundMarker, IsAShortMarkAtTheRim) {
  Scene s(200, 200);
  s.layer->startAngle = 180;  // value 0 at the top
  auto* marker = s.Add<GMemberMarkerRound>();
  marker->border.type = Draw3::BorderNone;
  const Box ink = s.Render()->Ink(20);
  // 10 units = 20 px from the rim inwards.
  EXPECT_NEAR(ink.top, 0, 1.5);
  EXPECT_NEAR(ink.bottom, 20, 1.5);
  EXPECT_NEAR(ink.Width(), 20, 2);
}

TEST(RoundNeedle, UserPictureStyleHasNoBorderAndNoShadow) {
  NeedleScene s;
  s.needle->value = 50;
  s.needle->shadow.enabled = 1;
  s.needle->fill.type = Draw3::FillNone;
  s.needle->border.type = Draw3::BorderSolid;
  s.needle->border.width = 2;
  // A drawn style with no fill shows its border.
  s.needle->style = 1;
  EXPECT_FALSE(s.Render()->Blank());
  EXPECT_EQ(s.needle->HasShadow(), 1);
  EXPECT_FALSE(s.RenderShadow(*s.needle)->Blank());
  // The user picture without an image: no border drawn, and no shadow.
  s.needle->SetStyle(kStyleUserPicture);
  s.needle->fill.usePicture = 1;
  EXPECT_TRUE(s.Render()->Blank());
  EXPECT_EQ(s.needle->HasShadow(), 0);
  EXPECT_TRUE(s.RenderShadow(*s.needle)->Blank());
}

TEST(RoundNeedle, ShadowIsTheShapeMovedByTheOffset) {
  NeedleScene s;
  s.needle->value = 50;  // points up
  s.needle->style = 1;
  s.needle->shadow.enabled = 1;
  s.needle->shadow.color = 0xFF0000FFu;
  s.needle->shadow.dx = 5;  // 10 px
  s.needle->shadow.dy = 0;
  const Box needle = s.Render()->Ink(20);
  const Box shadow = support::InkOf(*s.RenderShadow(*s.needle), 0xFF0000FFu, 60);
  ASSERT_FALSE(shadow.Empty());
  EXPECT_NEAR(shadow.CentreX() - needle.CentreX(), 10, 1.5);
  EXPECT_NEAR(shadow.top, needle.top, 1.5);
}

TEST(RoundNeedle, MaskClipsTheDrawingAndTheHitRegion) {
  // Needle pointing right from the centre; the mask keeps the left half of the canvas.
  NeedleScene s;
  s.needle->value = 100;
  s.needle->width = 20;
  s.needle->style = 1;
  s.needle->mask.enabled = 1;
  s.needle->mask.rect = Draw3::Position(Gdiplus::RectF(0, 0, 60, 100));  // x < 120 px
  // The hit region is already cut before the first draw.
  std::unique_ptr<Gdiplus::Region> hit = s.needle->GetHitRegion();
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsVisible(110, 100));
  EXPECT_FALSE(hit->IsVisible(150, 100));
  const auto canvas = s.Render();
  EXPECT_TRUE(canvas->Inked(110, 100));
  EXPECT_FALSE(canvas->Inked(150, 100));
  // A mask of another shape clips nothing: drawn whole and hit whole.
  s.needle->mask.shape = 1;
  EXPECT_TRUE(s.Render()->Inked(150, 100));
  hit = s.needle->GetHitRegion();
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsVisible(150, 100));
  // Without a mask the region is the turned outline.
  s.needle->mask.enabled = 0;
  hit = s.needle->GetHitRegion();
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsVisible(190, 100));
  EXPECT_FALSE(hit->IsVisible(100, 50));
}

TEST(RoundNeedle, DegenerateRangesDrawNothingAndHaveNoOutline) {
  for (double span : {0.0, std::nan(""), double(INFINITY)}) {
    NeedleScene s;
    s.layer->span = span;
    s.needle->value = 10;
    EXPECT_TRUE(s.Render()->Blank()) << span;
    EXPECT_EQ(s.needle->GetOutlinePath(), nullptr) << span;
    EXPECT_EQ(s.needle->GetHitRegion(), nullptr) << span;
  }
  NeedleScene s;
  s.needle->value = std::nan("");
  EXPECT_TRUE(s.Render()->Blank());
  // Drawing on after a degenerate needle still works.
  s.needle->value = 50;
  EXPECT_FALSE(s.Render()->Blank());
  // Without a layer: nothing at all.
  GMemberNeedleRound loose;
  EXPECT_EQ(loose.CreateNeedleShape(0), nullptr);
  EXPECT_EQ(loose.CreateNeedlePainter(false), nullptr);
  EXPECT_EQ(loose.GetOutlinePath(), nullptr);
}

TEST(RoundNeedle, ValueFromPointFollowsThePointersAngle) {
  NeedleScene s;
  double v = -1;
  EXPECT_EQ(s.needle->ValueFromPoint(100, 20, &v), 1);  // straight up: the middle of 90-270
  EXPECT_NEAR(v, 50, 1e-4);
  EXPECT_EQ(s.needle->ValueFromPoint(180, 100, &v), 1);  // right: the end
  EXPECT_NEAR(v, 100, 1e-4);
  s.needle->value = 100;
  v = -1;
  EXPECT_EQ(s.needle->ValueFromPoint(190, 100, &v), 0);  // unchanged value
  EXPECT_EQ(v, -1);
}

TEST(RoundNeedle, PresetsSetTheLookAndNarrowOnlyOnce) {
  GMemberNeedleRound needle;
  needle.border.width = 3;
  needle.ApplyColorPreset(3);
  EXPECT_EQ(needle.style, 2);
  EXPECT_EQ(needle.border.type, 5);
  EXPECT_EQ(needle.border.width, 0.1f);
  EXPECT_EQ(needle.fill.type, 0);
  EXPECT_EQ(needle.fill.color1, 0xFF000000u);
  EXPECT_EQ(needle.fill.color2, 0xFFFF0000u);
  needle.ApplyColorPreset(7);
  EXPECT_EQ(needle.style, 3);
  EXPECT_EQ(needle.fill.type, 1);
  EXPECT_EQ(needle.fill.color1, 0xFFFF0000u);
  // Preset 0 keeps the style.
  needle.ApplyColorPreset(0);
  EXPECT_EQ(needle.style, 3);
  EXPECT_EQ(needle.border.color, 0x40000000u);
  // Preset 2 narrows the width by the single-precision 0.8, and applying it again does not
  // narrow the same width further; after an edit it narrows the new width.
  needle.ApplyColorPreset(2);
  EXPECT_EQ(needle.width, 10.0 * double(0.8f));
  needle.ApplyColorPreset(2);
  EXPECT_EQ(needle.width, 10.0 * double(0.8f));
  needle.width = 20;
  needle.ApplyColorPreset(2);
  EXPECT_EQ(needle.width, 20.0 * double(0.8f));
  // Out of range: nothing changes.
  GMemberNeedleRound before;
  GMemberNeedleRound after;
  after.ApplyColorPreset(8);
  after.ApplyColorPreset(-1);
  EXPECT_EQ(records::Write(after), records::Write(before));
}

TEST(RoundMarker, PresetsDifferFromTheNeedles) {
  const struct {
    int preset, style;
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 2}, {7, 3}};
  for (const auto& c : cases) {
    GMemberMarkerRound marker;
    marker.width = 12;
    marker.ApplyColorPreset(c.preset);
    EXPECT_EQ(marker.style, c.style) << c.preset;
  }
  GMemberMarkerRound marker;
  marker.width = 12;
  marker.ApplyColorPreset(7);
  EXPECT_EQ(marker.length, 12);
  marker.ApplyColorPreset(2);
  EXPECT_EQ(marker.width, 12 * double(0.8f));
  EXPECT_EQ(marker.GetColorPresetCount(), 8);
  EXPECT_EQ(marker.typeId, kTypeGMemberMarkerRound);
  // A clone is a marker.
  std::unique_ptr<GMemberNeedleRound> copy(marker.Clone());
  EXPECT_NE(dynamic_cast<GMemberMarkerRound*>(copy.get()), nullptr);
}

}  // namespace

namespace {

using support::SamePixels;

TEST(RoundNeedle, KeptPictureFollowsEveryChangeOfLook) {
  // The needle keeps its picture between draws; after each change it must draw what a needle
  // that never drew before draws.
  const struct {
    const char* what;
    void (*change)(GMemberNeedleRound&, GGroupLayer&);
  } cases[] = {
      {"value only", [](GMemberNeedleRound& n, GGroupLayer&) { n.value = 80; }},
      {"fill colour", [](GMemberNeedleRound& n, GGroupLayer&) { n.fill.color1 = 0xFF0000FFu; }},
      {"fill type", [](GMemberNeedleRound& n, GGroupLayer&) {
         n.fill.type = Draw3::FillLinearHorizontal;
         n.fill.color2 = 0xFF00FF00u;
       }},
      {"border", [](GMemberNeedleRound& n, GGroupLayer&) {
         n.border.type = Draw3::BorderSolid;
         n.border.color = 0xFF000000u;
       }},
      {"style", [](GMemberNeedleRound& n, GGroupLayer&) { n.style = 1; }},
      {"width", [](GMemberNeedleRound& n, GGroupLayer&) { n.width = 18; }},
      {"layer size", [](GMemberNeedleRound&, GGroupLayer& l) { l.rect = Gdiplus::RectF(10, 10, 60, 60); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NeedleScene kept;
    kept.needle->value = 30;
    kept.needle->shadow.enabled = 1;
    kept.Render();
    c.change(*kept.needle, *kept.layer);
    NeedleScene fresh;
    fresh.needle->value = 30;
    fresh.needle->shadow.enabled = 1;
    c.change(*fresh.needle, *fresh.layer);
    EXPECT_TRUE(SamePixels(*kept.Render(), *fresh.Render()));
    EXPECT_TRUE(SamePixels(*kept.RenderShadow(*kept.needle), *fresh.RenderShadow(*fresh.needle)));
  }
}

TEST(RoundNeedle, CopiesDrawTheirOwnLook) {
  NeedleScene s;
  s.Render();
  GMemberNeedleRound copy(*s.needle);
  copy.fill.color1 = 0xFF0000FFu;
  *s.needle = copy;  // assigned from an element with another look
  NeedleScene fresh;
  fresh.needle->fill.color1 = 0xFF0000FFu;
  EXPECT_TRUE(SamePixels(*s.Render(), *fresh.Render()));
}

}  // namespace
