#pragma once
// Facts worked out from a picture's pixels, kept with its Cairo surface as MIME data under a
// private type. Cairo drops a surface's MIME data on any drawing into it and on every flush,
// which must come before its pixels are written directly; so kept facts always describe the
// pixels as they are, and while they are kept nothing has written the surface since.
//
// A picture that is not written may be drawn on several threads at once, and each draw looks up,
// keeps or (by a flush) drops what is kept, in Cairo's MIME data, which has no lock of its own.
// So these steps take one lock, and what is kept is shared: a draw that drops it leaves it to
// the draws still reading it.
#include <cairo.h>

#include <memory>
#include <mutex>

namespace Gdiplus::detail {

inline std::mutex& KeepMutex() {
  static auto* mutex = new std::mutex;  // lives for the whole process; threads may outlive statics
  return *mutex;
}

// What is kept under the type when it is a T; null otherwise, with the length of any mark kept
// there instead (0 for none) in markLength.
template <typename T>
std::shared_ptr<const T> KeptWith(cairo_surface_t* surface, const char* type, unsigned long* markLength = nullptr) {
  using Held = std::shared_ptr<const T>;
  std::lock_guard<std::mutex> lock(KeepMutex());
  const unsigned char* kept = nullptr;
  unsigned long length = 0;
  cairo_surface_get_mime_data(surface, type, &kept, &length);
  if (kept && length == sizeof(Held)) return *reinterpret_cast<const Held*>(kept);
  if (markLength) *markLength = kept ? length : 0;
  return nullptr;
}

// Keeps made under the type; made, whether Cairo took it or not.
template <typename T>
std::shared_ptr<const T> KeepWith(cairo_surface_t* surface, const char* type, std::shared_ptr<const T> made) {
  using Held = std::shared_ptr<const T>;
  auto* held = new Held(made);
  const cairo_destroy_func_t destroy = [](void* p) { delete static_cast<Held*>(p); };
  std::lock_guard<std::mutex> lock(KeepMutex());
  if (cairo_surface_set_mime_data(surface, type, reinterpret_cast<const unsigned char*>(held), sizeof(Held), destroy,
                                  held) != CAIRO_STATUS_SUCCESS)
    delete held;
  return made;
}

// Marks the surface under the type with a static mark of its own length.
inline void MarkWith(cairo_surface_t* surface, const char* type, const void* mark, unsigned long length) {
  std::lock_guard<std::mutex> lock(KeepMutex());
  cairo_surface_set_mime_data(surface, type, static_cast<const unsigned char*>(mark), length, nullptr, nullptr);
}

// Flushes a picture before its pixels are read directly. The flush drops what is kept, so it
// takes the lock too.
inline void FlushPicture(cairo_surface_t* surface) {
  std::lock_guard<std::mutex> lock(KeepMutex());
  cairo_surface_flush(surface);
}

}  // namespace Gdiplus::detail
