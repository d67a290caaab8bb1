// Hostile pictures: headers claiming huge sizes, decoders asked for unbounded work, and paths that
// are not picture files. Each is refused quickly without a large allocation. The crafted inputs
// are written out byte by byte here.
#include <fcntl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdiplus/image_codec.h"
#include "platform/gdiplus/image_header.h"
#include "tests/support/allocations.h"

namespace Gdiplus {
namespace {

using Bytes = std::vector<unsigned char>;

using support::PeakDuring;

// This is 16,777,216 bytes, a quarter of what 4096 x 4096 pixels of four bytes take.
constexpr std::size_t kSmall = std::size_t(16) << 20;  // far below any refused picture's pixels

// Builds a file by chained calls, each adding to the end of bytes. The le flag sets the byte order
// of U alone: PNG and JPEG need it false, while GIF, BMP and the "II" form of TIFF use the
// default.
struct Writer {
  Bytes bytes;
  bool le = true;
  Writer& Raw(std::initializer_list<unsigned> list) {
    for (unsigned b : list) bytes.push_back((unsigned char)b);
    return *this;
  }
  // Leaves out the terminating zero; a format that needs one gets it from Raw({0}).
  Writer& Text(const char* s) {
    while (*s) bytes.push_back((unsigned char)*s++);
    return *this;
  }
  // Writes the low `size` bytes of v: U(0x1234, 2) gives 34 12 when le is set and 12 34 when it is
  // not. The size must not exceed 4, since a shift by 32 bits or more is undefined for a 32-bit
  // unsigned.
  Writer& U(unsigned v, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = le ? 8 * i : 8 * (size - 1 - i);
      bytes.push_back((unsigned char)(v >> shift));
    }
    return *this;
  }
};

// Gives 67 bytes whatever size is claimed. The 13 bytes of IHDR are two 4-byte sides and five
// single bytes.
Bytes PngClaiming(unsigned w, unsigned h) {
  Writer out{{}, false};
  out.Raw({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}).U(13, 4).Text("IHDR").U(w, 4).U(h, 4);
  out.Raw({8, 6, 0, 0, 0}).U(0, 4);                         // RGBA, CRC not checked first
  out.U(10, 4).Text("IDAT").Raw({0x78, 0x9C, 0x63, 0, 0, 0, 0, 0, 0, 0}).U(0, 4);
  out.U(0, 4).Text("IEND").U(0xAE426082u, 4);
  return out.bytes;
}

// Logical screen and first frame of the given sizes, in a few dozen bytes.
Bytes GifClaiming(unsigned screen, unsigned frame) {
  // The screen and the frame are separate claims, so a small screen can hold a huge frame. Both
  // are 16-bit fields, which limits a claim to 65535.
  Writer out;
  out.Text("GIF89a").U(screen, 2).U(screen, 2).Raw({0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF});
  out.Raw({0x2C}).U(0, 2).U(0, 2).U(frame, 2).U(frame, 2).Raw({0, 2, 2, 0x44, 0x0A, 0, 0x3B});
  return out.bytes;
}

// The marker is 0xC0 for a baseline frame and 0xC2 for a progressive one, and the height comes
// before the width. The length 11 counts its own two bytes. Each scan adds 12 bytes, so 2000 scans
// make a file of 24,017 bytes, within the 30000 the test allows.
Bytes JpegFrame(unsigned marker, unsigned w, unsigned h, int scans) {
  Writer out{{}, false};
  out.Raw({0xFF, 0xD8, 0xFF, marker}).U(11, 2).Raw({8}).U(h, 2).U(w, 2).Raw({1, 1, 0x11, 0});
  for (int i = 0; i < scans; ++i) out.Raw({0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0x3F, 0, 0x12, 0x34});
  out.Raw({0xFF, 0xD9});
  return out.bytes;
}

// Only the 14-byte file header and the 40-byte info header are written, with no pixels after them,
// so the pixel offset 54 is also the end of the file.
Bytes BmpClaiming(unsigned w, unsigned h) {
  Writer out;
  out.Text("BM").U(54, 4).U(0, 4).U(54, 4).U(40, 4).U(w, 4).U(h, 4).U(1, 2).U(24, 2).U(0, 4);
  out.U(0, 4).U(2835, 4).U(2835, 4).U(0, 4).U(0, 4);
  return out.bytes;
}

// One directory: width, height, and tile sizes when given (0: strips).
Bytes TiffClaiming(unsigned w, unsigned h, unsigned tile) {
  Writer out;
  // Type 3 is a 16-bit value and type 4 a 32-bit one. Both can be written as four bytes, because
  // in little-endian order a short value comes first and zeros fill the rest.
  struct Entry { unsigned tag, type, value; };
  std::vector<Entry> entries = {{256, 4, w}, {257, 4, h}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1}, {277, 3, 1}};
  if (tile) {
    // The tile sides are claimed apart from the picture's own, so a 16 x 16 picture can ask for
    // tiles of 2^20 x 2^20. Offsets and byte counts are 0, as there is no pixel data.
    entries.insert(entries.end(), {{322, 4, tile}, {323, 4, tile}, {324, 4, 0}, {325, 4, 0}});
  } else {
    entries.insert(entries.end(), {{273, 4, 0}, {278, 4, h}, {279, 4, 0}});
  }
  out.Text("II").U(42, 2).U(8, 4).U(unsigned(entries.size()), 2);
  for (const Entry& e : entries) out.U(e.tag, 2).U(e.type, 2).U(1, 4).U(e.value, 4);
  out.U(0, 4);
  return out.bytes;
}

