// The graphics-state scope gives the caller back everything a painter changed.
#include <gtest/gtest.h>

#include "draw/render_state.h"
#include "platform/gdiplus/brush.h"
#include "tests/support/canvas.h"

namespace {

using support::Canvas;
using support::kRed;
using support::kWhite;

TEST(GraphicsStateScope, RestoresClipTransformAndModes) {
  Canvas c(40, 40);
  Gdiplus::Graphics& g = c.graphics;
  g.SetClip(Gdiplus::RectF(0, 0, 20, 40));
  g.TranslateTransform(5, 0);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  g.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
  {
    const Draw3::GraphicsStateScope keep(g);
    g.ResetClip();
    g.RotateTransform(30);
    g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintSystemDefault);
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
  }
  EXPECT_EQ(g.GetSmoothingMode(), Gdiplus::SmoothingModeHighQuality);
  EXPECT_EQ(g.GetTextRenderingHint(), Gdiplus::TextRenderingHintAntiAlias);
  EXPECT_EQ(g.GetInterpolationMode(), Gdiplus::InterpolationModeNearestNeighbor);
  // The translation is back (a fill at world 0..10 lands at 5..15) and the clip still stops at 20.
  Gdiplus::SolidBrush red{Gdiplus::Color(kRed)};
  g.FillRectangle(&red, 0.0f, 0.0f, 30.0f, 10.0f);
  EXPECT_EQ(c.At(3, 5), kWhite);
  EXPECT_EQ(c.At(10, 5), kRed);
  EXPECT_EQ(c.At(25, 5), kWhite);
}

TEST(GraphicsStateScope, KeepsTheClipUnderATransformThatCannotBeInverted) {
  // A clip read back in world coordinates is lost under a zero scale; the scope keeps it whole.
  Canvas c(40, 40);
  Gdiplus::Graphics& g = c.graphics;
  g.SetClip(Gdiplus::RectF(0, 0, 20, 40));
  g.ScaleTransform(0, 1);
  {
    const Draw3::GraphicsStateScope keep(g);
    g.ResetClip();
  }
  g.ResetTransform();
  Gdiplus::SolidBrush red{Gdiplus::Color(kRed)};
  g.FillRectangle(&red, 0.0f, 0.0f, 40.0f, 40.0f);
  EXPECT_EQ(c.At(10, 10), kRed);
  EXPECT_EQ(c.At(30, 10), kWhite);
}

}  // namespace
