#pragma once
// The colour-mode read-out, the two combination gauges with a read-out, and the two three-lamp
// signal indicators whose capsule follows the lamp colour modes.
#include "templates/color_mode_base.h"

class CLibNumerical_7Led : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibCombo_CircularAnd7Led : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibCombo_LinearAnd7Led : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibIndicator_3SignalLamp : public CLibBaseT<GGauge::CColorModes_3SignalLamp> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibIndicator_3SignalLampH : public CLibBaseT<GGauge::CColorModes_3SignalLampH> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};
