#include "model/picture_element.h"

#include "model/masked_draw.h"

namespace GGauge {

GMbImage::GMbImage() {
  typeId = kTypeGMbImage;
  typeName = L"Picture";
  style = 0;
}

void GMbImage::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  mask.Serialize(stream);
}

void GMbImage::Draw(Gdiplus::Graphics& graphics) {
  MaskedDraw masked(graphics, *this, mask);
  if (masked.Skip()) return;
  if (style == kStyleUserPicture) DrawFillOverLayer(graphics);
}

void GMbImage::ApplyColorPreset(int preset) {
  // Loading replaces the picture, so applying the preset again gives the same element.
  if (preset == 0) LoadPictureResource(*this, kPngPictureElementPreset);
}

}  // namespace GGauge
