// Read-outs drawn through a cell cache: every frame equals the same frame drawn directly,
// within anti-aliasing rounding, whatever changed since the last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cairo.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/datetime_readout.h"
#include "draw/digital_display.h"
#include "draw/segment_cell_cache.h"
#include "draw/segment_display.h"
#include "tests/support/canvas.h"

namespace {

using Gdiplus::ARGB;
using Gdiplus::RectF;

// White with alpha zero. As the unlit colour it means that unlit segments leave no ink; as the
// decimals colour of kTextHeavy it means that the decimals share the lit colour.
constexpr ARGB kNoUnlit = 0x00FFFFFFu;
// Compositing a cell's picture rounds once more than filling its segments one by one.
constexpr int kRounding = 2;

// The largest difference of any premultiplied channel of any pixel.
int LargestDifference(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b) {
  // The surfaces are compared as raw bytes, without going through GetPixelArgb.
  cairo_surface_t* sa = a.Surface();
  cairo_surface_t* sb = b.Surface();
  // Cairo may hold back drawing, so both surfaces are flushed before their memory is read.
  cairo_surface_flush(sa);
  cairo_surface_flush(sb);
  // Size and stride come from the first surface alone, so both bitmaps must have the same size and
  // pixel format.
  const int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
  const int stride = cairo_image_surface_get_stride(sa);
  const unsigned char* pa = cairo_image_surface_get_data(sa);
  const unsigned char* pb = cairo_image_surface_get_data(sb);
  int most = 0;
  // Four bytes a pixel are compared; padding between the end of a row and the stride is left out,
  // since its content means nothing.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 4 * w; ++x) most = std::max(most, std::abs(int(pa[y * stride + x]) - int(pb[y * stride + x])));
  return most;
}

// Counts the pixels that differ from an untouched canvas. Two empty frames would also be equal to
// each other, so the tests use this to prove that something was drawn.
int InkPixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& background) {
  int n = 0;
  for (int y = 0; y < int(a.GetHeight()); ++y)
    for (int x = 0; x < int(a.GetWidth()); ++x) n += a.GetPixelArgb(x, y) != background.GetPixelArgb(x, y);
  return n;
}

// The settings handed to Prepare. The text faces take neither italic nor unlit, so those two
// fields have no effect for families 2 and 3.
struct Look {
  int family;  // 0 upright segments, 1 slanted segments, 2 and 3 the two text faces
  int digits, decimals;
  wchar_t fill;
  bool italic;
  ARGB lit, decimalsColour, unlit;
};

// Value and look travel together, so that a sequence can change the look while the number stays
// the same, or the reverse.
struct Frame {
  double value;
  Look look;
};

// The read-out drawn on a canvas whose graphics is moved by (dx, dy).
void DrawFrame(Gdiplus::Graphics& g, const Look& k, const RectF& rect, double value, Draw3::GSegmentCellCache* cache) {
  // Segment and text renderers take their Prepare arguments in different orders, hence two
  // lambdas. The renderer is a temporary made for one frame; the cache is the object handed on
  // from frame to frame.
  const auto segments = [&](auto&& d) {
    d.Prepare(rect, k.digits, k.decimals, k.fill, k.italic, k.lit, k.decimalsColour, k.unlit);
    d.DrawNumber(g, value, cache);
  };
  const auto text = [&](auto&& d) {
    d.Prepare(rect, k.digits, k.lit, k.decimalsColour, k.decimals, k.fill);
    d.DrawNumber(g, value, cache);
  };
  // Any family other than 0, 1 or 2 ends up with the last text face.
  switch (k.family) {
    case 0: segments(Draw3::GSegmentDisplay()); break;
    case 1: segments(Draw3::GSegmentDisplaySlanted()); break;
    case 2: text(Draw3::GDigitalDisplay3()); break;
    default: text(Draw3::GDigitalDisplay4()); break;
  }
}

