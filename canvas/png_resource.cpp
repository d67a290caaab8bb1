#include "canvas/png_resource.h"

#include "platform/gdiplus/image_codec.h"
#include "resources/resource_registry.h"

std::unique_ptr<Gdiplus::Bitmap> DecodePngResourceBytes(std::span<const unsigned char> bytes, bool checked) {
  if (bytes.empty()) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap> bitmap = Gdiplus::DecodePng(bytes);
  if (bitmap || checked) return bitmap;
  // The unchecked loader hands back the failed bitmap, as callers test its status themselves.
  return std::make_unique<Gdiplus::Bitmap>(nullptr);
}

namespace {

std::unique_ptr<Gdiplus::Bitmap> Load(int id, bool checked) {
  // A long strip is embedded in columns and decoded as it is used.
  const std::span<const unsigned char> tiles = dvres::Find(dvres::kPngTiles, id);
  if (tiles.empty()) return DecodePngResourceBytes(dvres::Find(dvres::kPng, id), checked);
  std::unique_ptr<Gdiplus::Bitmap> bitmap = Gdiplus::DecodePngTiles(tiles);
  if (bitmap || checked) return bitmap;
  return std::make_unique<Gdiplus::Bitmap>(nullptr);
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(int id) { return Load(id, false); }

std::unique_ptr<Gdiplus::Bitmap> LoadPngResourceChecked(int id) { return Load(id, true); }
