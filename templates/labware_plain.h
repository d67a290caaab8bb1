/*
 * Declares eight templates with the same pair of methods: Build assembles a new gauge tree for a
 * size and variant and passes ownership to the caller, and SetDemoValues then writes sample values
 * into such a tree. Call it on a root from the same class's Build, since it addresses vessels by
 * their position in that layout.
 */
#pragma once
// Laboratory glassware with plain scales: vessels whose liquid rises with the value beside a scale of
// tick marks and, mostly, value labels; a variant picks a vessel shape and a liquid colour.
#include "entries/atom_base.h"

class CLibLabware110719_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

// The only one here with several vessels: its demo sets three values, and its variant changes the
// shape, not the liquids.
class CLibLabware110719_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

// Its variant moves the scale and changes the colours; the vessel shape is fixed.
class CLibLabware110719_5 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_6 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_8 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_10 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
