/*
 * Draws rotary knobs and supplies their outlines and hit areas. Depending on the style, a knob is
 * either one picture placed at the value's angle or a stack of three embedded parts that Paint
 * sizes from a table and draws in turn. The parts share the knob's layer, so each works out its
 * own centre, pixel scale and angle from that layer. A style change has to go through SetStyle,
 * because the strip picture in the fill must change along with the number. The image knob reuses
 * the picture path and only renumbers the strips and resizes the outline.
 */
#include "model/knobs.h"

#include <algorithm>

#include "draw/shapes_basic.h"
#include "draw/shapes_gauge.h"
#include "model/element_frame.h"
#include "model/layer.h"
#include "model/layer_value_map.h"

namespace GGauge {

namespace {

// The argument half is half the side: a half of 50 about (100, 100) covers 50 to 150 on both axes.
// The returned pointer takes ownership of the path that CreatePath makes.
std::unique_ptr<Gdiplus::GraphicsPath> SquarePath(double cx, double cy, double half) {
  Draw3::GShapeRect square;
  square.SetCircle(float(cx), float(cy), float(half));
  return std::unique_ptr<Gdiplus::GraphicsPath>(square.CreatePath());
}

// One vector knob style: how the parts are set up (sizes are multiples of the knob's size).
struct KnobComposition {
  // The lookup key, in the knob's own style numbering.
  int style;
  // A case number of GMbKnobBg::CreateKnobShape, as topStyle is, and not a knob style.
  int backgroundStyle;
  bool backgroundUpright;  // the background shows the value 180 whatever the knob's value
  double topRadius;
  int topStyle;
  int handleStyle;
  // With the default size of 35, style 0 gets a handle radius of 32.55, a width of 11.55 and a
  // length of 8.05 percent units.
  double handleRadius, handleWidth, handleLength;
  // When set, the top is painted after the handle and covers the part of it that overlaps.
  bool handleUnderTop;
};

// Paint draws nothing for a vector style without a row here. Styles 4 to 19 need none, since Draw
// sends them to the picture path.
constexpr KnobComposition kCompositions[] = {
    {0, 6, false, 0.75, 0, 2, 0.93, 0.33, 0.23, false},  {1, 2, false, 0.603, 0, 4, 0.9, 0.2, 0.545, true},
    {2, 0, true, 0.9, 0, 9, 0.7, 0.33, 0.33, false},     {60, 0, true, 0.95, 8, 9, 0.87, 0.18, 0.18, false},
    {61, 9, false, 0.95, 8, 13, 0.85, 0.08, 0.7, false}, {62, 0, false, 0.93, 10, 2, 0.92, 0.16, 0.4, false},
    {63, 7, false, 0.85, 0, 13, 0.8, 0.08, 0.65, false}, {64, 0, false, 0.95, 8, 13, 0.98, 0.08, 0.98, false},
    {65, 12, false, 0.8, 11, 0, 0.74, 0.14, 0.16, false}, {66, 13, false, 1.0, 14, 13, 0.98, 0.04, 0.56, false},
};

// The result points into the constant table, so it stays valid and must not be freed. Null means
// the style has no vector form, as for style 3.
const KnobComposition* FindComposition(int style) {
  for (const KnobComposition& c : kCompositions) {
    if (c.style == style) return &c;
  }
  return nullptr;
}

// The part of a FillHelper that a preset replaces; SetFill leaves the rest of the fill alone.
struct FillColours {
  int type;
  Gdiplus::ARGB color1, color2;
};

// Colours of the parts per preset.
struct KnobPreset {
  FillColours handleFill, topFill;
  int backgroundBorderType;
  Gdiplus::ARGB backgroundBorderColor;
  FillColours backgroundFill;
  float backgroundBorderWidth;
};

// The initialisers follow the field order of KnobPreset, so the border width comes last, after the
// background fill.
constexpr KnobPreset kPresetZero{{1, 0xFFD5D5D5, 0xFFFFFFFF}, {3, 0xFF8A8A8A, 0xFFFFFFFF}, 4, 0xFFF0F0F0,
                                 {1, 0xFF000000, 0xFF787878}, 0.2f};

// The presets are static, so the returned pointer outlives the call. Several numbers share one set
// of colours and still look different, because each number also selects its own row of
// kCompositions.
const KnobPreset* FindPreset(int preset) {
  static constexpr KnobPreset kOne{{7, 0xFFB9B9B9, 0xFFFFFFFF}, {3, 0xFF056798, 0xFF0485C6}, 4, 0xFF000000,
                                   {1, 0xFF1B3B6A, 0xFF086390}, 0.2f};
  static constexpr KnobPreset kTwo{{1, 0xFF767676, 0xFFCCCCCC}, {1, 0xFF828282, 0xFFDCDCDC}, 5, 0xFFF0F0F0,
                                   {5, 0xFFDCDCDC, 0xFF464646}, 0.2f};
  static constexpr KnobPreset kSixty{{5, 0xFFFF0000, 0xFFFFFFFF}, {5, 0xFF808080, 0xFF141414}, 4, 0x78F0F0F0,
                                     {5, 0xFF000000, 0xFF505050}, 0.2f};
  static constexpr KnobPreset kSixtyOne{{1, 0xFF8C8C8C, 0xFFFFFFFF}, {7, 0xFF320000, 0xFF911919}, 4, 0x96191919,
                                        {5, 0xFFBE0000, 0xFF691E1E}, 2.0f};
  static constexpr KnobPreset kSixtySix{{8, 0xFF787878, 0xFFFFFFFF}, {3, 0xFF000000, 0xFF464646}, 5, 0xFFF0F0F0,
                                        {1, 0xFF191919, 0xFFA0A0A0}, 0.2f};
  switch (preset) {
    case 0:
    case 62:
    case 63:
    case 64:
    case 65:
      return &kPresetZero;
    case 1:
      return &kOne;
    case 2:
      return &kTwo;
    case 60:
      return &kSixty;
    case 61:
      return &kSixtyOne;
    case 66:
      return &kSixtySix;
    default:
      // Null makes ApplyColorPreset keep the present colours; the style still changes.
      return nullptr;
  }
}

void SetFill(FillHelper& fill, const FillColours& c) {
  fill.type = c.type;
  fill.color1 = c.color1;
  fill.color2 = c.color2;
}

// A strip of the style, or the picture dropped (the user picture stays).
void ApplyStripStyle(FillHelper& fill, int style, int firstStripStyle) {
  // Sixteen strips follow firstStripStyle. Knob style 7 with a first style of 4 loads picture 145
  // + 3 = 148, the same one that image knob style 3 loads with a first style of 0. The user
  // picture style matches neither branch, so its picture and flag stay as they are.
  if (style >= firstStripStyle && style < firstStripStyle + 16) {
    FillHelper::LoadRotaryStrip(fill, kPngKnobStrip0 + (style - firstStripStyle));
    fill.usePicture = 1;
  } else if (style != kStyleUserPicture) {
    fill.usePicture = 0;
    fill.picture.ClearCells();
  }
}

}  // namespace

// ---- background and top ----

GMbKnobBg::GMbKnobBg() {
  // Stands until GMbKnob::Paint sets the radius from the knob's size.
  radius = 7.5;
  style = 0;
  typeId = kTypeGMbKnobBg;
  typeName = L"Temp";
}

// The shape is built unturned, in pixels; the turn to the value's angle comes from the painter of
// CreateKnobPainter. Draw and GetOutlinePath both use this pair, so the picture and the outline
// agree.
std::unique_ptr<Draw3::GShape> GMbKnobBg::CreateKnobShape(int s) {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return nullptr;
  const double r = f.unit * radius;
  auto wheel = [](int teeth, float inner, float tooth, float rotation = 0) {
    auto w = std::make_unique<Draw3::GShapeWheel>();
    w->toothCount = teeth;
    w->innerRatio = inner;
    w->toothRatio = tooth;
    w->rotation = rotation;
    return w;
  };
  auto notched = [](int notches, float ratio) {
    auto w = std::make_unique<Draw3::GShapeWheel2>();
    w->notchCount = notches;
    w->notchRatio = ratio;
    return w;
  };
  std::unique_ptr<Draw3::GShape> shape;
  // The full square is the default; the round-rectangle styles narrow it before the position is
  // worked out.
  double width = 2 * r, height = 2 * r;
  switch (s) {
    case 0:
    case kStyleUserPicture:
      shape = std::make_unique<Draw3::GShapeEllipse>();
      break;
    case 1: shape = wheel(6, 0.93f, 0.4f); break;
    case 2: shape = wheel(6, 0.96f, 0.5f); break;
    case 3: shape = wheel(6, 0.96f, 0.8f); break;
    case 4: shape = wheel(9, 0.96f, 0.5f); break;
    case 5: shape = wheel(15, 0.96f, 0.5f); break;
    case 6: shape = notched(12, 0.08f); break;
    case 7: shape = notched(18, 0.08f); break;
    case 8:
      shape = std::make_unique<Draw3::GShapeRoundRect>();
      // A bar through the centre: with r = 100 it is 36 wide and 200 high.
      width = 0.36 * r;
      break;
    case 9: shape = wheel(8, 0.96f, 0.5f); break;
    case 10: shape = wheel(19, 0.93f, 0.6f); break;
    case 11: shape = wheel(9, 0.9f, 0.6f); break;
    case 12: shape = wheel(1, 0.85f, 0.98f, -180); break;
    case 13:
      shape = std::make_unique<Draw3::GShapeRoundRect>();
      width = 0.42 * r;
      break;
    case 14:
      shape = std::make_unique<Draw3::GShapeRoundRect>();
      width = 0.33 * r;
      height = 0.6 * r;
      break;
    default:
      return nullptr;
  }
  // Computed from the final width and height, so a narrowed bar stays centred. Style 14 with r =
  // 100 is 33 by 60 and starts at cx - 16.5, cy - 30.
  shape->X = float(f.cx - width / 2);
  shape->Y = float(f.cy - height / 2);
  shape->Width = float(width);
  shape->Height = float(height);
  return shape;
}

std::unique_ptr<Draw3::GPaintCircular> GMbKnobBg::CreateKnobPainter() {
  LayerFrame f;
  float angle = 0;
  // Both checks are needed: a layer may exist and still have a zero span, which gives no angle.
  if (!GetLayerFrame(*this, f) || !MapLayerAngle(*this, angle)) return nullptr;
  auto painter = std::make_unique<Draw3::GPaintCircular>();
  painter->values = {angle};
  painter->placement = Draw3::PlacementInside;
  // The same centre and radius as in CreateKnobShape; change one and the mark no longer fits its
  // circle.
  painter->rect.SetCircle(float(f.cx), float(f.cy), float(f.unit * radius));
  // The painter borrows this element's cache, so it must not outlive the element.
  painter->pictureCache = &knobPicture_;
  return painter;
}

void GMbKnobBg::Draw(Gdiplus::Graphics& graphics) {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return;
  // DrawMarks gets plain pointers to the border and the fill, so these owners have to live until
  // it returns.
  const std::unique_ptr<Draw3::GBorder> pen = CreateGBorder(border, f.unit);
  const std::unique_ptr<Draw3::GFill> paint = CreateGFill(fill);
  const std::unique_ptr<Draw3::GShape> shape = CreateKnobShape(style);
  const std::unique_ptr<Draw3::GPaintCircular> painter = CreateKnobPainter();
  if (shape && painter) painter->DrawMarks(graphics, *shape, paint.get(), pen.get());
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbKnobBg::GetOutlinePath() {
  const std::unique_ptr<Draw3::GShape> shape = CreateKnobShape(style);
  const std::unique_ptr<Draw3::GPaintCircular> painter = CreateKnobPainter();
  if (!shape || !painter) return nullptr;
  // Taken from the painter, not from the shape, because only the painter knows the angle.
  return painter->GetHitPath(*shape);
}

// ---- handle ----

GMbKnobHandle::GMbKnobHandle() {
  // Paint overwrites width, length and radius with multiples of the knob's size.
  width = 10.0;
  length = 50.0;
  radius = 7.5;
  style = 0;
  border.type = Draw3::BorderNone;
  typeId = kTypeGMbKnobHandle;
  typeName = L"Temp";
}

// ---- knob ----

GMbKnob::GMbKnob() {
  mode = 2;
  style = 0;
  typeId = kTypeGMbKnob;
  typeName = L"Knob";
  // Has to match the highest version test in Serialize, where snapToDivisions is read from version
  // 3 on.
  version.current = 3;
  top.border.type = Draw3::BorderNone;
}

// The order of the calls is the record format. A new field belongs at the end, behind a higher
// version number, or older records are read out of step.
void GMbKnob::Serialize(ByteStream& stream) {
  IMbV3Update::Serialize(stream);
  // The parts' records come in the order background, handle, top.
  background.Serialize(stream);
  handle.Serialize(stream);
  top.Serialize(stream);
  stream.Serialize(size);
  // A version 2 record supplies reserved but not snapToDivisions, which then keeps its value, 0 in
  // a new knob.
  if (stream.IsStoring() || version.loaded > 1) stream.Serialize(reserved);
  if (stream.IsStoring() || version.loaded > 2) stream.Serialize(snapToDivisions);
}

void GMbKnob::SetParent(GGroupLayer* layer) {
  IMbV3Update::SetParent(layer);
  // The parts look up the frame and range through their own parent pointer, so without this they
  // would find no layer.
  background.SetParent(layer);
  top.SetParent(layer);
  handle.SetParent(layer);
}

void GMbKnob::Draw(Gdiplus::Graphics& graphics) {
  // The range must agree with the strips that SetStyle loads, 4 to 19; other styles have no
  // picture in the fill to draw.
  if ((style >= 4 && style <= 19) || style == kStyleUserPicture) {
    DrawPictureAtValue(graphics, size);
  } else {
    Paint(graphics);
  }
}

void GMbKnob::Paint(Gdiplus::Graphics& graphics) {
  if (!parent) return;
  const KnobComposition* c = FindComposition(style);
  if (!c) return;
  // The parts keep what is set here; a later record writes it.
  background.SetParent(parent);
  background.radius = size;
  background.SetStyle(c->backgroundStyle);
  // The 180 is a value on the layer's scale, not an angle: on a range of 0 to 360 with the default
  // arc it lands at 30 + 0.5 x 300 = 180 degrees.
  background.SetValue(c->backgroundUpright ? 180.0 : value);

  top.SetParent(parent);
  top.radius = c->topRadius * size;
  top.SetStyle(c->topStyle);
  top.SetValue(value);

  handle.SetParent(parent);
  handle.radius = c->handleRadius * size;
  handle.width = c->handleWidth * size;
  handle.length = c->handleLength * size;
  handle.SetStyle(c->handleStyle);
  handle.SetValue(value);

  // Later parts cover earlier ones, so the background goes first.
  background.Draw(graphics);
  if (c->handleUnderTop) {
    handle.Draw(graphics);
    top.Draw(graphics);
  } else {
    top.Draw(graphics);
    handle.Draw(graphics);
  }
}

// Uses the knob's own fill, not those of the parts, and passes no border. The mark and the
// painter's circle share one centre and radius. Nothing is drawn when the layer cannot place the
// value.
void GMbKnob::DrawPictureAtValue(Gdiplus::Graphics& graphics, double s) {
  LayerFrame f;
  float angle = 0;
  if (!GetLayerFrame(*this, f) || !MapLayerAngle(*this, angle)) return;
  const double r = f.unit * s;
  const std::unique_ptr<Draw3::GFill> paint = CreateGFill(fill);
  Draw3::GShapeRect mark;
  mark.SetCircle(float(f.cx), float(f.cy), float(r));
  Draw3::GPaintCircular painter;
  painter.values = {angle};
  painter.rect.SetCircle(float(f.cx), float(f.cy), float(r));
  painter.placement = Draw3::PlacementInside;
  painter.offset = 0;
  painter.DrawMarks(graphics, mark, paint.get(), nullptr);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbKnob::CreateHitPath() {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return nullptr;
  // Depends on the layer alone, not on size: a layer of 200 x 120 pixels gives a half side of 60.
  return SquarePath(f.cx, f.cy, std::min(f.rect.Width, f.rect.Height) / 2.0);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbKnob::GetOutlinePath() {
  if (style >= 4 && style <= 19) return CreateHitPath();
  // Follows the radius, style and value the background part holds, which Paint refreshes on each
  // drawing.
  return background.GetOutlinePath();
}

void GMbKnob::ApplyColorPreset(int preset) {
  if (const KnobPreset* p = FindPreset(preset)) {
    // Only the parts are coloured here; the knob's own fill is left to SetStyle below.
    SetFill(handle.fill, p->handleFill);
    SetFill(top.fill, p->topFill);
    background.border.type = p->backgroundBorderType;
    background.border.color = p->backgroundBorderColor;
    background.border.width = p->backgroundBorderWidth;
    SetFill(background.fill, p->backgroundFill);
  }
  // A preset number is also a knob style.
  SetStyle(preset);
}

int GMbKnob::SetInteractive(int flag) {
  mode = flag ? 2 : 5;
  return mode;
}

int GMbKnob::ValueFromPoint(int x, int y, double* out) { return AngleValueFromPoint(out, snapToDivisions, x, y); }

int GMbKnob::StyleKind(int s) {
  // Tested first because the user picture style is negative and would otherwise count as kind 0.
  if (s == kStyleUserPicture) return 2;
  return s >= 4 ? 1 : 0;
}

void GMbKnob::SetStyle(int newStyle) {
  style = newStyle;
  ApplyStripStyle(fill, newStyle, 4);
}

// ---- image knob ----

GMbImageKnob::GMbImageKnob() {
  // Runs after the GMbKnob constructor and so replaces its default of 35.
  size = 45.0;
  style = 0;
  mode = 2;
  top.border.type = Draw3::BorderNone;
  typeId = kTypeGMbImageKnob;
  typeName = L"Knob";
}

void GMbImageKnob::Draw(Gdiplus::Graphics& graphics) { DrawPictureAtValue(graphics, size); }

std::unique_ptr<Gdiplus::GraphicsPath> GMbImageKnob::GetOutlinePath() {
  LayerFrame f;
  if (!GetLayerFrame(*this, f)) return nullptr;
  const float r = std::min(f.rect.Width, f.rect.Height) / 2;
  // The factor applies to half the layer's smaller side: in a layer of 200 x 100 pixels the half
  // side is 18.5 by default, 20 for styles 3 and 4, and 25 for styles 7 to 10.
  float k = 0.37f;
  if (style == 3 || style == 4) {
    k = 0.4f;
  } else if (style >= 7 && style <= 10) {
    k = 0.5f;
  }
  return SquarePath(f.cx, f.cy, double(k) * r);
}

int GMbImageKnob::StyleKind(int s) {
  if (s == kStyleUserPicture) return 2;
  return s >= 0 ? 1 : 0;
}

void GMbImageKnob::SetStyle(int newStyle) {
  style = newStyle;
  // Strips start at style 0 here, so style 15 is the last and loads picture 160.
  ApplyStripStyle(fill, newStyle, 0);
}

}  // namespace GGauge
