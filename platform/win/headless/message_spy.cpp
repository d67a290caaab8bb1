/*
 * Collects delivered messages through an observer that lives as long as the spy, and hands them
 * out as copies taken under one mutex.
 */
#include "platform/win/headless/message_spy.h"

#include <algorithm>

#include "platform/win/hooks.h"

namespace win {

MessageSpy::MessageSpy(HWND hwnd) : hwnd_(hwnd) {
  id_ = AddMessageObserver([this](HWND h, UINT msg, WPARAM wp, LPARAM lp, bool sent) {
    if (hwnd_ && h != hwnd_) return;
    std::lock_guard lock(m_);
    records_.push_back(Record{h, msg, wp, lp, sent});
  });
}

// Removed before the members are destroyed, because the observer holds a pointer to this object.
MessageSpy::~MessageSpy() { RemoveMessageObserver(id_); }

std::vector<MessageSpy::Record> MessageSpy::Records() const {
  std::lock_guard lock(m_);
  return records_;
}

std::vector<UINT> MessageSpy::Messages(const std::vector<UINT>& only) const {
  std::lock_guard lock(m_);
  std::vector<UINT> out;
  for (const auto& r : records_) {
    if (only.empty() || std::find(only.begin(), only.end(), r.msg) != only.end()) out.push_back(r.msg);
  }
  return out;
}

std::vector<MessageSpy::Record> MessageSpy::Of(UINT msg) const {
  std::lock_guard lock(m_);
  std::vector<Record> out;
  for (const auto& r : records_) {
    if (r.msg == msg) out.push_back(r);
  }
  return out;
}

// Of locks m_ itself, so this must not be called with it held.
int MessageSpy::Count(UINT msg) const { return static_cast<int>(Of(msg).size()); }

void MessageSpy::Clear() {
  std::lock_guard lock(m_);
  records_.clear();
}

}  // namespace win
