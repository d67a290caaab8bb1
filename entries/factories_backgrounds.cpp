// The catalogue's backgrounds: round-frame elements shaped by their style, and the semicircle.
#include "entries/element_factories.h"
#include "entries/factory_steps.h"
#include "model/frame_fan_semicircular.h"
#include "model/frame_styles.h"

using namespace GGauge;
using namespace Entries;

namespace {

constexpr double kRimWidth = 3.0;

// The preset with 0 and 11 swapped, then the rim width and style, so those two win over the
// preset's.
template <typename E>
void DressFrame(E& e, int variant, int style) {
  // Variant 0 therefore takes preset 11 and variant 11 takes preset 0, while variant 4 stays
  // preset 4.
  Preset(e, PresetWithSwap(variant, 11));
  RimWidth(e, kRimWidth);
  Style(e, style);
}

}  // namespace

std::unique_ptr<GDataRoot> CAtomBackground::Build(int width, int height, int variant) {
  // The two lambdas below refer to shape_ through this reference instead of copying it.
  // OneElementTree calls both before it returns, so neither may be stored for later use.
  const Shape& s = shape_;
  return OneElementTree<GMemberFrameRound>(
      width, height,
      [&s](GGroupLayer& l) {
        Rect(l, s.x, s.y, s.w, s.h);
        // A shape that doesn't set angles keeps whatever start and sweep the layer was created
        // with.
        if (s.angles) {
          l.startAngle = s.startAngle;
          l.sweepAngle = s.sweepAngle;
        }
      },
      NoStep(), [&s, variant](GMemberFrameRound& e) { DressFrame(e, variant, s.style); });
}

void CAtomBackground::SetDemoValues(GDataRoot* root) {
  // The cast also gives null for an element of another type, and then neither the rim nor the
  // layer rectangle changes.
  auto* frame = dynamic_cast<GMemberFrameRound*>(ElementAt(root, 1, 1));
  if (!frame) return;
  RimWidth(*frame, shape_.demoRim);
  if (shape_.demoSmaller) SetLayerRectAt(root, 1, 10, 10, 80, 80);
}

std::unique_ptr<GDataRoot> CAtomBackgroundSemi::Build(int width, int height, int variant) {
  // There is no shape_ here: rectangle and style 1 are fixed, so variants differ by preset alone.
  return OneElementTree<GMemberFrameSemiCircular>(width, height, AtRect({3, 18, 94, 94}), NoStep(),
                                                  [variant](GMemberFrameSemiCircular& e) { DressFrame(e, variant, 1); });
}

void CAtomBackgroundSemi::SetDemoValues(GDataRoot* root) {
  if (auto* frame = dynamic_cast<GMemberFrameSemiCircular*>(ElementAt(root, 1, 1))) RimWidth(*frame, 5.0);
}