const Look kUpright{0, 6, 1, L' ', false, 0xFF2363B8u, 0xFFDC143Cu, 0xFFE6E6E6u};
const Look kUprightItalic{0, 8, 2, L'0', true, 0xFF000000u, 0xFFFFD700u, 0xC8AFAFAFu};
const Look kUprightNoUnlit{0, 6, 1, L' ', true, 0xFF2363B8u, 0xFFDC143Cu, kNoUnlit};
const Look kSlanted{1, 6, 2, L' ', false, 0xFFFF8000u, 0xFF418CF0u, 0xFFE6E6E6u};
// The lit alpha of 0x80 is about one half, so a cell picture laid down twice would come out
// clearly stronger than a direct fill.
const Look kSlantedItalic{1, 7, 1, L'0', true, 0x80FF0000u, 0xFF00A000u, kNoUnlit};
const Look kSlantedNoDecimals{1, 5, 0, L' ', true, 0xFF000000u, 0xFF000000u, 0xFF202020u};
const Look kText{2, 6, 1, L' ', false, 0xFF2363B8u, 0xFFDC143Cu, 0};
const Look kTextHeavy{3, 7, 2, L'0', false, 0xFF000000u, kNoUnlit, 0};  // one colour for all digits

// A sequence drawn through a single cache. The order of the frames matters, because later frames
// meet the pictures that earlier ones left behind.
struct CacheCase {
  const char* name;
  RectF rect;
  float dx, dy;     // the target's translation
  ARGB background;  // 0: transparent
  std::vector<Frame> frames;
};

TEST(SegmentCellCache, CachedFramesEqualDirectFrames) {
  // The rectangle starts and ends between pixels, so cell edges are anti-aliased and a picture
  // placed at the wrong sub-pixel offset would show as a difference.
  const RectF wide(3.3f, 7.6f, 383.7f, 90.2f);
  // Several sequences return to an earlier state: the first ends on 12.5 as it began, and the one
  // with changing properties comes back to kUpright after four other looks. Their last frames can
  // therefore meet old pictures, which must still fit.
  const CacheCase cases[] = {
      {"upright, value changes", wide, 0, 0, 0xFFFFFFFFu,
       {{12.5, kUpright}, {13.2, kUpright}, {-4.7, kUpright}, {12.5, kUpright}}},
      {"upright italic, zero fill, decimals", wide, 0, 0, 0xFF203040u,
       {{1234.56, kUprightItalic}, {-0.07, kUprightItalic}, {99999.99, kUprightItalic}}},
      {"no unlit colour, on a transparent target", wide, 0, 0, 0,
       {{-12.3, kUprightNoUnlit}, {8.0, kUprightNoUnlit}, {0.1, kUprightNoUnlit}}},
      {"slanted", wide, 0, 0, 0xFFFFFFFFu, {{12.34, kSlanted}, {-1.5, kSlanted}, {7, kSlanted}}},
      {"slanted italic, translucent lit colour", wide, 0, 0, 0xFFC0C0C0u,
       {{-123.4, kSlantedItalic}, {56.7, kSlantedItalic}}},
      {"slanted without decimals", wide, 0, 0, 0xFFFFFFFFu, {{-42, kSlantedNoDecimals}, {31337, kSlantedNoDecimals}}},
      {"whole-pixel translation", wide, 5, 11, 0xFFFFFFFFu, {{12.5, kUpright}, {-3.5, kSlanted}}},
      {"fractional translation", wide, 0.37f, 0.81f, 0xFFFFFFFFu, {{12.5, kUprightItalic}, {-3.5, kSlantedItalic}}},
      {"properties change between frames", wide, 0, 0, 0xFFFFFFFFu,
       {{12.5, kUpright}, {12.5, kUprightItalic}, {12.5, kUprightNoUnlit}, {12.5, kSlanted},
        {12.5, kSlantedNoDecimals}, {12.5, kUpright}}},
      {"small cells", RectF(0.5f, 0.25f, 61, 14), 0, 0, 0xFFFFFFFFu, {{-9.9, kUpright}, {4.2, kSlanted}}},
      {"text digits", wide, 0.37f, 0.81f, 0xFFFFFFFFu,
       {{12.5, kText}, {-3.7, kText}, {1234.56, kTextHeavy}, {-0.5, kTextHeavy}, {12.5, kText}}},
  };
  for (const CacheCase& k : cases) {
    SCOPED_TRACE(k.name);
    support::Canvas direct(400, 120, k.background), cached(400, 120, k.background), blank(400, 120, k.background);
    // The translation is set once per case; Clear wipes the pixels but keeps the transform, so it
    // holds for every frame.
    for (auto* c : {&direct, &cached}) c->graphics.TranslateTransform(k.dx, k.dy);
    // One cache per case, declared outside the frame loop. Inside it, each frame would start empty
    // and stale pictures could never be noticed.
    Draw3::GSegmentCellCache cache;
    for (size_t f = 0; f < k.frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      // Without clearing, the previous number would stay underneath and translucent edges would
      // build up.
      for (auto* c : {&direct, &cached}) c->graphics.Clear(Gdiplus::Color(k.background));
      DrawFrame(direct.graphics, k.frames[f].look, k.rect, k.frames[f].value, nullptr);
      DrawFrame(cached.graphics, k.frames[f].look, k.rect, k.frames[f].value, &cache);
      EXPECT_LE(LargestDifference(direct.bitmap, cached.bitmap), kRounding);
      EXPECT_GT(InkPixels(cached.bitmap, blank.bitmap), 100);
      EXPECT_GT(cache.PictureCount(), 0u);  // the frame came from pictures
    }
  }
}

