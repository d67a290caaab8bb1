/*
 * Checks that the owning thread may enter a critical section repeatedly while other threads stay
 * out until every entry is left; probes run on a second thread because the owner's own TryLock
 * succeeds.
 */
#include "platform/sys/critical_section.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(CriticalSection, OwnerMayEnterAgainOthersMayNot) {
  sys::CriticalSection cs;
  sys::CriticalSectionLock outer(cs);
  {
    sys::CriticalSectionLock inner(cs);  // recursive entry by the owner
    EXPECT_TRUE(cs.TryLock());
    cs.Unlock();
  }
  bool otherGotIt = true;
  std::thread other([&] {
    otherGotIt = cs.TryLock();
    if (otherGotIt) cs.Unlock();
  });
  // Joining first makes otherGotIt final before it is read.
  other.join();
  EXPECT_FALSE(otherGotIt);
}

TEST(CriticalSection, ReleasedOnlyAfterEveryEntryIsLeft) {
  sys::CriticalSection cs;
  cs.Lock();
  cs.Lock();
  cs.Unlock();
  auto otherCanTake = [&] {
    bool got = false;
    std::thread t([&] {
      got = cs.TryLock();
      if (got) cs.Unlock();
    });
    t.join();
    return got;
  };
  EXPECT_FALSE(otherCanTake());
  cs.Unlock();
  EXPECT_TRUE(otherCanTake());
}

}  // namespace
