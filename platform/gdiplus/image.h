#pragma once
// Images: 32-bit premultiplied ARGB pixels in a Cairo image surface, created fully transparent.
// Decoding and encoding are in image_codec.h.
#include <cairo.h>

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/gdiplus/types.h"

namespace Gdiplus {

class Graphics;
class Bitmap;

// Pixels decoded only when they are first used. An image made from such a source keeps just the
// source until its pixels are read, drawn or drawn into; a part of it can be cut without decoding
// the rest. A source never changes, so images on any thread may share one.
class DeferredPixels {
 public:
  virtual ~DeferredPixels() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // A new ARGB32 surface holding the part (inside the image); null when it cannot be decoded.
  virtual cairo_surface_t* Decode(int x, int y, int w, int h) const = 0;
  // The columns [*blockX, *blockX + *blockW) that decode together with [x, x + w).
  virtual void Block(int x, int w, int* blockX, int* blockW) const {
    (void)x, (void)w;
    *blockX = 0;
    *blockW = Width();
  }

  // Keeps the latest count parts cut from images on this source (Bitmap::Clone of a part), so
  // that the same part cut again decodes nothing: for a source that lives as long as the program
  // and is cut at the same places again and again, such as a built-in picture strip. A kept part
  // is handed out as a copy on write and never written, so images on any thread may share it.
  void KeepParts(int count) { keepCount_ = count; }

 private:
  friend class Bitmap;
  struct KeptPart {
    int x, y, w, h;
    std::shared_ptr<const Bitmap> part;
  };
  // A copy of the kept part at (x, y, w, h), or null when none is kept.
  Bitmap* FindKept(int x, int y, int w, int h) const;
  // Keeps a part just cut (taking the surface) and returns a copy of it.
  Bitmap* Keep(int x, int y, int w, int h, cairo_surface_t* cut) const;
  int keepCount_ = 0;
  mutable std::mutex keptMutex_;
  mutable std::deque<KeptPart> kept_;  // the latest first
};

class Image {
 public:
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  virtual ~Image();

  // A copy; a failed image clones to a failed image. The copy shares the pixels until either of
  // them is drawn into (copy on write), so a picture handed from holder to holder stays one copy;
  // an image that is being drawn into (a Graphics on it is open) copies its pixels at once.
  Image* Clone() const;
  UINT GetWidth() const;
  UINT GetHeight() const;
  Status GetLastStatus() const { return last_; }

  // The pixels, or nullptr for a failed image (a deferred image is decoded here, once). For the
  // drawing layer's own use and for tests.
  cairo_surface_t* Surface() const {
    if (deferred_) Realize();
    return surface_;
  }
  // The pixels for drawing into: pixels shared with copies are copied first. Null for a failed
  // image.
  cairo_surface_t* WritableSurface();
  // True while the pixels of a deferred image are not decoded yet.
  bool IsDeferred() const { return deferred_ != nullptr; }
  // The pixel at (x, y) as non-premultiplied ARGB (0 outside the image).
  ARGB GetPixelArgb(INT x, INT y) const;

 protected:
  Image() = default;
  explicit Image(cairo_surface_t* adopted);  // takes ownership; nullptr makes a failed image
  explicit Image(std::shared_ptr<const DeferredPixels> source);
  void Realize() const;
  // A part of a deferred image, cut from the last block of columns decoded for a part.
  cairo_surface_t* CutDeferred(int x, int y, int w, int h) const;
  mutable cairo_surface_t* surface_ = nullptr;
  // Shared by the images that share surface_, each holding one reference to it; only its count
  // matters. A shared surface is never written, so images sharing it may be used on any thread.
  std::shared_ptr<const int> sharers_ = std::make_shared<const int>(0);
  mutable std::shared_ptr<const DeferredPixels> deferred_;
  // The block of a deferred image decoded last, kept so that parts cut again (a knob drawn at
  // the same or a near angle) decode nothing; dropped once the whole image is decoded.
  mutable cairo_surface_t* block_ = nullptr;
  mutable int blockX_ = 0;
  mutable Status last_ = Ok;
  friend class Bitmap;
};

class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height);                         // transparent, PARGB
  Bitmap(INT width, INT height, const Graphics* ref);    // "compatible": the same
  explicit Bitmap(cairo_surface_t* adopted) : Image(adopted) {}
  // Decoded from the source on first use; a null or empty source makes a failed image.
  explicit Bitmap(std::shared_ptr<const DeferredPixels> source) : Image(std::move(source)) {}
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
