// Reads screenshots written by xwd (X Window Dump, 24- or 32-bit TrueColor) for the end-to-end
// test: turns one into a PNG to look at, and reports what a rectangle of it holds.
//   shot_tool png IN.xwd OUT.png
//   shot_tool stats IN.xwd X Y W H   ->  "colours N dark P bright P" (P in percent)
//   shot_tool pixel IN.xwd X Y       ->  "RRGGBB"
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// One picture without row padding: the pixel at x, y is pixels[y * width + x], and the vector
// holds width times height entries.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
};

// Joins four bytes, highest first, whatever the byte order of the machine: 00 00 01 02 gives 258.
// The caller must make sure that at + 3 lies inside the data.
uint32_t BigEndian(const std::vector<unsigned char>& d, size_t at) {
  return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// Counts the zero bits below the mask's lowest set bit, 16 for 0xFF0000. An empty mask gives 0;
// without the test for zero the loop would not end.
int ShiftOf(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}

bool Read(const char* path, Shot& shot) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened yields no bytes and is turned away here as well. The last field
  // read below ends at byte 80.
  if (d.size() < 100) return false;
  const uint32_t headerSize = BigEndian(d, 0), format = BigEndian(d, 8), width = BigEndian(d, 16),
                 height = BigEndian(d, 20), byteOrder = BigEndian(d, 28), bpp = BigEndian(d, 44),
                 stride = BigEndian(d, 48), red = BigEndian(d, 56), green = BigEndian(d, 60),
                 blue = BigEndian(d, 64), colours = BigEndian(d, 76);
  if (format != 2 || (bpp != 32 && bpp != 24)) {
    std::fprintf(stderr, "shot_tool: %s is not a 24/32-bit ZPixmap dump\n", path);
    return false;
  }
  // The pixels follow the header and a colour table of 12 bytes an entry: a header of 120 bytes
  // and 256 colours put them at 3192.
  const size_t start = size_t(headerSize) + size_t(colours) * 12;
  // Rows lie stride bytes apart, which can be more than their pixels need.
  if (d.size() < start + size_t(stride) * height) return false;
  shot.width = int(width);
  shot.height = int(height);
  shot.pixels.resize(size_t(width) * height);
  const size_t bytes = bpp / 8;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = &d[start + size_t(y) * stride + x * bytes];
      uint32_t v = 0;
      // Byte order 0 means lowest byte first, so 33 22 11 becomes 0x112233. Otherwise the first
      // byte is the highest.
      for (size_t i = 0; i < bytes; ++i) v |= uint32_t(p[i]) << (byteOrder == 0 ? 8 * i : 8 * (bytes - 1 - i));
      // The masks say where each channel sits; packing them as below fits channels of eight bits.
      const uint32_t r = (v & red) >> ShiftOf(red), g = (v & green) >> ShiftOf(green), b = (v & blue) >> ShiftOf(blue);
      shot.pixels[size_t(y) * width + x] = r << 16 | g << 8 | b;
    }
  }
  return true;
}

int WritePng(const Shot& shot, const char* path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, shot.width, shot.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  // cairo picks the row stride itself, so rows are found by bytes and not by the width.
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      reinterpret_cast<uint32_t*>(data + y * stride)[x] = shot.pixels[size_t(y) * shot.width + x];
  // cairo must be told about pixels written directly into its buffer before it uses the surface
  // again.
  cairo_surface_mark_dirty(s);
  const bool ok = cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok ? 0 : 1;
}

// Percentages count just the pixels inside the picture and are cut to whole numbers: 1 dark pixel
// in 3 prints 33. A rectangle that is empty or wholly outside prints nothing and returns 1.
int Stats(const Shot& shot, int x0, int y0, int w, int h) {
  std::set<uint32_t> colours;
  long dark = 0, bright = 0, total = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const uint32_t p = shot.pixels[size_t(y) * shot.width + x];
      colours.insert(p);
      // Weights of 3, 6 and 1 tenths: pure red gives 76 and counts as neither, pure blue gives 25
      // and counts as dark.
      const int luma = (((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10;
      dark += luma < 40;
      bright += luma > 200;
      ++total;
    }
  }
  if (!total) return 1;
  std::printf("colours %zu dark %ld bright %ld\n", colours.size(), dark * 100 / total, bright * 100 / total);
  return 0;
}

}  // namespace

// Exit code 2 stands for a bad call or an unreadable dump, 1 for an unwritten PNG or a place
// outside the picture. The dump is read before the verb is looked at.
int main(int argc, char** argv) {
  const std::string verb = argc > 1 ? argv[1] : "";
  Shot shot;
  if (argc < 3 || !Read(argv[2], shot)) {
    std::fprintf(stderr, "usage: shot_tool png IN.xwd OUT.png | stats IN.xwd X Y W H | pixel IN.xwd X Y\n");
    return 2;
  }
  if (verb == "png" && argc == 4) return WritePng(shot, argv[3]);
  if (verb == "stats" && argc == 7)
    return Stats(shot, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  if (verb == "pixel" && argc == 5) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return 1;
    std::printf("%06X\n", shot.pixels[size_t(y) * shot.width + x]);
    return 0;
  }
  return 2;
}
