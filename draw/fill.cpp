/*
 * Paints a shape's interior with a solid colour, a gradient or a picture. MakeBrush is the single
 * place that turns colour types into brushes: Fill uses one and drops it, while CreateBrush keeps
 * one in the object. Picture types have no brush and go from Fill to DrawPicture instead. Clone
 * and CloneRotated copy the settings but not the stored brush, so a copy needs its own CreateBrush
 * call.
 */
#include "draw/fill.h"

#include <utility>

#include "draw/position.h"
#include "draw/render_state.h"

namespace Draw3 {

using Gdiplus::RectF;
using Gdiplus::REAL;

namespace {

// A range test, so the picture types must stay consecutive in the enum.
bool IsPictureType(int type) { return type >= FillPictureFit && type <= FillPictureCentered; }

// Gradients are laid over the rectangle grown by one pixel, so that the edge pixels of the fill
// are not the wrapped end of the ramp.
RectF GradientRect(const RectF& r) { return RectF(r.X - 1, r.Y - 1, r.Width + 2, r.Height + 2); }

}  // namespace

// The pointer is dropped for other types, so changing the type to a picture later does not bring
// it back. Clones share the same picture object.
GFill::GFill(int type, GShapePicture* picture) : type(type), picture(IsPictureType(type) ? picture : nullptr) {}

std::unique_ptr<GFill> GFill::Clone() const {
  auto copy = std::make_unique<GFill>(type, picture);
  copy->color1 = color1;
  copy->color2 = color2;
  copy->cellValue = cellValue;
  return copy;
}

// Gives null for a picture type, an unlisted type, or a path gradient without a path; callers must
// check.
std::unique_ptr<Gdiplus::Brush> GFill::MakeBrush(const Gdiplus::GraphicsPath* path, const RectF& rect) const {
  if (type == FillSolid) return std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(color1));
  if (type == FillPathGradient) {
    if (path == nullptr) return nullptr;
    auto b = std::make_unique<Gdiplus::PathGradientBrush>(path);
    const RectF g = GradientRect(rect);
    b->SetCenterColor(Gdiplus::Color(color2));
    // Growing the rectangle evenly leaves its centre in place: X 10 and width 100 become 9 and
    // 102, and both give 60.
    b->SetCenterPoint(Gdiplus::PointF(g.X + g.Width / 2, g.Y + g.Height / 2));
    Gdiplus::Color surround(color1);
    // A single surround colour applies to the whole outline. The count is passed by address
    // because GDI+ also writes to it.
    Gdiplus::INT count = 1;
    b->SetSurroundColors(&surround, &count);
    return b;
  }
  static const Gdiplus::LinearGradientMode kModes[] = {
      Gdiplus::LinearGradientModeHorizontal, Gdiplus::LinearGradientModeVertical,
      Gdiplus::LinearGradientModeBackwardDiagonal, Gdiplus::LinearGradientModeForwardDiagonal};
  int index = -1;
  bool tube = false;
  // Each tube type falls through to the linear type of the same direction; the index must match
  // the order of kModes.
  switch (type) {
    case FillTubeHorizontal: tube = true; [[fallthrough]];
    case FillLinearHorizontal: index = 0; break;
    case FillTubeVertical: tube = true; [[fallthrough]];
    case FillLinearVertical: index = 1; break;
    case FillTubeBackwardDiagonal: tube = true; [[fallthrough]];
    case FillLinearBackwardDiagonal: index = 2; break;
    case FillTubeForwardDiagonal: tube = true; [[fallthrough]];
    case FillLinearForwardDiagonal: index = 3; break;
    default: return nullptr;
  }
  auto b = std::make_unique<Gdiplus::LinearGradientBrush>(GradientRect(rect), Gdiplus::Color(color1),
                                                          Gdiplus::Color(color2), kModes[index]);
  b->SetWrapMode(Gdiplus::WrapModeTile);
  if (tube) {
    // Factor 0 is color1 and 1 is color2, so a tube has color1 at both edges and color2 along the
    // middle, with an even mix at 0.3 and 0.7.
    static const REAL kFactors[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f};
    static const REAL kPositions[] = {0.0f, 0.3f, 0.5f, 0.7f, 1.0f};
    b->SetBlend(kFactors, kPositions, 5);
  }
  return b;
}

