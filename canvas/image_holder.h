#pragma once
// A small slot holding one image, owned or borrowed. A borrowed image is never deleted by the
// holder; resetting only forgets it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

struct ImageHolder {
  Gdiplus::Image* image = nullptr;
  int32_t borrowed = 0;

  ImageHolder() = default;
  ImageHolder(const ImageHolder&) = delete;
  ImageHolder& operator=(const ImageHolder&) = delete;
  ~ImageHolder() { Reset(*this); }

  // Deletes an owned image or forgets a borrowed one; the holder ends empty and owning.
  static void Reset(ImageHolder& holder);
  // Holds the image as owned. Handing the holder its own image keeps it as it is.
  static void Attach(ImageHolder& holder, Gdiplus::Image* image);
  // An owned, transparent width x height bitmap compatible with the reference graphics (or the
  // desktop when none is given). Returns 1.
  static int CreateBitmap(const Gdiplus::Graphics* reference, ImageHolder& holder, int width, int height);
  // A graphics on the held image with the smoothing mode; null when the holder is empty.
  static std::unique_ptr<Gdiplus::Graphics> CreateGraphics(ImageHolder& holder, Gdiplus::SmoothingMode smoothing);
  // Makes the target a width x height bitmap holding the part (x, y, width, height) of the
  // source's image, in pixel units; an empty source gives a transparent bitmap. The source may be
  // the target itself.
  static void CopyPart(ImageHolder& target, const ImageHolder& source, int x, int y, int width, int height);
  // Decodes a picture file into the holder. 0 for an empty path or a file that is refused or does
  // not decode (the holder is then unchanged, and *error, when given, is a message for the user
  // that names the file and the reason).
  static int LoadFile(const std::wstring& path, ImageHolder& holder, std::wstring* error = nullptr);
  // PNG resource id into the holder; 0 (holder unchanged) when it cannot be loaded.
  static int LoadPng(int id, ImageHolder& holder);
};

// Resets the holder, then deletes it.
void DeleteImageHolder(ImageHolder* holder);
