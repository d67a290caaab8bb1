// The catalogue's linear elements: pointers, tick marks and labels, scales and bands.
#include <array>

#include "entries/element_factories.h"
#include "entries/factory_steps.h"
#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_linear.h"

using namespace GGauge;
using namespace Entries;

namespace {

const Gdiplus::RectF kWholeSquare(3, 3, 94, 94);
const Gdiplus::RectF kScaleStrip(3, 10, 94, 80);

// A scale strip of six positions.
auto ScaleStrip() {
  // Two settings travel together so that tick marks, labels and bands built on this strip share
  // the same rectangle and division count. Changing either here changes all three kinds.
  return [](GGroupLayer& l) {
    l.rect = kScaleStrip;
    l.divisions = 6;
  };
}

}  // namespace

// Linear pointers.

std::unique_ptr<GDataRoot> CAtomNeedleLineMarker::Build(int width, int height, int variant) {
  // The placement is written before the add and the preset after it, so where a preset writes the
  // same field, the preset's value is the one that stays.
  return OneElementTree<GMemberNeedleMarkerLine>(width, height, AtRect(kWholeSquare),
                                         [](GMemberNeedleMarkerLine& e) { e.placement = 1; }, PresetStep(variant));
}

void CAtomNeedleLineMarker::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 50); }

// Build and RenderThumbnail share this function and differ only in layerY. Any other change made
// here reaches both the inserted element and its thumbnail.
std::unique_ptr<GDataRoot> CAtomNeedleLineBar::BuildBar(int width, int height, int variant, float layerY) {
  return OneElementTree<GMemberNeedleBarLine>(width, height, AtRect({3, layerY, 94, 94}),
                                      [](GMemberNeedleBarLine& e) { e.placement = 1; }, PresetStep(variant));
}

std::unique_ptr<GDataRoot> CAtomNeedleLineBar::Build(int width, int height, int variant) {
  return BuildBar(width, height, variant, 3);
}

void CAtomNeedleLineBar::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  // The thumbnail's layer starts at -10 instead of 3, which places it 13 units higher than in the
  // built tree, with the same size and preset.
  DrawThumbnailTree(canvas, BuildBar(width, height, variant, -10), true);
}

std::unique_ptr<GDataRoot> CAtomNeedleLineThermometer::Build(int width, int height, int variant) {
  return OneElementTree<GMbNeedleThermometer>(
      width, height, AtRect({3, 16, 94, 60}),
      [](GMbNeedleThermometer& e) {
        // Both fields are set ahead of the preset step, which runs last and can still replace
        // them.
        e.w2 = 22.0;
        e.placement = 1;
      },
      PresetStep(variant));
}

// Linear scales and bands.

std::unique_ptr<GDataRoot> CAtomTicksLine::Build(int width, int height, int variant) {
  // Presets 0 and 1 change places: variant 0 takes preset 1, variant 1 takes preset 0, and variant
  // 2 stays 2.
  return OneElementTree<GMemberScalesLine>(
      width, height, ScaleStrip(),
      [](GMemberScalesLine& e) {
        e.width = 4.0;
        e.length = 15.0;
      },
      PresetStep(PresetWithSwap(variant, 1)));
}

std::unique_ptr<GDataRoot> CAtomTicksLineText::Build(int width, int height, int variant) {
  return OneElementTree<GMemberScalesTextLine>(
      width, height, ScaleStrip(), [](GMemberScalesTextLine& e) { e.font.size = 15.0; }, PresetStep(variant));
}

std::unique_ptr<GDataRoot> CAtomTicksLineRange::Build(int width, int height, int variant) {
  // Here the swap is with 5, not with 1 as for the tick marks, so variant 0 takes preset 5 and
  // variant 1 stays preset 1.
  return OneElementTree<GMemberRangeLinearRect>(
      width, height, ScaleStrip(), [](GMemberRangeLinearRect& e) { e.startWidth = 4.0; },
      PresetStep(PresetWithSwap(variant, 5)));
}

std::unique_ptr<GDataRoot> CAtomLinearRange::BuildBand(int width, int height, int variant, int orientation, float x,
                                                       float y) {
  return OneElementTree<GMemberRangeLinearAdom>(
      width, height,
      [=](GGroupLayer& l) {
        // The position and orientation are captured by value, and the size stays 94 by 94 whatever
        // the caller passes.
        Rect(l, x, y, 94, 94);
        l.orientation = orientation;
      },
      [](GMemberRangeLinearAdom& e) {
        // These are starting values for the band, written before the preset step.
        Percent(e, 60, 30);
        e.startWidth = 12;
      },
      PresetStep(PresetWithSwap(variant, 5)));
}

std::unique_ptr<GDataRoot> CAtomLinearRange::Build(int width, int height, int variant) {
  // Orientation 0 at (3, 3) is also the first of the two bands in the thumbnail, so the two calls
  // need to change together.
  return BuildBand(width, height, variant, 0, 3, 3);
}

void CAtomLinearRange::RenderThumbnail(GdiCanvas& canvas, int width, int height, int variant) {
  BeginThumbnail(canvas, width, height, variant);
  // The thumbnail is made of two separate trees on one canvas. BeginThumbnail runs once, ahead of
  // both, and the second band is drawn after the first, so it lies on top where they overlap.
  DrawThumbnailTree(canvas, BuildBand(width, height, variant, 0, 3, 3), false);
  // The second band has orientation 2 and its layer is moved to (-20, 25), which puts part of the
  // rectangle outside the left edge.
  DrawThumbnailTree(canvas, BuildBand(width, height, variant, 2, -20, 25), false);
}