// The date-time read-out's digits and colons through a cache: the time and the modes change
// between frames, on a target moved by a fraction of a pixel.
TEST(SegmentCellCache, DateTimeFramesEqualDirectFrames) {
  struct Step {
    int timeMode, dateMode;
    ARGB unlit;
    int hour, minute, second;
  };
  // The second step changes only the seconds, from 5 to 6. The last one returns to the modes and
  // unlit colour of the first after three steps with other settings, with a later time.
  const Step steps[] = {{0, 0, 0xFFE6E6E6u, 16, 30, 5}, {0, 0, 0xFFE6E6E6u, 16, 30, 6},
                        {1, 1, 0xFFE6E6E6u, 9, 59, 0},  {0, 2, kNoUnlit, 23, 1, 42},
                        {2, 0, kNoUnlit, 0, 0, 0},      {0, 0, 0xFFE6E6E6u, 16, 31, 7}};
  support::Canvas direct(400, 60), cached(400, 60), blank(400, 60);
  for (auto* c : {&direct, &cached}) c->graphics.TranslateTransform(0.4f, 0.7f);
  Draw3::GSegmentCellCache cache;
  for (const Step& k : steps) {
    SCOPED_TRACE(std::to_string(k.hour) + ":" + std::to_string(k.minute) + ":" + std::to_string(k.second));
    for (auto* c : {&direct, &cached}) {
      c->graphics.Clear(Gdiplus::Color(support::kWhite));
      Draw3::GSegmentDateTime d;
      d.Prepare(RectF(1.3f, 2.2f, 390, 50), k.timeMode, 0xFF000000u, k.unlit, k.dateMode);
      // Both canvases go through the same call; comparing the address decides which of them gets
      // the cache.
      d.DrawText(c->graphics, 2026, 12, 17, k.hour, k.minute, k.second, c == &cached ? &cache : nullptr);
    }
    EXPECT_LE(LargestDifference(direct.bitmap, cached.bitmap), kRounding);
    EXPECT_GT(InkPixels(cached.bitmap, blank.bitmap), 100);
    EXPECT_GT(cache.PictureCount(), 0u);
  }
}

// A picture made for an upright, unscaled cell cannot simply be copied to a turned or scaled
// target. The renderer must then bypass the cache: the pixels are identical, with no rounding
// allowance, and no picture is stored.
TEST(SegmentCellCache, TurnedOrScaledTargetsAreDrawnDirectly) {
  for (int turn = 0; turn < 2; ++turn) {
    support::Canvas direct(400, 200), cached(400, 200);
    for (auto* c : {&direct, &cached}) {
      if (turn) c->graphics.RotateTransform(7);
      else c->graphics.ScaleTransform(1.5f, 1.5f);
    }
    Draw3::GSegmentCellCache cache;
    for (double value : {12.5, -7.25}) {
      DrawFrame(direct.graphics, kSlanted, RectF(10, 10, 250, 60), value, nullptr);
      DrawFrame(cached.graphics, kSlanted, RectF(10, 10, 250, 60), value, &cache);
      EXPECT_TRUE(support::SamePixels(direct, cached)) << turn;
    }
    EXPECT_EQ(cache.PictureCount(), 0u) << turn;
  }
}

