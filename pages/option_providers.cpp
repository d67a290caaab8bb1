/*
 * Builds option pictures that several property pages offer in their pickers. A provider's
 * BuildPictures walks a list of keys, draws one bitmap per key and appends bitmap and key
 * together, so the two vectors stay parallel. AppendOptionPicture does the common work and runs
 * the caller's drawing before it returns, which is why the drawing lambdas may capture locals by
 * reference. The gradient provider makes its fill bitmaps itself, because they are drawn over a
 * tiled checker instead of white.
 */
#include "pages/option_providers.h"

#include "draw/border.h"
#include "draw/fill.h"
#include "draw/shapes_basic.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/font.h"
#include "ui/ui_resources.h"

namespace {

constexpr int kFitPng = 169;
constexpr int kStretchPng = 170;
// Pictures up to this height show the placement picture scaled, with the small caption.
constexpr int kSmallPlacementHeight = 49;

void DrawCentredText(Gdiplus::Graphics& g, const std::wstring& text, float points, Gdiplus::ARGB color, float x,
                     float y) {
  const Gdiplus::Font font(L"Tahoma", points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  const Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  // The text is placed by a point, not a rectangle, so with both alignments centred (x, y) is the
  // middle of the text.
  g.DrawString(text, -1, &font, Gdiplus::PointF(x, y), &format, &brush);
}

void DrawPlacementOption(Gdiplus::Graphics& g, int png, const wchar_t* caption, int w, int h) {
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  ImageHolder image;
  const bool loaded = ImageHolder::LoadPng(png, image) && image.image;
  if (h > kSmallPlacementHeight) {
    if (loaded) g.DrawImage(image.image, 2.0f, 2.0f);
    // Centres the caption in the strip from x = 97 to the right edge. The halving is in integers:
    // w = 180 gives 180 - 41 = 139.
    DrawCentredText(g, caption, 12, 0xFF000000u, float(w - (w - 97) / 2), h / 2.0f);
    return;
  }
  // Stays 0 when the image is missing or has no height; the caption below is then centred on the
  // whole picture.
  double scaledWidth = 0;
  if (loaded && image.image->GetHeight() > 0) {
    // Keeps the image's proportions with 2 pixels free above and below: a 100 by 50 image at h =
    // 44 is drawn 80 by 40.
    scaledWidth = double(image.image->GetWidth()) * (h - 4) / image.image->GetHeight();
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
    g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
    g.DrawImage(image.image, Gdiplus::RectF(3, 2, Gdiplus::REAL(scaledWidth), Gdiplus::REAL(h - 4)));
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  }
  // The middle of the space right of the scaled image: w = 180 and a scaled width of 60 give x =
  // 120.
  DrawCentredText(g, caption, 8, 0xFF141414u, float(w - (w - scaledWidth) * 0.5), h / 2.0f);
}

}  // namespace

void AppendOptionPicture(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key,
                         const std::function<void(Gdiplus::Graphics&)>& draw) {
  auto holder = std::make_unique<ImageHolder>();
  ImageHolder::CreateBitmap(nullptr, *holder, w, h);
  if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(*holder, Gdiplus::SmoothingModeDefault)) {
    const Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFFu)};
    g->FillRectangle(&white, 0, 0, w, h);
    g->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    draw(*g);
  }
  // Appended even when no graphics could be made, so that a picture and its key keep the same
  // index.
  pictures.push_back(std::move(holder));
  keys.push_back(key);
}

std::unique_ptr<GGauge::GGroupLayerEx> MakeOptionLayer(const Gdiplus::RectF& rect, int divisions) {
  auto layer = std::make_unique<GGauge::GGroupLayerEx>();
  layer->explicitRect = rect;
  layer->SetDivisionCount(divisions);
  return layer;
}

// KeyRange(0, 8, {x}) gives the nine keys 0 to 8 and then x. With first greater than last only the
// extra keys remain. The order here is the order in which a provider offers its options.
std::vector<int> KeyRange(int first, int last, std::initializer_list<int> extra) {
  std::vector<int> keys;
  for (int k = first; k <= last; ++k) keys.push_back(k);
  keys.insert(keys.end(), extra);
  return keys;
}

// --- Picture placement ------------------------------------------------------------------------

CFuncPicturePos::CFuncPicturePos() : CSelectOnePicture({10, 2, 196, 81, 180, 71}), optionKeys{kPlacementFit, kPlacementStretch} {}