void GFill::Fill(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath* path, const RectF& rect) const {
  // Tested before the path, because a picture is drawn into the rectangle and needs no path.
  if (IsPictureType(type)) {
    DrawPicture(graphics, rect);
    return;
  }
  if (path == nullptr) return;
  const std::unique_ptr<Gdiplus::Brush> b = MakeBrush(path, rect);
  if (b) graphics.FillPath(b.get(), path);
}

void GFill::CreateBrush(const Gdiplus::GraphicsPath* path, const RectF& rect) {
  brush = MakeBrush(path, rect);
  // Cleared first, so that the matrix is present only beside a linear gradient brush, where it
  // holds that brush's initial transform.
  matrix.reset();
  if (brush && brush->GetType() == Gdiplus::BrushTypeLinearGradient) {
    matrix = std::make_unique<Gdiplus::Matrix>();
    static_cast<Gdiplus::LinearGradientBrush*>(brush.get())->GetTransform(matrix.get());
  }
}

void GFill::DrawPicture(Gdiplus::Graphics& graphics, const RectF& rect) const {
  if (type == FillPictureRect || picture == nullptr) return;
  const ImageHolder* holder = picture->GetPicture(cellValue);
  if (holder == nullptr || holder->image == nullptr) return;
  const Gdiplus::Image* image = holder->image;
  const REAL iw = REAL(image->GetWidth());
  const REAL ih = REAL(image->GetHeight());
  // An empty image would otherwise cause a division by zero in the scale factors below.
  if (iw <= 0 || ih <= 0) return;

  RectF dest = rect;
  if (type == FillPictureFit) {
    FitAspectRect(iw, ih, rect, dest);
  } else if (type == FillPictureCentered) {
    // The image keeps its pixel size and may overhang: 80 wide in a rectangle of 50 starts 15 to
    // the left of it.
    dest = RectF(rect.X + (rect.Width - iw) / 2, rect.Y + (rect.Height - ih) / 2, iw, ih);
  }

  // Against bleeding at the edges when the image is resampled, per axis.
  RectF source(0, 0, iw, ih);
  const REAL sx = dest.Width / iw;
  const REAL sy = dest.Height / ih;
  // An image 10 wide drawn 40 wide has sx 4, so the source starts at -1.2. Up to a factor of 1.5
  // the shift is a fixed half pixel, and the destination moves by 0.1.
  if (sx > 1.5f) {
    source.X -= 0.3f * sx;
  } else {
    source.X -= 0.5f;
    dest.X += 0.1f;
  }
  if (sy > 1.5f) {
    source.Y -= 0.3f * sy;
  } else {
    source.Y -= 0.5f;
    dest.Y += 0.1f;
  }

  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeDefault);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
  graphics.DrawImage(image, dest, source.X, source.Y, source.Width, source.Height, Gdiplus::UnitPixel);
}

// Fewer than two cells count as no mode at all, whatever the picture's own mode says.
int GFill::GetPictureMode() const {
  if (!IsPictureType(type) || picture == nullptr || picture->GetCellCount() < 2) return 0;
  return picture->GetMode() == 0 ? 2 : 1;
}

std::unique_ptr<GFill> GFill::CloneRotated() const {
  int rotated = type;
  bool swapColours = false;
  switch (type) {
    // The left end turns to the bottom, but a vertical ramp starts at the top, so the colours
    // change places. The opposite case needs no swap, since the top turns to the left, where a
    // horizontal ramp starts.
    case FillLinearHorizontal: rotated = FillLinearVertical; swapColours = true; break;
    case FillLinearVertical: rotated = FillLinearHorizontal; break;
    case FillLinearBackwardDiagonal: rotated = FillLinearForwardDiagonal; swapColours = true; break;
    case FillLinearForwardDiagonal: rotated = FillLinearBackwardDiagonal; swapColours = true; break;
    // A tube is the same from either edge, so turning it never swaps the colours.
    case FillTubeHorizontal: rotated = FillTubeVertical; break;
    case FillTubeVertical: rotated = FillTubeHorizontal; break;
    case FillTubeBackwardDiagonal: rotated = FillTubeForwardDiagonal; break;
    case FillTubeForwardDiagonal: rotated = FillTubeBackwardDiagonal; break;
    default: return Clone();
  }
  // Only gradient types turn, and a gradient's clone holds no picture.
  std::unique_ptr<GFill> copy = Clone();
  copy->type = rotated;
  if (swapColours) std::swap(copy->color1, copy->color2);
  return copy;
}

}  // namespace Draw3
