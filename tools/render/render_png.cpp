/*
 * Draws a gauge tree into a bitmap, by the model alone or through the render cache, and encodes it
 * in memory before the output file is opened, so a bad size or a failed encoding leaves an
 * existing file as it was.
 */
#include "tools/render/render_png.h"

#include <fstream>
#include <memory>
#include <vector>

#include "live/render_cache.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_codec.h"

namespace dvtools {

bool RenderToPng(GGauge::GDataRoot& root, const RenderOptions& options, const std::string& path,
                 std::string& error) {
  if (options.width <= 0 || options.height <= 0) {
    error = "the picture size must be positive";
    return false;
  }
  Gdiplus::Bitmap bitmap(options.width, options.height);
  {
    // The inner block ends the Graphics object before the bitmap is encoded.
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // Only the alpha byte decides: 00FF0000 fills nothing, 80FF0000 does.
    if ((options.background >> 24) != 0) graphics.Clear(Gdiplus::Color(options.background));
    if (options.direct) {
      root.Draw(graphics);
    } else {
      RenderSettings settings;
      settings.width = options.width;
      settings.height = options.height;
      settings.root = &root;
      settings.fillBackground = 0;  // the tool's own background is already there
      const std::unique_ptr<CImageFactory> cache = CImageFactory::Create(settings);
      cache->Build();
      cache->Draw(graphics);
    }
  }
  std::vector<unsigned char> png;
  if (!Gdiplus::EncodePng(bitmap, &png)) {
    error = "the picture could not be encoded";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // Closing flushes the buffer, so a write error that appears only then is still caught by the
  // test below.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace dvtools
