// The catalogue's read-outs, state lamps and pictures, switches, knobs and vessels.
#include <array>

#include "entries/element_factories.h"
#include "entries/factory_steps.h"
#include "model/element_columns.h"
#include "model/element_pointers_linear.h"
#include "model/element_readouts.h"
#include "model/element_state_lamp.h"
#include "model/image_states.h"
#include "model/knobs.h"
#include "model/range_bands_linear.h"
#include "model/tick_labels.h"
#include "model/tick_marks_linear.h"

using namespace GGauge;
using namespace Entries;

namespace {

const Gdiplus::RectF kWholeSquare(3, 3, 94, 94);

// The pictured kinds take their preset before they are added.
template <typename E>
std::unique_ptr<GDataRoot> PresetFirst(int width, int height, const Gdiplus::RectF& rect, int preset) {
  // Using the settings slot rather than PresetStep is what puts the preset ahead of the add;
  // PresetStep in the last slot would run once the element is already in its layer.
  return OneElementTree<E>(width, height, AtRect(rect), [preset](E& e) { Preset(e, preset); }, NoStep());
}

}  // namespace

// Read-outs and states.

std::unique_ptr<GDataRoot> CAtomNumericalLed::Build(int width, int height, int variant) {
  // The swap makes preset 5 the first one shown: variant 0 gives 5, variant 5 gives 0, and the
  // rest keep their number.
  return OneElementTree<GMbNumericalLed>(width, height, AtRect(kWholeSquare), NoStep(), PresetStep(PresetWithSwap(variant, 5)));
}

void CAtomNumericalLed::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 1980.2); }

std::unique_ptr<GDataRoot> CAtomIndicatorState::Build(int width, int height, int variant) {
  return OneElementTree<GMbIndicatorState>(
      width, height, AtRect({25, 25, 50, 50}),
      [](GMbIndicatorState& e) {
        // The element gets its own smaller rectangle with the same centre as the layer's: 25 + 50
        // / 2 and 35 + 30 / 2 both come to 50.
        e.rect.X = 35;
        e.rect.Y = 35;
        e.rect.Width = 30;
        e.rect.Height = 30;
      },
      PresetStep(variant));
}

std::unique_ptr<GDataRoot> CAtomImageState::Build(int width, int height, int variant) {
  return PresetFirst<GMbImageState>(width, height, {15, 15, 70, 70}, variant);
}

std::unique_ptr<GDataRoot> CAtomImageBtn::Build(int width, int height, int variant) {
  return PresetFirst<GMbImageBtnEx>(width, height, {15, 15, 70, 70}, variant);
}

std::unique_ptr<GDataRoot> CAtomKnob::Build(int width, int height, int variant) {
  // The position in the table is the variant, so variant 0 takes preset 1, variant 2 takes preset
  // 0 and variant 3 takes preset 60.
  static constexpr std::array<int, 10> kPresets{1, 2, 0, 60, 61, 62, 63, 64, 65, 66};
  // The pointer leads into a static table, so the lambda can copy it freely. When it is null no
  // preset is applied and the knob keeps its initial settings.
  const int* preset = Row(kPresets, variant);
  return OneElementTree<GMbKnob>(
      width, height, AtRect({10, 10, 80, 80}),
      [preset](GMbKnob& e) {
        if (preset) Preset(e, *preset);
      },
      NoStep());
}

std::unique_ptr<GDataRoot> CAtomImageKnob::Build(int width, int height, int variant) {
  return PresetFirst<GMbImageKnob>(width, height, {10, 10, 80, 80}, variant);
}

// Vessels.

namespace {

// One row per variant: a shape style and the two sizes that go with it.
struct Vessel {
  int shapeStyle;
  double w1, h1;
};

// The row order is the variant order, so inserting a row renumbers the variants after it. Variant
// 5, for example, is style 27 with w1 24 and h1 60.
constexpr std::array<Vessel, 10> kVessels{{
    {0, 16, 70},
    {1, 16, 70},
    {17, 16, 60},
    {18, 16, 60},
    {19, 16, 60},
    {27, 24, 60},
    {2, 12, 60},
    {3, 12, 60},
    {4, 12, 60},
    {5, 12, 60},
}};

}  // namespace

std::unique_ptr<GDataRoot> CAtomLabware::Build(int width, int height, int variant) {
  return OneElementTree<GMbNeedleLabware>(
      width, height, AtRect({10, 10, 80, 80}),
      [](GMbNeedleLabware& e) {
        // Colours, border and sizes common to the vessels. The zeros in w2 and h2 stay, since the
        // table step below doesn't write them.
        Border(e, 4, 3.0f, 0xFF000000);
        Fill(e, 0, 0xFFF7E553, 0xFF96C850);
        Background(e, 1, 0xFFEEF8FA, 0xFFE4F3FA);
        e.w1 = 12;
        e.h1 = 60;
        e.h2 = 0;
        e.w2 = 0;
      },
      [variant](GMbNeedleLabware& e) {
        // This runs after the common settings, so a row's sizes replace 12 and 60: variant 0 ends
        // with 16 and 70. Without a row the common sizes stand.
        if (const Vessel* v = Row(kVessels, variant)) {
          e.shapeStyle = v->shapeStyle;
          e.w1 = v->w1;
          e.h1 = v->h1;
        }
      });
}

void CAtomLabware::SetDemoValues(GDataRoot* root) { SetValueAt(root, 1, 1, 60); }
