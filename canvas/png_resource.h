#pragma once
// PNG resources embedded in the program. Each is decoded once and kept for the whole run: a load
// gives a copy that shares the kept pixels until it is drawn into (copy on write, image.h), which
// the caller owns and frees; the kept picture itself is never written, so loads on any thread may
// share it. A strip embedded in columns gives a deferred bitmap (platform/gdiplus/image.h): its
// pixels are decoded when used, a frame cut from it decodes only its own columns, and the frames
// last cut from it are kept too.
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
