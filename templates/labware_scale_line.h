/*
 * Declares seven gauge templates that share one interface and add no data members of their own.
 * Build creates a new gauge tree for a width, a height and a variant number and hands it to the
 * caller through a unique_ptr. SetDemoValues then works on a tree passed to it by plain pointer.
 */
#pragma once
// Laboratory glassware with a scale line: one vessel behind labels, ticks and a thin bar over 0 to
// 90, and a vessel beside a read-out on a plate.
#include "entries/atom_base.h"

class CLibLabware110719_12 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  // Takes the tree as an argument instead of remembering the last one built, so these classes keep
  // no link to a tree after Build returns.
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_13 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110719_14 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110730_1 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110730_2 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110730_3 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};

class CLibLabware110730_4 : public CAtomBase {
 public:
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;
  void SetDemoValues(GGauge::GDataRoot* root) override;
};
