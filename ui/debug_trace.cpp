#include "ui/debug_trace.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>

#include "platform/sys/utf.h"

namespace {

using Clock = std::chrono::steady_clock;

void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on the socket until the deadline; false on time-out, error or hang-up.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = poll(&p, 1, MillisecondsLeft(deadline));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    return (p.revents & events) != 0;
  }
}

// Moves all `size` bytes through the non-blocking socket with `io` (a send or a receive),
// waiting for `ready` while the socket is busy; false once the peer is gone or the deadline passed.
template <class Io>
bool TransferAll(int fd, uint8_t* data, size_t size, short ready, Clock::time_point deadline, Io io) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = io(fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (!(n < 0 && errno == EAGAIN && WaitFor(fd, ready, deadline))) {
      return false;
    }
  }
  return true;
}

}  // namespace

TraceBlock MakeTraceBlock(std::wstring_view line) {
  std::u16string text = sys::ToUtf16(line);
  if (text.size() > kTraceTextUnits - 1) {
    text.resize(kTraceTextUnits - 1);
    if (text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();  // half a pair
  }
  TraceBlock block{};
  PutLe32(block.data(), 1);
  PutLe32(block.data() + 4, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    block[8 + 2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
    block[8 + 2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
  return block;
}

TraceChannel::TraceChannel(std::wstring_view viewerName, uint32_t replyTimeoutMs, uint32_t slowReplyMs)
    : replyTimeoutMs_(replyTimeoutMs), slowReplyMs_(slowReplyMs) {
  std::string name;
  try {
    name = sys::ToUtf8(viewerName);
  } catch (const sys::TextConversionError&) {
    name.clear();
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Abstract name: a leading NUL, then the bytes of the title, no terminator.
  if (!name.empty() && name.size() < sizeof(address.sun_path)) {
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Non-blocking: a viewer whose backlog is full counts as absent instead of stalling start-up.
    if (socket_ >= 0 && connect(socket_, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
      Drop();
    }
    // Whoever listens under the name gets every line: only a viewer of our own user may.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (socket_ >= 0 && (getsockopt(socket_, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer ||
                         peer.uid != geteuid())) {
      Drop();
    }
  }
  enabled_ = 1;
  Trace(L"程序连接");
}

TraceChannel::~TraceChannel() { Drop(); }

void TraceChannel::Drop() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

bool TraceChannel::HasViewer() {
  if (enabled_ == 0 || socket_ < 0) return false;
  for (;;) {
    pollfd p{socket_, POLLIN | POLLRDHUP, 0};
    const int r = poll(&p, 1, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || (p.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0) {
      Drop();
      return false;
    }
    if ((p.revents & POLLIN) == 0) return true;
    // Bytes nobody asked for (a late answer): discard them so the next answer lines up.
    char scrap[256];
    const ssize_t n = recv(socket_, scrap, sizeof scrap, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
      Drop();
      return false;
    }
  }
}

bool TraceChannel::SendLine(std::wstring_view line) {
  if (!HasViewer()) return false;
  TraceBlock block;
  try {
    block = MakeTraceBlock(line);
  } catch (const sys::TextConversionError&) {
    return false;  // not text: nothing to show
  }
  const auto start = Clock::now();
  // A viewer found slow gets no wait at all: a block that does not go at once drops it.
  const auto deadline = awaitAnswers_ ? start + std::chrono::milliseconds(replyTimeoutMs_) : start;

  auto sendSome = [](int fd, uint8_t* p, size_t n) { return send(fd, p, n, MSG_NOSIGNAL | MSG_DONTWAIT); };
  auto receiveSome = [](int fd, uint8_t* p, size_t n) { return recv(fd, p, n, MSG_DONTWAIT); };
  if (!TransferAll(socket_, block.data(), block.size(), POLLOUT, deadline, sendSome)) {
    Drop();
    return false;
  }
  // Its late answers are discarded by HasViewer.
  if (!awaitAnswers_) return true;
  // Synchronous like a sent message: the viewer's answer is awaited, within the bound.
  uint8_t reply[kTraceReplySize];
  if (!TransferAll(socket_, reply, sizeof reply, POLLIN, deadline, receiveSome)) {
    // Gone, or hung past the bound: no further line waits for it.
    Drop();
    return false;
  }
  if (Clock::now() - start > std::chrono::milliseconds(slowReplyMs_)) awaitAnswers_ = false;
  return true;
}

TraceChannel& DebugTraceChannel() {
  static TraceChannel channel;
  return channel;
}

namespace {
// Look the viewer up and send the first line at start-up.
[[maybe_unused]] TraceChannel& g_startupChannel = DebugTraceChannel();
}  // namespace
