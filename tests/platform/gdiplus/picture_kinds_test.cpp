// The kinds of PNG and JPEG a user's picture may be (grey, palette with transparency, 16 bits,
// interlaced, CMYK, progressive) decode to premultiplied ARGB, and a JPEG with any byte changed
// decodes or is refused. Fixtures are written here with libpng's and libjpeg's own encoders.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/gdiplus/image_codec.h"
#include "platform/gdiplus/image_header.h"

namespace Gdiplus {
namespace {

using Bytes = std::vector<unsigned char>;

// Compares alpha, red, green and blue one byte at a time, so the tolerance counts steps of a
// single channel. Compared as whole numbers, red off by 1 would count as 65536.
void ExpectNear(ARGB actual, ARGB expected, int tolerance, const std::string& what) {
  for (int shift : {24, 16, 8, 0}) {
    const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    EXPECT_LE(std::abs(a - e), tolerance) << what << std::hex << ": " << actual << " for " << expected;
  }
}

// A PNG of w x h written by libpng: `rows` holds the samples row after row as the type asks.
struct PngSpec {
  int type, depth, w, h;
  bool interlaced = false;
  std::vector<png_color> palette;
  Bytes alphas;  // tRNS of a palette
};

// libpng calls this whenever it has output, possibly many times for one file, so it adds to the
// end of the vector that WritePng passed as the io pointer.
void Append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

Bytes WritePng(const PngSpec& spec, const Bytes& samples) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, png_uint_32(spec.w), png_uint_32(spec.h), spec.depth, spec.type,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) png_set_PLTE(png, info, spec.palette.data(), int(spec.palette.size()));
  if (!spec.alphas.empty()) png_set_tRNS(png, info, spec.alphas.data(), int(spec.alphas.size()), nullptr);
  // Puts a compressed text chunk ahead of the pixels in each fixture, which the decoder has to
  // pass over without disturbing the picture.
  png_text text{};
  text.compression = PNG_TEXT_COMPRESSION_zTXt;
  text.key = const_cast<char*>("Comment");
  text.text = const_cast<char*>("texts are skipped");
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  if (spec.depth == 16) png_set_swap(png);  // the samples below are little-endian words
  const std::size_t rowBytes = samples.size() / std::size_t(spec.h);
  // This is 7 for Adam7 and 1 otherwise. Each pass is handed all the full-width rows, and libpng
  // picks out the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < spec.h; ++y) png_write_row(png, samples.data() + std::size_t(y) * rowBytes);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Grey 0xFF at alpha 0x80 is stored as 0x80 in every channel, hence 0x80808080. The palette has
// two colours but one alpha, so index 0 becomes 0x80800000 and index 1 stays opaque blue. In the
// 1-bit case 0x40 is binary 01000000: a black pixel, then a white one.
TEST(PictureKinds, PngKindsDecodeToPremultipliedArgb) {
  const struct Case {
    const char* what;
    PngSpec spec;
    Bytes samples;
    ARGB first, last;  // pixels (0, 0) and (w - 1, h - 1), premultiplied
  } cases[] = {
      {"grey", {PNG_COLOR_TYPE_GRAY, 8, 2, 1, false, {}, {}}, {0x40, 0xC0}, 0xFF404040u, 0xFFC0C0C0u},
      {"1-bit grey", {PNG_COLOR_TYPE_GRAY, 1, 2, 1, false, {}, {}}, {0x40}, 0xFF000000u, 0xFFFFFFFFu},
      {"grey and alpha", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2, 1, false, {}, {}}, {0xFF, 0x80, 0x00, 0x00}, 0x80808080u, 0},
      {"palette with transparency",
       {PNG_COLOR_TYPE_PALETTE, 8, 2, 1, false, {{255, 0, 0}, {0, 0, 255}}, {0x80}},
       {0, 1},
       0x80800000u,
       0xFF0000FFu},
      {"16-bit RGB", {PNG_COLOR_TYPE_RGB, 16, 1, 1, false, {}, {}}, {0xFF, 0xFF, 0, 0, 0x80, 0x80}, 0xFFFF0080u, 0xFFFF0080u},
      {"interlaced RGBA",
       {PNG_COLOR_TYPE_RGB_ALPHA, 8, 9, 9, true, {}, {}},
       [] {
         // Red counts the pixels, so the last one, number 80, must come out with red 0x50.
         Bytes b;
         for (int i = 0; i < 81; ++i) b.insert(b.end(), {Bytes::value_type(i), 0x20, 0x30, 0xFF});
         return b;
       }(),
       0xFF002030u,
       0xFF502030u},
  };
  for (const Case& c : cases) {
    const Bytes png = WritePng(c.spec, c.samples);
    Status status = GenericError;
    const auto bitmap = DecodeImage(png, &status);
    ASSERT_NE(bitmap, nullptr) << c.what;
    EXPECT_EQ(status, Ok) << c.what;
    ASSERT_EQ(bitmap->GetWidth(), unsigned(c.spec.w)) << c.what;
    // Reads the stored words, because GetPixelArgb gives colours with the alpha divided out. The
    // stride is in bytes, so it is added before the cast to ARGB.
    auto raw = [&](int x, int y) {
      cairo_surface_t* s = bitmap->Surface();
      return reinterpret_cast<const ARGB*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
    };
    ExpectNear(raw(0, 0), c.first, 1, c.what);
    ExpectNear(raw(c.spec.w - 1, c.spec.h - 1), c.last, 1, c.what);
  }
}

