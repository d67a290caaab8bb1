#pragma once
// A fill setting turned into a brush: solid, linear gradients, a centred path gradient, tube
// gradients or a picture.
#include <memory>

#include "draw/shape_picture.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

enum FillType : int {
  FillSolid = 0,
  FillLinearHorizontal = 1,
  FillLinearVertical = 3,
  FillLinearBackwardDiagonal = 4,
  FillLinearForwardDiagonal = 5,
  FillPathGradient = 6,
  FillTubeHorizontal = 7,
  FillTubeVertical = 8,
  FillTubeBackwardDiagonal = 9,
  FillTubeForwardDiagonal = 10,
  FillNone = 11,
  FillPictureFit = 100,
  FillPictureStretch = 101,
  FillPictureRect = 102,
  FillPictureCentered = 103,
};

class GFill {
 public:
  // Colours 0xFF000000; the picture is kept only for the picture types (100-103).
  explicit GFill(int type = FillSolid, GShapePicture* picture = nullptr);
  GFill(const GFill&) = delete;
  GFill& operator=(const GFill&) = delete;
  virtual ~GFill() = default;

  // Type, colours and picture; no brush, no matrix.
  virtual std::unique_ptr<GFill> Clone() const;

  // Fills the path over rect (gradients span rect grown by one pixel on every side). Picture types
  // draw the picture cell for cellValue into rect and do not use the path.
  void Fill(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath* path, const Gdiplus::RectF& rect) const;
  // Builds the brush of types 0-10 into brush (and a linear brush's transform into matrix); other
  // types leave brush null.
  void CreateBrush(const Gdiplus::GraphicsPath* path, const Gdiplus::RectF& rect);
  // 0 unless a picture type holds a picture of at least two cells; then 2 for picture mode 0,
  // else 1.
  int GetPictureMode() const;
  // The fill for a quarter-turned shape.
  std::unique_ptr<GFill> CloneRotated() const;

  int32_t type;
  Gdiplus::ARGB color1 = 0xFF000000u;
  Gdiplus::ARGB color2 = 0xFF000000u;
  GShapePicture* picture = nullptr;  // not owned
  double cellValue = 0;
  std::unique_ptr<Gdiplus::Brush> brush;
  std::unique_ptr<Gdiplus::Matrix> matrix;

 private:
  std::unique_ptr<Gdiplus::Brush> MakeBrush(const Gdiplus::GraphicsPath* path, const Gdiplus::RectF& rect) const;
  void DrawPicture(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect) const;
};

}  // namespace Draw3
