/*
 * Declares dial templates that differ in how their base class turns a variant into a colour mode:
 * straight through, shifted by one, or with a chosen mode first. Callers use the inherited Build,
 * which runs BuildPlain before it recolours, so the overrides here need not look at the variant.
 */
#pragma once
// The colour-mode circular gauges: each writes only its plain gauge; the variants are colour modes.
#include "templates/color_mode_base.h"

class CLibraryCircular_Circular : public CLibBaseT<GGauge::CColorModes> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

// Mode 1 comes first: variants 0, 1, 2 show modes 1, 0, 2.
class CLibraryCircular_Circular2 : public CLibBaseForCircular2 {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

// Variant 0 stays uncoloured by any mode; variant 5 shows mode 4.
class CLibraryCircular_CircularDoubleScales : public CLibBaseTAddOne<GGauge::CColorModes_DoubleScales> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibraryCircular_CircularDoubleScales2 : public CLibBaseTAddOne<GGauge::CColorModes_DoubleScales> {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibraryCircular_CircularDoubleScales3 : public CLibBaseForCircularDoubleScales3 {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

// Mode 11 comes first, so variant 11 shows mode 10 and variant 12 mode 12.
class CLibraryCircular_CircularDoubleScales5 : public CLibBaseForCDS5 {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibraryCircular_QuarterCircular : public CLibBaseForQuarterCircular {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};

class CLibCircular_Semi : public CLibBaseForCircularSemi {
 public:
  std::unique_ptr<GGauge::GDataRoot> BuildPlain(int width, int height, int variant) override;
};
