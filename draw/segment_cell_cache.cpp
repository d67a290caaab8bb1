#include "draw/segment_cell_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "canvas/image_ink.h"

namespace Draw3 {

using Gdiplus::Graphics;
using Gdiplus::REAL;

namespace {

// Bounds on what a cache keeps: cells beyond the first kMaxCells and cells larger than
// kMaxPictureArea pixels are painted directly; a cell's pictures are dropped when it would hold
// more than kMaxPerCell, all pictures when they would take more than kMaxBytes.
constexpr int kMaxCells = 256;
constexpr double kMaxPictureArea = 512.0 * 512.0;
constexpr size_t kMaxPerCell = 64;
constexpr size_t kMaxBytes = size_t(16) << 20;
constexpr size_t kPictureOverhead = 256;
// Far enough from the int range that pixel arithmetic cannot overflow.
constexpr double kMaxDevice = 1e7;

}  // namespace

// ---- GSegmentCellCache ----

GSegmentCellCache& GSegmentCellCache::operator=(const GSegmentCellCache& other) {
  if (this != &other) Clear();
  return *this;
}

void GSegmentCellCache::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  ClearLocked();
  display_.clear();
}

size_t GSegmentCellCache::PictureCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const auto& cell : cells_) n += cell.size();
  return n;
}

void GSegmentCellCache::ClearLocked() {
  cells_.clear();
  bytes_ = 0;
  boundsKnown_ = false;
}

// ---- SegmentCellDraw ----

SegmentCellDraw::SegmentCellDraw(Graphics& target, GSegmentCellCache* cache, const std::vector<double>& display)
    : target_(target) {
  if (cache == nullptr) return;
  // Pictures reproduce the cells exactly only where world to pixels is a plain move.
  if (target.Context() == nullptr || !target.ApplyWorld()) return;
  cairo_matrix_t m;
  cairo_get_matrix(target.Context(), &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0) return;
  if (!std::isfinite(m.x0) || !std::isfinite(m.y0) || std::fabs(m.x0) > kMaxDevice || std::fabs(m.y0) > kMaxDevice)
    return;
  Gdiplus::Matrix world;
  target.GetTransform(&world);
  REAL e[6];
  world.GetElements(e);
  // The device origin under the world transform: pictures are placed with the transform reset,
  // which is exact only on whole pixels.
  const double ox = m.x0 - 0.5 - e[4], oy = m.y0 - 0.5 - e[5];
  if (std::fabs(ox - std::round(ox)) > 1e-9 || std::fabs(oy - std::round(oy)) > 1e-9) return;
  lock_ = std::unique_lock<std::mutex>(cache->mutex_, std::try_to_lock);
  if (!lock_.owns_lock()) return;
  // The pictures also depend on the smoothing mode, kept after the display's own settings.
  const double smoothing = double(target.GetSmoothingMode());
  const std::vector<double>& kept = cache->display_;
  if (kept.size() != display.size() + 1 || !std::equal(display.begin(), display.end(), kept.begin()) ||
      kept.back() != smoothing) {
    cache->ClearLocked();
    cache->display_ = display;
    cache->display_.push_back(smoothing);
  }
  cache_ = cache;
  deviceX_ = m.x0;
  deviceY_ = m.y0;
  originX_ = int(std::lround(ox));
  originY_ = int(std::lround(oy));
}

SegmentCellDraw::~SegmentCellDraw() { Flush(); }

void SegmentCellDraw::Flush() {
  if (pendingCount_ == 0) return;
  target_.DrawImagesAt(pending_, pendingAt_, pendingCount_);
  pendingCount_ = 0;
}

