#pragma once
// PNG encoding and decoding in memory, and decoding of picture files (bmp, jpg, jpeg, gif, png,
// tiff). A corrupt or truncated input gives a failed status and no image, never a crash.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdiplus/image.h"

namespace Gdiplus {

// Decodes a PNG block; nullptr (and *status set) when it is not a whole, valid PNG.
std::unique_ptr<Bitmap> DecodePng(std::span<const unsigned char> bytes, Status* status = nullptr);
// Decodes any supported picture format from memory.
std::unique_ptr<Bitmap> DecodeImage(std::span<const unsigned char> bytes, Status* status = nullptr);
// Decodes a picture file by its contents.
std::unique_ptr<Bitmap> LoadImageFile(const std::wstring& path, Status* status = nullptr);
// Encodes as PNG (non-premultiplied RGBA); false on failure.
bool EncodePng(const Image& image, std::vector<unsigned char>* out);

}  // namespace Gdiplus
