/*
 * Turns a template's variant number into a small gauge tree with one layer and one two-state
 * element. The Build methods map the variant to a picture set or a lamp style and leave the
 * assembly to a shared helper, except the picture lamp, which fills its own state list.
 * Out-of-range variants fall back to a default in the picture templates. The table at the end
 * hands each class to the gallery with its variant count, which has to agree with the variants its
 * Build tells apart.
 */
#include "templates/state_indicators.h"

#include <array>

#include "model/element_state_lamp.h"
#include "model/image_states.h"
#include "templates/recipe.h"
#include "templates/template_list.h"

using namespace GGauge;
using namespace Templates;

namespace {

// The switch of picture set s: its two states are the halves of strip 163 + s, each state with
// its own copy (SetButtonStyle clears the list, cuts the strip and frees it again).
std::unique_ptr<GDataRoot> PictureSwitch(int width, int height, int s) {
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) { Rect(l, 10, 10, 80, 80); });
  // s is captured by value and picks the strip: s = 5 cuts strip 168.
  r.Add<GMbImageBtnEx>([s](GMbImageBtnEx& e) { e.SetButtonStyle(s); });
  return r.Finish();
}

}  // namespace

std::unique_ptr<GDataRoot> CLibLoftampBtn01::Build(int width, int height, int variant) {
  // Sets 0 and 1 belong to this class, 2 to the next and 3 to 5 to the third, so no two switches
  // share a strip.
  return PictureSwitch(width, height, variant == 1 ? 1 : 0);
}

std::unique_ptr<GDataRoot> CLibLoftampBtn02::Build(int width, int height, int /*variant*/) {
  return PictureSwitch(width, height, 2);
}

std::unique_ptr<GDataRoot> CLibLoftampBtn03::Build(int width, int height, int variant) {
  // The sets are offset by 3: variant 2 gives set 5, and an unknown variant gives set 3.
  return PictureSwitch(width, height, variant == 1 ? 4 : variant == 2 ? 5 : 3);
}

std::unique_ptr<GDataRoot> CLibQuinceState01::Build(int width, int height, int variant) {
  const int n = variant == 1 ? 1 : variant == 2 ? 2 : 0;
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) { Rect(l, 15, 15, 70, 70); });
  r.Add<GMbImageState>([n](GMbImageState& e) {
    e.layout = n;
    // Clearing first makes the two pictures added below the whole list: state 0 is the variant's
    // own picture n, state 1 is picture 3, shared by the three variants.
    e.ClearStates();
    e.AddState(n);
    e.AddState(3);
  });
  return r.Finish();
}

// Shrinks the layer about its centre: 15 + 70/2 and 32 + 36/2 are both 50. It needs the tree that
// Build made.
void CLibQuinceState01::SetDemoValues(GDataRoot* root) { SetLayerRectAt(root, 1, 32, 32, 36, 36); }

std::unique_ptr<GDataRoot> CLibStateLamp::BuildLamp(int width, int height, int variant, int lampStyle) {
  struct Lit {
    Gdiplus::ARGB c1, c2;
  };
  static constexpr std::array<Lit, 3> kLit = {{{0xFF7CFC00, 0xFF006400}, {0xFFFF0000, 0xFF8B0000}, {0xFFFFFF00, 0xFFEAC401}}};
  // Row can give null, which is why lit is tested before use.
  const Lit* lit = Row(kLit, variant);
  Recipe r(width, height);
  r.Layer([](GGroupLayer& l) { Rect(l, 5, 5, 90, 90); });
  r.Add<GMbIndicatorState>([=](GMbIndicatorState& e) {
    e.lampStyles = {lampStyle, lampStyle};
    // Both colour lists are emptied together and filled in pairs, because a state's two colours
    // share one index. The lit pair goes in first and the grey pair last.
    e.colors1.clear();
    e.colors2.clear();
    if (lit) {
      e.colors1.push_back(lit->c1);
      e.colors2.push_back(lit->c2);
    }
    e.colors1.push_back(0xFFA3A3A3);
    e.colors2.push_back(0xFF3C3C3C);
  });
  return r.Finish();
}

void CLibStateLamp::SetDemoValues(GDataRoot* root) { SetLayerRectAt(root, 1, 38, 38, 24, 24); }

std::unique_ptr<GDataRoot> CLibState01::Build(int width, int height, int variant) {
  return BuildLamp(width, height, variant, 4);
}

std::unique_ptr<GDataRoot> CLibState02::Build(int width, int height, int variant) {
  return BuildLamp(width, height, variant, 5);
}

std::unique_ptr<GDataRoot> CLibState03::Build(int width, int height, int variant) {
  return BuildLamp(width, height, variant, 6);
}

std::unique_ptr<GDataRoot> CLibState04::Build(int width, int height, int variant) {
  return BuildLamp(width, height, variant, 7);
}

namespace Templates {

void AddStateIndicators(std::vector<TemplateInfo>& list) {
  // Make is stored as a function pointer, so no template object exists until an entry's maker is
  // called.
  list.insert(list.end(), {
      {"CLibLoftampBtn01", L"Switch", 2, Make<CLibLoftampBtn01>},
      {"CLibLoftampBtn02", L"Switch", 1, Make<CLibLoftampBtn02>},
      {"CLibLoftampBtn03", L"Switch", 3, Make<CLibLoftampBtn03>},
      {"CLibQuinceState01", L"State Indicator", 3, Make<CLibQuinceState01>},
      {"CLibState01", L"State Indicator", 3, Make<CLibState01>},
      {"CLibState02", L"State Indicator", 3, Make<CLibState02>},
      {"CLibState03", L"State Indicator", 3, Make<CLibState03>},
      {"CLibState04", L"State Indicator", 3, Make<CLibState04>},
  });
}

}  // namespace Templates