void SegmentCellDraw::Cell(int slot, double x, double y, uint32_t glyph, uint32_t variant,
                           const Gdiplus::RectF& bounds, Paint paint) {
  const double cx = x + deviceX_, cy = y + deviceY_;
  if (cache_ == nullptr || slot < 0 || slot >= kMaxCells || !std::isfinite(cx) || !std::isfinite(cy) ||
      std::fabs(cx) > kMaxDevice || std::fabs(cy) > kMaxDevice || !std::isfinite(bounds.X) ||
      !std::isfinite(bounds.Y) || !(bounds.Width > 0) || !(bounds.Height > 0) ||
      std::fabs(bounds.X) > kMaxDevice || std::fabs(bounds.Y) > kMaxDevice ||
      double(bounds.Width) * bounds.Height > kMaxPictureArea) {
    Flush();
    paint(target_, x, y);
    return;
  }
  const double ix = std::floor(cx), iy = std::floor(cy);
  const double fx = cx - ix, fy = cy - iy;
  const GSegmentCellCache::Picture* picture = Find(slot, fx, fy, glyph, variant);
  if (picture == nullptr) {
    Flush();  // making a picture may drop those waiting
    picture = Render(slot, fx, fy, glyph, variant, bounds, paint);
  }
  if (picture == nullptr) {
    Flush();
    paint(target_, x, y);  // no bitmap to be had
    return;
  }
  if (!picture->image) return;
  if (pendingCount_ == kBatch) Flush();
  pending_[pendingCount_] = picture->image.get();
  // Placed under the identity transform, as DrawImagesAt draws.
  pendingAt_[pendingCount_++] = Gdiplus::PointF(REAL(ix + picture->x - originX_), REAL(iy + picture->y - originY_));
}

const GSegmentCellCache::Picture* SegmentCellDraw::Find(int slot, double fx, double fy, uint32_t glyph,
                                                        uint32_t variant) {
  if (size_t(slot) >= cache_->cells_.size()) return nullptr;
  for (const auto& p : cache_->cells_[size_t(slot)])
    if (p.fractionX == fx && p.fractionY == fy && p.glyph == glyph && p.variant == variant) return &p;
  return nullptr;
}

const GSegmentCellCache::Picture* SegmentCellDraw::Render(int slot, double fx, double fy, uint32_t glyph,
                                                          uint32_t variant, const Gdiplus::RectF& bounds,
                                                          Paint paint) {
  GSegmentCellCache::Picture picture;
  picture.fractionX = fx;
  picture.fractionY = fy;
  picture.glyph = glyph;
  picture.variant = variant;
  // Whole pixels around what the cell may paint, one more on each side for the anti-aliasing.
  const int left = int(std::floor(fx + bounds.X)) - 1;
  const int top = int(std::floor(fy + bounds.Y)) - 1;
  const int right = int(std::ceil(fx + bounds.X + bounds.Width)) + 1;
  const int bottom = int(std::ceil(fy + bounds.Y + bounds.Height)) + 1;
  auto image = std::make_unique<Gdiplus::Bitmap>(right - left, bottom - top);
  if (image->Surface() == nullptr) return nullptr;
  {
    Graphics g(image.get());
    g.SetSmoothingMode(target_.GetSmoothingMode());
    g.SetTextRenderingHint(target_.GetTextRenderingHint());
    g.SetInterpolationMode(target_.GetInterpolationMode());
    // The cell's origin lands on the same place within a pixel as on the target.
    paint(g, fx - left - 0.5, fy - top - 0.5);
  }
  const Gdiplus::Rect ink = InkBounds(*image);
  if (ink.Width > 0 && ink.Height > 0) {
    if (ink.Width != right - left || ink.Height != bottom - top) {
      std::unique_ptr<Gdiplus::Bitmap> cut(image->Clone(ink.X, ink.Y, ink.Width, ink.Height));
      if (!cut || cut->Surface() == nullptr) return nullptr;
      image = std::move(cut);
    }
    picture.x = left + ink.X;
    picture.y = top + ink.Y;
    picture.bytes = size_t(ink.Width) * size_t(ink.Height) * 4;
    picture.image = std::move(image);
  }
  picture.bytes += kPictureOverhead;
  if (cache_->bytes_ + picture.bytes > kMaxBytes) cache_->ClearLocked();
  if (cache_->cells_.size() <= size_t(slot)) cache_->cells_.resize(size_t(slot) + 1);
  auto& cell = cache_->cells_[size_t(slot)];
  if (cell.size() >= kMaxPerCell) {
    for (const auto& p : cell) cache_->bytes_ -= p.bytes;
    cell.clear();
  }
  cache_->bytes_ += picture.bytes;
  cell.push_back(std::move(picture));
  return &cell.back();
}

}  // namespace Draw3
