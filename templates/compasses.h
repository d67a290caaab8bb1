#pragma once
// Compass dials: a turning bezel round an LED, lettered rings that turn or carry a moving marker,
// turning cards under a fixed hub, and needles turning over fixed cards.
#include "entries/atom_base.h"

class CLib110208_Ovra_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110208_Ovra_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110208_Ovra_4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110208_Ovra_5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The needle layer turned by 210 degrees.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib110208_Ovra_6 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The needle at 50; the layer is left alone.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib110208_Compass_7 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The needle layer turned by 50 degrees.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
