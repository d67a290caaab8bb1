// Draws may write a target's pixels directly only where Cairo would composite onto them through
// at most one whole-pixel rectangle of clip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/gdiplus/direct_target.h"

namespace {

using Gdiplus::detail::DirectTarget;
using Gdiplus::detail::DirectTargetOf;

// The bounds are half-open device pixels and are compared only when direct is true, so the zeros
// in refused rows carry no meaning. hasClip is handed to DirectTargetOf as given, so each row must
// set it to agree with its setup.
struct Case {
  const char* name;
  std::function<void(cairo_t*)> setup;
  bool hasClip;
  bool direct;
  int x0, y0, x1, y1;
};

TEST(DirectTarget, ClipAndTargetTable) {
  const Case cases[] = {
      {"no clip", [](cairo_t*) {}, false, true, 0, 0, 40, 30},
      {"whole-pixel rectangle", [](cairo_t* cr) { cairo_rectangle(cr, 5, 6, 10, 12); cairo_clip(cr); }, true, true, 5, 6,
       15, 18},
      {"two rectangles meet in one",
       [](cairo_t* cr) {
         // The rectangles cover [5, 15) x [6, 18) and [8, 48) x [0, 10); successive clips
         // intersect, which leaves [8, 15) x [6, 10).
         cairo_rectangle(cr, 5, 6, 10, 12);
         cairo_clip(cr);
         cairo_rectangle(cr, 8, 0, 40, 10);
         cairo_clip(cr);
       },
       true, true, 8, 6, 15, 10},
      {"rectangle reaching outside", [](cairo_t* cr) { cairo_rectangle(cr, -5, 20, 100, 100); cairo_clip(cr); }, true,
       true, 0, 20, 40, 30},
      {"clip off the target", [](cairo_t* cr) { cairo_rectangle(cr, 50, 50, 10, 10); cairo_clip(cr); }, true, true, 0,
       0, 0, 0},
      {"rectangle under a whole-pixel translation",
       [](cairo_t* cr) {
         cairo_translate(cr, 3, 4);
         cairo_rectangle(cr, 0, 0, 10, 10);
         cairo_clip(cr);
       },
       true, true, 3, 4, 13, 14},
      {"half-pixel rectangle, anti-aliased", [](cairo_t* cr) { cairo_rectangle(cr, 5.5, 6, 10, 12); cairo_clip(cr); },
       true, false, 0, 0, 0, 0},
      // How a graphics clips to a rectangle: its device matrix moves by half a pixel, unsmoothed.
      {"half-pixel rectangle, unsmoothed",
       [](cairo_t* cr) {
         // Without smoothing a pixel is in when its centre is, leading edge included: centres 5.5
         // to 14.5 lie in [5.5, 15.5), so x runs from 5 up to 15.
         cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
         cairo_rectangle(cr, 5.5, 6.5, 10, 12);
         cairo_clip(cr);
       },
       true, true, 5, 6, 15, 18},
      {"circle", [](cairo_t* cr) { cairo_arc(cr, 20, 15, 8, 0, 2 * M_PI); cairo_clip(cr); }, true, false, 0, 0, 0, 0},
      {"two separate rectangles",
       [](cairo_t* cr) {
         // Both rectangles belong to one clip path, so the clip is their union, which no single
         // rectangle can describe.
         cairo_rectangle(cr, 0, 0, 5, 5);
         cairo_rectangle(cr, 10, 10, 5, 5);
         cairo_clip(cr);
       },
       true, false, 0, 0, 0, 0},
      {"operator other than over", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); }, false, false, 0,
       0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(s);
    c.setup(cr);
    // Taken after setup, because the translation row changes the matrix itself and only a change
    // made by DirectTargetOf should count.
    cairo_matrix_t before;
    cairo_get_matrix(cr, &before);
    DirectTarget t;
    ASSERT_EQ(DirectTargetOf(cr, c.hasClip, t), c.direct);
    if (c.direct) {
      EXPECT_EQ(t.surface, s);
      EXPECT_EQ(t.data, cairo_image_surface_get_data(s));
      EXPECT_EQ(t.stride, cairo_image_surface_get_stride(s));
      EXPECT_EQ(t.x0, c.x0);
      EXPECT_EQ(t.y0, c.y0);
      EXPECT_EQ(t.x1 - t.x0, c.x1 - c.x0);
      EXPECT_EQ(t.y1 - t.y0, c.y1 - c.y0);
      if (c.x1 > c.x0) {
        EXPECT_EQ(t.x1, c.x1);
      }
      // Exactly the pixels Cairo paints through that clip.
      cairo_set_source_rgb(cr, 1, 1, 1);
      // The paint goes through the same context, so Cairo's own clipping is the reference for the
      // reported bounds. The flush must come before the bytes are read directly.
      cairo_paint(cr);
      cairo_surface_flush(s);
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          const bool inside = x >= t.x0 && x < t.x1 && y >= t.y0 && y < t.y1;
          // The surface starts fully transparent and the paint is opaque white, so a nonzero byte
          // means painted. With a stride of 160, pixel (8, 6) is read at 6 * 160 + 8 * 4 + 3 =
          // 995.
          ASSERT_EQ(t.data[y * t.stride + x * 4 + 3] != 0, inside) << x << "," << y;
        }
    }
    // The draw's own matrix is left as it was.
    cairo_matrix_t after;
    cairo_get_matrix(cr, &after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
}

TEST(DirectTarget, OtherTargetsGoThroughCairo) {
  cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_surface_t* offset = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  // A device offset separates drawing coordinates from pixel indices: here x = 0 lands in column
  // 2.
  cairo_surface_set_device_offset(offset, 2, 0);
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  for (cairo_surface_t* s : {rgb, offset, recording}) {
    cairo_t* cr = cairo_create(s);
    DirectTarget t;
    EXPECT_FALSE(DirectTargetOf(cr, false, t));
    cairo_destroy(cr);
    // The context held its own reference, so this drops the last one, and only after the context
    // is gone.
    cairo_surface_destroy(s);
  }
  // The temporary lives until the whole expression ends, long enough to serve as the output
  // argument.
  EXPECT_FALSE(DirectTargetOf(nullptr, false, *std::make_unique<DirectTarget>()));
}

}  // namespace
