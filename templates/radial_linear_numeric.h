/*
 * Declares seven gauge templates that override only Build and keep the showcase values of
 * CAtomBase. Each call returns a new tree that the caller owns, and the classes add no fields of
 * their own.
 */
#pragma once
// Ready-made dials (wind speed, plain, dial with a numeric window, apparent wind angle), two linear
// scales and a plain numeric read-out.
#include "entries/atom_base.h"

class CLibRadialGauge_1 : public CAtomBase {
 public:
  // Variant 0 and the other variants give different looks here, in CLibRadialGauge_3 and in
  // CLibLinearGauge_1; the other four classes ignore the argument.
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibRadialGauge_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibRadialGauge_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibRadialGauge_4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLinearGauge_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibLinearGauge_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};

class CLibNumGauge_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
};
