#pragma once
// The notification interface of the document manager and of the property-page registry.
#include <cstdint>

inline constexpr int32_t NOTIFY_SAVE = 129;

// The code first; the sender leaves the other two at 0.
struct NotifyRecord {
  int32_t code = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
};

class INotify {
 public:
  virtual ~INotify() = default;
  virtual int Notify(const NotifyRecord* record) = 0;
};
