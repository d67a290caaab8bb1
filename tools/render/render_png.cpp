#include "tools/render/render_png.h"

#include <fstream>
#include <vector>

#include "model/type_ids.h"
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
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    if ((options.background >> 24) != 0) graphics.Clear(Gdiplus::Color(options.background));
    // Back to front: the last layer first, each layer's shadows under it. A rotate layer turns its
    // content as a whole, so its shadows would not match; they are left out there.
    for (auto layer = root.layers.rbegin(); layer != root.layers.rend(); ++layer) {
      if (options.shadows && (*layer)->typeId != GGauge::kTypeGRotateLayer) {
        auto& children = (*layer)->children;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
          if ((*child)->HasShadow()) (*child)->DrawShadow(graphics);
      }
      (*layer)->Draw(graphics);
    }
  }
  std::vector<unsigned char> png;
  if (!Gdiplus::EncodePng(bitmap, &png)) {
    error = "the picture could not be encoded";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace dvtools
