#include "canvas/image_holder.h"

#include "canvas/gdi_canvas.h"
#include "canvas/png_resource.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/sys/utf.h"

using Gdiplus::Bitmap;
using Gdiplus::Graphics;

void ImageHolder::Reset(ImageHolder& holder) {
  if (holder.borrowed) {
    holder.borrowed = 0;
  } else {
    delete holder.image;
  }
  holder.image = nullptr;
}

void ImageHolder::Attach(ImageHolder& holder, Gdiplus::Image* image) {
  if (image != nullptr && image == holder.image) return;
  Reset(holder);
  holder.image = image;
}

int ImageHolder::CreateBitmap(const Graphics* reference, ImageHolder& holder, int width, int height) {
  Reset(holder);
  holder.image = CreateCompatibleBitmap(width, height, reference).release();
  return 1;
}

std::unique_ptr<Graphics> ImageHolder::CreateGraphics(ImageHolder& holder, Gdiplus::SmoothingMode smoothing) {
  if (holder.image == nullptr) return nullptr;
  auto graphics = std::make_unique<Graphics>(holder.image);
  graphics->SetSmoothingMode(smoothing);
  return graphics;
}

void ImageHolder::CopyPart(ImageHolder& target, const ImageHolder& source, int x, int y, int width, int height) {
  // A part inside a picture not decoded yet is cut from its source, leaving the rest undecoded.
  const auto* deferred = dynamic_cast<const Bitmap*>(source.image);
  if (deferred != nullptr && deferred->IsDeferred() && x >= 0 && y >= 0 && width > 0 && height > 0 &&
      x <= int(deferred->GetWidth()) - width && y <= int(deferred->GetHeight()) - height) {
    std::unique_ptr<Bitmap> part(deferred->Clone(x, y, width, height));
    if (part->GetLastStatus() == Gdiplus::Ok) {
      Attach(target, part.release());
      return;
    }
  }
  // The new bitmap is filled before the target lets go of its image, which may be the source's.
  // No graphics is opened on the source to make the part "compatible" (every bitmap is the same
  // kind): that would make the source writable and so copy a shared picture whole.
  ImageHolder part;
  CreateBitmap(nullptr, part, width, height);
  if (source.image != nullptr) {
    Graphics g(part.image);
    g.DrawImage(source.image, Gdiplus::RectF(0, 0, float(width), float(height)), float(x), float(y),
                float(width), float(height), Gdiplus::UnitPixel);
  }
  Attach(target, part.image);
  part.image = nullptr;
}

int ImageHolder::LoadFile(const std::wstring& path, ImageHolder& holder, std::wstring* error) {
  if (path.empty()) return 0;
  std::string why = "it cannot be decoded";
  std::unique_ptr<Bitmap> loaded = Gdiplus::LoadImageFile(path, nullptr, &why);
  if (!loaded || loaded->GetLastStatus() != Gdiplus::Ok) {
    if (error) *error = L"Cannot use \"" + path + L"\" as a picture: " + sys::FromUtf8(why) + L".";
    return 0;
  }
  Attach(holder, loaded.release());
  return 1;
}

int ImageHolder::LoadPng(int id, ImageHolder& holder) {
  std::unique_ptr<Bitmap> png = LoadPngResourceChecked(id);
  if (!png) return 0;
  Attach(holder, png.release());
  return 1;
}

void DeleteImageHolder(ImageHolder* holder) {
  if (holder == nullptr) return;
  ImageHolder::Reset(*holder);
  delete holder;
}
