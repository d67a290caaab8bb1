/*
 * Checks the fixed-size block that carries a trace line and the channel that sends such blocks to
 * a viewer over an abstract Unix socket. The block tests compare raw bytes. The channel tests run
 * against TestViewer, which serves connections on a thread of its own, or against a listener in a
 * forked child. A channel looks for its viewer when it is constructed, so a test that wants one
 * starts it first. The viewer's options make it close, fall silent or answer late.
 */
#include "ui/debug_trace.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/event.h"
#include "platform/sys/utf.h"

namespace {

// Joins byte pairs, low byte first, so 0x3D 0xD8 becomes 0xD83D. It stops at the first zero unit
// or after count units, so text without a terminator is handled too.
std::u16string TextOf(const uint8_t* units, size_t count) {
  std::u16string s;
  for (size_t i = 0; i < count; ++i) {
    const char16_t u = static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8));
    if (u == 0) break;
    s += u;
  }
  return s;
}

// Asserts the block's layout: header, then `text` as UTF-16 LE, then nothing but zeros.
void ExpectBlock(const TraceBlock& block, const std::u16string& text) {
  // 2056 is the 8-byte header plus 1024 units of 2 bytes, the last of which is kept for the
  // terminator.
  ASSERT_EQ(block.size(), 2056u);
  const uint8_t header[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block.data(), header, 8), 0);
  ASSERT_LE(text.size(), 1023u);
  for (size_t i = 0; i < text.size(); ++i) {
    ASSERT_EQ(block[8 + 2 * i], text[i] & 0xFF) << i;
    ASSERT_EQ(block[9 + 2 * i], text[i] >> 8) << i;
  }
  // Starts right behind the text, so it covers the terminator and all unused space.
  for (size_t b = 8 + 2 * text.size(); b < block.size(); ++b) ASSERT_EQ(block[b], 0) << b;
}

TEST(TraceBlock, LayoutIsHeaderThenUtf16TextThenZeros) {
  ExpectBlock(MakeTraceBlock(L""), u"");
  ExpectBlock(MakeTraceBlock(L"\u7A0B\u5E8F\u8FDE\u63A5"), u"\u7A0B\u5E8F\u8FDE\u63A5");
  // Outside the basic plane a character takes a surrogate pair, low byte first.
  const TraceBlock b = MakeTraceBlock(L"A\U0001F600");
  ExpectBlock(b, u"A\xD83D\xDE00");
  // For U+1F600, subtracting 0x10000 leaves 0xF600. Its upper bits, 0x3D, give 0xD83D and its
  // lower ten, 0x200, give 0xDE00.
  const uint8_t text[] = {0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00};
  EXPECT_EQ(std::memcmp(b.data() + 8, text, sizeof text), 0);
}

TEST(TraceBlock, LongLinesAreCutTo1023UnitsNeverInsideAPair) {
  struct Case {
    std::wstring line;
    std::u16string kept;
  };
  // A pair after 1021 units ends exactly at 1023 and is kept. After 1022 units it would need 1024,
  // so it goes, and the y behind it does not move up into the free place.
  const Case cases[] = {
      {std::wstring(1023, L'x'), std::u16string(1023, u'x')},
      {std::wstring(1500, L'x'), std::u16string(1023, u'x')},
      {std::wstring(1021, L'x') + L"\U0001F600", std::u16string(1021, u'x') + u"\xD83D\xDE00"},
      // The pair would straddle the limit: it is dropped whole.
      {std::wstring(1022, L'x') + L"\U0001F600y", std::u16string(1022, u'x')},
  };
  for (const Case& c : cases) {
    const TraceBlock block = MakeTraceBlock(c.line);
    ExpectBlock(block, c.kept);
    // Unit 1023 lies at bytes 2054 and 2055, the last two of the block.
    EXPECT_EQ(block[8 + 2 * 1023], 0);  // the terminating NUL always fits
    EXPECT_EQ(block[9 + 2 * 1023], 0);
  }
}

TEST(TraceBlock, InvalidTextIsRefused) {
  // A high surrogate on its own is not a character, so there is nothing to convert it to.
  EXPECT_THROW(MakeTraceBlock(std::wstring(1, static_cast<wchar_t>(0xD800))), sys::TextConversionError);
}

// The process id keeps test processes running side by side apart, and the counter does so for the
// calls within one process.
std::wstring UniqueName() {
  static std::atomic<int> counter{0};
  return L"dravimont-trace-test-" + std::to_wstring(getpid()) + L"-" + std::to_wstring(counter++);
}

