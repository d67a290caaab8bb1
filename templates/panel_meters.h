/*
 * Declares ten meter templates, each a CAtomBase subclass whose Build makes a new element tree for
 * the given size and variant and passes its ownership to the caller through the unique_ptr. The
 * classes declare no fields of their own and do not refer to one another, so each can be changed
 * alone.
 */
#pragma once
// Analogue electrical panel meters: switchboard volt- and ammeters, a frequency meter, a tachometer,
// a multi-range volt-milliammeter, an insulation meter and two corner ammeters.
#include "entries/atom_base.h"

class CLib101102_DianQi_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_6 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // The one class here with its own showcase values; the other nine keep the CAtomBase default.
  // The raw pointer lends the tree, whose owner stays the holder of Build's result. Elements are
  // reached by layer and element number, so reordering Build's steps can shift what these values
  // land on.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLib101102_DianQi_7 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_8 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_11 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLib101102_DianQi_12 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
