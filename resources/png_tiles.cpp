// Build step: cuts a wide PNG into columns of a given width, each a PNG of its own, so that one
// frame of a long picture strip can be decoded without the rest.
//   png_tiles <in.png> <tile width> <out>
// Output: "DVPT", then width, height, tile width and tile count as 32-bit little-endian words,
// then per tile its byte count (same form) and its PNG bytes. Every tile is decoded again and
// compared with the source, so a lossy cut fails the build.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Pixels {
  uint32_t width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

bool Read(const void* data, size_t size, Pixels& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  image.format = PNG_FORMAT_RGBA;
  out.width = image.width;
  out.height = image.height;
  out.rgba.resize(size_t(PNG_IMAGE_SIZE(image)));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

void Word(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

int Fail(const char* what) {
  std::fprintf(stderr, "png_tiles: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: png_tiles <in.png> <tile width> <out>");
  const long tileWidth = std::strtol(argv[2], nullptr, 10);
  if (tileWidth <= 0) return Fail("bad tile width");
  std::vector<unsigned char> file;
  if (FILE* f = std::fopen(argv[1], "rb")) {
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) file.insert(file.end(), buf, buf + n);
    std::fclose(f);
  } else {
    return Fail("cannot read the input");
  }
  Pixels source;
  if (!Read(file.data(), file.size(), source)) return Fail("the input does not decode");

  const uint32_t tw = uint32_t(tileWidth);
  const uint32_t count = (source.width + tw - 1) / tw;
  std::vector<unsigned char> out = {'D', 'V', 'P', 'T'};
  Word(out, source.width);
  Word(out, source.height);
  Word(out, tw);
  Word(out, count);
  const size_t sourceStride = size_t(source.width) * 4;
  for (uint32_t k = 0; k < count; ++k) {
    const uint32_t x0 = k * tw;
    const uint32_t w = source.width - x0 < tw ? source.width - x0 : tw;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = source.height;
    image.format = PNG_FORMAT_RGBA;
    const unsigned char* first = source.rgba.data() + size_t(x0) * 4;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, first, png_int_32(sourceStride), nullptr))
      return Fail("a tile does not encode");
    std::vector<unsigned char> tile(size);
    if (!png_image_write_to_memory(&image, tile.data(), &size, 0, first, png_int_32(sourceStride), nullptr))
      return Fail("a tile does not encode");
    tile.resize(size);
    Pixels back;
    if (!Read(tile.data(), tile.size(), back) || back.width != w || back.height != source.height)
      return Fail("a tile does not decode");
    for (uint32_t y = 0; y < source.height; ++y) {
      if (std::memcmp(back.rgba.data() + size_t(y) * w * 4, first + y * sourceStride, size_t(w) * 4) != 0)
        return Fail("a tile differs from the input");
    }
    Word(out, uint32_t(tile.size()));
    out.insert(out.end(), tile.begin(), tile.end());
  }
  FILE* f = std::fopen(argv[3], "wb");
  if (!f) return Fail("cannot write the output");
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (std::fclose(f) != 0 || !ok) return Fail("cannot write the output");
  return 0;
}