// The value -1 switches an option off, because block counts start at 1.
struct ViewerOptions {
  int closeAfter = -1;   // close a connection after this many blocks
  int silentAfter = -1;  // stop answering (but keep reading) after this many blocks
  int slowBlock = -1;    // answer this block (counted from 1) only after slowMs
  int slowMs = 0;
};

// A stand-in for the outside viewer: listens on an abstract socket, serves every client (other
// test processes may connect to the real title too) and answers each block with 8 bytes after
// recording its text. Only lines from this process are kept.
class TestViewer {
 public:
  // Binds and listens right here, so a client can connect and wait in the queue before Run starts
  // the thread.
  explicit TestViewer(std::wstring name, ViewerOptions options = {}) : options_(options) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::string bytes = sys::ToUtf8(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of sun_path stays 0, which makes the name abstract: no file is created or
    // left behind. Such a name has no terminator, so the length passed to bind has to be exact,
    // and the name must fit into the rest of sun_path.
    std::memcpy(address.sun_path + 1, bytes.data(), bytes.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    // False when the name is already taken, for instance, so tests ask listening() before they go
    // on.
    listening_ = bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                 listen(listener_, 16) == 0;
    wake_ = eventfd(0, EFD_CLOEXEC);
  }

  ~TestViewer() {
    // The thread exists only after Run. The write ends its endless poll, and the join comes before
    // the closes because the thread still uses both descriptors.
    if (thread_.joinable()) {
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t n = write(wake_, &one, sizeof one);
      thread_.join();
    }
    close(wake_);
    close(listener_);
  }

  bool listening() const { return listening_; }

  void Run() {
    thread_ = std::thread([this] { Serve(); });
  }

  // True when a client is waiting to be accepted (used before Run only).
  bool HasPendingClient() {
    // A timeout of 0 makes this a look at the present state, without waiting.
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 0) != 1) return false;
    // Accepting takes the client out of the queue, so each call answers for one client.
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
  }

  // Waits until the viewer has closed a connection of this process.
  void WaitForClose() { closed_.Wait(); }

  // Returns a copy made under the lock, since the serving thread may be adding a line.
  std::vector<std::wstring> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  // Here got is the number of bytes received of the current block, and blocks counts the completed
  // ones.
  struct Client {
    int fd = -1;
    bool ours = false;
    int blocks = 0;
    size_t got = 0;
    uint8_t block[kTraceBlockSize];
  };

  // False when the connection is to be closed.
  bool Read(Client& c) {
    // A stream may deliver a block in pieces: after 1000 bytes the next call asks for the
    // remaining 1056. Asking for no more than that keeps the next block out of this one.
    const ssize_t n = recv(c.fd, c.block + c.got, sizeof c.block - c.got, 0);
    // Zero means that the peer has closed, a negative value that the call failed.
    if (n <= 0) return false;
    c.got += static_cast<size_t>(n);
    if (c.got < sizeof c.block) return true;
    c.got = 0;
    ++c.blocks;
    // The line is stored before the answer goes out, so a sender that has its answer can rely on
    // finding the line in Lines().
    if (c.ours) {
      std::lock_guard lock(mutex_);
      lines_.push_back(sys::FromUtf16(TextOf(c.block + 8, kTraceTextUnits)));
    }
    // With silentAfter = 2, blocks 1 and 2 are answered and block 3 is only read.
    if (options_.silentAfter < 0 || c.blocks <= options_.silentAfter) {
      // This sleeps on the one serving thread, so all other clients wait as well.
      if (c.blocks == options_.slowBlock) std::this_thread::sleep_for(std::chrono::milliseconds(options_.slowMs));
      const uint8_t reply[kTraceReplySize] = {1};
      // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE could end the
      // test process.
      if (send(c.fd, reply, sizeof reply, MSG_NOSIGNAL) != sizeof reply) return false;
    }
    // Checked after the answer, so the last block before the close is still answered.
    return c.blocks != options_.closeAfter;
  }

  // Each round builds the poll list anew: entry 0 is the wake-up, entry 1 the listener and entry 2
  // + i client i. A closed client is set to null and erased only after the loop, and new ones are
  // added later still, so the indices match throughout the loop.
  void Serve() {
    std::vector<std::unique_ptr<Client>> clients;
    for (;;) {
      std::vector<pollfd> fds = {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
      for (auto& c : clients) fds.push_back({c->fd, POLLIN, 0});
      // An interrupted poll is simply tried again.
      if (poll(fds.data(), fds.size(), -1) < 0) continue;
      if (fds[0].revents != 0) break;
      for (size_t i = 0; i < clients.size(); ++i) {
        // A hang-up or an error also sets revents; Read then finds it out from recv.
        if (fds[2 + i].revents == 0 || Read(*clients[i])) continue;
        close(clients[i]->fd);
        // Set after the close, and only for this process, so a foreign client cannot release
        // WaitForClose.
        if (clients[i]->ours) closed_.Set();
        clients[i] = nullptr;
      }
      std::erase(clients, nullptr);
      if (fds[1].revents != 0) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        ucred peer{};
        socklen_t size = sizeof peer;
        // Asks the kernel for the peer's process. If that fails, pid stays 0 and the client does
        // not count as ours.
        getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size);
        auto client = std::make_unique<Client>();
        client->fd = fd;
        client->ours = peer.pid == getpid();
        clients.push_back(std::move(client));
      }
    }
    for (auto& c : clients) close(c->fd);
  }

  ViewerOptions options_;
  int listener_ = -1;
  int wake_ = -1;
  bool listening_ = false;
  std::thread thread_;
  sys::Event closed_{true, false};
  std::mutex mutex_;
  std::vector<std::wstring> lines_;
};

