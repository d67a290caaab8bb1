/*
 * Draws the round, rectangular and capsule gauge faces from one style table. A style number picks
 * a row through RowOf, and the row names a painter, the shape that painter works on, a parameter
 * and the outer shape. Draw turns the shape into a maker that builds a new shape whenever the
 * painter calls it, while the outline path takes its shape from the same makers and the row's
 * separate outline entry. Colour presets choose a style and then write colours, types and rim
 * width into the face. The rectangular and capsule faces inherit drawing and storage, and change
 * only the defaults and the presets.
 */
#include "model/frame_styles.h"

#include <iterator>

#include "canvas/image_holder.h"
#include "draw/shapes_basic.h"
#include "draw/shapes_gauge.h"
#include "model/layer.h"

namespace GGauge {
namespace {

using Gdiplus::RectF;

// None marks a row whose painter is handed no usable shape, or a style that has no outline.
enum class Shape {
  None,
  Round,
  Rect,
  RoundRect12,
  Capsule,
  Fan,
  Fan2,
  RoundRect2,
  Thermometer,
  ThermometerRight,
  HalfUp,
  HalfLeft,
  HalfDown,
  HalfRight,
};

// Plain, AntiAliased, Rimmed and Bevelled build their geometry through the row's shape maker.
// Glass, Plate and Picture are called without it, so changing the shape column of their rows has
// no effect on drawing.
enum class Painter { None, Plain, Rimmed, Bevelled, Glass, Picture, AntiAliased, Plate };

// The row's position in kStyles is the style number, so a row inserted in the middle would shift
// the meaning of the styles after it, in the presets as well as in stored faces.
struct StyleRow {
  Shape shape;
  Painter painter;
  double parameter;  // bevel ratio, or the plate's inset in units
  // Kept apart from shape because the two can differ: pictures 13-16 have no drawn shape but a
  // round outline, and half discs 34-37 are drawn but have no outline.
  Shape outline;
};

// Styles 0-37 by index.
constexpr StyleRow kStyles[] = {
    {Shape::Round, Painter::Plain, 0, Shape::Round},                  // 0
    {Shape::Round, Painter::Rimmed, 0, Shape::Round},                 // 1
    {Shape::Round, Painter::Bevelled, 0.3, Shape::Round},             // 2
    {Shape::Round, Painter::Glass, 0, Shape::Round},                  // 3
    {Shape::Rect, Painter::Plain, 0, Shape::Rect},                    // 4
    {Shape::Rect, Painter::Rimmed, 0, Shape::Rect},                   // 5
    {Shape::Rect, Painter::Bevelled, 0.3, Shape::Rect},               // 6
    {Shape::RoundRect12, Painter::Plain, 0, Shape::RoundRect12},      // 7
    {Shape::RoundRect12, Painter::Rimmed, 0, Shape::RoundRect12},     // 8
    {Shape::RoundRect12, Painter::Bevelled, 0.3, Shape::RoundRect12}, // 9
    {Shape::Capsule, Painter::Plain, 0, Shape::Capsule},              // 10
    {Shape::Capsule, Painter::Rimmed, 0, Shape::Capsule},             // 11
    {Shape::Capsule, Painter::Bevelled, 0.3, Shape::Capsule},         // 12
    {Shape::None, Painter::Picture, 0, Shape::Round},                 // 13
    {Shape::None, Painter::Picture, 0, Shape::Round},                 // 14
    {Shape::None, Painter::Picture, 0, Shape::Round},                 // 15
    {Shape::None, Painter::Picture, 0, Shape::Round},                 // 16
    {Shape::Round, Painter::Bevelled, 0.5, Shape::Round},             // 17
    {Shape::Rect, Painter::Bevelled, 0.5, Shape::Rect},               // 18
    {Shape::RoundRect12, Painter::Bevelled, 0.5, Shape::RoundRect12}, // 19
    {Shape::Capsule, Painter::Bevelled, 0.5, Shape::Capsule},         // 20
    {Shape::Fan, Painter::Plain, 0, Shape::Fan},                      // 21
    {Shape::Fan, Painter::Rimmed, 0, Shape::Fan},                     // 22
    {Shape::Fan, Painter::Bevelled, 0.3, Shape::Fan},                 // 23
    {Shape::Fan, Painter::Bevelled, 0.5, Shape::Fan},                 // 24
    {Shape::Fan2, Painter::Plain, 0, Shape::Fan2},                    // 25
    {Shape::RoundRect2, Painter::Plain, 0, Shape::RoundRect2},        // 26
    {Shape::RoundRect2, Painter::Rimmed, 0, Shape::RoundRect2},       // 27
    {Shape::RoundRect2, Painter::Bevelled, 0.5, Shape::RoundRect2},   // 28
    {Shape::RoundRect2, Painter::Bevelled, 0.3, Shape::RoundRect2},   // 29
    {Shape::Thermometer, Painter::AntiAliased, 0, Shape::Thermometer},            // 30
    {Shape::ThermometerRight, Painter::AntiAliased, 0, Shape::ThermometerRight},  // 31
    {Shape::None, Painter::Plate, 3.6, Shape::RoundRect12},           // 32
    {Shape::None, Painter::Plate, 0, Shape::RoundRect12},             // 33
    {Shape::HalfUp, Painter::Plain, 0, Shape::None},                  // 34
    {Shape::HalfLeft, Painter::Plain, 0, Shape::None},                // 35
    {Shape::HalfDown, Painter::Plain, 0, Shape::None},                // 36
    {Shape::HalfRight, Painter::Plain, 0, Shape::None},               // 37
};
// The user picture fills a rectangular outline, unlike the built-in pictures, whose outline is
// round.
constexpr StyleRow kUserPicture = {Shape::None, Painter::Picture, 0, Shape::Rect};
constexpr StyleRow kNothing = {Shape::None, Painter::None, 0, Shape::None};

// Gives a row for any number, so callers need no range check. The rows are constants, so the
// reference stays valid.
const StyleRow& RowOf(int style) {
  // Tested before the range check, because the user picture's style is negative (-10) and would
  // otherwise end as kNothing.
  if (style == kStyleUserPicture) return kUserPicture;
  // For example, -1 and 38 both land here: Draw then paints nothing and the outline is null.
  if (style < 0 || style >= int(std::size(kStyles))) return kNothing;
  return kStyles[style];
}

// Makes a shape of type T lying on rect. The other parameters keep the values the shape's
// constructor gave them until the caller sets them.
template <typename T>
std::unique_ptr<T> On(const RectF& rect) {
  auto shape = std::make_unique<T>();
  // The cast limits the assignment to the rectangle part of the shape, so nothing else in it is
  // overwritten.
  static_cast<RectF&>(*shape) = rect;
  return shape;
}

// The four half-disc styles share one shape class and differ only in this orientation.
std::unique_ptr<Draw3::GShape> HalfDisc(const RectF& rect, int orientation) {
  auto shape = On<Draw3::GShapeSemiCircular3>(rect);
  shape->orientation = orientation;
  return shape;
}

// The style's shape for a painter step; fans ignore the rect and take the inset.
FrameShapeMaker ShapeMaker(Shape kind, const FrameGeometry& g, double startAngle, double sweepAngle) {
  // Fans are settled here, since they need the geometry and the layer's angles; the remaining
  // kinds need only the rectangle passed to the maker later.
  switch (kind) {
    case Shape::Fan:
      return FanFrameShape(g, startAngle, sweepAngle);
    case Shape::Fan2: {
      // Computed once and captured by value, so the maker does not depend on g staying alive. This
      // fan ignores the inset argument as well as the rectangle, so repeated calls give the same
      // shape; its one style, 25, is painted plain.
      const RectF square = g.Square(g.radius);
      return [square, startAngle, sweepAngle](const RectF&, float) -> std::unique_ptr<Draw3::GShape> {
        auto fan = On<Draw3::GShapeFanShaped2>(square);
        fan->rimExtension = 8;
        fan->hubAngle = 24;
        fan->hubPercent = 40;
        fan->inset = 0;
        fan->startAngle = startAngle;
        fan->sweepAngle = sweepAngle;
        return fan;
      };
    }
    default:
      break;
  }
  // The kind is captured by value and examined at each call, so a painter can ask for several
  // shapes, such as a smaller one inside a larger one, from the same maker.
  return [kind](const RectF& rect, float) -> std::unique_ptr<Draw3::GShape> {
    switch (kind) {
      case Shape::Round:
        return On<Draw3::GShapeRound>(rect);
      case Shape::Rect:
        return On<Draw3::GShapeRect>(rect);
      case Shape::RoundRect12: {
        auto s = On<Draw3::GShapeRoundRect>(rect);
        s->cornerPercent = 12;
        return s;
      }
      case Shape::Capsule:
        return On<Draw3::GShapeCapsule>(rect);
      case Shape::RoundRect2: {
        auto s = On<Draw3::GShapeRoundRect2>(rect);
        s->cornerPercent = 10;
        return s;
      }
      case Shape::Thermometer: {
        auto s = On<Draw3::GShapeThermometerEx2>(rect);
        s->bulbPercent = 160;
        s->capPercent = 30;
        return s;
      }
      case Shape::ThermometerRight: {
        auto s = On<Draw3::GShapeThermometerEx2Right>(rect);
        s->bulbPercent = 160;
        s->capPercent = 30;
        return s;
      }
      case Shape::HalfUp:
        return HalfDisc(rect, Draw3::OrientationUp);
      case Shape::HalfLeft:
        return HalfDisc(rect, Draw3::OrientationLeft);
      case Shape::HalfDown:
        return HalfDisc(rect, Draw3::OrientationDown);
      case Shape::HalfRight:
        return HalfDisc(rect, Draw3::OrientationRight);
      default:
        // Reached for Shape::None. Building such a maker is harmless, but calling it yields null,
        // so a painter that uses its maker must have a real shape in its row.
        return nullptr;
    }
  };
}

// Presets: style, border type, fill type, fill colours, rim type, rim colours, rimWidth.
constexpr int K = -1;  // unchanged
// K leaves a field alone: row 0 changes the colours, the border type and the rim width, but keeps
// whatever fill and rim types the face had before.
constexpr FramePreset kRoundPresets[] = {
    {3, 5, K, 0xFFFFFFFF, 0xFFFFFFFF, K, 0x6483B8FF, 0x640051BE, 6.5},
    {3, 5, 5, 0xFFFFFFFF, 0xFFCDDCE4, 5, 0xFFF5F5F5, 0xFFBCCDD7, 6.5},
    {2, 5, 5, 0xFF696969, 0xFF808080, 5, 0xFF696969, 0xFF505050, 6.5},
    {1, 5, 0, 0xFF000000, 0xFF808080, 5, 0xFF696969, 0xFF505050, 4.5},
    {3, 5, 5, 0xFFF0F2F5, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFFF1F4F9, 6.5},
    {3, 5, 5, 0xFFDDDDDD, 0xFFFFFFFF, 0, 0xFFDCDCDC, 0xFFFFFFFF, 6.5},
    {1, 5, 5, 0xFF969600, 0xFFB4B400, 5, 0xFFDCDCDC, 0xFF808080, 6.5},
    {3, 5, 5, 0xFFFFD700, 0xFFFFEB00, 5, 0xFF696969, 0xFF808080, 6.5},
    {2, 5, 5, 0xFF056492, 0xFF1A3B69, 5, 0xFFE6E6E6, 0xFF808080, 4.5},
    {2, 5, 0, 0xFF000000, 0xFFFFFFFF, 5, 0xFFA9A9A9, 0xFF808080, 2.0},
    {2, 5, 0, 0xFFFFFFFF, 0xFFFFFFFF, 5, 0xFFDCDCDC, 0xFF696969, 2.0},
    {2, 5, 5, 0xFFC0C0C0, 0xFFDCDCDC, 5, 0xFFDCDCDC, 0xFF808080, 6.5},
};

// Rows 0-11 of the rectangular frame; the capsule frame takes their colours and types.
constexpr FramePreset kRectPresets[] = {
    {9, 5, K, 0xFFFFFFFF, 0xFFFFFFFF, K, 0x6483B8FF, 0x640051BE, K},
    {6, 5, 5, 0xFFFFFFFF, 0xFFCDDCE4, 5, 0xFFF5F5F5, 0xFFBCCDD7, K},
    {6, 5, 5, 0xFF696969, 0xFF808080, 5, 0xFF696969, 0xFF505050, K},
    {5, 5, 0, 0xFF000000, 0xFF808080, 5, 0xFF696969, 0xFF505050, K},
    {6, 5, 5, 0xFFF0F2F5, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFFF1F4F9, K},
    {6, 5, 5, 0xFFDDDDDD, 0xFFFFFFFF, 0, 0xFFDCDCDC, 0xFFFFFFFF, K},
    {5, 5, 5, 0xFF969600, 0xFFB4B400, 5, 0xFFDCDCDC, 0xFF808080, K},
    {6, 5, 5, 0xFFFFD700, 0xFFFFEB00, 5, 0xFF696969, 0xFF808080, K},
    {6, 5, 5, 0xFF056492, 0xFF1A3B69, 5, 0xFFE6E6E6, 0xFF808080, K},
    {6, 5, 0, 0xFF000000, 0xFFFFFFFF, 5, 0xFFA9A9A9, 0xFF808080, K},
    {6, 5, 0, 0xFFFFFFFF, 0xFFFFFFFF, 5, 0xFFDCDCDC, 0xFF696969, K},
    {9, 5, 5, 0xFFC0C0C0, 0xFFDCDCDC, 5, 0xFFDCDCDC, 0xFF808080, K},
};
// Preset 12 of the rectangular frame: colours and rimWidth only, the style set last.
constexpr FramePreset kRectPreset12 = {6, K, K, 0xFF101010, 0xFF545454, K, 0xFF666666, 0xFFE2E2E2, 3.0};

}  // namespace

// The view covers a constant table, so it stays valid for the whole run and its size follows the
// number of rows.
std::span<const FramePreset> RoundFramePresets() { return kRoundPresets; }

// Border and fill live in the frame, but the rim is passed separately because the base class has
// none. The caller has to set the style itself.
void ApplyFramePresetFields(IMbV3Update& frame, FillHelperEx& rim, const FramePreset& p) {
  // The test is for negative and not for zero, because 0 is a real value: round row 3 sets the
  // fill type to 0.
  if (p.borderType >= 0) frame.border.type = p.borderType;
  if (p.fillType >= 0) frame.fill.type = p.fillType;
  // Colours are unsigned and have no value to spare for "unchanged", so they are written without a
  // test.
  frame.fill.color1 = p.fill1;
  frame.fill.color2 = p.fill2;
  if (p.rimType >= 0) rim.type = p.rimType;
  rim.color1 = p.rim1;
  rim.color2 = p.rim2;
  if (p.rimWidth >= 0) rim.rimWidth = p.rimWidth;
}

// Uses the row's outline and not its drawn shape, so pictures and plates have an outer shape too.
std::unique_ptr<Draw3::GShape> CreateFrameOutlineShape(int style, const FrameGeometry& g, double startAngle,
                                                       double sweepAngle) {
  const Shape kind = RowOf(style).outline;
  if (kind == Shape::None) return nullptr;
  // The whole layer rectangle with an inset of 0 gives the outermost edge, where painters may ask
  // for shapes further in.
  return ShapeMaker(kind, g, startAngle, sweepAngle)(g.layer, 0);
}

// Style 2 is the round bevelled face with ratio 0.3. The derived constructors run after this one
// and replace the type id and style, but keep the name and the missing border.
GMemberFrameRound::GMemberFrameRound() {
  typeId = kTypeGMemberFrameRound;
  typeName = L"Background";
  style = 2;
  border.type = Draw3::BorderNone;
}

// One routine serves reading and writing, so the order of the calls is the record layout. The
// rectangular and capsule faces inherit it and store the same record.
void GMemberFrameRound::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  rim.Serialize(stream);
}

