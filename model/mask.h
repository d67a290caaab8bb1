#pragma once
// The rectangular clip mask of an element, given in the 100 x 100 logical box of the root's
// canvas, and the keeper that gives a caller back the clip it had.
#include <memory>

#include "draw/position.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/region.h"
#include "stream/byte_stream.h"

namespace GGauge {

class MaskHelper {
 public:
  MaskHelper();
  MaskHelper(const MaskHelper& other) = default;
  // Copies enabled, shape and both rectangles.
  MaskHelper& operator=(const MaskHelper& other) = default;
  virtual ~MaskHelper() = default;

  // shape, enabled, rect (four float32); no version word, and the shape comes first.
  void Serialize(ByteStream& stream);
  // Shape 0: the rectangle path of rect mapped into canvas; any other shape gives null.
  std::unique_ptr<Gdiplus::GraphicsPath> CreateClipPath() const;
  std::unique_ptr<Gdiplus::Region> CreateClipRegion() const;
  // Narrows the graphics' clip to the mask (a mask that gives no path leaves the clip alone).
  // The caller's own clip is kept: the mask never lets anything draw outside it.
  void ApplyClip(Gdiplus::Graphics& graphics) const;
  // The path's region cut to the mask; null when the mask gives no region or there is no path.
  std::unique_ptr<Gdiplus::Region> IntersectRegion(const Gdiplus::GraphicsPath* path) const;
  void SetCanvas(const Gdiplus::RectF& r) { canvas = Draw3::Position(r); }

  int32_t enabled = 0;
  int32_t shape = 0;         // 0 = rectangle; anything else clips nothing
  Draw3::Position canvas;    // pixel box the mask maps into; set before each draw, never stored
  Draw3::Position rect;      // logical box, default 0, 0, 100, 100
};

}  // namespace GGauge
