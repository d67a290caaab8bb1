#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/gdi_canvas.h"
#include "model/data_root.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/plot_layer.h"
#include "platform/gdiplus/brush.h"
#include "tests/support/scene.h"

namespace {

using namespace GGauge;
using Gdiplus::RectF;

// The box of all pixels with visible ink.
using Ink = support::Box;

class ElementDraw : public ::testing::Test {
 protected:
  // A root of the canvas size with one full-size layer.
  void Make(int w, int h) {
    scene_ = std::make_unique<support::Scene>(w, h);
    ASSERT_TRUE(GdiCanvas::Create(canvas_, w, h, Gdiplus::SmoothingModeHighQuality));
  }
  template <typename T>
  T* Add() {
    return scene_->Add<T>();
  }
  Ink InkBox(int x0 = 0, int x1 = INT_MAX) const { return support::AlphaInk(*canvas_.bitmap, x0, x1); }
  std::unique_ptr<support::Scene> scene_;
  GdiCanvas canvas_;
};

TEST_F(ElementDraw, ALabelIsCentredOnItsAnchor) {
  const struct {
    int w, h;
    double x, y, cx, cy;
  } cases[] = {
      {160, 160, 50, 50, 80, 80},  // default: the centre of the layer
      {200, 100, 0, 0, 50, 0},     // the logical box is centred in the wider layer
  };
  for (const auto& c : cases) {
    Make(c.w, c.h);
    auto* label = Add<GMemberLabel>();
    label->x = c.x;
    label->y = c.y;
    scene_->root.Draw(*canvas_.graphics);
    const Ink ink = InkBox();
    ASSERT_FALSE(ink.Empty()) << c.w;
    EXPECT_NEAR(ink.CentreX(), c.cx, 2) << c.w;
    EXPECT_LT(ink.right - ink.left, 50) << c.w;  // "Label" at a cell height of 16 (or 10) pixels
    if (c.cy > 0) {
      EXPECT_NEAR(ink.CentreY(), c.cy, 3) << c.w;
      EXPECT_LE(ink.bottom - ink.top, 16) << c.w;
    } else {
      EXPECT_EQ(ink.top, 0) << c.w;  // half of the text lies above the canvas
      EXPECT_LT(ink.bottom, 8) << c.w;
    }
  }
}

TEST_F(ElementDraw, ATurnedLabelStandsUpright) {
  Make(160, 160);
  auto* label = Add<GMemberLabel>();
  label->text = L"MMMMMMMM";
  label->angle = 90;
  scene_->root.Draw(*canvas_.graphics);
  const Ink ink = InkBox();
  ASSERT_FALSE(ink.Empty());
  EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
  EXPECT_NEAR(ink.CentreY(), 80, 3);
}

TEST_F(ElementDraw, ElementsWithoutALayerDrawNothing) {
  Make(50, 50);
  GMemberLabel label;
  label.Draw(*canvas_.graphics);
  GMbImage picture;
  picture.ApplyColorPreset(0);
  picture.mask.enabled = 1;
  picture.Draw(*canvas_.graphics);
  picture.mask.enabled = 0;
  picture.Draw(*canvas_.graphics);
  EXPECT_TRUE(InkBox().Empty());
}

TEST_F(ElementDraw, APictureShowsOnlyAfterPresetZero) {
  Make(200, 100);
  auto* picture = Add<GMbImage>();
  scene_->root.Draw(*canvas_.graphics);
  EXPECT_TRUE(InkBox().Empty());

  ByteStream before;
  picture->Serialize(before);
  picture->ApplyColorPreset(1);
  ByteStream after;
  picture->Serialize(after);
  EXPECT_EQ(after.bytes, before.bytes);

  picture->ApplyColorPreset(0);
  ByteStream once;
  picture->Serialize(once);
  picture->ApplyColorPreset(0);  // again: the same element, nothing compounds
  ByteStream twice;
  picture->Serialize(twice);
  EXPECT_EQ(twice.bytes, once.bytes);

  scene_->root.Draw(*canvas_.graphics);
  const Ink ink = InkBox();
  ASSERT_FALSE(ink.Empty());
  // Fitted with its aspect into the layer (50, 0, 100, 100).
  EXPECT_GE(ink.left, 50);
  EXPECT_LE(ink.right, 150);
  EXPECT_GT(ink.right - ink.left, 60);
  EXPECT_GT(ink.bottom - ink.top, 60);
}

TEST_F(ElementDraw, TheMaskIsMappedIntoTheRootsCanvas) {
  Make(200, 200);
  auto* picture = Add<GMbImage>();
  picture->ApplyColorPreset(0);
  scene_->layer->rect = RectF(50, 0, 50, 100);  // the layer is the right half; the mask is the left half
  picture->mask.enabled = 1;
  picture->mask.rect = Draw3::Position(RectF(0, 0, 75, 100));
  scene_->root.Draw(*canvas_.graphics);
  const Ink ink = InkBox();
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 150);
  EXPECT_TRUE(InkBox(151).Empty());