// A 16 x 16 JPEG of one colour given as the encoder's input samples.
Bytes WriteJpeg(J_COLOR_SPACE in, int components, J_COLOR_SPACE stored, bool progressive, Bytes pixel) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  // Given a null buffer, jpeg_mem_dest allocates one with malloc. The final pointer and size are
  // set by jpeg_finish_compress, so they are read only after it, and the buffer is released with
  // free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = c.image_height = 16;
  c.input_components = components;
  c.in_color_space = in;
  // The order matters: the defaults follow from in_color_space, jpeg_set_colorspace then replaces
  // the stored space they picked, and the progressive scans are laid out for that space.
  jpeg_set_defaults(&c);
  jpeg_set_colorspace(&c, stored);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  Bytes row;
  for (int x = 0; x < 16; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// In the inverted CMYK samples 255 means no ink, so 255, 0, 0, 255 is full magenta and yellow
// without cyan or black: red is 255 * 255 / 255 = 255, green and blue are 0.
TEST(PictureKinds, JpegKindsDecodeToOpaqueArgb) {
  const struct Case {
    const char* what;
    Bytes jpeg;
    ARGB expected;
  } cases[] = {
      {"baseline colour", WriteJpeg(JCS_RGB, 3, JCS_YCbCr, false, {200, 40, 90}), 0xFFC8285Au},
      {"progressive colour", WriteJpeg(JCS_RGB, 3, JCS_YCbCr, true, {200, 40, 90}), 0xFFC8285Au},
      {"grey", WriteJpeg(JCS_GRAYSCALE, 1, JCS_GRAYSCALE, false, {100}), 0xFF646464u},
      // Adobe's inverted CMYK, as Photoshop writes it: red.
      {"CMYK", WriteJpeg(JCS_CMYK, 4, JCS_CMYK, false, {255, 0, 0, 255}), 0xFFFF0000u},
      {"YCCK", WriteJpeg(JCS_CMYK, 4, JCS_YCCK, true, {255, 0, 0, 255}), 0xFFFF0000u},
  };
  for (const Case& c : cases) {
    Status status = GenericError;
    const auto bitmap = DecodeImage(c.jpeg, &status);
    ASSERT_NE(bitmap, nullptr) << c.what;
    EXPECT_EQ(status, Ok) << c.what;
    EXPECT_EQ(bitmap->GetWidth(), 16u) << c.what;
    // The picture is one flat colour, so a middle pixel stands for all; the tolerance of 4 covers
    // the loss in JPEG's colour conversion and quantisation.
    ExpectNear(bitmap->GetPixelArgb(8, 8), c.expected, 4, c.what);
  }
}

TEST(PictureKinds, AJpegWithAnyByteChangedDecodesOrIsRefused) {
  for (const bool progressive : {false, true}) {
    const Bytes whole = WriteJpeg(JCS_RGB, 3, JCS_YCbCr, progressive, {10, 200, 30});
    int decoded = 0, refused = 0;
    // Starts after the two bytes of the start-of-image marker, so the data still opens as a JPEG
    // does.
    for (std::size_t i = 2; i < whole.size(); ++i) {
      for (const unsigned char value : {0x00, 0xFF, 0x7F}) {
        Bytes changed = whole;
        if (changed[i] == value) continue;
        changed[i] = value;
        // Starts as Ok so that a refusal which leaves the status unset fails below.
        Status status = Ok;
        const auto bitmap = DecodeImage(changed, &status);
        if (!bitmap) {
          EXPECT_NE(status, Ok);
          ++refused;
          continue;
        }
        ++decoded;
        // A changed size field may still decode, as a picture of another size, and the limit must
        // hold for that too. The product is taken in 64 bits so it cannot wrap.
        EXPECT_LE(std::uint64_t(bitmap->GetWidth()) * bitmap->GetHeight(), kMaxImagePixels);
      }
    }
    EXPECT_GT(decoded, 0) << progressive;
    EXPECT_GT(refused, 0) << progressive;
  }
}

}  // namespace
}  // namespace Gdiplus
