/*
 * Declares gauge templates whose builders hand the caller sole ownership of a finished gauge tree.
 * Six classes supply only BuildPlain, the gauge as it stands before a colour mode is applied, and
 * take the rest of their behaviour from CLibBaseT with the CColorModes set. The last two skip that
 * stage and implement Build directly.
 */
#pragma once
// The colour-mode linear gauges (vertical or horizontal scales in a dark bezel, recoloured by the
// variant's colour mode) and two fixed-colour linear gauges.
#include "templates/color_mode_base.h"

class CLibLinear_BarPointer : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibLinear_BarTwoScales : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibLinear_MultiBarPointer : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibraryLinear_Linear : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibraryLinear_LinearHorizontal : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibLinear_Thermometer : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

// Overrides Build itself, so no colour-mode step of CLibBaseT stands between this recipe and the
// caller. The same holds for CLibLinear_3ColorRange below.
class CLibPrismdeck : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLinear_3ColorRange : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