void CFuncPicturePos::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) {
  for (const int option : optionKeys) {
    if (!Asks(key, option)) continue;
    const bool fit = option == kPlacementFit;
    AppendOptionPicture(pictures, keys, w, h, option, [&](Gdiplus::Graphics& g) {
      DrawPlacementOption(g, fit ? kFitPng : kStretchPng, fit ? L"Fit" : L"Stretch", w, h);
    });
  }
}

// --- Gradient kind ----------------------------------------------------------------------------

CFuncGraduatedFill::CFuncGraduatedFill(Gdiplus::ARGB c1, Gdiplus::ARGB c2, int mode)
    : CSelectOnePicture({6, 4, 56, 50, 36, 36}), orientationMode(mode), color1(c1), color2(c2) {}

void CFuncGraduatedFill::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int) {
  using namespace Draw3;
  static constexpr int kKinds[] = {FillSolid,         FillLinearHorizontal, FillLinearVertical,
                                   FillLinearBackwardDiagonal, FillLinearForwardDiagonal, FillPathGradient,
                                   FillTubeHorizontal, FillTubeVertical, FillTubeBackwardDiagonal,
                                   FillTubeForwardDiagonal};
  Draw3::GShapeRect shape;
  shape.X = 0;
  shape.Y = 0;
  shape.Width = float(w);
  shape.Height = float(h);
  // One outline and one rectangle, both the full picture, serve all the fills in the loop.
  const std::unique_ptr<Gdiplus::GraphicsPath> path(shape.CreatePath());
  const Gdiplus::RectF rect(0, 0, float(w), float(h));
  const GdiCanvas& checker = SharedUiImages()[1];
  for (const int kind : kKinds) {
    auto holder = std::make_unique<ImageHolder>();
    ImageHolder::CreateBitmap(nullptr, *holder, w, h);
    if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(*holder, Gdiplus::SmoothingModeDefault)) {
      if (checker.bitmap) {
        Gdiplus::TextureBrush tiles(checker.bitmap.get(), Gdiplus::WrapModeTile);
        g->FillRectangle(&tiles, 0, 0, w, h);
      }
      const bool linear = kind == FillLinearHorizontal || kind == FillLinearVertical ||
                          kind == FillLinearBackwardDiagonal || kind == FillLinearForwardDiagonal;
      // Only the four straight gradients trade their colours in mode 2; the solid, path and tube
      // kinds keep color1 first.
      const bool swap = orientationMode == 2 && linear;
      GFill fill(kind);
      fill.color1 = swap ? color2 : color1;
      fill.color2 = swap ? color1 : color2;
      if (orientationMode == 1) {
        // The turned copy is a temporary that lives until the end of this statement, long enough
        // for the fill; the fill it was made from is not the one drawn.
        fill.CloneRotated()->Fill(*g, path.get(), rect);
      } else {
        fill.Fill(*g, path.get(), rect);
      }
    }
    pictures.push_back(std::move(holder));
    // The key is the unturned kind even in mode 1, so choosing a picture yields the kind from the
    // list, not that of the turned copy.
    keys.push_back(kind);
  }
  // Comes last and goes through the common helper, so this option has a white ground rather than
  // the checker.
  if (offerNoFill) AppendOptionPicture(pictures, keys, w, h, kNoFillKey, [&](Gdiplus::Graphics& g) { DrawNoneOption(g, w, h); });
}

// --- Dash style -------------------------------------------------------------------------------

void CFuncBorderStyle::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int key) {
  using namespace Draw3;
  static constexpr int kLines[] = {BorderDash, BorderDot, BorderDashDotDot, BorderDashDot, BorderSolid};
  for (const int type : kLines) {
    if (!Asks(key, type)) continue;
    AppendOptionPicture(pictures, keys, w, h, type, [&](Gdiplus::Graphics& g) {
      GBorder border;
      border.type = type;
      border.width = 3.0f;
      border.color = 0xFF0066FFu;
      // A slightly rising line: w = 62 and h = 36 run it from (3, 20) to (59, 13). Without a pen
      // the picture stays white.
      if (const std::unique_ptr<Gdiplus::Pen> pen = border.CreatePen()) g.DrawLine(pen.get(), 3, h / 2 + 2, w - 3, h / 2 - 5);
    });
  }
  // Not filtered by key, so a request for one dash style yields two pictures, with the style asked
  // for first.
  AppendOptionPicture(pictures, keys, w, h, kNoBorderKey, [&](Gdiplus::Graphics& g) { DrawNoneOption(g, w, h); });
}
