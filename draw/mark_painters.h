#pragma once
// Mark painters: a mark shape rendered once into a small picture and copied to every value's
// place, turned about the centre of a dial or shifted along a line. Values are degrees 0-360:
// on a dial 180 is the top, 270 the right, 0 the bottom and 90 the left; on a line 0 is the start
// (left or bottom) and 360 the end.
#include <memory>
#include <vector>

#include "canvas/image_draw.h"
#include "canvas/image_holder.h"
#include "draw/border.h"
#include "draw/fill.h"
#include "draw/position.h"
#include "draw/shape.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

class MarkPictureCache;

// Where a mark stands against the scale line.
enum MarkPlacement : int {
  PlacementInside = 0,  // inside the circle, below a horizontal line, right of a vertical one
  PlacementCentred = 1,
  PlacementOutside = 2,  // outside the circle, above a horizontal line, left of a vertical one
};

class GPaintCircular {
 public:
  // A size argument of this value means the picture's own size.
  static constexpr double kOwnSize = -100;

  GPaintCircular();
  GPaintCircular(const GPaintCircular&) = delete;
  GPaintCircular& operator=(const GPaintCircular&) = delete;
  virtual ~GPaintCircular() = default;

  // One mark picture at one value on the dial. markWidth kOwnSize takes the picture's width and
  // height for the mark; pictureWidth kOwnSize the picture's width. pictureHeight is not used.
  virtual void DrawPictureAt(Gdiplus::Graphics& graphics, const ImageHolder& picture, double value,
                             double pictureWidth, double pictureHeight, double markWidth, double markHeight);
  // The mark at every value. Only the shape's size matters. A picture fill with several cells
  // renders each value's own cell (turned to its value, or upright at the top for picture mode 0).
  virtual void DrawMarks(Gdiplus::Graphics& graphics, const GShape& shape, GFill* fill, const GBorder* border);
  // Rendered once and turned to every value, whatever the fill's picture mode.
  virtual void DrawMarksRotated(Gdiplus::Graphics& graphics, const GShape& shape, const GFill* fill,
                                const GBorder* border);
  // What this class's DrawMarks draws when that is one turned picture (one value, no picture
  // fill): false where it draws anything else or nothing. owned keeps a picture made without the
  // cache.
  bool SingleMark(const GShape& shape, const GFill* fill, const GBorder* border, RotatedPicture& out,
                  std::unique_ptr<ImageHolder>& owned);
  // The outlines of all marks where they are drawn (without the picture margin); the circular
  // painter gives an empty path for no values, the linear ones give none.
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath(const GShape& shape);

  std::vector<double> values;
  Position rect;
  int placement = PlacementInside;
  float offset = 0;  // outward (dial), up (horizontal) or to the left (vertical), pixels
  // Where the element keeps its mark picture between draws; null renders it on every draw.
  MarkPictureCache* pictureCache = nullptr;

 protected:
  // The corner of the unturned mark at the top of the dial (the origin for a placement code
  // outside 0-2), moved out by the offset.
  Gdiplus::PointF DialMarkCorner(float markWidth, float markHeight) const;
  Gdiplus::PointF DialCentre() const;
  // Where DrawPictureAt turns the picture; false where it draws nothing.
  bool PicturePlace(const ImageHolder& picture, double value, double pictureWidth, double markWidth, double markHeight,
                    RotatedPicture& out) const;
  // The one picture of the mark, from the cache when there is one; owned keeps a picture made
  // without it.
  const ImageHolder& MarkPicture(const GShape& mark, const GBorder* border, const GFill* fill,
                                 std::unique_ptr<ImageHolder>& owned);
};

class GPaintLinearH : public GPaintCircular {
 public:
  void DrawMarks(Gdiplus::Graphics& graphics, const GShape& shape, GFill* fill, const GBorder* border) override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath(const GShape& shape) override;
};

// The mark is the quarter-turned copy of the shape, filled with a turned copy of the fill.
class GPaintLinearV : public GPaintCircular {
 public:
  void DrawMarks(Gdiplus::Graphics& graphics, const GShape& shape, GFill* fill, const GBorder* border) override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath(const GShape& shape) override;
};

}  // namespace Draw3
