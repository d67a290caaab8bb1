#include "platform/gdiplus/image.h"

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <cstring>

#include "platform/gdiplus/cairo_util.h"
#include "platform/gdiplus/finite.h"
#include "platform/gdiplus/surface_keep.h"

namespace Gdiplus {
namespace {

// Accepts a surface only when it is a usable image surface.
cairo_surface_t* Checked(cairo_surface_t* s) {
  if (!s) return nullptr;
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_width(s) <= 0 || cairo_image_surface_get_height(s) <= 0) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

}  // namespace

Image::Image(cairo_surface_t* adopted) : surface_(Checked(adopted)) {
  if (!surface_) last_ = InvalidParameter;
}

Image::Image(std::shared_ptr<const DeferredPixels> source) {
  if (source && source->Width() > 0 && source->Height() > 0) {
    deferred_ = std::move(source);
  } else {
    last_ = InvalidParameter;
  }
}

Image::~Image() {
  // The share is let go before the pixels: the image letting go of shared pixels last is then
  // ordered after every other's drawing with them (what they keep with the pixels goes with it)
  // through the count of sharers, which ThreadSanitizer sees, as it does not see Cairo's.
  sharers_.reset();
  if (surface_) cairo_surface_destroy(surface_);
  if (block_) cairo_surface_destroy(block_);
}

void Image::Realize() const {
  if (block_) cairo_surface_destroy(block_);
  block_ = nullptr;
  // Dropped first: a source that fails leaves a failed image rather than being tried again.
  const std::shared_ptr<const DeferredPixels> source = std::move(deferred_);
  deferred_.reset();
  surface_ = Checked(source->Decode(0, 0, source->Width(), source->Height()));
  if (!surface_) last_ = InvalidParameter;
}

cairo_surface_t* Image::CutDeferred(int x, int y, int w, int h) const {
  int bx = 0, bw = 0;
  deferred_->Block(x, w, &bx, &bw);
  if (!block_ || bx != blockX_ || bw != cairo_image_surface_get_width(block_)) {
    if (block_) cairo_surface_destroy(block_);
    block_ = deferred_->Decode(bx, 0, bw, deferred_->Height());
    blockX_ = bx;
    if (!block_) return nullptr;
  }
  return detail::CopySurface(block_, x - bx, y, w, h);
}

Image* Image::Clone() const {
  // Undecoded pixels are shared: each copy decodes its own when it needs them.
  if (deferred_) return new Bitmap(deferred_);
  if (!surface_) return new Bitmap(nullptr);
  // Anything holding the surface besides the images sharing it, such as a Graphics drawing into
  // it, may still change it: such pixels are copied now.
  if (long(cairo_surface_get_reference_count(surface_)) > sharers_.use_count())
    return new Bitmap(detail::CopySurface(surface_, 0, 0, INT(GetWidth()), INT(GetHeight())));
  auto* copy = new Bitmap(cairo_surface_reference(surface_));
  copy->sharers_ = sharers_;
  return copy;
}

cairo_surface_t* Image::WritableSurface() {
  if (!Surface()) return nullptr;
  if (sharers_.use_count() > 1) {
    // The others keep the shared pixels; this image draws on its own copy.
    cairo_surface_t* own = detail::CopySurface(surface_, 0, 0, INT(GetWidth()), INT(GetHeight()));
    if (!own) return nullptr;
    // The share first, as in the destructor.
    sharers_ = std::make_shared<const int>(0);
    cairo_surface_destroy(surface_);
    surface_ = own;
  }
  return surface_;
}

UINT Image::GetWidth() const {
  if (deferred_) return UINT(deferred_->Width());
  return surface_ ? UINT(cairo_image_surface_get_width(surface_)) : 0;
}
UINT Image::GetHeight() const {
  if (deferred_) return UINT(deferred_->Height());
  return surface_ ? UINT(cairo_image_surface_get_height(surface_)) : 0;
}

ARGB Image::GetPixelArgb(INT x, INT y) const {
  if (!Surface() || x < 0 || y < 0 || x >= INT(GetWidth()) || y >= INT(GetHeight())) return 0;
  detail::FlushPicture(surface_);
  const unsigned char* row = cairo_image_surface_get_data(surface_) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface_);
  const cairo_format_t format = cairo_image_surface_get_format(surface_);
  std::uint32_t v;
  if (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24) {
    std::memcpy(&v, row + 4 * x, 4);
    if (format == CAIRO_FORMAT_RGB24) v |= 0xFF000000u;
  } else if (format == CAIRO_FORMAT_A8) {
    v = std::uint32_t(row[x]) << 24;
  } else {
    return 0;
  }
  const unsigned a = v >> 24;
  if (a == 0) return 0;
  if (a == 255) return v;
  auto un = [a](unsigned c) { return std::min(255u, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((v >> 16) & 0xFF) << 16) | (un((v >> 8) & 0xFF) << 8) | un(v & 0xFF);
}

Bitmap::Bitmap(INT width, INT height) : Image(detail::NewImageSurface(width, height)) {}

Bitmap::Bitmap(INT width, INT height, const Graphics*) : Bitmap(width, height) {}

Bitmap* Bitmap::Clone(const RectF& r) const {
  if (!detail::Finite(r)) {
    last_ = InvalidParameter;
    return new Bitmap(nullptr);
  }
  return Clone(INT(std::lround(r.X)), INT(std::lround(r.Y)), INT(std::lround(r.Width)), INT(std::lround(r.Height)));
}

Bitmap* Bitmap::Clone(INT x, INT y, INT w, INT h) const {
  if ((!surface_ && !deferred_) || x < 0 || y < 0 || w <= 0 || h <= 0 || x > INT(GetWidth()) - w ||
      y > INT(GetHeight()) - h) {
    last_ = InvalidParameter;
    return new Bitmap(nullptr);
  }
  // Only the part is decoded; the image itself stays undecoded.
  if (deferred_) {
    if (deferred_->keepCount_ <= 0) return new Bitmap(CutDeferred(x, y, w, h));
    if (Bitmap* kept = deferred_->FindKept(x, y, w, h)) return kept;
    return deferred_->Keep(x, y, w, h, CutDeferred(x, y, w, h));
  }
  return new Bitmap(detail::CopySurface(surface_, x, y, w, h));
}

Bitmap* DeferredPixels::FindKept(int x, int y, int w, int h) const {
  std::lock_guard<std::mutex> lock(keptMutex_);
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->x != x || it->y != y || it->w != w || it->h != h) continue;
    if (it != kept_.begin()) std::rotate(kept_.begin(), it, it + 1);
    return static_cast<Bitmap*>(kept_.front().part->Clone());
  }
  return nullptr;
}

