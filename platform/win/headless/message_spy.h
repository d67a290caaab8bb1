#pragma once
// Records the messages windows receive (sent or dispatched), in order, for tests.
#include <mutex>
#include <vector>

#include "platform/win/types.h"

namespace win {

class MessageSpy {
 public:
  // hwnd == nullptr records every window.
  explicit MessageSpy(HWND hwnd = nullptr);
  ~MessageSpy();
  MessageSpy(const MessageSpy&) = delete;
  MessageSpy& operator=(const MessageSpy&) = delete;

  struct Record {
    HWND hwnd = nullptr;
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool sent = false;
  };
  std::vector<Record> Records() const;
  // The message numbers in order, optionally only those in the given set.
  std::vector<UINT> Messages(const std::vector<UINT>& only = {}) const;
  std::vector<Record> Of(UINT msg) const;
  int Count(UINT msg) const;
  void Clear();

 private:
  HWND hwnd_;
  int id_;
  mutable std::mutex m_;
  std::vector<Record> records_;
};

}  // namespace win
