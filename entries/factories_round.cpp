/*
 * Builds small gauge trees for labels, pictures, bare layers and the round elements, and draws the
 * thumbnails that differ from them. Most builds pass through OneElementTree, which sets up the
 * layer, prepares the element, adds it and then applies the variant. The variant becomes a preset
 * number directly, through PresetWithSwap, or through a table row; bare layers ignore it.
 * Thumbnails usually call the same helper as the build with a larger font or another rectangle, so
 * an edit to a helper shows in both. Layer thumbnails are the exception: they replace the canvas
 * with a stored picture.
 */
#include "entries/element_factories.h"

#include <array>

#include "entries/factory_steps.h"
#include "model/element_cap.h"
#include "model/element_columns.h"
#include "model/element_needles.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/label_element.h"
#include "model/picture_element.h"
#include "model/range_bands_circular.h"
#include "model/range_bands_linear.h"
#include "model/rotate_layer.h"
#include "model/tick_labels.h"
#include "model/tick_marks_circular.h"
#include "model/tick_marks_linear.h"

using namespace GGauge;
using namespace Entries;

namespace {

// For kinds that need nothing but a rectangle and a preset, with the preset applied once the
// element is in its layer.
template <typename E>
std::unique_ptr<GDataRoot> OneElementWithPreset(int width, int height, const Gdiplus::RectF& rect, int preset) {
  return OneElementTree<E>(width, height, AtRect(rect), NoStep(), PresetStep(preset));
}

const Gdiplus::RectF kWholeSquare(3, 3, 94, 94);

}  // namespace

int PresetWithSwap(int variant, int k) {
  // Exchanges 0 and k and leaves other numbers alone, so each preset is still reached exactly
  // once. With k = 5, variant 0 gives 5, variant 5 gives 0 and variant 3 gives 3. The background,
  // control and linear factories rely on it too, so it stays outside the unnamed namespace.
  if (variant == 0) return k;
  if (variant == k) return 0;
  return variant;
}

// Labels and pictures.

std::unique_ptr<GDataRoot> CAtomLabel::BuildLabel(int width, int height, int variant, double fontSize) {
  return OneElementTree<GMemberLabel>(
      width, height, AtRect(kWholeSquare),
      [fontSize](GMemberLabel& e) {
        // A size of 0 means that the label keeps its own font size. Build passes 0 and the
        // thumbnail passes 30.
        if (fontSize > 0) e.font.size = fontSize;
      },
      [variant](GMemberLabel& e) { Preset(e, variant); });
}

std::unique_ptr<GDataRoot> CAtomLabel::Build(int width, int height, int variant) {
  return BuildLabel(width, height, variant, 0);
}

void CAtomLabel::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  DrawThumbnailTree(canvas, BuildLabel(width, height, variant, 30.0), true);
}

std::unique_ptr<GDataRoot> CAtomImage::Build(int width, int height, int variant) {
  return OneElementWithPreset<GMbImage>(width, height, kWholeSquare, variant);
}

// Layers.

namespace {

constexpr int kPngLayerLarge = 267;
constexpr int kPngLayerSmall = 268;
constexpr int kPngRotateLayer = 180;

template <typename L>
std::unique_ptr<GDataRoot> OneLayer(int width, int height) {
  // The tree has a layer and no element, so code that looks for an element in it must cope with
  // finding none.
  Recipe r(width, height);
  r.Layer<L>([](L& l) { l.rect = kWholeSquare; });
  return r.Finish();
}

// The canvas becomes a copy of the picture at its own size; a missing picture leaves it as it was.
void PictureThumbnail(GdiCanvas& canvas, int pngId) {
  GdiCanvas picture;
  // After the swap the caller's former canvas is held by the local picture and goes out of scope
  // with it. The requested thumbnail size plays no part.
  if (GdiCanvas::CreateFromPng(picture, pngId)) std::swap(canvas, picture);
}

}  // namespace