// Looks up the row, prepares the shape maker and hands both to the row's painter. The style is
// looked up on each draw, so a changed style shows at the next one.
void GMemberFrameRound::Draw(Gdiplus::Graphics& graphics) {
  FrameGeometry g;
  // This has to come before parent is used below: a face without a parent layer has no geometry
  // and leaves here.
  if (!GetFrameGeometry(*this, g)) return;
  const StyleRow& row = RowOf(style);
  const FrameShapeMaker shape = ShapeMaker(row.shape, g, parent->startAngle, parent->sweepAngle);
  switch (row.painter) {
    case Painter::Plain:
      PaintFramePlain(graphics, *this, shape);
      break;
    case Painter::AntiAliased:
      PaintFrameAntiAliased(graphics, *this, shape);
      break;
    case Painter::Rimmed:
      PaintFrameRimmed(graphics, *this, rim, shape);
      break;
    case Painter::Bevelled:
      PaintFrameBevelled(graphics, *this, rim, shape, row.parameter);
      break;
    case Painter::Glass:
      PaintFrameGlass(graphics, *this, rim);
      break;
    case Painter::Plate:
      PaintFramePlate(graphics, *this, rim, row.parameter);
      break;
    case Painter::Picture:
      // Serves the built-in pictures and the user picture alike; the picture itself sits in the
      // face's fill, where SetStyle put it.
      DrawFillOverLayer(graphics);
      break;
    case Painter::None:
      break;
  }
}

