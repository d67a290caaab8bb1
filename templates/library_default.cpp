/*
 * Keeps a private copy of a design behind a mutex and hands out clones of it with a new canvas.
 */
#include "templates/library_default.h"

void CLibraryDefault::SetDesignRoot(const GGauge::GDataRoot* root) {
  // Cloning happens before locking, so a build waits only for the pointer move.
  std::unique_ptr<GGauge::GDataRoot> copy(root ? root->Clone() : nullptr);
  std::lock_guard<std::mutex> lock(mutex_);
  designRoot_ = std::move(copy);
}

std::unique_ptr<GGauge::GDataRoot> CLibraryDefault::Build(int width, int height, int /*variant*/) {
  std::unique_ptr<GGauge::GDataRoot> copy;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!designRoot_) return nullptr;
    copy.reset(designRoot_->Clone());
  }
  copy->canvas = Gdiplus::RectF(0, 0, float(width), float(height));
  return copy;
}
