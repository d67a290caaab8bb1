/*
 * Draws one mark for each value of a scale, either around a dial or along a horizontal or vertical
 * line, and builds the matching outlines for hit tests. A value runs from 0 to 360: on a dial it
 * is an angle with 180 at the top, on a line a share of the full length. The mark is usually
 * rendered to a picture once, through the cache if there is one, placed at a reference position
 * and then turned or shifted for each value. Drawing and hit testing start from the same placement
 * helpers, so a change to one position rule must hold for both.
 */
#include "draw/mark_painters.h"

#include <cmath>

#include "canvas/image_draw.h"
#include "draw/render_state.h"
#include "draw/shape_paint.h"
#include "platform/gdiplus/matrix.h"

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::REAL;

namespace Draw3 {
namespace {

// Anchor of the mark for each placement code; -1 leaves the mark where it was.
int DialAnchor(int placement) {
  // The anchor is laid on the top edge of the dial: held by its top centre the mark hangs into the
  // dial, held by its bottom centre it stands outside.
  switch (placement) {
    case PlacementInside: return AnchorTopCenter;
    case PlacementCentred: return AnchorCenter;
    case PlacementOutside: return AnchorBottomCenter;
    default: return -1;
  }
}

int VerticalAnchor(int placement) {
  // The counterpart for a quarter-turned mark: inside lies to the right of the scale's middle line
  // and outside to the left.
  switch (placement) {
    case PlacementInside: return AnchorMiddleLeft;
    case PlacementCentred: return AnchorCenter;
    case PlacementOutside: return AnchorMiddleRight;
    default: return -1;
  }
}

// A value that is no number has no place on a scale: its mark is left out.
bool Placeable(double v) { return std::isfinite(v); }

// A holder without an image counts as size 0.
double PictureWidth(const ImageHolder& picture) { return picture.image ? double(picture.image->GetWidth()) : 0.0; }
double PictureHeight(const ImageHolder& picture) { return picture.image ? double(picture.image->GetHeight()) : 0.0; }

// Each mark's outline, moved by the matrix, appended without joining figures.
void AppendMoved(GraphicsPath& result, const GShape& mark, const Gdiplus::Matrix& move) {
  // Every call makes a fresh path, so the transform changes neither the mark nor the outlines
  // added earlier.
  const std::unique_ptr<GraphicsPath> path(mark.CreatePath());
  if (!path) return;
  path->Transform(&move);
  result.AddPath(path.get(), false);
}

// The mark at the start (value 0) of a horizontal scale, moved up by the offset. A placement code
// outside 0-2 leaves it at the origin.
std::unique_ptr<GShape> MarkAtStartH(const GPaintCircular& painter, const GShape& shape) {
  // Works on a clone, which keeps the caller's shape where it was.
  std::unique_ptr<GShape> mark(shape.Clone());
  mark->X = 0;
  mark->Y = 0;
  const Position& r = painter.rect;
  mark->PlaceAt(DialAnchor(painter.placement), mark->Width, mark->Height, r.X, r.Y + r.Height / 2);
  mark->Y -= painter.offset;
  return mark;
}

// The quarter-turned mark at the start (value 0) of a vertical scale, moved left by the offset.
std::unique_ptr<GShape> MarkAtStartV(const GPaintCircular& painter, const GShape& shape) {
  std::unique_ptr<GShape> mark(shape.CloneRotated());
  mark->X = 0;
  mark->Y = 0;
  const Position& r = painter.rect;
  // Value 0 is at the bottom of the scale, in the middle of its width.
  mark->PlaceAt(VerticalAnchor(painter.placement), mark->Width, mark->Height, r.X + r.Width / 2, r.Y + r.Height);
  mark->X -= painter.offset;
  return mark;
}

}  // namespace

// Starts with a single value of 0, which on a dial is the lowest point.
GPaintCircular::GPaintCircular() : values{0.0}, rect(Gdiplus::RectF(0, 0, 100, 100)) {}

// The result refers either to a picture kept by the cache or to the one just put into owned. In
// the second case owned must live as long as the reference is used.
const ImageHolder& GPaintCircular::MarkPicture(const GShape& mark, const GBorder* border, const GFill* fill,
                                               std::unique_ptr<ImageHolder>& owned) {
  if (pictureCache != nullptr) return pictureCache->Picture(mark, border, fill);
  owned = RenderMarkPicture(mark, border, fill, nullptr);
  return *owned;
}

PointF GPaintCircular::DialCentre() const { return PointF(rect.X + rect.Width / 2, rect.Y + rect.Height / 2); }

// The corner of the unturned mark at the top of the dial, the place of value 180. A positive
// offset moves it up, away from the centre. A 10 wide mark held by its top centre on a dial 100
// wide at the origin, with no offset, starts at (45, 0).
PointF GPaintCircular::DialMarkCorner(float markWidth, float markHeight) const {
  Position mark;
  mark.PlaceAt(DialAnchor(placement), markWidth, markHeight, DialCentre().X, rect.Y);
  return PointF(mark.X, mark.Y - offset);
}

bool GPaintCircular::PicturePlace(const ImageHolder& picture, double value, double pictureWidth, double markWidth,
                                  double markHeight, RotatedPicture& out) const {
  // On failure out is left untouched, so callers may use it only after a true result.
  if (values.empty() || !Placeable(value)) return false;
  // The one marker value in markWidth makes both sizes come from the picture.
  if (markWidth == kOwnSize) {
    markWidth = PictureWidth(picture);
    markHeight = PictureHeight(picture);
  }
  if (pictureWidth == kOwnSize) pictureWidth = PictureWidth(picture);
  // The picture may be larger than the mark, and half the extra width is taken as the margin on
  // the left and at the top alike. A 14 wide picture of a 10 wide mark starts 2 before the corner.
  const double pad = (pictureWidth - markWidth) / 2;
  const PointF corner = DialMarkCorner(float(markWidth), float(markHeight));
  // The reference position is the top, so 180 needs no turn and 270 turns by 90 degrees clockwise,
  // to the right side.
  double angle = value - 180;
  // A whole-degree turn is nudged off so that quarter turns go through the same resampling as any
  // other angle.
  if (angle == std::trunc(angle)) angle += 0.0001;
  // Only the address is kept: the picture has to outlive out.
  out.holder = &picture;
  out.centre = DialCentre();
  out.x = corner.X - pad;
  out.y = corner.Y - pad;
  out.angle = angle;
  return true;
}

void GPaintCircular::DrawPictureAt(Graphics& graphics, const ImageHolder& picture, double value, double pictureWidth,
                                   double /*pictureHeight*/, double markWidth, double markHeight) {
  RotatedPicture place;
  if (PicturePlace(picture, value, pictureWidth, markWidth, markHeight, place))
    DrawImageRotated(place.centre, graphics, picture, place.x, place.y, place.angle);
}

bool GPaintCircular::SingleMark(const GShape& shape, const GFill* fill, const GBorder* border, RotatedPicture& out,
                                std::unique_ptr<ImageHolder>& owned) {
  // Only a lone value whose picture does not depend on it can be described by a single placement;
  // otherwise the result is false.
  if (values.size() != 1 || (fill != nullptr && fill->GetPictureMode() != 0)) return false;
  const std::unique_ptr<GShape> mark(shape.Clone());
  // Without a cache out points into owned, so the caller must keep both together.
  const ImageHolder& picture = MarkPicture(*mark, border, fill, owned);
  return PicturePlace(picture, values[0], PictureWidth(picture), mark->Width, mark->Height, out);
}

void GPaintCircular::DrawMarks(Graphics& graphics, const GShape& shape, GFill* fill, const GBorder* border) {
  if (values.empty()) return;
  const std::unique_ptr<GShape> mark(shape.Clone());
  const int pictureMode = fill != nullptr ? fill->GetPictureMode() : 0;
  if (pictureMode == 0) {
    std::unique_ptr<ImageHolder> owned;
    const ImageHolder& picture = MarkPicture(*mark, border, fill, owned);
    const double pw = PictureWidth(picture), ph = PictureHeight(picture);
    // One picture serves all values; those that are not finite are skipped by PicturePlace.
    for (double v : values) DrawPictureAt(graphics, picture, v, pw, ph, mark->Width, mark->Height);
    return;
  }
  // Each value selects its own picture cell. The caller's fill gets its value back afterwards.
  const double keptValue = fill->cellValue;
  // A mode other than 0 is possible only with a fill, so fill is not null here.
  for (double v : values) {
    fill->cellValue = v;
    // Rendered anew for each value and not taken from the cache, because the cell changes with the
    // value. No border is passed.
    const std::unique_ptr<ImageHolder> picture = RenderMarkPicture(*mark, nullptr, fill, nullptr);
    // In mode 1 the picture also turns to its value. In mode 2 it stays at the top, as 180 means
    // no turn, and the value only selects the cell.
    DrawPictureAt(graphics, *picture, pictureMode == 1 ? v : 180.0, PictureWidth(*picture), PictureHeight(*picture),
                  mark->Width, mark->Height);
  }
  fill->cellValue = keptValue;
}

void GPaintCircular::DrawMarksRotated(Graphics& graphics, const GShape& shape, const GFill* fill,
                                      const GBorder* border) {
  if (values.empty()) return;
  const std::unique_ptr<GShape> mark(shape.Clone());
  std::unique_ptr<ImageHolder> owned;
  const ImageHolder& picture = MarkPicture(*mark, border, fill, owned);
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  // Corner and margin are the same for every value, so they are worked out once before the loop.
  const PointF corner = DialMarkCorner(mark->Width, mark->Height);
  const double pad = (PictureWidth(picture) - mark->Width) / 2;
  for (double v : values) {
    if (!Placeable(v)) continue;
    // The small extra turn is added to every angle here, whole or not.
    const float angle = float(v - 180) + 0.0001f;
    DrawImageRotated(DialCentre(), graphics, picture, corner.X - pad, corner.Y - pad, angle);
  }
}

std::unique_ptr<GraphicsPath> GPaintCircular::GetHitPath(const GShape& shape) {
  // With no values the result is an empty path, whereas the linear painters return null.
  auto result = std::make_unique<GraphicsPath>(Gdiplus::FillModeAlternate);
  const std::unique_ptr<GShape> mark(shape.Clone());
  const PointF corner = DialMarkCorner(mark->Width, mark->Height);
  mark->X = corner.X;
  mark->Y = corner.Y;
  const PointF c = DialCentre();
  for (double v : values) {
    if (!Placeable(v)) continue;
    Gdiplus::Matrix turn;
    // Matrix steps are prepended by default, so a point is first moved by minus the centre, then
    // turned, then moved back. With the centre at (50, 50) and v = 270, a mark at the top ends up
    // on the right.
    turn.Translate(c.X, c.Y);
    turn.Rotate(REAL(v - 180));
    turn.Translate(-c.X, -c.Y);
    AppendMoved(*result, *mark, turn);
  }
  return result;
}

void GPaintLinearH::DrawMarks(Graphics& graphics, const GShape& shape, GFill* fill, const GBorder* border) {
  if (values.empty()) return;
  // The picture does not depend on where the mark stands.
  const std::unique_ptr<GShape> mark = MarkAtStartH(*this, shape);
  std::unique_ptr<ImageHolder> owned;
  const ImageHolder& picture = MarkPicture(*mark, border, fill, owned);
  const double pad = (PictureWidth(picture) - mark->Width) / 2;
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  for (double v : values) {
    // 360 stands for the full width: with a width of 200, a value of 90 lands 50 to the right of
    // the start. Values are not clamped, so one above 360 lies past the end.
    if (Placeable(v)) DrawImageAt(graphics, mark->X - pad + v * rect.Width / 360, mark->Y - pad, picture);
  }
}

std::unique_ptr<GraphicsPath> GPaintLinearH::GetHitPath(const GShape& shape) {
  if (values.empty()) return nullptr;
  const std::unique_ptr<GShape> mark = MarkAtStartH(*this, shape);
  auto result = std::make_unique<GraphicsPath>(Gdiplus::FillModeAlternate);
  for (double v : values) {
    if (!Placeable(v)) continue;
    Gdiplus::Matrix shift;
    // The same shift as in DrawMarks. The matrix is new for each value, so shifts are measured
    // from the start and do not add up.
    shift.Translate(REAL(v * rect.Width / 360), 0);
    AppendMoved(*result, *mark, shift);
  }
  return result;
}

void GPaintLinearV::DrawMarks(Graphics& graphics, const GShape& shape, GFill* fill, const GBorder* border) {
  if (values.empty()) return;
  const std::unique_ptr<GShape> mark = MarkAtStartV(*this, shape);
  // The mark is turned by a quarter, so its fill has to turn with it. The turned fill is a
  // separate object and the caller's stays as it is.
  const std::unique_ptr<GFill> turned = fill != nullptr ? fill->CloneRotated() : nullptr;
  std::unique_ptr<ImageHolder> owned;
  const ImageHolder& picture = MarkPicture(*mark, border, turned.get(), owned);
  const double pad = (PictureWidth(picture) - mark->Width) / 2;
  const SmoothingScope smoothing(graphics, Gdiplus::SmoothingModeHighQuality);
  for (double v : values) {
    // Y grows downwards, so the shift is subtracted to make larger values stand higher: with a
    // height of 180, a value of 90 lies 45 above the bottom.
    if (Placeable(v)) DrawImageAt(graphics, mark->X - pad, mark->Y - pad - v * rect.Height / 360, picture);
  }
}

std::unique_ptr<GraphicsPath> GPaintLinearV::GetHitPath(const GShape& shape) {
  if (values.empty()) return nullptr;
  const std::unique_ptr<GShape> mark = MarkAtStartV(*this, shape);
  auto result = std::make_unique<GraphicsPath>(Gdiplus::FillModeAlternate);
  for (double v : values) {
    if (!Placeable(v)) continue;
    Gdiplus::Matrix shift;
    // Negative for the same reason as in DrawMarks, which keeps the outline over the drawn mark.
    shift.Translate(0, REAL(-v * rect.Height / 360));
    AppendMoved(*result, *mark, shift);
  }
  return result;
}

}  // namespace Draw3