// The caller owns the path. Null means there is no outline, so it has to be tested before use.
std::unique_ptr<Gdiplus::GraphicsPath> GMemberFrameRound::GetOutlinePath() {
  FrameGeometry g;
  if (!GetFrameGeometry(*this, g)) return nullptr;
  const std::unique_ptr<Draw3::GShape> shape = CreateFrameOutlineShape(style, g, parent->startAngle, parent->sweepAngle);
  if (!shape) return nullptr;
  auto path = std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate);
  shape->AddToPath(path.get());
  return path;
}

// The built-in range is answered here, and other styles, the user picture included, go to the base
// class.
int GMemberFrameRound::StyleKind(int s) {
  if (s >= kFirstFramePictureStyle && s <= kLastFramePictureStyle) return 1;
  return IMbV3Update::StyleKind(s);
}

void GMemberFrameRound::SetStyle(int newStyle) {
  if (newStyle >= kFirstFramePictureStyle && newStyle <= kLastFramePictureStyle) {
    style = newStyle;
    // The PNG number runs parallel to the style: style 15 loads picture 141 + 15 - 13 = 143.
    ImageHolder loaded;
    // A picture that cannot be loaded leaves the face with an empty picture: it draws nothing.
    ImageHolder::LoadPng(kFirstFramePicturePng + newStyle - kFirstFramePictureStyle, loaded);
    FillHelper::SetRotaryStrip(fill, loaded);
    // Marks the fill as a picture. The early return then skips the base SetStyle, which handles
    // the styles without a built-in picture.
    fill.usePicture = 1;
    return;
  }
  IMbV3Update::SetStyle(newStyle);
}

