#pragma once
// Facts worked out from a picture's pixels, kept with its Cairo surface as MIME data under a
// private type. Cairo drops a surface's MIME data on any drawing into it and on every flush,
// which must come before its pixels are written directly; so kept facts always describe the
// pixels as they are, and while they are kept nothing has written the surface since.
#include <cairo.h>

#include <memory>

namespace Gdiplus::detail {

// What is kept under the type when it is a T; null otherwise.
template <typename T>
const T* KeptWith(cairo_surface_t* surface, const char* type) {
  const unsigned char* kept = nullptr;
  unsigned long length = 0;
  cairo_surface_get_mime_data(surface, type, &kept, &length);
  return kept && length == sizeof(T) ? reinterpret_cast<const T*>(kept) : nullptr;
}

// Keeps made under the type, taking it over; when Cairo does not take it, made stays the
// caller's and null is returned.
template <typename T>
const T* KeepWith(cairo_surface_t* surface, const char* type, std::unique_ptr<T>& made) {
  T* raw = made.get();
  const cairo_destroy_func_t destroy = [](void* p) { delete static_cast<T*>(p); };
  if (cairo_surface_set_mime_data(surface, type, reinterpret_cast<const unsigned char*>(raw), sizeof(T), destroy,
                                  raw) != CAIRO_STATUS_SUCCESS)
    return nullptr;
  made.release();
  return raw;
}

}  // namespace Gdiplus::detail
