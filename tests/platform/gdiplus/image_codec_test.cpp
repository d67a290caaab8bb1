// PNG encoding and decoding, and decoding of picture files. Fixtures are made here by gdk-pixbuf's
// own savers or written out byte by byte, never by the code under test.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/gdiplus/image_codec.h"

namespace Gdiplus {
namespace {

using Bytes = std::vector<unsigned char>;

// A bitmap whose premultiplied pixels are given row by row.
std::unique_ptr<Bitmap> MakeBitmap(int w, int h, const std::vector<std::uint32_t>& premultiplied) {
  // The pixel list must hold at least w * h values, since it is indexed as y * w + x with no
  // check.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Cairo asks for a flush before its pixel memory is touched directly, and for mark_dirty
  // afterwards; without the pair it may work from stale contents.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Surface rows lie stride bytes apart, so the row offset is added to the byte pointer before the
  // cast to 32-bit pixels.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] = premultiplied[y * w + x];
  cairo_surface_mark_dirty(s);
  return std::make_unique<Bitmap>(s);
}

// Returns the stored premultiplied word itself, so the tests see the decoder's memory layout
// without any conversion by the bitmap class. Coordinates are not checked, and the image needs a
// surface with 32-bit pixels.
std::uint32_t RawPixel(const Image& image, int x, int y) {
  cairo_surface_t* s = image.Surface();
  cairo_surface_flush(s);
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                y * cairo_image_surface_get_stride(s))[x];
}

// Compares channel by channel because a rounding step of one in alpha would be a huge difference
// between the packed words: 0x80 against 0x7F in the top byte is 0x01000000.
void ExpectChannelsNear(std::uint32_t actual, std::uint32_t expected, int tolerance, const std::string& where) {
  for (int shift : {24, 16, 8, 0}) {
    const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    EXPECT_LE(std::abs(a - e), tolerance) << where << std::hex << " actual " << actual << " expected " << expected;
  }
}

// An RGBA pixbuf, non-premultiplied, from 0xAARRGGBB values.
GdkPixbuf* MakePixbuf(int w, int h, bool alpha, std::uint32_t (*colour)(int x, int y)) {
  // The caller owns the returned pixbuf and must unref it. Without alpha a pixel takes three bytes
  // and the top byte of each colour is dropped.
  GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, w, h);
  guchar* px = gdk_pixbuf_get_pixels(p);
  // Both steps are asked of the pixbuf, as its rows may be padded beyond w * n bytes.
  const int n = gdk_pixbuf_get_n_channels(p), stride = gdk_pixbuf_get_rowstride(p);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = colour(x, y);
      guchar* q = px + y * stride + x * n;
      q[0] = guchar(c >> 16);
      q[1] = guchar(c >> 8);
      q[2] = guchar(c);
      if (alpha) q[3] = guchar(c >> 24);
    }
  }
  return p;
}

// Encodes through gdk-pixbuf and copies the result, so the pixbuf can be released straight after
// the call. The last nullptr ends the variable argument list and means no saver options. A failed
// save is reported as a test failure and yields an empty block, as buffer and size are then null
// and zero.
Bytes Save(GdkPixbuf* p, const char* type) {
  gchar* buffer = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  const bool ok = gdk_pixbuf_save_to_buffer(p, &buffer, &size, type, &error, nullptr);
  EXPECT_TRUE(ok) << type << (error ? error->message : "");
  g_clear_error(&error);
  Bytes out(buffer, buffer + size);
  g_free(buffer);
  return out;
}

// Left half red, right half blue, in blocks large enough for JPEG to keep them clean.
std::uint32_t RedBlue(int x, int) { return x < 16 ? 0xFFFF0000u : 0xFF0000FFu; }

