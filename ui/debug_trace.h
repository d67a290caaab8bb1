#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/trace_format.h"

// Trace lines for an outside viewer that runs only on a developer's machine. The viewer listens
// on an abstract Unix stream socket whose name is its title text. Each line goes as one block;
// the viewer answers every block with 8 bytes (its result, ignored) before the next line is sent.
// Without a viewer nothing is sent and nothing fails.

inline constexpr wchar_t kTraceViewerTitle[] = L"Hollowbeacon {7830DA31-EAD4-47d2-90B1-404F2E9F19C9}";
inline constexpr size_t kTraceTextUnits = 1024;  // UTF-16 code units, terminating NUL included
inline constexpr size_t kTraceBlockSize = 8 + 2 * kTraceTextUnits;
inline constexpr size_t kTraceReplySize = 8;
// Bound for handing a block over and getting its answer: a hung viewer must not freeze us.
inline constexpr uint32_t kTraceReplyTimeoutMs = 1000;
// A viewer whose answer takes longer than this once is not waited for again: its later lines are
// handed over only when that needs no wait, so a slow viewer cannot slow every line.
inline constexpr uint32_t kTraceSlowReplyMs = 200;

using TraceBlock = std::array<uint8_t, kTraceBlockSize>;

// The block for one line, little-endian: 32-bit 1, 32-bit 0, then the line as UTF-16, cut to
// 1023 code units (never inside a surrogate pair), its NUL and zero fill. Throws
// sys::TextConversionError for a line that is not valid text.
TraceBlock MakeTraceBlock(std::wstring_view line);

// The trace channel: the viewer is looked up once, when the channel is made; a viewer started
// later receives nothing, and one that goes away is noticed before the next line. Only a viewer
// run by the same user is sent anything: the socket name is open to every process.
class TraceChannel {
 public:
  explicit TraceChannel(std::wstring_view viewerName = kTraceViewerTitle,
                        uint32_t replyTimeoutMs = kTraceReplyTimeoutMs, uint32_t slowReplyMs = kTraceSlowReplyMs);
  ~TraceChannel();
  TraceChannel(const TraceChannel&) = delete;
  TraceChannel& operator=(const TraceChannel&) = delete;

  // True while a viewer is connected and has not closed its end.
  bool HasViewer();

  template <class... Args>
  void Trace(TraceFormatString<std::type_identity_t<Args>...> format, const Args&... args) {
    if (!HasViewer()) return;  // the only cost of tracing without a viewer
    SendLine(FormatTrace<Args...>(format, args...));
  }

  // Sends one already formatted line; false when it did not reach a viewer.
  bool SendLine(std::wstring_view line);

 private:
  void Drop();

  int enabled_ = 0;
  int socket_ = -1;
  uint32_t replyTimeoutMs_;
  uint32_t slowReplyMs_;
  bool awaitAnswers_ = true;
};

// The process-wide channel, set up by static initialisation (so the first line goes out at
// start-up) or by its first use, whichever comes first.
TraceChannel& DebugTraceChannel();

template <class... Args>
void DebugTrace(TraceFormatString<std::type_identity_t<Args>...> format, const Args&... args) {
  DebugTraceChannel().Trace<Args...>(format, args...);
}
