// Fuzz target: any bytes as a picture file, decoded as the designer decodes a chosen file, and a
// decoded picture drawn scaled into a small canvas.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<Gdiplus::Bitmap> picture = Gdiplus::DecodeImage(std::span(data, size));
  if (!picture || picture->GetLastStatus() != Gdiplus::Ok) return 0;
  Gdiplus::Bitmap canvas(64, 64);
  Gdiplus::Graphics graphics(&canvas);
  graphics.DrawImage(picture.get(), Gdiplus::RectF(0, 0, 64, 64));
  return 0;
}