// The cases sit on both limits: 32768 x 1 is one past the longest side, and 4097 x 4097 is
// 16,785,409 pixels against 16,777,216 allowed. For 2^31 x 2^31 the product is 2^62, which would
// wrap to 0 in 32 bits. The GIF frames need a check of their own because their screens are small.
TEST(PictureLimits, HeadersClaimingHugeSizesAreRefusedBeforeDecoding) {
  const struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"PNG 30000 x 30000", PngClaiming(30000, 30000)},
      {"PNG 32768 x 1", PngClaiming(32768, 1)},
      {"PNG 4097 x 4097", PngClaiming(4097, 4097)},
      {"PNG 2^31 x 2^31", PngClaiming(0x80000000u, 0x80000000u)},
      {"GIF screen 30000 x 30000", GifClaiming(30000, 30000)},
      {"GIF screen 60000 x 60000", GifClaiming(60000, 1)},
      {"GIF screen 7710 x 7710", GifClaiming(7710, 1)},
      {"GIF frame 9000 x 9000 on a small screen", GifClaiming(10, 9000)},
      {"GIF frame 30000 x 30000 on a small screen", GifClaiming(10, 30000)},
      {"baseline JPEG 60000 x 60000", JpegFrame(0xC0, 60000, 60000, 1)},
      {"progressive JPEG 60000 x 60000", JpegFrame(0xC2, 60000, 60000, 1)},
      {"progressive JPEG of 2000 scans", JpegFrame(0xC2, 64, 64, 2000)},
      {"BMP 60000 x 60000", BmpClaiming(60000, 60000)},
      {"TIFF 60000 x 60000", TiffClaiming(60000, 60000, 0)},
      {"TIFF of 2^20-pixel tiles", TiffClaiming(16, 16, 1u << 20)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.bytes.size() <= 30000, true);
    Status status = Ok;
    std::unique_ptr<Bitmap> bitmap;
    const std::size_t largest = PeakDuring([&] { bitmap = DecodeImage(c.bytes, &status); });
    EXPECT_EQ(bitmap, nullptr) << c.what;
    // The files are also broken in other ways, so the status matters: ValueOverflow shows that the
    // claimed size was the ground for refusal, not damaged contents.
    EXPECT_EQ(status, ValueOverflow) << c.what;
    EXPECT_LT(largest, kSmall) << c.what;
  }
  // The record's picture block goes the same way.
  Status status = Ok;
  EXPECT_EQ(DecodePng(PngClaiming(30000, 30000), &status), nullptr);
  EXPECT_EQ(status, ValueOverflow);
}

// A whole 16 x 16 PNG with a chunk spliced in after its header that claims `claimed` bytes and
// holds a few: the file ends long before the claim does.
Bytes PngWithChunkClaiming(const char* type, unsigned claimed) {
  // The splice point 33 is the 8-byte signature plus the 25 bytes of IHDR with its length, type
  // and CRC. The spliced chunk really takes 32 bytes.
  Bitmap small(16, 16);
  Bytes png;
  // An ASSERT cannot be used here, since it returns without a value and this function returns
  // Bytes.
  EXPECT_TRUE(EncodePng(small, &png));
  Writer chunk{{}, false};
  chunk.U(claimed, 4).Text(type).Text("Comment").Raw({0}).Text("a short text").U(0, 4);
  png.insert(png.begin() + 33, chunk.bytes.begin(), chunk.bytes.end());  // after the signature and IHDR
  return png;
}

