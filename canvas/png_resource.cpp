#include "canvas/png_resource.h"

#include <map>
#include <mutex>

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

// Frames kept per strip: the one a picker shows and a few a turning knob passes through.
constexpr int kKeptStripParts = 4;

std::unique_ptr<Gdiplus::Bitmap> Decode(int id) {
  // A long strip is embedded in columns and decoded as it is used.
  const std::span<const unsigned char> tiles = dvres::Find(dvres::kPngTiles, id);
  if (tiles.empty()) return DecodePngResourceBytes(dvres::Find(dvres::kPng, id), false);
  std::unique_ptr<Gdiplus::Bitmap> bitmap = Gdiplus::DecodePngTiles(tiles, nullptr, kKeptStripParts);
  return bitmap ? std::move(bitmap) : std::make_unique<Gdiplus::Bitmap>(nullptr);
}

// The kept picture of the resource (a failed one when it does not decode); null when there is no
// such resource.
std::shared_ptr<const Gdiplus::Bitmap> Kept(int id) {
  // Both live for the whole process: threads may outlive statics.
  static auto* mutex = new std::mutex;
  static auto* kept = new std::map<int, std::shared_ptr<const Gdiplus::Bitmap>>;
  {
    std::lock_guard<std::mutex> lock(*mutex);
    if (auto found = kept->find(id); found != kept->end()) return found->second;
  }
  // Decoded outside the lock, so that other pictures load meanwhile; a picture two threads decode
  // at once is kept once.
  std::shared_ptr<const Gdiplus::Bitmap> made = Decode(id);
  std::lock_guard<std::mutex> lock(*mutex);
  return kept->emplace(id, std::move(made)).first->second;
}

std::unique_ptr<Gdiplus::Bitmap> Load(int id, bool checked) {
  const std::shared_ptr<const Gdiplus::Bitmap> kept = Kept(id);
  if (!kept || (checked && kept->GetLastStatus() != Gdiplus::Ok)) return nullptr;
  return std::unique_ptr<Gdiplus::Bitmap>(static_cast<Gdiplus::Bitmap*>(kept->Clone()));
}

}  // namespace

std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(int id) { return Load(id, false); }

std::unique_ptr<Gdiplus::Bitmap> LoadPngResourceChecked(int id) { return Load(id, true); }
