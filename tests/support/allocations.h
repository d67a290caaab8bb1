#pragma once
// The most bytes held at once by the allocations made while a function runs, seen through the
// AddressSanitizer's allocation hooks. Without the sanitizer allocations cannot be seen and the
// peak is 0, so checks on it hold trivially there.
#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (its header is not always installed).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                              void (*)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void*);
}
#define DV_WATCH_ALLOCATIONS 1
#endif

namespace support {

namespace allocations {

inline std::atomic<bool> watching{false};
inline std::atomic<long long> live{0}, peak{0};

#ifdef DV_WATCH_ALLOCATIONS
inline void OnMalloc(const volatile void*, std::size_t size) {
  if (!watching) return;
  const long long now = live += (long long)size;
  long long seen = peak;
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
}
inline void OnFree(const volatile void* p) {
  if (watching && p) live -= (long long)__sanitizer_get_allocated_size(p);
}
inline const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
#endif

}  // namespace allocations

// True when PeakDuring sees allocations in this build.
constexpr bool kAllocationsSeen =
#ifdef DV_WATCH_ALLOCATIONS
    true;
#else
    false;
#endif

template <class F>
std::size_t PeakDuring(F f) {
  allocations::live = 0;
  allocations::peak = 0;
  allocations::watching = true;
  f();
  allocations::watching = false;
  return std::size_t(allocations::peak.load());
}

}  // namespace support
