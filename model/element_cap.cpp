/*
 * Paints a cap about its layer's centre and derives its shadow, outline and hit region from the
 * same style number. Drawing and outline both start from the layer frame, which gives the centre
 * and the unit that scales radius; without a frame nothing is painted and there is no outline.
 * Paint recolours a fill object made for that call, so the element's own fill stays unchanged.
 * SetStyle keeps the picture in step with the style, so a style change should go through it. A new
 * silhouette needs a case in both Paint and OutlineShape.
 */
#include "model/element_cap.h"

#include "canvas/interpolate_color.h"
#include "draw/lamp_styles.h"
#include "draw/render_state.h"
#include "draw/shape_paint.h"
#include "draw/shapes_basic.h"
#include "model/color_preset.h"
#include "model/element_frame.h"
#include "model/masked_draw.h"
#include "platform/gdiplus/brush.h"

namespace GGauge {
namespace {

using Gdiplus::ARGB;

// Single-precision factors of the inner discs, widened as the look was designed with them.
constexpr double kDisc55 = double(0.55f);
constexpr double kDisc30 = double(0.3f);
constexpr double kDisc42 = double(0.42f);
// Styles 6 and 7 take their inner disc at the double 0.55, not the single-precision one above.
constexpr double kDiscInner = 0.55;

// Gives any shape type the square box of side 2r about the centre: r = 7.5 at cx = 50 gives X =
// 42.5 and Width = 15. The sums are done in double and narrowed to float once, at the end.
template <typename S>
S Placed(double r, double cx, double cy) {
  S shape;
  shape.X = float(cx - r);
  shape.Y = float(cy - r);
  shape.Width = float(2 * r);
  shape.Height = float(2 * r);
  return shape;
}

Draw3::GShapeCircle Ring(double r, double cx, double cy, double ratio) {
  auto ring = Placed<Draw3::GShapeCircle>(r, cx, cy);
  ring.ringRatio = ratio;
  return ring;
}

Draw3::GShapeOctagon Octagon(double r, double cx, double cy, float cut) {
  auto octagon = Placed<Draw3::GShapeOctagon>(r, cx, cy);
  octagon.cutRatio = cut;
  return octagon;
}

ARGB Mix(ARGB c1, ARGB c2, double t) { return InterpolateColor(c1, c2, t, -1); }

// The hole of the ring styles 11-13, and the corner cut of the octagon styles 15-17.
double RingRatio(int style) { return style == 11 ? 0.26 : style == 12 ? 0.4 : 0.6; }
float OctagonCut(int style) { return style == 15 ? 0.42f : style == 16 ? 0.35f : 0.13f; }

}  // namespace

GMemberCap::GMemberCap() {
  typeId = kTypeGMemberCap;
  typeName = L"Cap";
  style = 0;
}

// The same calls serve storing and loading, so their order is the file layout; moving one would
// misread existing documents.
void GMemberCap::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  mask.Serialize(stream);
  shadow.Serialize(stream);
  stream.Serialize(radius);
}

int GMemberCap::StyleKind(int s) {
  if (s == 9 || s == 10) return 1;
  return s == kStyleUserPicture ? 2 : 0;
}

// The user picture returns early, so the picture and its flag stay as they were. Switching from
// style 9 to a plain style clears both, or the built-in image would go on filling the disc.
void GMemberCap::SetStyle(int newStyle) {
  style = newStyle;
  if (newStyle == kStyleUserPicture) return;
  if (newStyle == 9 || newStyle == 10) {
    ImageHolder image;
    ImageHolder::LoadPng(newStyle == 9 ? kPngCapPolished : kPngCapFluted, image);
    fill.pictureType = Draw3::FillPictureFit;
    fill.picture.SetImage(image);
    fill.usePicture = 1;
    return;
  }
  fill.usePicture = 0;
  fill.picture.ClearCells();
}

// The masked object stays alive until Paint has returned, so all painting happens within it.
void GMemberCap::Draw(Gdiplus::Graphics& graphics) {
  MaskedDraw masked(graphics, *this, mask);
  if (masked.Skip()) return;
  Paint(graphics);
}