std::unique_ptr<GDataRoot> CAtomLayer::Build(int width, int height, int) { return OneLayer<GGroupLayer>(width, height); }

void CAtomLayer::RenderThumbnail(GdiCanvas& canvas, int width, int, int) {
  // The limit is exclusive: a width of 90 still takes the small picture and 91 takes the large
  // one.
  PictureThumbnail(canvas, width > 90 ? kPngLayerLarge : kPngLayerSmall);
}

std::unique_ptr<GDataRoot> CAtomRotateLayer::Build(int width, int height, int) {
  return OneLayer<GRotateLayer>(width, height);
}

void CAtomRotateLayer::RenderThumbnail(GdiCanvas& canvas, int, int, int) { PictureThumbnail(canvas, kPngRotateLayer); }

// Round elements.

std::unique_ptr<GDataRoot> CAtomNeedleRound::Build(int width, int height, int variant) {
  // The layer is shifted off the square: it runs from 10 to 104 across and from -10 to 84 down.
  return OneElementWithPreset<GMemberNeedleRound>(width, height, {10, -10, 94, 94}, variant);
}

std::unique_ptr<GDataRoot> CAtomNeedleRoundMarker::Build(int width, int height, int variant) {
  return OneElementWithPreset<GMemberMarkerRound>(width, height, {20, -20, 94, 94}, variant);
}

std::unique_ptr<GDataRoot> CAtomCap::Build(int width, int height, int variant) {
  // Indexed by variant, giving the style number: variant 0 is style 2, variant 3 is style 4 and
  // variant 11 is style 16. The gaps in the numbers are why the variant can't be used directly.
  static constexpr std::array<int, 12> kStyles{2, 0, 1, 4, 5, 6, 8, 11, 12, 13, 14, 16};
  return OneElementTree<GMemberCap>(
      width, height, AtRect(kWholeSquare),
      [](GMemberCap& e) {
        e.radius = 8.0;
        Fill(e, 5, 0xFFFFFFFF, 0xFFA8A8A8);
        Border(e, 4, 0.1f, 0xFF696969);
      },
      [variant](GMemberCap& e) {
        // Only the style depends on the variant. If there is no row, the cap keeps the style it
        // has after the common settings.
        if (const int* style = Row(kStyles, variant)) Style(e, *style);
      });
}

void CAtomCap::SetDemoValues(GDataRoot* root) {
  // The demo cap is drawn larger than the one Build makes, 26 against 8. The change is made on the
  // given tree, so it should be a tree meant for demonstration.
  if (auto* cap = dynamic_cast<GMemberCap*>(ElementAt(root, 1, 1))) cap->radius = 26.0;
}

std::unique_ptr<GDataRoot> CAtomTicksRound::Build(int width, int height, int variant) {
  return OneElementWithPreset<GMemberScalesRound>(width, height, {5, 5, 90, 90}, PresetWithSwap(variant, 1));
}

std::unique_ptr<GDataRoot> CAtomTicksRoundAdv::Build(int width, int height, int variant) {
  return OneElementWithPreset<GMbAdvTickMarks>(width, height, kWholeSquare, PresetWithSwap(variant, 1));
}

void CAtomTicksRoundAdv::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  Recipe r(width, height);
  // This thumbnail uses Recipe directly because OneElementTree adds a single element and three are
  // wanted in one layer.
  r.Layer([](GGroupLayer& l) { Rect(l, 5, 5, 90, 90); });
  for (int k = 0; k < 3; ++k) {
    GMbAdvTickMarks& e = r.Add<GMbAdvTickMarks>([k](GMbAdvTickMarks& e) {
      e.useCustomAngle = 1;
      // The three arcs join end to end: they start at 40, 125 and 210, and the last one ends at
      // 295. Start step and sweep must stay equal, or gaps or overlaps appear. The lengths grow
      // with k: 7, 12 and 17.
      e.arcStart = 40 + 85 * k;
      e.arcSweep = 85;
      e.divisions = 6;
      e.showLast = 0;
      e.length = 7 + 5 * k;
    });
    // The preset follows the add, as in Build, so it can override the settings made in the lambda
    // above.
    Preset(e, PresetWithSwap(variant, 1));
  }
  DrawThumbnailTree(canvas, r.Finish(), true);
}

