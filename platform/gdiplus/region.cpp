/*
 * Keeps an area as a list of steps that is replayed for each question rather than worked out as
 * one shape. Every editing call ends in a private combiner that appends a step or, where the
 * outcome is already known, shortens the list. Hit tests and bounds then fold the list from front
 * to back, starting from nothing. The list is never left without a step, and its first step
 * replaces whatever came before, so the fold's starting value doesn't matter. A refused call
 * records its status and leaves the steps alone; later successes do not reset that status.
 */
#include "platform/gdiplus/region.h"

#include <algorithm>
#include <initializer_list>

#include "platform/gdiplus/finite.h"

namespace Gdiplus {
namespace {

// The box reported for an infinite region.
constexpr REAL kInfiniteOrigin = -4194304.0f;
constexpr REAL kInfiniteSize = 8388608.0f;

Region::Step RectStep(const RectF& r) {
  Region::Step s;
  s.path.AddRectangle(r);
  return s;
}

// The pointer is dereferenced at once, so callers check it for null first.
Region::Step PathStep(const GraphicsPath* p) {
  Region::Step s;
  s.path = *p;
  return s;
}

bool StepContains(const Region::Step& s, REAL x, REAL y) {
  if (s.infinite) return true;
  if (s.empty) return false;
  if (s.region) return s.region->IsVisible(x, y);
  return s.path.IsVisible(x, y);
}

struct Box {
  double x0, y0, x1, y1;
  bool Empty() const { return !(x1 > x0 && y1 > y0); }
};

// Edges are summed in double because a float sum can lose the size: 16777216 + 1 is 16777216 again
// in float, which would make the box look empty.
Box StepBox(const Region::Step& s) {
  if (s.infinite) return {kInfiniteOrigin, kInfiniteOrigin, kInfiniteOrigin + kInfiniteSize, kInfiniteOrigin + kInfiniteSize};
  RectF b;
  if (s.empty) return {0, 0, 0, 0};
  if (s.region) s.region->GetBounds(&b);
  else s.path.GetBounds(&b);
  return {b.X, b.Y, double(b.X) + b.Width, double(b.Y) + b.Height};
}

}  // namespace

Region::Region() { MakeInfinite(); }

Region::Region(const RectF& r) {
  if (!detail::Finite(r)) {
    last_ = InvalidParameter;
    MakeEmpty();
    return;
  }
  steps_.push_back(RectStep(r));
}

Region::Region(const GraphicsPath* path) {
  if (!path) {
    last_ = InvalidParameter;
    MakeEmpty();
    return;
  }
  steps_.push_back(PathStep(path));
}

Region::Region(const Region&) = default;
Region& Region::operator=(const Region&) = default;
Region::~Region() = default;

Status Region::MakeInfinite() {
  steps_.clear();
  Step s;
  s.infinite = true;
  steps_.push_back(std::move(s));
  return Ok;
}

Status Region::MakeEmpty() {
  steps_.clear();
  Step s;
  s.empty = true;
  steps_.push_back(std::move(s));
  return Ok;
}

// Taking the step by value lets a region be combined with itself, since the operand is copied
// before the list is cleared. The shortcuts only recognise a list of one flagged step; other areas
// that happen to be empty or infinite are simply appended to.
Status Region::Combine(CombineMode mode, Step step) {
  step.mode = mode;
  const bool single = steps_.size() == 1;
  const bool isInfinite = single && steps_[0].infinite;
  const bool isEmpty = single && steps_[0].empty;
  switch (mode) {
    case CombineModeReplace:
      steps_.clear();
      steps_.push_back(std::move(step));
      return Ok;
    case CombineModeIntersect:
      if (step.infinite || isEmpty) return Ok;
      // Everything intersected with X is X, and anything intersected with nothing is nothing, so
      // the operand becomes the whole list. The nested call resets its mode to Replace, which the
      // first step must have.
      if (isInfinite || step.empty) return Combine(CombineModeReplace, std::move(step));
      break;
    case CombineModeUnion:
      if (step.empty || isInfinite) return Ok;
      if (isEmpty || step.infinite) return Combine(CombineModeReplace, std::move(step));
      break;
    case CombineModeExclude:
      if (step.empty || isEmpty) return Ok;
      if (step.infinite) return MakeEmpty();
      break;
    case CombineModeXor:
    case CombineModeComplement:
      break;
    default:
      return last_ = InvalidParameter;
  }
  steps_.push_back(std::move(step));
  return Ok;
}

Status Region::CombineRegion(CombineMode mode, const Region* r) {
  if (!r) return last_ = InvalidParameter;
  // A lone step stands for its whole region, so it is used directly and keeps its infinite or
  // empty flag visible to the shortcuts. A longer list has to be nested: A minus (B minus C) is
  // not (A minus B) minus C.
  if (r->steps_.size() == 1) return Combine(mode, r->steps_[0]);
  Step s;
  s.mode = mode;
  s.region = std::make_shared<const Region>(*r);
  return Combine(mode, std::move(s));
}

Status Region::Union(const RectF& r) {
  if (!detail::Finite(r)) return last_ = InvalidParameter;
  return Combine(CombineModeUnion, RectStep(r));
}
Status Region::Union(const GraphicsPath* p) {
  if (!p) return last_ = InvalidParameter;
  return Combine(CombineModeUnion, PathStep(p));
}
Status Region::Union(const Region* r) { return CombineRegion(CombineModeUnion, r); }

Status Region::Intersect(const RectF& r) {
  if (!detail::Finite(r)) return last_ = InvalidParameter;
  return Combine(CombineModeIntersect, RectStep(r));
}
Status Region::Intersect(const GraphicsPath* p) {
  if (!p) return last_ = InvalidParameter;
  return Combine(CombineModeIntersect, PathStep(p));
}
Status Region::Intersect(const Region* r) { return CombineRegion(CombineModeIntersect, r); }

Status Region::Exclude(const RectF& r) {
  if (!detail::Finite(r)) return last_ = InvalidParameter;
  return Combine(CombineModeExclude, RectStep(r));
}
Status Region::Exclude(const GraphicsPath* p) {
  if (!p) return last_ = InvalidParameter;
  return Combine(CombineModeExclude, PathStep(p));
}
Status Region::Exclude(const Region* r) { return CombineRegion(CombineModeExclude, r); }

Status Region::Translate(REAL dx, REAL dy) {
  if (!detail::Finite({dx, dy})) return last_ = InvalidParameter;
  Matrix m(1, 0, 0, 1, dx, dy);
  return Transform(&m);
}

Status Region::Transform(const Matrix* m) {
  if (!m) return last_ = InvalidParameter;
  for (Step& s : steps_) {
    if (s.region) {
      // Copies of a region share their nested operands, so the operand is transformed as a copy
      // and swapped in; changing it in place would move the other regions too.
      auto copy = std::make_shared<Region>(*s.region);
      copy->Transform(m);
      s.region = std::move(copy);
    } else {
      s.path.Transform(m);
    }
  }
  return Ok;
}

bool Region::IsVisible(REAL x, REAL y, const Graphics*) const {
  if (!detail::Finite({x, y})) return false;
  bool in = false;
  // Order matters. For a point in both A and C, the steps A, union B, exclude C give true, true,
  // false; with C excluded before the union, B could bring the point back.
  for (const Step& s : steps_) in = detail::Combined(s.mode, in, StepContains(s, x, y));
  return in;
}

bool Region::IsInfinite() const { return steps_.size() == 1 && steps_[0].infinite; }

bool Region::IsEmpty() const {
  RectF b;
  GetBounds(&b);
  return b.Width <= 0 || b.Height <= 0;
}

Status Region::GetBounds(RectF* bounds) const {
  if (!bounds) return last_ = InvalidParameter;
  // A box that holds the area: exact for rectangles, a cover for other combinations.
  Box acc{0, 0, 0, 0};
  for (const Step& s : steps_) {
    const Box b = StepBox(s);
    switch (s.mode) {
      case CombineModeReplace:
      case CombineModeComplement:
        // A complement keeps only parts of the operand, so the operand's box covers the result.
        acc = b;
        break;
      case CombineModeIntersect:
        // Disjoint boxes give crossed edges: 0 to 10 with 20 to 30 gives 20 to 10. That counts as
        // empty, and further intersections cannot uncross it.
        acc = {std::max(acc.x0, b.x0), std::max(acc.y0, b.y0), std::min(acc.x1, b.x1), std::min(acc.y1, b.y1)};
        break;
      case CombineModeUnion:
      case CombineModeXor:
        // An empty box must not take part in the minimum and maximum, or its corner, such as 0,0,
        // would stretch the result.
        if (acc.Empty()) acc = b;
        else if (!b.Empty())
          acc = {std::min(acc.x0, b.x0), std::min(acc.y0, b.y0), std::max(acc.x1, b.x1), std::max(acc.y1, b.y1)};
        break;
      // What remains still lies inside the box so far, so it stays as a cover.
      case CombineModeExclude:
        break;
    }
  }
  if (acc.Empty()) *bounds = RectF();
  else *bounds = RectF(REAL(acc.x0), REAL(acc.y0), REAL(acc.x1 - acc.x0), REAL(acc.y1 - acc.y0));
  return Ok;
}

}  // namespace Gdiplus
