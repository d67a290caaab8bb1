/*
 * Checks where a layer lands on its canvas, how the range and division setters treat their input,
 * and how a rotate layer turns and caches its content. Layers hang under a GDataRoot, whose canvas
 * GetLayoutRect works from. The rotate tests share a fixture with a root, one rotate layer and a
 * bitmap to draw on. They add a TopMark to the layer, call Draw or PrepareCache, and then read
 * single pixels to see where the red square went.
 */
#include <gtest/gtest.h>

#include "canvas/gdi_canvas.h"
#include "model/data_root.h"
#include "model/rotate_layer.h"
#include "model_test_support.h"
#include "platform/gdiplus/brush.h"

namespace {

using namespace GGauge;
using Gdiplus::RectF;

// A layer's rect is in hundredths of the largest square that fits centred in the canvas. In the
// last case the 100 x 300 canvas at (10, 20) gives a square of side 100 whose top is 20 + (300 -
// 100) / 2 = 120; the rect's top of 50 adds 50, hence 170.
TEST(Layer, LayoutCentresTheDesignSquareInTheCanvas) {
  const struct {
    RectF canvas, rect, expected;
  } cases[] = {
      {{0, 0, 160, 160}, {0, 0, 100, 100}, {0, 0, 160, 160}},
      {{0, 0, 200, 100}, {0, 0, 100, 100}, {50, 0, 100, 100}},
      {{0, 0, 160, 160}, {25, 25, 50, 50}, {40, 40, 80, 80}},
      {{10, 20, 100, 300}, {0, 50, 100, 50}, {10, 170, 100, 50}},
  };
  for (const auto& c : cases) {
    GDataRoot root;
    root.canvas = c.canvas;
    GGroupLayer* layer = root.AddLayer(std::make_unique<GGroupLayer>());
    layer->rect = c.rect;
    RectF out;
    EXPECT_EQ(layer->GetLayoutRect(&out), &out);
    EXPECT_EQ(out, c.expected) << c.canvas.Width << "x" << c.canvas.Height;
  }
  // A layer in no root has no place; an explicit-rectangle layer needs none.
  GGroupLayer loose;
  // Starts non-empty, so the check shows that the call writes an empty rectangle and does not just
  // leave its argument alone.
  RectF out(1, 1, 1, 1);
  loose.GetLayoutRect(&out);
  EXPECT_EQ(out, RectF());
  GGroupLayerEx ex;
  ex.explicitRect = RectF(3, 4, 50, 60);
  ex.GetLayoutRect(&out);
  EXPECT_EQ(out, RectF(3, 4, 50, 60));
}

TEST(Layer, RangeAndDivisionSetters) {
  GGroupLayer layer;
  EXPECT_EQ(layer.divisions, 11);
  // Counts below 2 leave the old value in place; 2 is the smallest one accepted.
  for (int ignored : {1, 0, -5}) {
    layer.SetDivisionCount(ignored);
    EXPECT_EQ(layer.divisions, 11) << ignored;
  }
  layer.SetDivisionCount(2);
  EXPECT_EQ(layer.divisions, 2);
  // The second argument is the length of the range, not its end: this range runs from -5 to 20.
  layer.SetValueRange(-5, 25);
  EXPECT_EQ(layer.minimum, -5);
  EXPECT_EQ(layer.span, 25);
}

// An element that fills a small square at the top centre of its layer.
class TopMark : public GMember {
 public:
  TopMark* Clone() const override { return new TopMark(*this); }
  void Draw(Gdiplus::Graphics& g) override {
    RectF r;
    // The parent is used without a check, so the element must be added to a layer before it is
    // drawn.
    parent->GetLayoutRect(&r);
    Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
    g.FillRectangle(&red, r.X + r.Width / 2 - 5, r.Y + 5, 10, 10);
  }
};

class RotateLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.canvas = RectF(0, 0, 100, 100);
    layer_ = static_cast<GRotateLayer*>(root_.AddLayer(std::make_unique<GRotateLayer>()));
    ASSERT_TRUE(GdiCanvas::Create(canvas_, 100, 100, Gdiplus::SmoothingModeDefault));
  }
  // Matches only opaque pure red, so probe points must lie well inside the mark, away from blended
  // edge pixels.
  bool Red(int x, int y) const { return canvas_.bitmap->GetPixelArgb(x, y) == 0xFFFF0000u; }
  GDataRoot root_;
  GRotateLayer* layer_ = nullptr;
  GdiCanvas canvas_;
};

