#pragma once
// A drawing context on an image or a device context. Geometry uses the pixel-centre convention
// (pixel (0, 0) covers -0.5..0.5). Bad geometry is skipped and recorded as the last status; the
// Cairo context never enters an error state, so later calls still draw.
#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/hdc.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/path.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/region.h"
#include "platform/gdiplus/types.h"

namespace Gdiplus {

class Graphics {
 public:
  explicit Graphics(Image* image);
  explicit Graphics(HDC dc);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  ~Graphics();
  static Graphics* FromImage(Image* image) { return new Graphics(image); }
  static Graphics* FromHDC(HDC dc) { return new Graphics(dc); }

  Status GetLastStatus() const { return last_; }

  // State.
  Status SetSmoothingMode(SmoothingMode m);
  SmoothingMode GetSmoothingMode() const { return smoothing_; }
  Status SetTextRenderingHint(TextRenderingHint h);
  TextRenderingHint GetTextRenderingHint() const { return textHint_; }
  Status SetInterpolationMode(InterpolationMode m);
  InterpolationMode GetInterpolationMode() const { return interpolation_; }

  // World transform.
  Status GetTransform(Matrix* m) const { *m = world_; return Ok; }
  Status SetTransform(const Matrix* m);
  Status ResetTransform();
  Status MultiplyTransform(const Matrix* m, MatrixOrder order = MatrixOrderPrepend);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL degrees, MatrixOrder order = MatrixOrderPrepend);

  // Clip, kept in device space (it does not move with later transform changes).
  Status SetClip(const RectF& r, CombineMode mode = CombineModeReplace);
  Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
  Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
  Status IntersectClip(const RectF& r) { return SetClip(r, CombineModeIntersect); }
  Status ExcludeClip(const RectF& r) { return SetClip(r, CombineModeExclude); }
  Status ResetClip();
  Status GetClip(Region* region) const;  // in world coordinates of the current transform
  bool IsClipEmpty() const;

  // Everything a painter may change: clip, transform, smoothing, text hint and interpolation.
  // Taken and put back whole (the clip exactly, in device space) by scopes that restore it.
  struct State {
    std::optional<Region> clip;
    Matrix world;
    SmoothingMode smoothing = SmoothingModeDefault;
    TextRenderingHint textHint = TextRenderingHintSystemDefault;
    InterpolationMode interpolation = InterpolationModeDefault;
  };
  State GetState() const { return {clip_, world_, smoothing_, textHint_, interpolation_}; }
  void SetState(const State& state);

  // Filling.
  Status Clear(const Color& c);
  Status FillRectangle(const Brush* b, const RectF& r);
  Status FillRectangle(const Brush* b, REAL x, REAL y, REAL w, REAL h);
  Status FillEllipse(const Brush* b, const RectF& r);
  Status FillEllipse(const Brush* b, REAL x, REAL y, REAL w, REAL h);
  Status FillPolygon(const Brush* b, const PointF* pts, INT count, FillMode mode = FillModeAlternate);
  Status FillPath(const Brush* b, const GraphicsPath* path);
  Status FillRegion(const Brush* b, const Region* region);
  Status FillPie(const Brush* b, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep);

  // Stroking.
  Status DrawLine(const Pen* p, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLine(const Pen* p, const PointF& a, const PointF& b);
  Status DrawLines(const Pen* p, const PointF* pts, INT count);
  Status DrawPolygon(const Pen* p, const PointF* pts, INT count);
  Status DrawRectangle(const Pen* p, const RectF& r);
  Status DrawRectangle(const Pen* p, REAL x, REAL y, REAL w, REAL h);
  Status DrawEllipse(const Pen* p, const RectF& r);
  Status DrawEllipse(const Pen* p, REAL x, REAL y, REAL w, REAL h);
  Status DrawArc(const Pen* p, REAL x, REAL y, REAL w, REAL h, REAL start, REAL sweep);
  Status DrawBezier(const Pen* p, const PointF& a, const PointF& b, const PointF& c, const PointF& d);
  Status DrawCurve(const Pen* p, const PointF* pts, INT count, REAL tension = 0.5f);
  Status DrawPath(const Pen* p, const GraphicsPath* path);

  // Images (natural pixel size; no resolution scaling).
  Status DrawImage(const Image* img, REAL x, REAL y);
  Status DrawImage(const Image* img, const PointF& p) { return DrawImage(img, p.X, p.Y); }
  Status DrawImage(const Image* img, REAL x, REAL y, REAL w, REAL h);
  Status DrawImage(const Image* img, const RectF& dest);
  Status DrawImage(const Image* img, const RectF& dest, REAL sx, REAL sy, REAL sw, REAL sh, Unit unit,
                   const ImageAttributes* attrs = nullptr);
  Status DrawImage(const Image* img, REAL x, REAL y, REAL sx, REAL sy, REAL sw, REAL sh, Unit unit);
  // DrawImage(images[i], at[i].X, at[i].Y) for each in turn under the identity world transform;
  // the world transform is kept. Many small pictures a frame (the cells of a read-out) land 1:1
  // on whole pixels: the target is then looked at once for all of them.
  Status DrawImagesAt(const Image* const* images, const PointF* at, size_t count);
  // DrawImage(lower, lowerAt.X, lowerAt.Y, its width, its height) under the world transform
  // lowerWorld, then the same of upper under upperWorld; the world transform is kept. Where both
  // are turned straight into the target, one pass draws both and leaves out the lower one's pixels
  // under the upper one's opaque ones (a needle over its shadow); the pixels are the same.
  Status DrawImagePair(const Image* lower, const Matrix& lowerWorld, const PointF& lowerAt, const Image* upper,
                       const Matrix& upperWorld, const PointF& upperAt);

  // Text. A layout rectangle of size 0 means no bounds and no wrapping: the aligned point of the
  // text's box lies on (x, y).
  Status DrawString(const std::wstring& text, INT length, const Font* font, const RectF& layout,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                    const Brush* brush);
  Status MeasureString(const std::wstring& text, INT length, const Font* font, const RectF& layout,
                       const StringFormat* format, RectF* box, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr) const;
  Status MeasureString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                       const StringFormat* format, RectF* box) const;
  Status MeasureString(const std::wstring& text, INT length, const Font* font, const PointF& origin,
                       RectF* box) const;