// A 2 x 2 BMP of 8 bits a pixel whose info header and colour table claim the given sizes.
Bytes BmpWithInfo(unsigned headerSize, unsigned colours) {
  // The file is 70 bytes long whatever it claims. With a header size of 56 the header ends exactly
  // there (14 + 56), leaving nothing for the colour table.
  Writer out;
  out.Text("BM").U(70, 4).U(0, 4).U(54, 4).U(headerSize, 4).U(2, 4).U(2, 4).U(1, 2).U(8, 2).U(0, 4);
  out.U(16, 4).U(2835, 4).U(2835, 4).U(colours, 4).U(0, 4).U(0, 4).U(0, 4).U(0, 4).U(0, 4);
  return out.bytes;
}

// Decoders asked by a few bytes for an allocation the size of what they claim.
TEST(PictureLimits, ClaimedSizesAreRefusedWithoutTheAllocation) {
  const struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"PNG text of 992 MB", PngWithChunkClaiming("tEXt", 992u << 20)},
      {"PNG compressed text of 992 MB", PngWithChunkClaiming("zTXt", 992u << 20)},
      {"PNG international text of 992 MB", PngWithChunkClaiming("iTXt", 992u << 20)},
      {"PNG Exif block of 992 MB", PngWithChunkClaiming("eXIf", 992u << 20)},
      {"PNG colour profile of 992 MB", PngWithChunkClaiming("iCCP", 992u << 20)},
      {"PNG private chunk of 2 GB", PngWithChunkClaiming("prVt", 0x7FFFFFFFu)},
      {"BMP info header of 4 GB", BmpWithInfo(0xFFFFFF01u, 0)},
      {"BMP colour table of 4 000 million colours", BmpWithInfo(56, 0xEFEFEFEFu)},
  };
  for (const Case& c : cases) {
    ASSERT_LT(c.bytes.size(), 400u);
    Status status = Ok;
    std::unique_ptr<Bitmap> bitmap;
    const std::size_t largest = PeakDuring([&] { bitmap = DecodeImage(c.bytes, &status); });
    EXPECT_EQ(bitmap, nullptr) << c.what;
    // The pictures themselves are tiny, 16 x 16 or 2 x 2, so no pixel limit applies and the status
    // is InvalidParameter, unlike the ValueOverflow of the test above.
    EXPECT_EQ(status, InvalidParameter) << c.what;
    EXPECT_LT(largest, kSmall) << c.what;
  }
}

Bytes Saved(GdkPixbuf* p, const char* type) {
  gchar* buffer = nullptr;
  gsize size = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(p, &buffer, &size, type, nullptr, nullptr));
  Bytes out(buffer, buffer + size);
  g_free(buffer);
  return out;
}

TEST(PictureLimits, PicturesWithinTheLimitsDecodeInOneCopy) {
  struct Size { int w, h; };
  for (const Size size : {Size{int(kMaxImageSide), 2}, Size{2048, 2048}}) {
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, size.w, size.h);
    // gdk-pixbuf takes the colour as RGBA, so alpha is the last byte; the same colour reads back
    // below as ARGB 0x8000FF00.
    gdk_pixbuf_fill(p, 0x00FF0080u);  // half-transparent green
    const Bytes png = Saved(p, "png"), tiff = Saved(p, "tiff");
    g_object_unref(p);
    const std::size_t pixels = std::size_t(size.w) * std::size_t(size.h) * 4;
    for (const Bytes* bytes : {&png, &tiff}) {
      const char* what = bytes == &png ? "png" : "tiff";
      // A TIFF strip is read into a buffer of its own before it is converted.
      if (bytes == &tiff && size.h > 2) continue;
      std::unique_ptr<Bitmap> bitmap;
      const std::size_t peak = PeakDuring([&] { bitmap = DecodeImage(*bytes); });
      ASSERT_NE(bitmap, nullptr) << what;
      EXPECT_EQ(bitmap->GetWidth(), unsigned(size.w));
      EXPECT_EQ(bitmap->GetPixelArgb(size.w - 1, size.h - 1), 0x8000FF00u) << what;
      if (size.h > 2) {
        // For 2048 x 2048 the pixels take 16,777,216 bytes and the peak must stay under
        // 25,165,824. That leaves room for one full copy and working buffers, but not for a second
        // copy.
        EXPECT_LT(peak, pixels + pixels / 2) << what << ": the pixels once, not twice";
      }
    }
  }
}