namespace {

// Variants 0 and 1 take placements 1 and 0; variants 2 and 3 match their own number.
constexpr std::array<int, 4> kTextPlacements{1, 0, 2, 3};

// Shared by the plain and the advanced tick labels. The thumbnail argument is a plain function
// pointer, so a lambda passed for it can't capture anything, and callers name E explicitly so that
// the lambda converts. Null means no extra settings.
template <typename E>
std::unique_ptr<GDataRoot> TickLabels(int width, int height, int variant, const Gdiplus::RectF& rect,
                                      void (*thumbnail)(E&)) {
  return OneElementTree<E>(
      width, height, AtRect(rect),
      [thumbnail](E& e) {
        if (thumbnail) thumbnail(e);
      },
      [variant](E& e) {
        // The placement is written last, so a thumbnail function that set it would be overruled
        // whenever the variant has a row.
        if (const int* placement = Row(kTextPlacements, variant)) e.placement = *placement;
      });
}

}  // namespace

std::unique_ptr<GDataRoot> CAtomTicksTextRound::Build(int width, int height, int variant) {
  return TickLabels<GMemberScalesTextRound>(width, height, variant, kWholeSquare, nullptr);
}

void CAtomTicksTextRound::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  DrawThumbnailTree(canvas,
                    TickLabels<GMemberScalesTextRound>(width, height, variant, {5, 5, 90, 90},
                                                       [](GMemberScalesTextRound& e) {
                                                         e.font.size = 12.0;
                                                         e.font.bold = 1;
                                                       }),
                    true);
}

std::unique_ptr<GDataRoot> CAtomTicksTextRoundAdv::Build(int width, int height, int variant) {
  return TickLabels<GMbAdvTickLabels>(width, height, variant, kWholeSquare, nullptr);
}

void CAtomTicksTextRoundAdv::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  DrawThumbnailTree(canvas,
                    TickLabels<GMbAdvTickLabels>(width, height, variant, {5, 5, 90, 90},
                                                 [](GMbAdvTickLabels& e) {
                                                   // Eleven comma-separated labels, set in the
                                                   // thumbnail only; Build leaves the element's own
                                                   // labels in place.
                                                   e.labels = L"A,B,C,D,E,F,G,H,I,J,K";
                                                   e.font.size = 14.0;
                                                   e.font.bold = 1;
                                                 }),
                    true);
}

std::unique_ptr<GDataRoot> CAtomTicksRangeRound::Build(int width, int height, int variant) {
  // Preset 4 is not offered.
  static constexpr std::array<int, 5> kPresets{5, 1, 2, 3, 0};
  // Both widths are set to 3 before the add; the preset from the table comes after. Variant 0
  // takes preset 5 and variant 4 takes preset 0.
  return OneElementTree<GMemberRangeRound>(
      width, height, AtRect(Gdiplus::RectF{10, 10, 80, 80}), [](GMemberRangeRound& e) { Widths(e, 3.0, 3.0); },
      [variant](GMemberRangeRound& e) {
        if (const int* preset = Row(kPresets, variant)) Preset(e, *preset);
      });
}

std::unique_ptr<GDataRoot> CAtomRangeRound::Build(int width, int height, int variant) {
  return OneElementTree<GMbRangeCircularAdom>(
      width, height, AtRect(Gdiplus::RectF{-15, 30, 94, 94}),
      [](GMbRangeCircularAdom& e) {
        // The percentages and end width come before the preset, which has the last word on any
        // field it also writes.
        Percent(e, 60, 20);
        e.endWidth = 20;
      },
      [variant](GMbRangeCircularAdom& e) { Preset(e, PresetWithSwap(variant, 5)); });
}