  // For the drawing layer's own use.
  cairo_t* Context() const { return cr_; }
  // A solid colour filled through boxes standing side by side, left to right, each given by two
  // corners (top left, bottom right) in world space: what filling their union as one polygon
  // gives, drawn as vertical runs. NotImplemented, with nothing drawn, where that is not done:
  // without anti-aliasing, a turned or skewed transform, a clip that is not one rectangle of whole
  // pixels, a target that is not a plain image, or two boxes reaching into one pixel column.
  Status FillColumnBoxes(const Color& color, const PointF* corners, INT boxCount);
  bool Antialiased() const;  // from the smoothing mode
  // Applies the world transform (with the pixel-centre offset) to the Cairo context; false (and
  // an identity matrix) when the transform cannot be used, e.g. a zero scale.
  bool ApplyWorld() const;
  Status Record(Status s) const { if (s != Ok) last_ = s; return s; }

 private:
  void Init(cairo_surface_t* surface, double ox, double oy);
  // Clips the context to the clip (not anti-aliased: a pixel is in when its centre is); leaves
  // the device matrix set.
  void ApplyClip() const;
  void SetDeviceMatrix() const;   // device space of the layer: integer points are pixel centres
  bool ApplyImageWorld() const;   // world transform without the pixel-centre offset (images, textures)
  cairo_matrix_t WorldToPixels() const;  // world to target pixels, pixel i covering i..i+1
  void InvalidateClip() { clipReady_ = false; }
  void BuildClip() const;
  Status CheckContext() const;  // replaces a context that went into an error state
  // Sets the brush's pattern as the source with the world transform applied; false when the
  // transform cannot be used. A device source is already in target pixels. A path gradient paints
  // nothing outside its boundary, which needs no clip when filled is that boundary itself.
  bool SetBrushSource(const Brush* b, cairo_pattern_t* pattern, bool device,
                      const GraphicsPath* filled = nullptr) const;
  // The brush's source. Gradients are rendered here in device pixels, over the target pixels
  // that reach (device pixel coordinates, centres on integers) covers; a path gradient over the
  // whole target when there is no reach. *device tells whether that was done. nullptr when nothing
  // is painted; *failure tells whether that is an error.
  cairo_pattern_t* CreateSource(const Brush* b, const RectF* reach, Status* failure, bool* device) const;
  Status Fill(const Brush* b, const GraphicsPath& path);
  Status Stroke(const Pen* p, const GraphicsPath& path);
  Status SetClipPath(const GraphicsPath& devicePath, CombineMode mode);
  Status SetClipRegion(const Region& deviceRegion, CombineMode mode);
  void ClipToRegion(const Region& deviceRegion) const;
  struct ClipPiece {
    GraphicsPath path;
    FillMode rule;
  };
  std::vector<ClipPiece> PlanClip(const Region& deviceRegion) const;
  void ClipTo(const std::vector<ClipPiece>& pieces) const;  // clips the context by each piece in turn

  mutable cairo_t* cr_ = nullptr;  // replaced if Cairo ever reports an error
  double originX_ = 0, originY_ = 0;
  Matrix world_;
  std::optional<Region> clip_;  // device space; none = infinite
  SmoothingMode smoothing_ = SmoothingModeDefault;
  TextRenderingHint textHint_ = TextRenderingHintSystemDefault;
  InterpolationMode interpolation_ = InterpolationModeDefault;
  mutable Status last_ = Ok;
  // The clip as Cairo clips, rebuilt after a clip change: each path is clipped in turn.
  mutable std::vector<ClipPiece> clipPieces_;
  mutable bool clipReady_ = false;
};

}  // namespace Gdiplus
