#pragma once
// An owning collection of pointers (frame rows, scroll-bar parts) and one pre-cut frame.
#include <cstdint>
#include <vector>

#include "canvas/gdi_canvas.h"

namespace helper {

template <class T>
class ICollection {
 public:
  ICollection() = default;
  ICollection(const ICollection&) = delete;
  ICollection& operator=(const ICollection&) = delete;
  virtual ~ICollection() { Clear(); }

  // Deletes the elements when the collection owns them, then empties it.
  virtual void Clear() {
    if (owns) {
      for (T* item : items) delete item;
    }
    items.clear();
  }
  T* At(int index) const {
    return index >= 0 && index < int(items.size()) ? items[size_t(index)] : nullptr;
  }
  int Count() const { return int(items.size()); }

  std::vector<T*> items;
  int32_t owns = 1;
};

// One animation frame: its own bitmap and a graphics on it.
struct YPicture : GdiCanvas {};

}  // namespace helper