  // A mask of another shape clips nothing.
  canvas_.graphics->Clear(Gdiplus::Color(0, 0, 0, 0));
  picture->mask.shape = 1;
  scene_->root.Draw(*canvas_.graphics);
  EXPECT_FALSE(InkBox(160).Empty());
}

TEST_F(ElementDraw, AMaskedDrawKeepsTheCallersClip) {
  Make(100, 100);
  auto* picture = Add<GMbImage>();
  picture->ApplyColorPreset(0);
  picture->mask.enabled = 1;
  picture->mask.rect = Draw3::Position(RectF(0, 0, 50, 100));
  canvas_.graphics->SetClip(RectF(0, 0, 30, 100));
  scene_->root.Draw(*canvas_.graphics);
  // Nothing outside the caller's clip, even where the mask would allow it.
  EXPECT_FALSE(InkBox(0, 30).Empty());
  EXPECT_TRUE(InkBox(30).Empty());
  // The clip afterwards is the caller's: a fill reaches exactly its columns.
  Gdiplus::SolidBrush blue(Gdiplus::Color(255, 0, 0, 255));
  canvas_.graphics->FillRectangle(&blue, 0, 0, 100, 100);
  EXPECT_EQ(canvas_.bitmap->GetPixelArgb(29, 50), 0xFF0000FFu);
  EXPECT_EQ(canvas_.bitmap->GetPixelArgb(30, 50) >> 24, 0u);
  EXPECT_EQ(canvas_.bitmap->GetPixelArgb(99, 50) >> 24, 0u);

  // Without a clip of its own the caller gets no clip back.
  canvas_.graphics->ResetClip();
  scene_->root.Draw(*canvas_.graphics);
  canvas_.graphics->FillRectangle(&blue, 0, 0, 100, 100);
  EXPECT_EQ(canvas_.bitmap->GetPixelArgb(99, 50), 0xFF0000FFu);
}

TEST_F(ElementDraw, AMaskedPictureInALayerOfNoRootDrawsUnclipped) {
  Make(100, 100);
  GGroupLayerEx preview;
  preview.explicitRect = RectF(0, 0, 100, 100);
  auto owned = std::make_unique<GMbImage>();
  GMbImage* picture = owned.get();
  preview.children.push_back(std::move(owned));
  picture->SetParent(&preview);
  picture->ApplyColorPreset(0);
  picture->mask.enabled = 1;
  picture->mask.rect = Draw3::Position(RectF(0, 0, 10, 10));
  preview.Draw(*canvas_.graphics);
  EXPECT_FALSE(InkBox(50).Empty());
}

// On a plot layer the label's box is the chart's plot area; an XY plot keeps its own rectangle.
TEST_F(ElementDraw, ALabelOnAPlotIsPlacedInThePlotArea) {
  const struct {
    std::unique_ptr<GGroupLayer> layer;
    double cx, cy;
  } cases[] = {
      {std::make_unique<DMPlotLayer>(), 20.5, 25},  // plot area 13, 25, 65, 50: unit 0.5, centred
      {std::make_unique<DMXYPlotLayer>(), 0, 0},
  };
  for (const auto& c : cases) {
    Make(100, 100);
    GGroupLayer* plot = scene_->root.AddLayer(CloneOwned(*c.layer));
    auto* label = static_cast<GMemberLabel*>(scene_->root.AddMember(plot, std::make_unique<GMemberLabel>()));
    label->x = 0;
    label->y = 0;
    label->font.size = 20;
    label->Draw(*canvas_.graphics);
    const Ink ink = InkBox();
    ASSERT_FALSE(ink.Empty()) << plot->typeId;
    if (c.cx > 0) {
      EXPECT_NEAR(ink.CentreX(), c.cx, 2) << plot->typeId;
      EXPECT_NEAR(ink.CentreY(), c.cy, 2) << plot->typeId;
    } else {
      EXPECT_EQ(ink.left, 0) << plot->typeId;  // centred on the corner: cut by the canvas
      EXPECT_EQ(ink.top, 0) << plot->typeId;
    }
  }
}

}  // namespace