void GMemberCap::Paint(Gdiplus::Graphics& graphics) {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return;
  // With radius 7.5 and a unit of 2 the cap is painted with r = 15.
  const double r = radius * f.unit;
  const double cx = f.cx, cy = f.cy;
  // The local border hides the member of that name, hence this->.
  const std::unique_ptr<Draw3::GBorder> border = CreateGBorder(this->border, f.unit);
  const std::unique_ptr<Draw3::GFill> paint = CreateGFill(fill);
  const auto disc = [&](double k) { return Placed<Draw3::GShapeEllipse>(k * r, cx, cy); };
  // The lambda reads paint when it is called, so a colour set just before a call applies to that
  // disc. The factor k is a share of the cap's radius.
  const auto fillDisc = [&](double k) { Draw3::PaintShape(graphics, disc(k), paint.get(), nullptr); };
  const auto strokeRim = [&] { Draw3::PaintShape(graphics, disc(1), nullptr, border.get()); };
  // The inner parts of the shaded styles only make sense on a gradient.
  const bool gradient = paint && paint->type != Draw3::FillSolid && paint->type != Draw3::FillNone;
  const ARGB c1 = fill.color1, c2 = fill.color2;
  // Brings back the two colours but not the type, and may be called just where gradient holds,
  // since it writes through paint.
  const auto restore = [&] {
    paint->color1 = c1;
    paint->color2 = c2;
  };

  switch (style) {
    case 0:
      Draw3::PaintShape(graphics, disc(1), paint.get(), border.get());
      break;
    case 1:
      Draw3::PaintShape(graphics, disc(1), paint.get(), border.get());
      if (gradient) {
        // Nothing is restored here: paint is not used again in this call.
        paint->type = Draw3::FillSolid;
        paint->color1 = paint->color2 = Mix(c1, c2, 0.5);
        fillDisc(kDisc55);
      }
      break;
    case 2:
      // The body comes from the sphere painter alone, so a solid fill leaves just the rim.
      if (gradient) Draw3::FillSphereDisc(graphics, c1, c2, Gdiplus::PointF(float(cx), float(cy)), r);
      strokeRim();
      break;
    case 3:
    case 4:
    case 5:
      // Built from the bottom up: the full disc, a smaller inner disc, a ring, then the rim.
      // Without a gradient the ring and inner disc are left out, which gives a plain disc with a
      // rim.
      fillDisc(1);
      if (gradient) {
        if (style == 3) {
          paint->color1 = Mix(c1, c2, 0.8);
          paint->color2 = Mix(c1, c2, 0.2);
          fillDisc(kDisc55);
        } else if (style == 4) {
          paint->color1 = paint->color2 = Mix(c1, c2, 0.8);
          fillDisc(kDisc30);
        } else {
          paint->color1 = Mix(c1, c2, 0.9);
          paint->color2 = Mix(c1, c2, 0.1);
          fillDisc(kDisc42);
        }
        // The inner disc changed both colours, while the ring sets just color1 and relies on
        // color2 being the fill's own.
        restore();
        if (style == 5) {
          paint->color1 = Mix(c1, c2, 0.5);
          Draw3::PaintShape(graphics, Ring(0.85 * r, cx, cy, 0.4), paint.get(), nullptr);
        } else {
          paint->color1 = InterpolateColor(c1, c2, 0.2, 0.2);
          Draw3::PaintShape(graphics, Ring(r, cx, cy, 0.15), paint.get(), nullptr);
        }
        restore();
      }
      // The rim is stroked last so that the discs and the ring cannot cover its inner half.
      strokeRim();
      break;
    case 6:
      fillDisc(1);
      if (gradient) {
        const ARGB highlight = InterpolateColor(c1, c2, 1.0, 0.8);
        auto outer = Placed<Draw3::GShapeEllipse>(r, cx, cy);
        // The bite is larger than the cap and shifted up and left by 0.2 r each way, about 0.28 r
        // in all. It therefore covers the upper left edge completely and leaves a crescent at the
        // lower right, at most about 0.18 r thick (1 + 0.28 - 1.1).
        auto bite = Placed<Draw3::GShapeEllipse>(1.1 * r, cx - 0.2 * r, cy - 0.2 * r);
        const std::unique_ptr<Gdiplus::GraphicsPath> outerPath(outer.CreatePath());
        const std::unique_ptr<Gdiplus::GraphicsPath> bitePath(bite.CreatePath());
        Gdiplus::Region crescent(outerPath.get());
        crescent.Exclude(bitePath.get());
        {
          const Draw3::SmoothingScope smooth(graphics, Gdiplus::SmoothingModeHighQuality);
          Gdiplus::SolidBrush brush{Gdiplus::Color(highlight)};
          graphics.FillRegion(&brush, &crescent);
        }
        // The swapped colours go on a disc of 0.65 r, and the normal ones on 0.55 r above it. What
        // stays visible of the first is a band 0.1 r wide, shaded against the centre.
        paint->color1 = c2;
        paint->color2 = c1;
        fillDisc(0.65);
        restore();
        fillDisc(kDiscInner);
      }
      strokeRim();
      break;
    case 7:
    case 8:
      if (gradient) {
        Draw3::FillSphereDisc(graphics, c1, c2, Gdiplus::PointF(float(cx), float(cy)), r);
        if (style == 7) {
          paint->color1 = c2;
          paint->color2 = c1;
          fillDisc(0.65);
          restore();
          fillDisc(kDiscInner);
        } else {
          // color2 is still the fill's own here. The swapped disc of 0.52 r then covers the middle
          // of this one and leaves a band 0.13 r wide.
          paint->color1 = Mix(c1, c2, 0.2);
          fillDisc(0.65);
          paint->color1 = c2;
          paint->color2 = c1;
          fillDisc(0.52);
          restore();
        }
      }
      strokeRim();
      break;
    case 9:
    case 10:
    case kStyleUserPicture:
      // Pictures fill the whole square of side 2r and get no border.
      Draw3::PaintShape(graphics, Placed<Draw3::GShapeRect>(r, cx, cy), paint.get(), nullptr);
      break;
    case 11:
    case 12:
    case 13:
      Draw3::PaintShape(graphics, Ring(r, cx, cy, RingRatio(style)), paint.get(), border.get());
      break;
    case 14:
      Draw3::PaintShape(graphics, Placed<Draw3::GShapeDiamond>(r, cx, cy), paint.get(), border.get());
      break;
    case 15:
    case 16:
    case 17:
      Draw3::PaintShape(graphics, Octagon(r, cx, cy, OctagonCut(style)), paint.get(), border.get());
      break;
    default:
      break;
  }
}