TEST(TraceChannel, ViewerReceivesTheFirstLineAndEachTraceSynchronously) {
  const std::wstring name = UniqueName();
  TestViewer viewer(name);
  ASSERT_TRUE(viewer.listening());
  viewer.Run();
  // The constructor connects and sends the first line itself, which is why want holds four lines
  // for three Trace calls.
  TraceChannel channel(name);
  EXPECT_TRUE(channel.HasViewer());
  channel.Trace(L"SetDevModify");
  channel.Trace(L"InitPreviewCtrl %s", std::wstring(L"\u5185"));
  channel.Trace(L"%d%%", 42);
  // Each call returned only after the viewer had the block, so everything is there already.
  const std::vector<std::wstring> want = {L"\u7A0B\u5E8F\u8FDE\u63A5", L"SetDevModify",
                                          L"InitPreviewCtrl \u5185", L"42%"};
  EXPECT_EQ(viewer.Lines(), want);
  EXPECT_TRUE(channel.HasViewer());
}

TEST(TraceChannel, NoViewerMeansNothingSentAndNoFailure) {
  const std::wstring name = UniqueName();
  TraceChannel channel(name);
  EXPECT_FALSE(channel.HasViewer());
  channel.Trace(L"InitPreviewCtrl");
  EXPECT_FALSE(channel.SendLine(L"x"));

  // A viewer that appears later is not looked for again.
  TestViewer late(name);
  ASSERT_TRUE(late.listening());
  channel.Trace(L"InitPreviewCtrl");
  // Had the channel tried again, its connection would be waiting in the queue, as Run was never
  // called.
  EXPECT_FALSE(late.HasPendingClient());
}

TEST(TraceChannel, ViewerThatWentAwayIsNoticedAndNotWrittenTo) {
  const std::wstring name = UniqueName();
  TestViewer viewer(name, {.closeAfter = 1});
  ASSERT_TRUE(viewer.listening());
  viewer.Run();
  TraceChannel channel(name);
  viewer.WaitForClose();  // it took the first line and closed
  // Without the wait above, this could be asked before the viewer had closed.
  EXPECT_FALSE(channel.HasViewer());
  channel.Trace(L"SetDevModify");  // no signal, no error
  EXPECT_FALSE(channel.SendLine(L"again"));
  EXPECT_EQ(viewer.Lines().size(), 1u);
}

TEST(TraceChannel, HungViewerCostsOneBoundedWaitThenIsDropped) {
  const std::wstring name = UniqueName();
  // The first line is answered, so the channel has a viewer; the next is read but gets no answer
  // and runs into the 50 ms limit.
  TestViewer viewer(name, {.silentAfter = 1});
  ASSERT_TRUE(viewer.listening());
  viewer.Run();
  TraceChannel channel(name, /*replyTimeoutMs=*/50);
  ASSERT_TRUE(channel.HasViewer());
  EXPECT_FALSE(channel.SendLine(L"unanswered"));
  EXPECT_FALSE(channel.HasViewer());
  channel.Trace(L"later");  // returns at once, nothing sent
  // The two are the first line and "unanswered", which the viewer did read; "later" was not sent.
  EXPECT_EQ(viewer.Lines().size(), 2u);
}