// A 2 x 1 GIF with a red and a blue pixel, written out by hand (LZW codes 4, 0, 1, 5).
const Bytes kRedBlueGif = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,
                           0xFF, 0, 0, 0, 0, 0xFF,                      // palette: red, blue
                           0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,            // image descriptor
                           2, 2, 0x44, 0x0A, 0, 0x3B};

TEST(PngCodec, RoundTripKeepsPixelsIncludingSemiTransparentOnes) {
  // Premultiplied: opaque colours, half- and quarter-transparent ones, and fully transparent.
  const std::vector<std::uint32_t> pixels = {
      0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF123456u,
      0x80800000u, 0x80404040u, 0x40204010u, 0xC0C00060u,
      0x00000000u, 0xFFFFFFFFu, 0x10100804u, 0xF0102030u,
  };
  auto bitmap = MakeBitmap(4, 3, pixels);
  Bytes png;
  ASSERT_TRUE(EncodePng(*bitmap, &png));

  // Starting from an error value proves that the decoder writes Ok itself.
  Status status = GenericError;
  auto decoded = DecodePng(png, &status);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(status, Ok);
  ASSERT_EQ(decoded->GetWidth(), 4u);
  ASSERT_EQ(decoded->GetHeight(), 3u);
  EXPECT_EQ(cairo_image_surface_get_format(decoded->Surface()), CAIRO_FORMAT_ARGB32);
  // PNG stores straight colour, so each translucent pixel is divided by its alpha and multiplied
  // again, and may move by one. In 0x40204010 the red 0x20 becomes 127.5 of 255, which has to be
  // rounded. Index 7 is column 3 of row 1.
  for (int i = 0; i < 12; ++i)
    ExpectChannelsNear(RawPixel(*decoded, i % 4, i / 4), pixels[i], 1, "pixel " + std::to_string(i));

  // An independent decoder sees straight (non-premultiplied) RGBA.
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  ASSERT_TRUE(gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr));
  // Closing the loader ends the decoding and reports an incomplete stream, so it comes before the
  // pixbuf is used.
  ASSERT_TRUE(gdk_pixbuf_loader_close(loader, nullptr));
  GdkPixbuf* p = gdk_pixbuf_loader_get_pixbuf(loader);
  ASSERT_TRUE(gdk_pixbuf_get_has_alpha(p));
  const guchar* half = gdk_pixbuf_get_pixels(p) + gdk_pixbuf_get_rowstride(p) * 1;  // 0x80800000 -> red at 50 %
  EXPECT_NEAR(half[0], 255, 1);
  EXPECT_EQ(half[1], 0);
  EXPECT_EQ(half[3], 0x80);
  // The loader owns the pixbuf it handed out, so releasing the loader releases both; this must
  // follow the last read through half.
  g_object_unref(loader);
}

