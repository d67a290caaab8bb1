// Pictures drawn 1:1 on whole pixels are blended into the target without Cairo; every byte must
// be what Cairo's own composite of the same picture gives, with either blending kernel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdiplus/blend_runs.h"
#include "platform/gdiplus/over_blend.h"
#include "tests/platform/gdiplus/canvas.h"
#include "tests/platform/gdiplus/picture_changes.h"

namespace {

using namespace Gdiplus;

// What Fill writes into a picture. Opaque, Translucent and Clear use one kind of pixel throughout,
// Mixed and Bands switch between the three in runs, and Rgb24 also makes Picture choose the format
// without alpha.
enum class Mix { Opaque, Translucent, Clear, Mixed, Bands, Rgb24 };

// A valid premultiplied pixel: clear, opaque or translucent.
std::uint32_t Pixel(std::mt19937& rng, int kind) {
  if (kind == 0) return 0;
  // Kind 1 is opaque; any other non-zero kind gets an alpha from 1 to 254, so it can be neither
  // clear nor opaque by chance.
  const std::uint32_t a = kind == 1 ? 255 : 1 + rng() % 254;
  std::uint32_t p = a << 24;
  // A premultiplied channel may not exceed its alpha, so each is drawn from 0 to a: with alpha 64
  // the channels stay within 0 to 64.
  for (int shift = 0; shift < 24; shift += 8) p |= (rng() % (a + 1)) << shift;
  return p;
}

// Mixed pictures come in runs, so whole 8-pixel blocks of one kind occur next to split ones;
// bands are longer runs.
void Fill(cairo_surface_t* s, Mix mix, unsigned seed) {
  // The seed settles the whole picture, so two surfaces of one size filled with the same mix and
  // seed hold the same pixels. The batch test relies on this for its two canvases.
  std::mt19937 rng(seed);
  // Pending drawing must reach memory before the pixels are written directly, and the surface is
  // marked dirty at the end so that Cairo drops anything it remembers of the old ones.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int kind = 0, run = 0;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s));
    for (int x = 0; x < w; ++x) {
      switch (mix) {
        case Mix::Opaque: row[x] = Pixel(rng, 1); break;
        case Mix::Translucent: row[x] = Pixel(rng, 2); break;
        case Mix::Clear: row[x] = 0; break;
        case Mix::Rgb24: row[x] = rng(); break;  // the unused byte holds noise
        case Mix::Mixed:
        case Mix::Bands:
          // The pixel that starts a run is not counted in run, so a run is one longer than the
          // number drawn: 1 to 20 pixels for Mixed, 9 to 48 for Bands. Runs carry on from one row
          // into the next.
          if (run-- <= 0) {
            kind = int(rng() % 3);
            run = mix == Mix::Mixed ? int(rng() % 20) : 8 + int(rng() % 40);
          }
          row[x] = Pixel(rng, kind);
          break;
      }
    }
  }
  cairo_surface_mark_dirty(s);
}

