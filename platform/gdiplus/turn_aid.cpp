/*
 * Works out what turned draws need to know about a picture once, then reuses it through the
 * surface's MIME data. A lookup comes first; on a miss the surface is flushed, its pixels are
 * scanned, and the result is stored for the next draw.
 */
#include "platform/gdiplus/turn_aid.h"

#include "platform/gdiplus/surface_keep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Gdiplus::detail {
namespace {

// Lookups check only the size of the stored pointer, not its type, so nothing but a TurnAid may be
// kept under this key.
constexpr char kTurnAidMime[] = "application/x-dravimont-turn-aid";

}  // namespace

bool MostlySolid(const unsigned char* data, int stride, int w, int h) {
  int inked = 0, same = 0;
  // With h = 1 both passes read row 0, which doubles both counts and leaves the verdict unchanged.
  for (const int y : {h / 4, h / 2}) {
    const unsigned char* p = data + size_t(y) * size_t(stride);
    for (int x = 0; x + 1 < w; ++x, p += 4) {
      uint32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + 4, 4);
      inked += a != 0;
      same += a != 0 && a == b;
    }
  }
  return inked > 0 && 2 * same >= inked;
}

std::shared_ptr<const TurnAid> TurnAidOf(cairo_surface_t* source, double slack) {
  // This must precede the flush, which would drop the kept aid.
  if (auto aid = KeptWith<TurnAid>(source, kTurnAidMime); aid && aid->slack >= slack) return aid;
  FlushPicture(source);
  const unsigned char* data = cairo_image_surface_get_data(source);
  if (!data) return nullptr;
  const int stride = cairo_image_surface_get_stride(source);
  const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
  auto made = std::make_shared<TurnAid>();
  // Enough for any turn of the picture at its own size, so that every angle shares one aid.
  made->slack = std::max(slack, TurnSlack(int(std::ceil(std::hypot(w, h))) + 4));
  made->inkOnEdge = InkOutline(data, stride, w, h, made->slack, made->outline);
  made->mostlySolid = MostlySolid(data, stride, w, h);
  // Two threads may both miss and scan; each returns its own aid.
  return KeepWith<TurnAid>(source, kTurnAidMime, std::move(made));
}

}  // namespace Gdiplus::detail
