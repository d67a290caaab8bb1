/*
 * Keeps an element's style number and its picture fill in step, stores both with the border, and
 * paints the fill over a whole layer. A picture comes in through SetPicture and a drawn style
 * through SetStyle; code that assigns style directly skips that pairing.
 */
#include "model/v3_update.h"

#include "canvas/png_resource.h"
#include "model/layer.h"
#include "platform/gdiplus/path.h"

namespace GGauge {

int IV3Update::StyleKind(int s) { return s == kStyleUserPicture ? 2 : 0; }

void IV3Update::SetPicture(ImageHolder* holder) {
  if (!holder) return;
  style = kStyleUserPicture;
  fill.pictureType = Draw3::FillPictureFit;
  fill.picture.SetImage(*holder);
  fill.usePicture = 1;
}

void IV3Update::SetPictureOrStyle(ImageHolder* holder, int newStyle) {
  if (holder) {
    SetPicture(holder);
  } else {
    SetStyle(newStyle);
  }
}

void IV3Update::SetStyle(int newStyle) {
  style = newStyle;
  // Passing kStyleUserPicture stores only the number: the picture and usePicture stay as they
  // were, so the image itself has to come through SetPicture.
  if (newStyle != kStyleUserPicture) {
    fill.usePicture = 0;
    fill.picture.ClearCells();
  }
}

void IV3Update::Serialize(ByteStream& stream) {
  border.Serialize(stream);
  fill.Serialize(stream);
  stream.Serialize(style);
}

void V3FillBorderHelper::Serialize(ByteStream& stream) {
  border.Serialize(stream);
  fill.Serialize(stream);
}

void IMbV3Update::Serialize(ByteStream& stream) {
  // Both bases have a Serialize, hence the qualified calls; their order is the record layout.
  GMember::Serialize(stream);
  IV3Update::Serialize(stream);
}

void IMbV3Update::LoadPictureResource(IMbV3Update& element, int id) {
  ImageHolder loaded;
  if (std::unique_ptr<Gdiplus::Bitmap> bitmap = LoadPngResourceChecked(id)) ImageHolder::Attach(loaded, bitmap.release());
  // An owned image is copied into the picture; ours is released when loaded goes.
  element.SetPicture(&loaded);
}

void IMbV3Update::DrawFillOverLayer(Gdiplus::Graphics& graphics) {
  if (!parent) return;
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  std::unique_ptr<Draw3::GFill> brush = CreateGFill(fill);
  if (!brush) return;
  Gdiplus::GraphicsPath path;
  path.AddRectangle(r);
  brush->Fill(graphics, &path, r);
}

}  // namespace GGauge
