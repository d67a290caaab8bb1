#pragma once
// The class layer of the colour-mode templates: a template writes BuildPlain, its gauge in its own
// colours; Build runs it and recolours the tree with a colour-mode object chosen from the variant.
//
//   class CLibLinear_Example : public CLibBaseT<GGauge::CColorModes> {
//    public:
//     std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
//   };
#include <memory>

#include "entries/atom_base.h"
#include "entries/color_modes.h"

// Mode = variant, with a colour-mode object of class M.
template <typename M>
class CLibBaseT : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override {
    std::unique_ptr<GGauge::GDataRoot> root = BuildPlain(width, height, variant);
    ApplyColorMode(root.get(), width, height, variant);
    return root;
  }
  // The gauge in the template's own colours; the same tree for every variant.
  virtual std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) = 0;
  virtual void ApplyColorMode(GGauge::GDataRoot* root, int /*width*/, int /*height*/, int variant) {
    M modes(variant);
    modes.Apply(root);
  }
};

// Variant 0 keeps the template's own colours; variant v is mode v - 1.
template <typename M>
class CLibBaseTAddOne : public CLibBaseT<M> {
 public:
  void ApplyColorMode(GGauge::GDataRoot* root, int /*width*/, int /*height*/, int variant) override {
    if (variant == 0) return;
    M modes(variant - 1);
    modes.Apply(root);
  }
};

// The mode a mode-k-first template shows for a variant: k first, the others in rising order.
int ModeShownFirst(int k, int variant);

// Mode k shown first, recoloured by Visitor (the double-scale template over the plain modes still
// recolours with the double-scale object).
template <typename M, int K, typename Visitor = M>
class CLibBaseModeFirst : public CLibBaseT<M> {
 public:
  void ApplyColorMode(GGauge::GDataRoot* root, int /*width*/, int /*height*/, int variant) override {
    Visitor modes(ModeShownFirst(K, variant));
    modes.Apply(root);
  }
};

class CLibBaseForCircular2 : public CLibBaseModeFirst<GGauge::CColorModes_DoubleScales, 1> {};
class CLibBaseForCircularDoubleScales3
    : public CLibBaseModeFirst<GGauge::CColorModes, 1, GGauge::CColorModes_DoubleScales> {};
class CLibBaseForCDS5 : public CLibBaseModeFirst<GGauge::CColorModes_RectBg, 11> {};
class CLibBaseForQuarterCircular : public CLibBaseModeFirst<GGauge::CColorModes_RectBg, 10> {};
class CLibBaseForCircularSemi : public CLibBaseModeFirst<GGauge::CColorModes_RectBg, 2> {};
