#pragma once
// The gallery's "Design" entry: a copy of the current design at the asked size.
#include <memory>
#include <mutex>

#include "entries/atom_base.h"

class CLibraryDefault : public CAtomBase {
 public:
  // Takes a copy of the current design (null: none). The gallery calls it on the UI thread when it
  // registers the entry and at every later registration; builds on the thumbnail thread then copy
  // the copy, never the design that the UI thread goes on editing.
  void SetDesignRoot(const GGauge::GDataRoot* root);
  // A copy of the design with canvas 0, 0, width, height; the variant is not used. Null before a
  // design was given.
  std::unique_ptr<GGauge::GDataRoot> Build(int width, int height, int variant) override;

 private:
  std::mutex mutex_;
  std::unique_ptr<GGauge::GDataRoot> designRoot_;
};
