// Thermometer and glassware columns: how high the liquid stands for a value, the parts below and
// above the scale, the vessel's placement and outline, and the shared presets.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/scene.h"
#include "model/element_columns.h"
#include "record_builder.h"

namespace {

using namespace GGauge;
using support::Close;
using support::Scene;

constexpr Gdiplus::ARGB kLiquid = 0xFFFF0000u;
constexpr Gdiplus::ARGB kGlass = 0xFF0000FFu;

// A 100 x 100 px layer at (50, 50) of a 200 x 200 canvas: one unit is 1 px, the scale runs from
// y 150 (minimum) up to y 50 (maximum), centred on x 100.
template <typename T>
struct ColumnScene : Scene {
  ColumnScene() : Scene(200, 200, {25, 25, 50, 50}) {
    column = Add<T>();
    column->border.type = Draw3::BorderNone;
    column->fill.type = Draw3::FillSolid;
    column->fill.color1 = kLiquid;
    column->background.type = Draw3::FillSolid;
    column->background.color1 = kGlass;
  }
  T* column;
};

struct Probe {
  int y;
  Gdiplus::ARGB colour;
};

TEST(Thermometer, TheColumnRisesFromTheBulbToTheValue) {
  const struct {
    double value;
    std::vector<Probe> probes;  // on the centre line x = 100
  } cases[] = {
      // At the minimum only the bulb below the bottom edge holds liquid.
      {0, {{153, kLiquid}, {140, kGlass}, {100, kGlass}, {45, kGlass}}},
      {50, {{153, kLiquid}, {110, kLiquid}, {90, kGlass}}},
      {100, {{153, kLiquid}, {55, kLiquid}, {45, kGlass}}},
      {1000, {{55, kLiquid}, {45, kGlass}}},
      {-1, {{153, kLiquid}, {140, kGlass}}},
  };
  for (const auto& c : cases) {
    ColumnScene<GMbNeedleThermometer> s;
    s.column->value = c.value;
    const auto canvas = s.Render();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Close(canvas->At(100, p.y), p.colour, 40)) << "value " << c.value << " y " << p.y;
    // The tube is 10 px wide and reaches 10 px above the scale.
    EXPECT_FALSE(canvas->Inked(108, 100)) << c.value;
    EXPECT_FALSE(canvas->Inked(100, 38)) << c.value;
  }
}

TEST(Thermometer, PlacementAndOffsetMoveItSideways) {
  const struct {
    int placement;
    double offset;
    int inside, outside;  // x on the tube and x just beside it, at y 100
  } cases[] = {{1, 0, 100, 107}, {0, 0, 108, 93}, {2, 0, 92, 107}, {1, 20, 80, 100}};
  for (const auto& c : cases) {
    ColumnScene<GMbNeedleThermometer> s;
    s.column->placement = c.placement;
    s.column->offset = c.offset;
    const auto canvas = s.Render();
    EXPECT_TRUE(canvas->Inked(c.inside, 100)) << c.placement << " " << c.offset;
    EXPECT_FALSE(canvas->Inked(c.outside, 100)) << c.placement << " " << c.offset;
    const std::unique_ptr<Gdiplus::Region> hit = s.column->GetHitRegion();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsVisible(float(c.inside), 60));
    EXPECT_FALSE(hit->IsVisible(float(c.outside), 60));
  }
}

TEST(Glassware, LiquidFillsTheVesselUpToTheLevel) {
  // A beaker 60 px wide (x 70-130) standing on the scale.
  const struct {
    double value, h2, w2;
    std::vector<Probe> probes;
  } cases[] = {
      {0, 10, 0, {{140, kGlass}, {100, kGlass}}},                   // empty, and nothing below
      {0, 10, 10, {{155, kLiquid}, {145, kGlass}}},                 // the base below is full
      {50, 10, 0, {{110, kLiquid}, {90, kGlass}}},
      {100, 0, 0, {{52, kLiquid}, {148, kLiquid}}},                 // all of it
      {100, 10, 0, {{45, kGlass}, {55, kLiquid}}},                  // the neck above stays empty
      {-5, 10, 10, {{155, kLiquid}, {145, kGlass}}},
      {100, 10, 30, {{177, kLiquid}, {165, kLiquid}, {45, kGlass}}},  // a base deeper than 20 units
  };
  for (const auto& c : cases) {
    ColumnScene<GMbNeedleLabware> s;
    s.column->shapeStyle = 20;
    s.column->value = c.value;
    s.column->h2 = c.h2;
    s.column->w2 = c.w2;
    const auto canvas = s.Render();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Close(canvas->At(100, p.y), p.colour, 40)) << c.value << " " << c.h2 << " " << c.w2 << " y " << p.y;
    EXPECT_FALSE(canvas->Inked(135, 100));
  }
  // With no base below and an empty scale no liquid is drawn at all.
  ColumnScene<GMbNeedleLabware> s;
  s.column->shapeStyle = 20;
  s.column->w2 = 0;
  EXPECT_TRUE(support::InkOf(*s.Render(), kLiquid, 60).Empty());
}