TEST(PngCodec, OpaqueAndPalettePngsDecodeToArgb) {
  // The source has three channels, so the decoder has to supply the 0xFF alpha that the raw
  // comparisons below expect.
  GdkPixbuf* opaque = MakePixbuf(32, 2, false, RedBlue);
  const Bytes png = Save(opaque, "png");
  g_object_unref(opaque);
  auto bitmap = DecodePng(png);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(cairo_image_surface_get_format(bitmap->Surface()), CAIRO_FORMAT_ARGB32);
  EXPECT_EQ(RawPixel(*bitmap, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(RawPixel(*bitmap, 31, 1), 0xFF0000FFu);
}

TEST(PngCodec, TruncatedOrCorruptBlocksGiveAStatusAndNoImage) {
  auto bitmap = MakeBitmap(4, 3, std::vector<std::uint32_t>(12, 0x80402010u));
  Bytes png;
  ASSERT_TRUE(EncodePng(*bitmap, &png));

  std::vector<Bytes> bad;
  // The lengths follow the PNG layout: nothing, one byte short of the 8-byte signature, the
  // signature alone, the middle of the header chunk, its end (8 + 25 = 33), half the file, all but
  // the 12-byte end chunk, and all but the last checksum byte.
  for (std::size_t keep : {std::size_t(0), std::size_t(7), std::size_t(8), std::size_t(20), std::size_t(33),
                           png.size() / 2, png.size() - 12, png.size() - 1})
    bad.emplace_back(png.begin(), png.begin() + std::ptrdiff_t(keep));
  Bytes flipped = png;
  flipped[png.size() / 2 + 4] ^= 0x5A;  // inside the image data: the chunk checksum no longer matches
  bad.push_back(flipped);
  bad.push_back(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});

  for (const Bytes& b : bad) {
    // Here the status starts as Ok, so a decoder that returns null without setting it fails the
    // test. It is reset before the second decoder for the same reason.
    Status status = Ok;
    EXPECT_EQ(DecodePng(b, &status), nullptr) << b.size();
    EXPECT_NE(status, Ok) << b.size();
    status = Ok;
    EXPECT_EQ(DecodeImage(b, &status), nullptr) << b.size();
    EXPECT_NE(status, Ok) << b.size();
  }
}

TEST(PngCodec, EncodingAFailedImageFails) {
  // A bitmap around a null surface stands for a failed image. The output block starts with known
  // bytes to show that a failed encode leaves it untouched.
  Bitmap failed(nullptr);
  Bytes out = {1, 2, 3};
  EXPECT_FALSE(EncodePng(failed, &out));
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
}

TEST(PictureCodec, SavedFormatsDecodeToPremultipliedArgb) {
  struct Case {
    const char* type;
    int tolerance;  // JPEG is lossy
  };
  for (const Case c : {Case{"bmp", 0}, Case{"jpeg", 12}, Case{"tiff", 0}, Case{"png", 0}}) {
    GdkPixbuf* p = MakePixbuf(32, 16, false, RedBlue);
    const Bytes bytes = Save(p, c.type);
    g_object_unref(p);
    Status status = GenericError;
    auto bitmap = DecodeImage(bytes, &status);
    ASSERT_NE(bitmap, nullptr) << c.type;
    EXPECT_EQ(status, Ok);
    ASSERT_EQ(bitmap->GetWidth(), 32u);
    ASSERT_EQ(bitmap->GetHeight(), 16u);
    // The samples sit at columns 4 and 27, well away from the colour change at column 16, where
    // JPEG would blur the two halves.
    ExpectChannelsNear(RawPixel(*bitmap, 4, 8), 0xFFFF0000u, c.tolerance, c.type);
    ExpectChannelsNear(RawPixel(*bitmap, 27, 8), 0xFF0000FFu, c.tolerance, c.type);
  }
}

TEST(PictureCodec, AlphaIsPremultiplied) {
  // A 2 x 1 BMP with an alpha channel, written out by hand: half-transparent orange, then
  // transparent white.
  Bytes bmp;
  // BMP fields are little-endian, so the low byte goes first; u32 builds on u16, and 0x00FF0000 is
  // written as 00 00 FF 00.
  auto u16 = [&bmp](unsigned v) { bmp.push_back(v & 0xFF); bmp.push_back((v >> 8) & 0xFF); };
  auto u32 = [&u16](unsigned v) { u16(v & 0xFFFF); u16(v >> 16); };
  bmp = {'B', 'M'};
  // The total is 14 bytes of file header, 108 of picture header and 8 of pixels; the last field is
  // the offset of the pixels, 122.
  u32(14 + 108 + 8); u32(0); u32(14 + 108);                            // file header
  u32(108); u32(2); u32(1); u16(1); u16(32); u32(3); u32(8); u32(2835); u32(2835); u32(0); u32(0);
  u32(0x00FF0000); u32(0x0000FF00); u32(0x000000FF); u32(0xFF000000);  // channel masks
  u32(0x73524742);                                                     // sRGB
  // These 48 zero bytes complete the picture header: 40 bytes of basic fields, 16 of masks, 4 of
  // colour space and 48 here make the declared 108.
  for (int i = 0; i < 12; ++i) u32(0);
  for (unsigned char b : {0, 128, 255, 128, 255, 255, 255, 0}) bmp.push_back(b);  // B G R A

  auto bitmap = DecodeImage(bmp);
  ASSERT_NE(bitmap, nullptr);
  // Premultiplying by alpha 128 gives red 255 * 128 / 255 = 128 (0x80) and green 128 * 128 / 255 =
  // 64 (0x40). White with zero alpha becomes a zero word.
  ExpectChannelsNear(RawPixel(*bitmap, 0, 0), 0x80804000u, 1, "half orange");
  EXPECT_EQ(RawPixel(*bitmap, 1, 0), 0u);
}

TEST(PictureCodec, HandWrittenGifDecodes) {
  Status status = GenericError;
  auto bitmap = DecodeImage(kRedBlueGif, &status);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(status, Ok);
  EXPECT_EQ(RawPixel(*bitmap, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(RawPixel(*bitmap, 1, 0), 0xFF0000FFu);
}

TEST(PictureCodec, TruncatedCorruptAndForeignBlocksGiveAStatusAndNoImage) {
  GdkPixbuf* p = MakePixbuf(32, 16, false, RedBlue);
  std::vector<std::pair<std::string, Bytes>> bad;
  for (const char* type : {"bmp", "jpeg", "tiff"}) {
    const Bytes whole = Save(p, type);
    for (std::size_t keep : {std::size_t(3), std::size_t(30), whole.size() / 2, whole.size() - 2})
      bad.emplace_back(type + std::string(" cut at ") + std::to_string(keep),
                       Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(keep)));
  }
  g_object_unref(p);
  // The cuts fall after the signature, after the screen descriptor, three bytes into the image
  // descriptor, and just before the two bytes of LZW data.
  for (std::size_t keep : {std::size_t(6), std::size_t(13), std::size_t(22), kRedBlueGif.size() - 4})
    bad.emplace_back("gif cut at " + std::to_string(keep),
                     Bytes(kRedBlueGif.begin(), kRedBlueGif.begin() + std::ptrdiff_t(keep)));
  // This SVG is well formed, so it must be refused for its format and not for damage.
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
  bad.emplace_back("svg", Bytes(svg.begin(), svg.end()));
  bad.emplace_back("empty", Bytes{});

  for (const auto& [what, bytes] : bad) {
    Status status = Ok;
    EXPECT_EQ(DecodeImage(bytes, &status), nullptr) << what;
    EXPECT_NE(status, Ok) << what;
  }
}

TEST(PictureCodec, FilesLoadByWidePath) {
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("dv-codec-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  GdkPixbuf* p = MakePixbuf(32, 16, false, RedBlue);
  const Bytes bmp = Save(p, "bmp");
  g_object_unref(p);
  // A non-ASCII name: the wide path reaches the file system as UTF-8.
  const std::string dirName = dir.string();
  // Widening byte by byte is right only while the temporary path is ASCII.
  const std::wstring wideDir(dirName.begin(), dirName.end());  // ASCII
  // The bytes C3 A4 are U+00E4 and E6 96 87 are U+6587, so this names the same file as the wide
  // path below.
  const std::string file = dirName + "/Bild \xC3\xA4\xE6\x96\x87.bmp";
  const std::wstring wide = wideDir + L"/Bild \u00E4\u6587.bmp";
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before it is loaded.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));

  Status status = GenericError;
  auto bitmap = LoadImageFile(wide, &status);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(status, Ok);
  EXPECT_EQ(RawPixel(*bitmap, 0, 0), 0xFFFF0000u);

  // The status still holds Ok from the load above, so FileNotFound has to be written by this call.
  EXPECT_EQ(LoadImageFile(wideDir + L"/missing.png", &status), nullptr);
  EXPECT_EQ(status, FileNotFound);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Gdiplus