TEST_F(RotateLayerTest, TurnsItsContentByItsValue) {
  root_.AddMember(layer_, std::make_unique<TopMark>());
  const struct {
    double value, angle;
    int x, y;  // where the mark lands (it starts at the top centre, 10, 50)
  } cases[] = {
      {0, 0, 50, 10},
      {50, 150, 70, 85},  // 150 degrees clockwise: low right
      {60, 180, 50, 90},
      {30, 90, 90, 50},   // a quarter clockwise: right
  };
  for (const auto& c : cases) {
    // Wipes the previous turn; otherwise the mark drawn at angle 0 would still be at (50, 10) and
    // fail the check below.
    canvas_.graphics->Clear(Gdiplus::Color(0, 0, 0, 0));
    layer_->value = c.value;
    // The default sweep and span give 3 degrees per unit, counted from 0, so a value of 50 turns
    // the content by 150.
    EXPECT_DOUBLE_EQ(layer_->TurnAngle(), c.angle);
    layer_->Draw(*canvas_.graphics);
    EXPECT_TRUE(Red(c.x, c.y)) << c.value;
    if (c.angle != 0) {
      EXPECT_FALSE(Red(50, 10)) << c.value;
    }
    // Drawing must not build the cache as a side effect; that is left to PrepareCache.
    EXPECT_EQ(layer_->cache, nullptr);
  }
  // A span of 0 gives no angle: the content is drawn unturned.
  layer_->span = 0;
  layer_->value = 10;
  EXPECT_EQ(layer_->TurnAngle(), 0);
  canvas_.graphics->Clear(Gdiplus::Color(0, 0, 0, 0));
  layer_->Draw(*canvas_.graphics);
  EXPECT_TRUE(Red(50, 10));
}

TEST_F(RotateLayerTest, TheCacheHoldsTheContentWithAMargin) {
  // No elements: nothing drawn, no bitmap.
  layer_->PrepareCache();
  EXPECT_EQ(layer_->cache, nullptr);

  root_.AddMember(layer_, std::make_unique<TopMark>());
  root_.canvas = RectF(0, 0, 200, 100);  // layout 50, 0, 100, 100; margin 3
  layer_->PrepareCache();
  ASSERT_NE(layer_->cache, nullptr);
  ASSERT_NE(layer_->cache->image, nullptr);
  // 100 px of layout plus the 3 px margin on both sides.
  EXPECT_EQ(layer_->cache->image->GetWidth(), 106u);
  EXPECT_EQ(layer_->cache->image->GetHeight(), 106u);
  auto* bitmap = static_cast<Gdiplus::Bitmap*>(layer_->cache->image);
  EXPECT_EQ(bitmap->GetPixelArgb(53, 13), 0xFFFF0000u);  // the mark, shifted by the margin
  EXPECT_EQ(bitmap->GetPixelArgb(2, 2) >> 24, 0u);       // transparent elsewhere
  layer_->DropCache();
  EXPECT_EQ(layer_->cache, nullptr);

  // In no root a rotate layer has nowhere to render.
  std::unique_ptr<GRotateLayer> loose = CloneOwned(*layer_);
  loose->PrepareCache();
  EXPECT_EQ(loose->cache, nullptr);
}

TEST_F(RotateLayerTest, RangeAndValueAreTheLayersOwn) {
  // A negative span runs down from 50 to 10, and GetRange still reports the lower end first.
  layer_->SetValueRange(50, -40);
  layer_->SetValue(400);  // not clamped
  double min = 0, max = 0, v = 0;
  layer_->GetRange(&min, &max, &v);
  EXPECT_EQ(min, 10);
  EXPECT_EQ(max, 50);
  EXPECT_EQ(v, 400);
  EXPECT_EQ(layer_->GetValue(), 400);
}

}  // namespace
