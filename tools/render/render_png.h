#pragma once
// Draws a gauge tree into a picture of a given size and writes it as a PNG file; usable from code
// that builds a tree itself.
#include <string>

#include "model/data_root.h"

namespace dvtools {

struct RenderOptions {
  int width = 200;
  int height = 200;
  Gdiplus::ARGB background = 0xFFFFFFFFu;  // alpha 0 keeps the picture transparent
  // False: through the live view's render cache, so the picture shows what the live view shows
  // (shadows included). True: each layer drawn in turn by the model alone, without shadows.
  bool direct = false;
};

// False (with the reason in error) when the picture cannot be made or written.
bool RenderToPng(GGauge::GDataRoot& root, const RenderOptions& options, const std::string& path,
                 std::string& error);

}  // namespace dvtools