// Presets 0-11 come from the table, and 12-15 are the built-in pictures. Other numbers change
// nothing.
void GMemberFrameRound::ApplyColorPreset(int preset) {
  if (preset >= 12 && preset <= 15) {
    // Preset 12 becomes style 13 and preset 15 style 16. Rim and colours are left as they were.
    SetStyle(preset + 1);
    return;
  }
  const std::span<const FramePreset> presets = RoundFramePresets();
  if (preset < 0 || preset >= int(presets.size())) return;
  SetStyle(presets[preset].style);
  // Written after SetStyle, so the preset has the last word on any field both of them touch.
  ApplyFramePresetFields(*this, rim, presets[preset]);
}

// Style 6 is the rectangular counterpart of the round default: bevelled with ratio 0.3.
GMemberFrameRect::GMemberFrameRect() {
  typeId = kTypeGMemberFrameRect;
  style = 6;
}

void GMemberFrameRect::ApplyColorPreset(int preset) {
  // Handled apart from the table: its K entries keep the border, fill and rim types, while the rim
  // width becomes 3.0.
  if (preset == 12) {
    ApplyFramePresetFields(*this, rim, kRectPreset12);
    SetStyle(kRectPreset12.style);
    return;
  }
  if (preset < 0 || preset >= int(std::size(kRectPresets))) return;
  SetStyle(kRectPresets[preset].style);
  ApplyFramePresetFields(*this, rim, kRectPresets[preset]);
}

// Style 12 is the capsule bevelled with ratio 0.3.
GMbFrameCapsule::GMbFrameCapsule() {
  typeId = kTypeGMbFrameCapsule;
  style = 12;
}

void GMbFrameCapsule::ApplyColorPreset(int preset) {
  if (preset < 0 || preset >= int(std::size(kRectPresets))) return;
  // A copy, because the shared table is constant and the style has to be swapped for a capsule
  // one.
  FramePreset p = kRectPresets[preset];
  // Rows 3 and 6 are the ones with the rimmed rectangle, style 5, so they map to the rimmed
  // capsule, 11. The others are bevelled and map to 12, including rows 0 and 11, which use rounded
  // rectangles.
  p.style = (preset == 3 || preset == 6) ? 11 : 12;
  // Keeps the capsule's own rim width even if a rectangular row should one day carry one.
  p.rimWidth = -1;
  SetStyle(p.style);
  ApplyFramePresetFields(*this, rim, p);
}

}  // namespace GGauge