Bitmap* DeferredPixels::Keep(int x, int y, int w, int h, cairo_surface_t* cut) const {
  auto part = std::make_shared<const Bitmap>(cut);
  if (part->GetLastStatus() != Ok) return new Bitmap(nullptr);
  Bitmap* copy = static_cast<Bitmap*>(part->Clone());
  std::lock_guard<std::mutex> lock(keptMutex_);
  // Another thread may have kept the same part meanwhile: the two are alike, the latest stays.
  std::erase_if(kept_, [&](const KeptPart& k) { return k.x == x && k.y == y && k.w == w && k.h == h; });
  kept_.push_front(KeptPart{x, y, w, h, std::move(part)});
  if (kept_.size() > std::size_t(keepCount_)) kept_.pop_back();
  return copy;
}

Status Bitmap::GetPixel(INT x, INT y, Color* c) const {
  if (!c || !Surface() || x < 0 || y < 0 || x >= INT(GetWidth()) || y >= INT(GetHeight())) return last_ = InvalidParameter;
  *c = Color(GetPixelArgb(x, y));
  return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& c) {
  if (!Surface() || x < 0 || y < 0 || x >= INT(GetWidth()) || y >= INT(GetHeight()) ||
      cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32 || !WritableSurface()) {
    return last_ = InvalidParameter;
  }
  cairo_surface_flush(surface_);
  unsigned char* row = cairo_image_surface_get_data(surface_) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface_);
  const unsigned a = c.GetA();
  auto pre = [a](unsigned v) { return (v * a + 127) / 255; };
  const std::uint32_t v = (a << 24) | (pre(c.GetR()) << 16) | (pre(c.GetG()) << 8) | pre(c.GetB());
  std::memcpy(row + 4 * x, &v, 4);
  cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
  return Ok;
}

Status ImageAttributes::SetColorMatrix(const ColorMatrix* m, ColorMatrixFlags, ColorAdjustType) {
  if (!m) return InvalidParameter;
  for (const auto& row : m->m) {
    for (REAL v : row) {
      if (!std::isfinite(v)) return InvalidParameter;
    }
  }
  matrix_ = *m;
  hasMatrix_ = true;
  return Ok;
}

Status ImageAttributes::ClearColorMatrix() {
  hasMatrix_ = false;
  matrix_ = ColorMatrix();
  return Ok;
}

}  // namespace Gdiplus