TEST(Glassware, OffsetMovesTheVesselItsLiquidAndItsOutline) {
  ColumnScene<GMbNeedleLabware> s;
  s.column->shapeStyle = 20;
  s.column->value = 50;
  Gdiplus::RectF before, after;
  s.column->GetOutlinePath()->GetBounds(&before);
  const support::Box liquidBefore = support::InkOf(*s.Render(), kLiquid, 40);
  s.column->offset = 5;
  s.column->GetOutlinePath()->GetBounds(&after);
  const support::Box liquidAfter = support::InkOf(*s.Render(), kLiquid, 40);
  EXPECT_NEAR(after.X, before.X - 5, 1e-3);
  EXPECT_NEAR(after.Width, before.Width, 1e-3);
  EXPECT_EQ(liquidAfter.left, liquidBefore.left - 5);
  EXPECT_EQ(liquidAfter.right, liquidBefore.right - 5);
}

TEST(Glassware, KeepsTheCallersClip) {
  ColumnScene<GMbNeedleLabware> s;
  s.column->shapeStyle = 20;
  s.column->value = 50;
  support::Canvas canvas(200, 200);
  canvas.graphics.SetClip(Gdiplus::RectF(0, 0, 100, 200));
  s.root.Draw(canvas.graphics);
  EXPECT_TRUE(Close(canvas.At(90, 120), kLiquid, 40));
  EXPECT_FALSE(canvas.Inked(110, 120));
  Gdiplus::Region clip;
  canvas.graphics.GetClip(&clip);
  EXPECT_TRUE(clip.IsVisible(50, 20));
  EXPECT_FALSE(clip.IsVisible(150, 120));
}

TEST(Columns, DegenerateRangesDrawNothing) {
  ColumnScene<GMbNeedleThermometer> t;
  t.layer->span = 0;
  EXPECT_TRUE(t.Render()->Blank());
  EXPECT_EQ(t.column->GetOutlinePath(), nullptr);
  ColumnScene<GMbNeedleLabware> g;
  g.layer->span = std::nan("");
  EXPECT_TRUE(g.Render()->Blank());
  EXPECT_EQ(g.column->GetOutlinePath(), nullptr);
}

TEST(Columns, PresetsSetTheGlassFirstThenTheLook) {
  GMbNeedleThermometer t;
  t.ApplyColorPreset(3);
  EXPECT_EQ(t.background.type, 11);
  EXPECT_EQ(t.background.color1, 0x64FFFFFFu);
  EXPECT_EQ(t.background.color2, 0x80505050u);
  EXPECT_EQ(t.border.type, 5);
  EXPECT_EQ(t.fill.type, 0);
  EXPECT_EQ(t.fill.color1, 0xFF000000u);
  GMbNeedleLabware g;
  g.ApplyColorPreset(1);
  EXPECT_EQ(g.background.type, 1);
  EXPECT_EQ(g.fill.color2, 0xFF418CF0u);
  EXPECT_EQ(g.border.color, 0x40000000u);
  // Any other preset changes the glass only.
  GMbNeedleLabware other;
  GMbNeedleLabware expected;
  expected.background.type = 1;
  expected.background.color1 = 0x64FFFFFFu;
  expected.background.color2 = 0x80505050u;
  other.ApplyColorPreset(9);
  EXPECT_EQ(records::Write(other), records::Write(expected));
}

}  // namespace
