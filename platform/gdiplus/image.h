#pragma once
// Images: 32-bit premultiplied ARGB pixels in a Cairo image surface, created fully transparent.
// Decoding and encoding are in image_codec.h.
#include <cairo.h>

#include "platform/gdiplus/types.h"

namespace Gdiplus {

class Graphics;

class Image {
 public:
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  virtual ~Image();

  // A deep copy; a failed image clones to a failed image.
  Image* Clone() const;
  UINT GetWidth() const;
  UINT GetHeight() const;
  Status GetLastStatus() const { return last_; }

  // The pixels, or nullptr for a failed image. For the drawing layer's own use and for tests.
  cairo_surface_t* Surface() const { return surface_; }
  // The pixel at (x, y) as non-premultiplied ARGB (0 outside the image).
  ARGB GetPixelArgb(INT x, INT y) const;

 protected:
  Image() = default;
  explicit Image(cairo_surface_t* adopted);  // takes ownership; nullptr makes a failed image
  cairo_surface_t* surface_ = nullptr;
  mutable Status last_ = Ok;
  friend class Bitmap;
};

class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height);                         // transparent, PARGB
  Bitmap(INT width, INT height, const Graphics* ref);    // "compatible": the same
  explicit Bitmap(cairo_surface_t* adopted) : Image(adopted) {}
  using Image::Clone;
  Bitmap* Clone(const RectF& r) const;                   // copy of a sub-rectangle
  Bitmap* Clone(INT x, INT y, INT w, INT h) const;
  Status GetPixel(INT x, INT y, Color* c) const;
  Status SetPixel(INT x, INT y, const Color& c);
};

// Colour adjustment for DrawImage; the layer applies the colour matrix (used for alpha scaling).
class ImageAttributes {
 public:
  Status SetColorMatrix(const ColorMatrix* m, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                        ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorMatrix();
  bool HasColorMatrix() const { return hasMatrix_; }
  const ColorMatrix& GetColorMatrix() const { return matrix_; }
  Status SetWrapMode(WrapMode mode) { wrap_ = mode; return Ok; }
  WrapMode GetWrapMode() const { return wrap_; }

 private:
  ColorMatrix matrix_;
  bool hasMatrix_ = false;
  WrapMode wrap_ = WrapModeClamp;
};

}  // namespace Gdiplus
