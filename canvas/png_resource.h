#pragma once
// PNG resources embedded in the program, decoded by id on every call (callers that paint often
// keep the result). A strip embedded in columns gives a deferred bitmap (platform/gdiplus/image.h):
// its pixels are decoded when used, a frame cut from it decodes only its own columns.
#include <memory>
#include <span>

#include "platform/gdiplus/image.h"

// The bitmap of PNG resource id, whatever its decoding status; null when there is no such
// resource.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResource(int id);
// The same, but a resource that does not decode gives null.
std::unique_ptr<Gdiplus::Bitmap> LoadPngResourceChecked(int id);

// Decoding of a resource's bytes, shared by the two loaders (empty bytes = no resource).
std::unique_ptr<Gdiplus::Bitmap> DecodePngResourceBytes(std::span<const unsigned char> bytes, bool checked);
