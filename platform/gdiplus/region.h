#pragma once
// An area built from rectangles and paths combined by union, intersection, exclusion; used as a
// clip and for hit tests.
#include <memory>
#include <vector>

#include "platform/gdiplus/path.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus {

class Graphics;

class Region {
 public:
  Region();  // infinite
  explicit Region(const RectF& r);
  explicit Region(const GraphicsPath* path);
  Region(const Region&);
  Region& operator=(const Region&);
  ~Region();

  Region* Clone() const { return new Region(*this); }
  Status MakeInfinite();
  Status MakeEmpty();
  Status Union(const RectF& r);
  Status Union(const GraphicsPath* p);
  Status Union(const Region* r);
  Status Intersect(const RectF& r);
  Status Intersect(const GraphicsPath* p);
  Status Intersect(const Region* r);
  Status Exclude(const RectF& r);
  Status Exclude(const GraphicsPath* p);
  Status Exclude(const Region* r);
  Status Combine(const Region* r, CombineMode mode) { return CombineRegion(mode, r); }
  Status Translate(REAL dx, REAL dy);
  Status Transform(const Matrix* m);

  bool IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const;
  bool IsVisible(const PointF& p, const Graphics* g = nullptr) const { return IsVisible(p.X, p.Y, g); }
  bool IsInfinite() const;
  bool IsEmpty() const;
  Status GetBounds(RectF* bounds) const;
  Status GetLastStatus() const { return last_; }

  // One step of the combination: the first is always Replace.
  struct Step {
    CombineMode mode = CombineModeReplace;
    bool infinite = false;
    bool empty = false;
    GraphicsPath path;
    std::shared_ptr<const Region> region;  // a combined region as the operand, when set
  };
  const std::vector<Step>& Steps() const { return steps_; }

 private:
  Status Combine(CombineMode mode, Step step);
  Status CombineRegion(CombineMode mode, const Region* r);
  std::vector<Step> steps_;
  mutable Status last_ = Ok;
};

namespace detail {

// Whether a point lies in a combination, from whether it lies in the area so far and in the operand.
inline bool Combined(CombineMode mode, bool sofar, bool operand) {
  switch (mode) {
    case CombineModeReplace: return operand;
    case CombineModeIntersect: return sofar && operand;
    case CombineModeUnion: return sofar || operand;
    case CombineModeXor: return sofar != operand;
    case CombineModeExclude: return sofar && !operand;
    case CombineModeComplement: return operand && !sofar;
  }
  return sofar;
}

}  // namespace detail

}  // namespace Gdiplus