TEST(TraceChannel, AfterOneSlowAnswerTheViewerIsNotWaitedFor) {
  const std::wstring name = UniqueName();
  // The first line is answered at once, the second late, and none after it.
  TestViewer viewer(name, {.silentAfter = 2, .slowBlock = 2, .slowMs = 100});
  ASSERT_TRUE(viewer.listening());
  viewer.Run();
  // The 100 ms answer lies between the two limits: over 20 ms, so it counts as slow, but far below
  // 60000 ms, so the viewer is kept.
  TraceChannel channel(name, /*replyTimeoutMs=*/60000, /*slowReplyMs=*/20);
  EXPECT_TRUE(channel.SendLine(L"slow"));
  // Unanswered: waiting would take the whole minute, then drop the viewer.
  EXPECT_TRUE(channel.SendLine(L"not waited for"));
  EXPECT_TRUE(channel.SendLine(L"nor this"));
  EXPECT_TRUE(channel.HasViewer());
  // The sends no longer wait for an answer, so the lines may arrive later. This allows up to 500 *
  // 10 ms = 5 s for the first line and the three sent here.
  for (int i = 0; i < 500 && viewer.Lines().size() < 4; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(viewer.Lines().back(), L"nor this");
}

TEST(TraceChannel, AViewerOfAnotherUserIsSentNothing) {
  // Only root can switch the child to another user.
  if (geteuid() != 0) GTEST_SKIP() << "needs to start a listener under another user";
  const std::wstring name = UniqueName();
  int ready[2], report[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it does not run the rest of the tests or the parent's exit
  // handlers. The group is changed before the user, because without root's rights it could no
  // longer be changed.
  if (child == 0) {
    // Another user's listener: it reports how many bytes it was sent.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::string bytes = sys::ToUtf8(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, bytes.data(), bytes.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + bytes.size());
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0) _exit(3);
    const char one = 1;
    // Tells the parent that the listener is up. Otherwise the channel might look too early, find
    // nobody and pass for the wrong reason.
    if (write(ready[1], &one, 1) != 1) _exit(4);
    int received = 0;
    pollfd p{listener, POLLIN, 0};
    // Waits at most 5 s for a connection; without one, received stays 0.
    if (poll(&p, 1, 5000) == 1) {
      const int fd = accept(listener, nullptr, nullptr);
      char buffer[4096];
      pollfd q{fd, POLLIN, 0};
      // Counts until the peer closes or 300 ms pass without data.
      while (poll(&q, 1, 300) == 1) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        received += int(n);
      }
    }
    if (write(report[1], &received, sizeof received) != sizeof received) _exit(5);
    _exit(0);
  }
  char one = 0;
  ASSERT_EQ(read(ready[0], &one, 1), 1);
  {
    // The block ends the channel before the parent waits for the child's report.
    TraceChannel channel(name);
    EXPECT_FALSE(channel.HasViewer());
    EXPECT_FALSE(channel.SendLine(L"secret"));
  }
  int received = -1;
  ASSERT_EQ(read(report[0], &received, sizeof received), ssize_t(sizeof received));
  // A connection is allowed, but not a single byte, so even the first line must be held back.
  EXPECT_EQ(received, 0);
  int status = 0;
  waitpid(child, &status, 0);
  for (int fd : {ready[0], ready[1], report[0], report[1]}) close(fd);
}

TEST(TraceChannel, InvalidTextIsNotSentAndKeepsTheViewer) {
  const std::wstring name = UniqueName();
  TestViewer viewer(name);
  ASSERT_TRUE(viewer.listening());
  viewer.Run();
  TraceChannel channel(name);
  // 0x110000 is one above the highest code point, 0x10FFFF. SendLine reports such text by
  // returning false, where MakeTraceBlock throws.
  EXPECT_FALSE(channel.SendLine(std::wstring(1, static_cast<wchar_t>(0x110000))));
  EXPECT_TRUE(channel.SendLine(L"ok"));
  EXPECT_EQ(viewer.Lines().back(), L"ok");
}

TEST(TraceChannel, DefaultViewerNameIsTheTitleText) {
  TestViewer viewer(L"Hollowbeacon {7830DA31-EAD4-47d2-90B1-404F2E9F19C9}");
  // A name already in use makes bind fail, which says nothing about the channel, so the test is
  // skipped.
  if (!viewer.listening()) GTEST_SKIP() << "a trace viewer is already running on this machine";
  viewer.Run();
  TraceChannel channel;
  EXPECT_TRUE(channel.HasViewer());
  // Lines of other processes are not recorded, so the front one was sent by this channel's
  // constructor.
  EXPECT_EQ(viewer.Lines().front(), L"\u7A0B\u5E8F\u8FDE\u63A5");
}

}  // namespace
