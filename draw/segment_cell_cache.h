#pragma once
// Pictures of the cells of a read-out. A cell's picture holds what one cell paints for one
// character (its segments, lit and unlit, and its point, or its text glyph) at the cell's
// sub-pixel place on the target, rendered once into a small bitmap cut to its ink; later draws
// composite it instead of filling every segment again. Only the value changes from frame to
// frame, so a cell needs a few dozen pictures at most.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"

namespace Draw3 {

class GSegmentCellCache {
 public:
  GSegmentCellCache() = default;
  // A copy starts empty: pictures belong to the object that drew them, and a copy is usually
  // edited next.
  GSegmentCellCache(const GSegmentCellCache&) {}
  GSegmentCellCache& operator=(const GSegmentCellCache& other);
  ~GSegmentCellCache() = default;

  void Clear();
  // Pictures held, those without ink included.
  size_t PictureCount();

 private:
  friend class SegmentCellDraw;
  struct Picture {
    double fractionX = 0, fractionY = 0;  // the cell's place within its device pixel
    uint32_t glyph = 0, variant = 0;
    std::unique_ptr<Gdiplus::Bitmap> image;  // null when the cell paints nothing there
    int x = 0, y = 0;                        // device pixels from the cell's whole pixel
    size_t bytes = 0;
  };
  void ClearLocked();

  std::mutex mutex_;  // held for a whole draw; a second drawer draws directly
  std::vector<double> display_;
  Gdiplus::RectF bounds_;
  bool boundsKnown_ = false;
  std::vector<std::vector<Picture>> cells_;
  size_t bytes_ = 0;
};

// One draw of a read-out's cells through a cache (which may be null). Cells come from
// pictures when the cache is free and the target's transform only moves; otherwise, and for
// cells too large to keep, they are painted directly.
class SegmentCellDraw {
 public:
  // Paints one cell with its origin at (x, y) of the graphics, as a direct draw would.
  class Paint {
   public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Paint>>>
    Paint(F&& f)  // NOLINT: stands in for the callable for the length of one call
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* o, Gdiplus::Graphics& g, double x, double y) {
            (*static_cast<std::remove_reference_t<F>*>(o))(g, x, y);
          }) {}
    void operator()(Gdiplus::Graphics& g, double x, double y) const { call_(object_, g, x, y); }

   private:
    void* object_;
    void (*call_)(void*, Gdiplus::Graphics&, double, double);
  };

  // display: every setting the pictures depend on besides the character and the place (an
  // unequal display drops all pictures).
  SegmentCellDraw(Gdiplus::Graphics& target, GSegmentCellCache* cache, const std::vector<double>& display);
  SegmentCellDraw(const SegmentCellDraw&) = delete;
  SegmentCellDraw& operator=(const SegmentCellDraw&) = delete;
  ~SegmentCellDraw();

  // Cell `slot` (its index in the read-out) at (x, y); glyph and variant (the character, the
  // colour choice) tell its pictures apart. bounds: what the cell may paint, relative to (x, y);
  // the same for every picture of a slot.
  void Cell(int slot, double x, double y, uint32_t glyph, uint32_t variant, const Gdiplus::RectF& bounds,
            Paint paint);
  // Whether cells come from pictures.
  bool Cached() const { return cache_ != nullptr; }
  // The cells' bounds as compute() gives them, kept with the pictures: they depend only on the
  // display.
  template <typename F>
  Gdiplus::RectF Bounds(F&& compute) {
    if (cache_ == nullptr) return compute();
    if (!cache_->boundsKnown_) {
      cache_->bounds_ = compute();
      cache_->boundsKnown_ = true;
    }
    return cache_->bounds_;
  }

 private:
  const GSegmentCellCache::Picture* Find(int slot, double fx, double fy, uint32_t glyph, uint32_t variant);
  // Renders and keeps the cell's picture; null when no bitmap could be made.
  const GSegmentCellCache::Picture* Render(int slot, double fx, double fy, uint32_t glyph, uint32_t variant,
                                           const Gdiplus::RectF& bounds, Paint paint);

  // Draws the pictures waiting in pending_, in order.
  void Flush();

  Gdiplus::Graphics& target_;
  GSegmentCellCache* cache_ = nullptr;  // null: every cell is painted directly
  std::unique_lock<std::mutex> lock_;
  double deviceX_ = 0, deviceY_ = 0;  // world to target pixels (pixel i covering i..i+1) is a move
  int originX_ = 0, originY_ = 0;     // the target's own device origin
  // Pictures placed but not drawn yet: drawn together, before anything else reaches the target
  // or the cache changes.
  static constexpr size_t kBatch = 16;
  const Gdiplus::Image* pending_[kBatch] = {};
  Gdiplus::PointF pendingAt_[kBatch];
  size_t pendingCount_ = 0;
};

}  // namespace Draw3
