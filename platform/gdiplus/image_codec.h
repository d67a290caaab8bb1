#pragma once
// PNG encoding and decoding in memory, and decoding of picture files (bmp, jpg, jpeg, gif, png,
// tiff). A corrupt or truncated input gives a failed status and no image, never a crash; a picture
// beyond the size limits (image_header.h) gives ValueOverflow without being decoded.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdiplus/image.h"

namespace Gdiplus {

// Decodes a PNG block; nullptr (and *status set) when it is not a whole, valid PNG.
std::unique_ptr<Bitmap> DecodePng(std::span<const unsigned char> bytes, Status* status = nullptr);
// A picture kept as PNG columns side by side: "DVPT", then width, height, column width and column
// count as 32-bit little-endian words, then per column its byte count and its PNG. The bitmap is
// deferred (image.h): a part decodes only the columns it crosses, the whole picture is decoded
// once when first drawn, read or drawn into. The bytes must outlive the bitmap and its copies
// (embedded resources do). nullptr when the table or a column's header does not fit the picture.
// With keptParts, the bitmap's source keeps that many parts last cut (DeferredPixels::KeepParts).
std::unique_ptr<Bitmap> DecodePngTiles(std::span<const unsigned char> bytes, Status* status = nullptr,
                                       int keptParts = 0);
// Decodes any supported picture format from memory.
std::unique_ptr<Bitmap> DecodeImage(std::span<const unsigned char> bytes, Status* status = nullptr);
// Decodes a picture file by its contents. Only a regular file within the size limit whose
// signature is that of a known format is read whole; a picture whose header claims more pixels than
// the limits of image_header.h is refused before it is decoded. On failure *why (when given) says
// why in a few words, such as "it is a folder".
std::unique_ptr<Bitmap> LoadImageFile(const std::wstring& path, Status* status = nullptr,
                                      std::string* why = nullptr);
// Encodes as PNG (non-premultiplied RGBA); false on failure.
bool EncodePng(const Image& image, std::vector<unsigned char>* out);

}  // namespace Gdiplus