// Each route returns a shape, so callers never get null. Styles 9 and 10 end at the disc below:
// their picture is painted in a square, but the hit outline is round.
std::unique_ptr<Draw3::GShape> GMemberCap::OutlineShape(double cx, double cy, double r, bool forShadow) const {
  switch (style) {
    case 11:
    case 12:
    case 13:
      return std::make_unique<Draw3::GShapeCircle>(Ring(r, cx, cy, RingRatio(style)));
    case 14:
      // The hit outline of the diamond is the plain octagon.
      if (forShadow) return std::make_unique<Draw3::GShapeDiamond>(Placed<Draw3::GShapeDiamond>(r, cx, cy));
      return std::make_unique<Draw3::GShapeOctagon>(Placed<Draw3::GShapeOctagon>(r, cx, cy));
    case 15:
    case 16:
    case 17:
      return std::make_unique<Draw3::GShapeOctagon>(Octagon(r, cx, cy, OctagonCut(style)));
    case kStyleUserPicture:
      if (!forShadow) return std::make_unique<Draw3::GShapeRect>(Placed<Draw3::GShapeRect>(r, cx, cy));
      break;
    default:
      break;
  }
  return std::make_unique<Draw3::GShapeEllipse>(Placed<Draw3::GShapeEllipse>(r, cx, cy));
}

// Picture styles report no shadow even when shadow.enabled is set, and DrawShadow relies on this
// test.
int GMemberCap::HasShadow() { return StyleKind(style) != 0 ? 0 : shadow.enabled; }

void GMemberCap::DrawShadow(Gdiplus::Graphics& graphics) {
  if (!HasShadow() || !parent) return;
  MaskedDraw masked(graphics, *this, mask);
  if (masked.Skip()) return;
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return;
  const std::unique_ptr<Draw3::GFill> paint = shadow.CreateFill();
  // The offsets are scaled by the unit like the radius: dx = 2 at a unit of 1.5 moves the shadow
  // by 3. Its size stays that of the cap.
  const std::unique_ptr<Draw3::GShape> shape =
      OutlineShape(f.cx + shadow.dx * f.unit, f.cy + shadow.dy * f.unit, radius * f.unit, true);
  if (shape) Draw3::PaintShape(graphics, *shape, paint.get(), nullptr);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMemberCap::GetOutlinePath() {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return nullptr;
  const std::unique_ptr<Draw3::GShape> shape = OutlineShape(f.cx, f.cy, radius * f.unit, false);
  return std::unique_ptr<Gdiplus::GraphicsPath>(shape->CreatePath());
}

// Without a layer frame the path handed on is null.
std::unique_ptr<Gdiplus::Region> GMemberCap::GetHitRegion() { return MaskedHitRegion(*this, mask, GetOutlinePath()); }

// Presets 0 to 6 are the colour rows and leave the style alone; 7 and 8 switch to a picture style
// and leave the colours alone. Any other number changes nothing. The rows plus these two make up
// the 9 that GetColorPresetCount reports, so a new row needs both the bounds and that count
// changed.
void GMemberCap::ApplyColorPreset(int preset) {
  static constexpr ColorPreset kPresets[] = {
      {4, 0x40000000u, 5, 0xFFF5F5F5u, 0xFFDCDCDCu}, {4, 0x40000000u, 5, 0xFFBCCDD7u, 0xFFA9A9A9u},
      {4, 0x40000000u, 5, 0xFF808080u, 0xFF696969u}, {4, 0x40000000u, 5, 0xFFF1F4F9u, 0xFFB1CBEAu},
      {4, 0xFF000000u, 3, 0xFFFFFFFFu, 0xFFC0C0C0u}, {4, 0xFF000000u, 5, 0xFFDCDCDCu, 0xFF696969u},
      {5, 0xFF000000u, 0, 0xFFC0C0C0u, 0xFF696969u},
  };
  if (preset == 7) {
    SetStyle(9);
  } else if (preset == 8) {
    SetStyle(10);
  } else if (preset >= 0 && preset < 7) {
    ApplyPresetColors(kPresets[preset], border, fill);
  }
}

}  // namespace GGauge