TEST(SegmentCellCache, ClippedTargetClipsThePictures) {
  support::Canvas direct(400, 120), cached(400, 120);
  // The clip spans x 40.5 to 190.5 and y 20 to 50, so its left and right edges cut through the
  // middle of a pixel.
  for (auto* c : {&direct, &cached}) c->graphics.SetClip(RectF(40.5f, 20, 150, 30));
  Draw3::GSegmentCellCache cache;
  for (double value : {88.8, 12.5}) {
    DrawFrame(direct.graphics, kUpright, RectF(0, 0, 400, 120), value, nullptr);
    DrawFrame(cached.graphics, kUpright, RectF(0, 0, 400, 120), value, &cache);
    // A clipped fill is scan-converted a little differently at the clip's edge.
    EXPECT_LE(LargestDifference(direct.bitmap, cached.bitmap), 3 * kRounding);
    // Column 40 is half inside the clip but counts as outside here and must stay white. Column
    // 190, also half inside, is not checked. Row 49 is the last one inside.
    int outside = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 400; ++x)
        if ((x < 41 || x > 190 || y < 20 || y > 49) && cached.At(x, y) != support::kWhite) ++outside;
    EXPECT_EQ(outside, 0);
  }
  EXPECT_GT(cache.PictureCount(), 0u);
}

TEST(SegmentCellCache, StaysSmallOverManyValues) {
  support::Canvas canvas(400, 120);
  Draw3::GSegmentCellCache cache;
  // The values run from -999.9 to 1099.4, through negative, short and long numbers. The canvas is
  // not cleared between them because only the number of pictures is checked.
  for (int i = 0; i < 3000; ++i) DrawFrame(canvas.graphics, kUpright, RectF(0, 0, 400, 120), -999.9 + i * 0.7, &cache);
  // Six cells; each shows a blank, a sign, ten digits or the point, before or after the point.
  EXPECT_LE(cache.PictureCount(), 6u * 2 * 13);
  // Moving the target to ever new sub-pixel places keeps it bounded too.
  for (int i = 0; i < 300; ++i) {
    // TranslateTransform adds to the current transform, so without the reset the offsets would
    // pile up. With it they run from 0 to 299/301, each a new place within one pixel.
    canvas.graphics.ResetTransform();
    canvas.graphics.TranslateTransform(float(i) / 301, 0);
    DrawFrame(canvas.graphics, kUpright, RectF(0, 0, 400, 120), 12.5, &cache);
  }
  // Six cells at 300 places could ask for up to 1800 pictures; the limit of 384 shows that old
  // ones are dropped.
  EXPECT_LE(cache.PictureCount(), 6u * 64);
}

TEST(SegmentCellCache, CopiesStartEmpty) {
  support::Canvas canvas(400, 120);
  Draw3::GSegmentCellCache cache;
  DrawFrame(canvas.graphics, kUpright, RectF(0, 0, 400, 120), 12.5, &cache);
  ASSERT_GT(cache.PictureCount(), 0u);
  // Copying a cache copies no pictures; the copy has to build its own.
  Draw3::GSegmentCellCache copy(cache);
  EXPECT_EQ(copy.PictureCount(), 0u);
  Draw3::GSegmentCellCache assigned;
  // The target gets pictures of its own first, so that the assignment has something to discard. It
  // must end up empty instead of keeping its old ones or taking over those of the source, which
  // stay where they are.
  DrawFrame(canvas.graphics, kSlanted, RectF(0, 0, 400, 120), 12.5, &assigned);
  ASSERT_GT(assigned.PictureCount(), 0u);
  assigned = cache;
  EXPECT_EQ(assigned.PictureCount(), 0u);
  EXPECT_GT(cache.PictureCount(), 0u);
}

}  // namespace