TEST(PictureLimits, TiledTiffDecodes) {
  // 20 x 20 in four 16 x 16 tiles: red on the left column of tiles, yellow on the right.
  const auto path = std::filesystem::temp_directory_path() / ("dv-tiled-" + std::to_string(getpid()) + ".tif");
  TIFF* t = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(t, nullptr);
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, 20);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, 20);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_TILEWIDTH, 16);
  TIFFSetField(t, TIFFTAG_TILELENGTH, 16);
  // Tiles are written whole even where they reach past the picture: each is 16 x 16 x 3 = 768
  // bytes, though the right-hand ones show only 4 columns.
  std::vector<unsigned char> tile(16 * 16 * 3);
  for (int ty = 0; ty < 20; ty += 16) {
    for (int tx = 0; tx < 20; tx += 16) {
      for (std::size_t i = 0; i < tile.size(); i += 3) {
        tile[i] = 255;
        tile[i + 1] = tx ? 255 : 0;
        tile[i + 2] = 0;
      }
      TIFFWriteTile(t, tile.data(), std::uint32_t(tx), std::uint32_t(ty), 0, 0);
    }
  }
  // Closing writes the directory and flushes the file, so it has to come before the load.
  TIFFClose(t);
  Status status = GenericError;
  auto bitmap = LoadImageFile(path.wstring(), &status);
  // Removed before the checks, because a failed ASSERT leaves the test at once and the file would
  // stay behind.
  std::filesystem::remove(path);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(status, Ok);
  EXPECT_EQ(bitmap->GetWidth(), 20u);
  EXPECT_EQ(bitmap->GetPixelArgb(0, 0), 0xFFFF0000u);
  EXPECT_EQ(bitmap->GetPixelArgb(19, 19), 0xFFFFFF00u);
  // Column 15 is the last of the left tiles and row 17 lies in the lower ones, so a tile put in
  // the wrong place would show yellow here.
  EXPECT_EQ(bitmap->GetPixelArgb(15, 17), 0xFFFF0000u);
}

// Gives each test a folder of its own, named by process id so that test processes running together
// do not share it. TearDown runs after a failed ASSERT too, so nothing is left behind.
class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dv-picture-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // A sparse file of the given size starting with the given bytes.
  std::filesystem::path Sparse(const char* name, const Bytes& start, std::uintmax_t size) {
    const auto p = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before resize_file extends it with zeros.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(start.data()), std::streamsize(start.size()));
    std::filesystem::resize_file(p, size);
    return p;
  }
  std::filesystem::path dir_;
};

TEST_F(PictureFiles, PathsThatAreNotPictureFilesAreRefusedWithAReason) {
  std::filesystem::create_directories(dir_ / "folder.png");
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a loader
  // that simply opened the path would hang the test.
  ASSERT_EQ(mkfifo((dir_ / "fifo.png").c_str(), 0600), 0);
  const Bytes bomb = GifClaiming(30000, 30000);
  std::ofstream(dir_ / "bomb.gif", std::ios::binary).write(reinterpret_cast<const char*>(bomb.data()), std::streamsize(bomb.size()));
  const struct Case {
    const char* what;
    std::filesystem::path path;
    Status status;
    const char* reason;
  } cases[] = {
      {"a folder", dir_ / "folder.png", AccessDenied, "it is a folder"},
      {"a FIFO", dir_ / "fifo.png", AccessDenied, "it is not a regular file"},
      {"a device", "/dev/zero", AccessDenied, "it is not a regular file"},
      {"60 MB that is no picture", Sparse("big.png", Bytes{'n', 'o', 't'}, 60u << 20), UnknownImageFormat,
       "it is not a BMP, JPEG, GIF, PNG or TIFF picture"},
      {"a PNG signature on 300 MB", Sparse("huge.png", PngClaiming(16, 16), 300u << 20), OutOfMemory,
       "the file is too large for a picture"},
      {"a GIF claiming 30000 x 30000", dir_ / "bomb.gif", ValueOverflow, "it has more pixels than 4096 x 4096, or a side longer than 32767 pixels"},
      {"a missing file", dir_ / "missing.png", FileNotFound, "it cannot be opened"},
  };
  for (const Case& c : cases) {
    Status status = Ok;
    std::string why;
    std::unique_ptr<Bitmap> bitmap;
    const std::size_t largest =
        PeakDuring([&] { bitmap = LoadImageFile(c.path.wstring(), &status, &why); });
    EXPECT_EQ(bitmap, nullptr) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the reason but may go on with details.
    EXPECT_EQ(why.rfind(c.reason, 0), 0u) << c.what << ": " << why;
    // The 60 MB file is 62,914,560 bytes, so this also fails if a file is read whole before its
    // format is known.
    EXPECT_LT(largest, kSmall) << c.what;
  }
}

}  // namespace
}  // namespace Gdiplus
