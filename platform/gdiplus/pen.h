/*
 * Declares a copyable pen that holds a colour and, if made from a brush, its own clone of that
 * brush, with the stroke settings beside them. Setting a colour drops the brush, and copying
 * clones it, so no two pens share one. Only the width and dash style are checked; the other
 * setters store what they are given.
 */
#pragma once
// A pen: colour or brush, width in world units (never thinner than one device pixel), dash style.
#include <memory>

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus {

enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };
enum LineCap { LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2 };

class Pen {
 public:
  explicit Pen(const Color& c, REAL width = 1.0f);
  explicit Pen(const Brush* brush, REAL width = 1.0f);
  Pen(const Pen&);
  Pen& operator=(const Pen&);
  ~Pen();
  // The caller owns the returned pen.
  Pen* Clone() const { return new Pen(*this); }

  Status SetColor(const Color& c);
  // c must not be null.
  Status GetColor(Color* c) const { *c = color_; return Ok; }
  Status SetWidth(REAL w);
  REAL GetWidth() const { return width_; }
  Status SetDashStyle(DashStyle s);
  DashStyle GetDashStyle() const { return dash_; }
  Status SetLineJoin(LineJoin j) { join_ = j; return Ok; }
  LineJoin GetLineJoin() const { return join_; }
  Status SetStartCap(LineCap c) { startCap_ = c; return Ok; }
  Status SetEndCap(LineCap c) { endCap_ = c; return Ok; }
  Status SetLineCap(LineCap start, LineCap end, int /*dashCap*/ = 0) { startCap_ = start; endCap_ = end; return Ok; }
  LineCap GetStartCap() const { return startCap_; }
  REAL GetMiterLimit() const { return miterLimit_; }
  Status SetMiterLimit(REAL v) { miterLimit_ = v; return Ok; }
  // The brush stays owned by the pen and is valid until SetColor, assignment or destruction.
  const Brush* GetBrush() const { return brush_.get(); }  // nullptr for a colour pen
  Status GetLastStatus() const { return last_; }

 private:
  Color color_;
  std::unique_ptr<Brush> brush_;
  REAL width_;
  DashStyle dash_ = DashStyleSolid;
  LineJoin join_ = LineJoinMiter;
  LineCap startCap_ = LineCapFlat, endCap_ = LineCapFlat;
  REAL miterLimit_ = 10.0f;
  // Holds the latest error; a later successful setter does not clear it, while assignment takes
  // over the other pen's status.
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