cairo_surface_t* Picture(int w, int h, Mix mix, unsigned seed) {
  cairo_surface_t* s =
      cairo_image_surface_create(mix == Mix::Rgb24 ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
  Fill(s, mix, seed);
  return s;
}

cairo_surface_t* Copy(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_surface_t* c = cairo_image_surface_create(cairo_image_surface_get_format(s), w, h);
  cairo_t* cr = cairo_create(c);
  cairo_set_source_surface(cr, s, 0, 0);
  // SOURCE replaces the pixels, alpha included, where the default operator would blend them. The
  // caller owns the copy.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(c);
  return c;
}

::testing::AssertionResult SameBytes(cairo_surface_t* actual, cairo_surface_t* expected) {
  // Finishes pending drawing on both sides before the memory is read. The size comes from the
  // first surface, so the expected one must be at least as large.
  cairo_surface_flush(actual);
  cairo_surface_flush(expected);
  const int w = cairo_image_surface_get_width(actual), h = cairo_image_surface_get_height(actual);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t a, e;
      // Each surface is walked by its own stride, and only the pixels are compared, so padding at
      // the end of a row does not matter. The first pixel that differs is reported.
      std::memcpy(&a, cairo_image_surface_get_data(actual) + y * cairo_image_surface_get_stride(actual) + 4 * x, 4);
      std::memcpy(&e, cairo_image_surface_get_data(expected) + y * cairo_image_surface_get_stride(expected) + 4 * x,
                  4);
      if (a != e) {
        std::ostringstream m;
        m << "pixel (" << x << ", " << y << "): 0x" << std::hex << a << " instead of 0x" << e;
        return ::testing::AssertionFailure() << m.str();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Runs the body once with the vector kernel (where the machine has one) and once with the plain one.
template <typename F>
void WithEachKernel(F body) {
  // The switch outlasts the body and has to be put back at the end, or later tests would run with
  // the plain kernel only. A failed ASSERT in the body returns from the body alone, so the reset
  // is still reached.
  for (bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain kernel" : "vector kernel");
    detail::ForcePlainOverBlend(plain);
    body();
  }
  detail::ForcePlainOverBlend(false);
}

TEST(OverBlend, RowsMatchCairoOverEveryWidth) {
  WithEachKernel([] {
    for (Mix mix : {Mix::Mixed, Mix::Translucent, Mix::Opaque, Mix::Clear, Mix::Rgb24}) {
      // Widths 1 to 17 give rows with no, one and two whole blocks of eight pixels, and each
      // possible remainder after them.
      for (int w = 1; w <= 17; ++w) {
        SCOPED_TRACE("width " + std::to_string(w) + ", mix " + std::to_string(int(mix)));
        cairo_surface_t* src = Picture(w, 5, mix, unsigned(w * 7 + int(mix)));
        // The target leaves room round the picture placed at (3, 1), so a write outside the
        // blended area shows up as a difference too.
        cairo_surface_t* dst = Picture(w + 9, 6, Mix::Mixed, unsigned(w));  // strides differ
        cairo_surface_t* expected = Copy(dst);
        cairo_t* cr = cairo_create(expected);
        cairo_set_source_surface(cr, src, 3, 1);
        cairo_rectangle(cr, 3, 1, w, 5);
        cairo_fill(cr);
        cairo_destroy(cr);
        // One stride plus 12 bytes is row 1, pixel 3, at four bytes a pixel: the place where Cairo
        // draws the picture above. The last argument says that the source has no alpha, since its
        // fourth byte is noise.
        detail::OverBlend(cairo_image_surface_get_data(dst) + cairo_image_surface_get_stride(dst) + 12,
                          cairo_image_surface_get_stride(dst), cairo_image_surface_get_data(src),
                          cairo_image_surface_get_stride(src), w, 5, mix == Mix::Rgb24);
        cairo_surface_mark_dirty(dst);
        EXPECT_TRUE(SameBytes(dst, expected));
        cairo_surface_destroy(expected);
        cairo_surface_destroy(dst);
        cairo_surface_destroy(src);
      }
    }
  });
}

// Whole device pixels. The name hides Gdiplus::Rect in this namespace, so that type is written out
// in full where it is meant.
struct Rect {
  int x, y, w, h;
};

// One draw at the picture's own scale: the destination is as large as the source rectangle, so no
// width or height is given for it. A zero sw sets both source sizes aside, whatever sh holds.
struct DrawCase {
  std::string name;
  int srcW, srcH;
  Mix mix;
  float x, y;                     // destination corner in world units
  float sx, sy, sw, sh;           // source rectangle; sw == 0: the whole picture
  float tx = 0, ty = 0;           // world translation
  std::vector<Rect> clip = {};    // device rectangles, joined; none: no clip
};

// What Cairo composites for the draw: the picture placed on the device, edge pixels repeated
// past its border, within the destination rectangle and the clip.
cairo_surface_t* Expected(cairo_surface_t* target, cairo_surface_t* picture, const DrawCase& c, float sw, float sh) {
  // Works on a copy, so it has to be called before the draw under test changes the target. The
  // caller destroys the result.
  cairo_surface_t* out = Copy(target);
  cairo_t* cr = cairo_create(out);
  if (!c.clip.empty()) {
    // All rectangles go into one path before the clip is set, which joins them. Clipping to each
    // in turn would leave only what they have in common.
    for (const Rect& r : c.clip) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
  }
  // Only the sum has to be whole: a corner at 2.5 moved by 0.5 lands on pixel 3.
  const double left = double(c.x) + c.tx, top = double(c.y) + c.ty;
  cairo_rectangle(cr, left, top, sw, sh);
  cairo_clip(cr);
  // The picture's origin is set back by the source corner: for a draw at 6 from source x 5 it goes
  // to 1, so that source pixel 5 lands on device pixel 6.
  cairo_set_source_surface(cr, picture, left - c.sx, top - c.sy);
  // The extend mode belongs to the current source pattern, so it is set after the source. With a
  // source x of -3, the first three columns repeat the picture's left edge.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

// Positions and sizes are chosen against the 37 x 23 target the draws go to: some pictures hang
// over one or more of its edges, some miss it and one covers it all.
std::vector<DrawCase> Cases() {
  std::vector<DrawCase> cases = {
      {"opaque", 20, 12, Mix::Opaque, 4, 3, 0, 0, 0, 0},
      {"translucent", 20, 12, Mix::Translucent, 4, 3, 0, 0, 0, 0},
      {"clear", 20, 12, Mix::Clear, 4, 3, 0, 0, 0, 0},
      {"mixed runs", 33, 17, Mix::Mixed, 2, 1, 0, 0, 0, 0},
      {"RGB24 picture", 19, 9, Mix::Rgb24, 5, 6, 0, 0, 0, 0},
      {"negative offset", 30, 20, Mix::Mixed, -7, -4, 0, 0, 0, 0},
      {"past the right and bottom edges", 30, 20, Mix::Mixed, 25, 15, 0, 0, 0, 0},
      {"wholly outside", 10, 10, Mix::Mixed, 60, 2, 0, 0, 0, 0},
      {"wholly outside, negative", 10, 10, Mix::Opaque, -10, -10, 0, 0, 0, 0},
      {"larger than the target", 60, 40, Mix::Mixed, -9, -5, 0, 0, 0, 0},
      {"source sub-rectangle", 30, 20, Mix::Mixed, 6, 4, 5, 3, 13, 9},
      {"source sub-rectangle of an RGB24 picture", 30, 20, Mix::Rgb24, 6, 4, 5, 3, 13, 9},
      {"source rectangle past the picture (edge pixels repeat)", 12, 10, Mix::Mixed, 6, 4, -3, 2, 14, 11},
      {"bands", 61, 17, Mix::Bands, 2, 1, 0, 0, 0, 0},
      {"bands, source sub-rectangle", 61, 20, Mix::Bands, -3, 4, 5, 3, 35, 9},
      {"bands, a window far into a wide picture", 200, 12, Mix::Bands, 3, 2, 147, 3, 30, 8},
      {"bands past the target's edges", 61, 30, Mix::Bands, -13, -5, 0, 0, 0, 0},
      {"bands under a clip", 61, 20, Mix::Bands, 1, 1, 0, 0, 0, 0, 0, 0, {{5, 4, 17, 9}}},
      {"rectangular clip", 30, 20, Mix::Mixed, 1, 1, 0, 0, 0, 0, 0, 0, {{5, 4, 17, 9}}},
      {"clip off the picture", 10, 10, Mix::Mixed, 1, 1, 0, 0, 0, 0, 0, 0, {{20, 15, 5, 5}}},
      {"two-rectangle clip", 30, 20, Mix::Mixed, 1, 1, 0, 0, 0, 0, 0, 0, {{3, 2, 8, 8}, {14, 9, 12, 7}}},
      {"whole-pixel world translation", 20, 12, Mix::Mixed, 4, 3, 0, 0, 0, 0, 7, -2},
      {"half-pixel corner on a half-pixel translation", 20, 12, Mix::Mixed, 2.5f, 3.5f, 0, 0, 0, 0, 0.5f, -0.5f},
      {"translation and clip", 20, 12, Mix::Translucent, 4, 3, 2, 1, 15, 9, -3, 5, {{0, 6, 40, 5}}},
  };
  // Adds small pictures of 1 to 17 pixels across, so that short rows and remainders after blocks
  // of eight are also drawn through DrawImage.
  for (int w = 1; w <= 17; ++w)
    cases.push_back({"width " + std::to_string(w), w, 4, Mix::Mixed, 3, 2, 0, 0, 0, 0});
  return cases;
}

TEST(BlendRuns, RowsSplitIntoOpaqueAndBlendedRunsByBlocksOfEight) {
  // '.' clear, '#' opaque, '+' translucent; a run is "x:count" and 'o' when opaque.
  const struct {
    // In the first row, block 0 is clear and left out, block 8 is opaque, block 16 mixes two kinds
    // and is blended whole, block 24 is clear, and the last three pixels form a short opaque
    // block. Neighbouring opaque blocks join, as the second row shows with 0:32o.
    const char* row;
    const char* runs;
  } cases[] = {
      {"........########++######........###", "8:8o 16:8 32:3o"},
      {"################################", "0:32o"},
      {"+.......................", "0:8"},
      {"........", ""},
      {"########++++++++########+", "0:8o 8:8 16:8o 24:1"},
      {"###", "0:3o"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const int w = int(std::strlen(c.row));
    std::vector<std::uint32_t> pixels;
    // The translucent value keeps its channels 0x10, 0x20 and 0x30 below its alpha 0x40, so it is
    // a valid premultiplied pixel.
    for (int x = 0; x < w; ++x) pixels.push_back(c.row[x] == '#' ? 0xFF102030u : c.row[x] == '+' ? 0x40102030u : 0);
    detail::BlendRuns runs;
    detail::ScanBlendRuns(reinterpret_cast<const unsigned char*>(pixels.data()), w * 4, w, 1, runs);
    std::string got;
    for (const detail::BlendRun& r : runs.runs)
      got += (got.empty() ? "" : " ") + std::to_string(r.x) + ":" + std::to_string(r.count) + (r.opaque ? "o" : "");
    EXPECT_EQ(got, c.runs);
    // One entry for the start of the row and a closing one equal to the number of runs: the first
    // row, with three runs, gives 0 and 3.
    EXPECT_EQ(runs.rowStart, (std::vector<std::uint32_t>{0, std::uint32_t(runs.runs.size())}));
  }
}

TEST(DirectDraw, OneToOneDrawsMatchCairo) {
  WithEachKernel([] {
    unsigned seed = 1;
    for (const DrawCase& c : Cases()) {
      SCOPED_TRACE(c.name);
      Bitmap picture(Picture(c.srcW, c.srcH, c.mix, ++seed));
      // The case's sw decides for both sizes, so a source rectangle has to give both or neither.
      const float sw = c.sw > 0 ? c.sw : float(c.srcW), sh = c.sw > 0 ? c.sh : float(c.srcH);
      // Moves the seed on so the target gets other noise than the picture. It then stays put for
      // the three draws, which start from equal targets.
      ++seed;
      // A picture drawn again unchanged is blended by what the draws before learnt of it.
      for (int draw = 1; draw <= 3; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        // The target is new for each draw while the picture is kept, so only what is remembered of
        // the picture can carry over.
        gdiplus_test::Canvas canvas(37, 23);
        Fill(canvas.bitmap.Surface(), Mix::Mixed, seed);
        cairo_surface_t* expected = Expected(canvas.bitmap.Surface(), picture.Surface(), c, sw, sh);
        if (c.tx != 0 || c.ty != 0) canvas.g.TranslateTransform(c.tx, c.ty);
        for (size_t i = 0; i < c.clip.size(); ++i) {
          const Rect& r = c.clip[i];
          // The case gives the clip in device pixels, but SetClip takes world units, so the
          // translation is subtracted: device (0, 6) under a move of (-3, 5) is given as (3, 1).
          canvas.g.SetClip(RectF(REAL(r.x) - c.tx, REAL(r.y) - c.ty, REAL(r.w), REAL(r.h)),
                           i ? CombineModeUnion : CombineModeReplace);
        }
        ASSERT_EQ(canvas.g.DrawImage(&picture, RectF(c.x, c.y, sw, sh), c.sx, c.sy, sw, sh, UnitPixel), Ok);
        EXPECT_TRUE(SameBytes(canvas.bitmap.Surface(), expected));
        cairo_surface_destroy(expected);
      }
    }
  });
}

TEST(DirectDraw, APictureChangedBetweenDrawsIsBlendedAsItIsNow) {
  // What earlier draws learnt of a picture (where it is clear, opaque or neither) must not outlive
  // a change to it, however it is written. The picture is clear on the left and opaque on the
  // right; every change puts translucent pixels on both sides.
  for (const auto& change : gdiplus_test::PictureChanges(Gdiplus::Rect(5, 2, 20, 6), Color(0x8020C040u))) {
    // The number of earlier draws varies because what is remembered may depend on how often the
    // picture was drawn; a change must be noticed at each stage.
    for (int drawsBefore = 1; drawsBefore <= 3; ++drawsBefore) {
      SCOPED_TRACE(std::string(change.name) + " after " + std::to_string(drawsBefore) + " draws");
      Bitmap picture(30, 10);
      {
        Graphics g(&picture);
        SolidBrush brush(Color(0xFF3060A0u));
        // Makes columns 15 to 29 opaque and leaves the rest clear. The change covers columns 5 to
        // 24, so it reaches into both halves.
        g.FillRectangle(&brush, 15.0f, 0.0f, 15.0f, 10.0f);
      }
      for (int draw = 0; draw < drawsBefore; ++draw) {
        gdiplus_test::Canvas canvas(37, 23);
        ASSERT_EQ(canvas.g.DrawImage(&picture, 3.0f, 4.0f), Ok);
      }
      change.apply(picture);
      gdiplus_test::Canvas canvas(37, 23);
      Fill(canvas.bitmap.Surface(), Mix::Mixed, 11);
      // Only the position matters here: Expected takes the size from its own arguments and reads
      // neither the name, the picture size nor the mix.
      DrawCase whole{"", 30, 10, Mix::Mixed, 3, 4, 0, 0, 0, 0};
      // Worked out after the change, so it shows the picture as it is now; a draw that went by the
      // old clear and opaque areas would differ.
      cairo_surface_t* expected = Expected(canvas.bitmap.Surface(), picture.Surface(), whole, 30, 10);
      ASSERT_EQ(canvas.g.DrawImage(&picture, 3.0f, 4.0f), Ok);
      EXPECT_TRUE(SameBytes(canvas.bitmap.Surface(), expected));
      cairo_surface_destroy(expected);
    }
  }
}

TEST(DirectDraw, ABatchOfPicturesIsTheirDrawsOneByOne) {
  // Overlapping pictures (the order shows), one off whole pixels, some past the target's edges and
  // an empty slot; under a world transform, which the batch leaves aside and keeps, with and
  // without a clip.
  Bitmap a(Picture(13, 9, Mix::Mixed, 3)), b(Picture(11, 7, Mix::Translucent, 4)), c(Picture(9, 9, Mix::Rgb24, 5));
  const Image* images[] = {&a, &b, nullptr, &c, &a, &b, &a};
  const PointF at[] = {{2, 3}, {8, 5}, {0, 0}, {20.5f, 4}, {30, 18}, {-4, -2}, {4, 4}};
  for (bool clip : {false, true}) {
    SCOPED_TRACE(clip ? "clip" : "no clip");
    gdiplus_test::Canvas batch(37, 23), single(37, 23);
    for (gdiplus_test::Canvas* canvas : {&batch, &single}) {
      Fill(canvas->bitmap.Surface(), Mix::Mixed, 9);
      canvas->g.TranslateTransform(3.25f, -1.5f);
      // The clip is set under the same translation on both canvases. It stays where it is on the
      // device when the single draws reset their transform later.
      if (clip) canvas->g.SetClip(RectF(0, 2, 25, 15));
    }
    Matrix world;
    batch.g.GetTransform(&world);
    // The empty slot makes the call report an error, yet the pictures after it must still be
    // drawn, as the comparison with the single draws shows.
    EXPECT_EQ(batch.g.DrawImagesAt(images, at, std::size(images)), InvalidParameter);  // the empty slot
    Matrix kept;
    batch.g.GetTransform(&kept);
    EXPECT_TRUE(kept.Equals(&world));
    // The batch takes its positions as device pixels whatever the world transform, so the single
    // draws need an identity transform to land in the same places.
    single.g.ResetTransform();
    for (size_t i = 0; i < std::size(images); ++i)
      if (images[i]) ASSERT_EQ(single.g.DrawImage(images[i], at[i].X, at[i].Y), Ok);
    EXPECT_TRUE(SameBytes(batch.bitmap.Surface(), single.bitmap.Surface()));
  }
}

}  // namespace
