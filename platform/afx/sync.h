/*
 * Puts events and critical sections behind one Lock/Unlock interface, so that CSingleLock can hold
 * either for the length of a scope. The guard remembers whether its own Lock succeeded and
 * releases only then.
 */
#pragma once
// The framework's synchronisation wrappers over sys.
#include "platform/sys/critical_section.h"
#include "platform/sys/event.h"
#include "platform/win/types.h"

class CSyncObject {
 public:
  virtual ~CSyncObject() = default;
  virtual BOOL Lock(DWORD timeoutMs = sys::kInfinite) = 0;
  virtual BOOL Unlock() = 0;
};

// An unnamed event; auto-reset unless manualReset.
class CEvent : public CSyncObject {
 public:
  explicit CEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE)
      : event_(manualReset != FALSE, initiallyOwn != FALSE) {}
  BOOL SetEvent() { event_.Set(); return TRUE; }
  BOOL ResetEvent() { event_.Reset(); return TRUE; }
  BOOL Lock(DWORD timeoutMs = sys::kInfinite) override { return event_.Wait(timeoutMs) ? TRUE : FALSE; }
  // Does not signal the event: a guard that waited on it leaves its state alone at scope end.
  BOOL Unlock() override { return TRUE; }
  sys::Event& Get() { return event_; }
  operator sys::Event*() { return &event_; }

 private:
  sys::Event event_;
};

// Recursive for its owner, like the platform's critical section.
class CCriticalSection : public CSyncObject {
 public:
  // The timeout is ignored; this call waits until the section is free.
  BOOL Lock(DWORD = sys::kInfinite) override { cs_.Lock(); return TRUE; }
  BOOL Unlock() override { cs_.Unlock(); return TRUE; }
  sys::CriticalSection& Get() { return cs_; }

 private:
  sys::CriticalSection cs_;
};

class CSingleLock {
 public:
  explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE) : object_(object) {
    if (initialLock) Lock();
  }
  ~CSingleLock() { Unlock(); }
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;
  BOOL Lock(DWORD timeoutMs = sys::kInfinite) {
    // A second Lock while held returns TRUE without locking again, so one Unlock balances it; a
    // null object or a timed-out wait gives FALSE.
    if (!locked_ && object_) locked_ = object_->Lock(timeoutMs) != FALSE;
    return locked_;
  }
  BOOL Unlock() {
    if (locked_) object_->Unlock();
    locked_ = false;
    return TRUE;
  }
  BOOL IsLocked() const { return locked_; }

 private:
  // Borrowed: it must outlive the guard, whose destructor may still unlock it.
  CSyncObject* object_;
  bool locked_ = false;
};
