#pragma once
// The thermometer templates: four linear thermometers (two of them read against a Fahrenheit and a
// Celsius scale) and a circular dial thermometer.
#include "entries/atom_base.h"

class CLibThermometer_110722 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101029_Thermometer : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101029_Thermometer2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibThermometer_110723_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib110208_Ovra_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
