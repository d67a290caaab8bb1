#pragma once
// Brushes: solid, linear gradient (with blend), path gradient (triangle fan from a centre) and
// texture (tiled image, anchored at the world origin unless transformed).
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus {

class Image;
namespace detail {
struct RampStop;
}

enum BrushType {
  BrushTypeSolidColor = 0,
  BrushTypeHatchFill = 1,
  BrushTypeTextureFill = 2,
  BrushTypePathGradient = 3,
  BrushTypeLinearGradient = 4,
};

class Brush {
 public:
  virtual ~Brush() = default;
  virtual Brush* Clone() const = 0;
  BrushType GetType() const { return type_; }
  Status GetLastStatus() const { return last_; }

  // Builds the Cairo source for this brush in world coordinates, or nullptr when it paints
  // nothing. For the drawing layer's own use.
  virtual cairo_pattern_t* CreatePattern() const = 0;

 protected:
  explicit Brush(BrushType t) : type_(t) {}
  Status Record(Status s) const { if (s != Ok) last_ = s; return s; }
  BrushType type_;
  mutable Status last_ = Ok;
};

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& c) : Brush(BrushTypeSolidColor), color_(c) {}
  Brush* Clone() const override { return new SolidBrush(*this); }
  Status GetColor(Color* c) const { *c = color_; return Ok; }
  Status SetColor(const Color& c) { color_ = c; return Ok; }
  cairo_pattern_t* CreatePattern() const override;

 private:
  Color color_;
};

class LinearGradientBrush : public Brush {
 public:
  LinearGradientBrush(const RectF& rect, const Color& c1, const Color& c2, LinearGradientMode mode);
  LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2);
  Brush* Clone() const override { return new LinearGradientBrush(*this); }

  Status SetWrapMode(WrapMode mode);
  WrapMode GetWrapMode() const { return wrap_; }
  // factors[i] is the share of the second colour at positions[i] (0..1 along the ramp).
  Status SetBlend(const REAL* factors, const REAL* positions, INT count);
  INT GetBlendCount() const { return INT(blendFactors_.size()); }
  Status GetLinearColors(Color* colors) const;
  Status GetRectangle(RectF* r) const { *r = rect_; return Ok; }
  Status GetTransform(Matrix* m) const { *m = transform_; return Ok; }
  Status SetTransform(const Matrix* m);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  cairo_pattern_t* CreatePattern() const override;
  // The same colours rendered into an image over the target pixels [x0, x1) x [y0, y1), as a
  // source whose space is the target's device space (pixel i covers i..i+1). worldToPixels maps
  // world points to pixel coordinates with pixel centres on integers. nullptr when the image
  // cannot be made; CreatePattern still paints then.
  cairo_pattern_t* CreateDevicePattern(const cairo_matrix_t& worldToPixels, int x0, int y0, int x1, int y1) const;

 private:
  std::vector<detail::RampStop> Stops() const;
  Matrix BrushToWorld() const;
  RectF rect_;
  Color c1_, c2_;
  PointF from_, to_;  // ramp start and end in brush space
  Matrix space_;      // brush space to world (the unit square onto the rectangle for the modes)
  WrapMode wrap_ = WrapModeTile;
  std::vector<REAL> blendFactors_, blendPositions_;
  Matrix transform_;
};

class PathGradientBrush : public Brush {
 public:
  explicit PathGradientBrush(const GraphicsPath* path);
  PathGradientBrush(const PointF* points, INT count);
  Brush* Clone() const override { return new PathGradientBrush(*this); }

  Status SetCenterColor(const Color& c);
  Status GetCenterColor(Color* c) const { *c = centreColor_; return Ok; }
  Status SetCenterPoint(const PointF& p);
  Status GetCenterPoint(PointF* p) const { *p = centre_; return Ok; }
  // One colour for the whole boundary, or one per boundary point (count is updated to the number taken).
  Status SetSurroundColors(const Color* colors, INT* count);
  INT GetPointCount() const { return path_.GetPointCount(); }
  Status SetWrapMode(WrapMode mode) { wrap_ = mode; return Ok; }
  const GraphicsPath& Boundary() const { return path_; }
  cairo_pattern_t* CreatePattern() const override;
  // The fan rendered into an image over the target pixels [x0, x1) x [y0, y1), narrowed to where the
  // fan reaches, as a source whose space is the target's device space (pixel i covers i..i+1).
  // worldToPixels maps world points to pixel coordinates with pixel centres on integers. nullptr
  // when nothing is painted there.
  cairo_pattern_t* CreateDevicePattern(const cairo_matrix_t& worldToPixels, int x0, int y0, int x1, int y1) const;

 private:
  GraphicsPath path_;
  Color SurroundAt(double source) const;  // colour at a (fractional) boundary point index
  PointF centre_;
  Color centreColor_ = Color(0xFFFFFFFFu);
  std::vector<Color> surround_;
  WrapMode wrap_ = WrapModeClamp;
};

class TextureBrush : public Brush {
 public:
  TextureBrush(const Image* image, WrapMode mode = WrapModeTile);
  TextureBrush(const Image* image, WrapMode mode, const RectF& source);
  TextureBrush(const Image* image, WrapMode mode, REAL x, REAL y, REAL w, REAL h);
  TextureBrush(const TextureBrush&);
  TextureBrush& operator=(const TextureBrush&) = delete;
  ~TextureBrush() override;
  Brush* Clone() const override { return new TextureBrush(*this); }

  Status SetWrapMode(WrapMode mode) { wrap_ = mode; return Ok; }
  WrapMode GetWrapMode() const { return wrap_; }
  Status SetTransform(const Matrix* m);
  Status GetTransform(Matrix* m) const { *m = transform_; return Ok; }
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status ResetTransform();
  cairo_pattern_t* CreatePattern() const override;

 private:
  cairo_surface_t* tile_ = nullptr;  // own copy of the source rectangle of the image
  WrapMode wrap_;
  Matrix transform_;
};

}  // namespace Gdiplus
