/*
 * Saves byte streams to real files and checks the return value, the bytes on disk, the permission
 * bits and the names left in the folder. Each test gets a scratch folder from the fixture, builds
 * its content with Stream, saves it and reads the result back with Read. A failed save must return
 * 0 and leave what was there untouched. Two tests change process-wide settings (umask, file size
 * limit) and put them back before checking results.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "model/stream/byte_stream.h"
#include "platform/sys/utf.h"

namespace {

namespace fs = std::filesystem;

class SaveToFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("dv_save_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  // Only the named entries are in the folder: no temporary file is left over.
  void ExpectOnly(std::initializer_list<std::string> names) {
    std::set<std::string> found;
    // The iterator does not descend, so a folder counts as one name and its contents need their
    // own check.
    for (const auto& e : fs::directory_iterator(dir_)) found.insert(e.path().filename().string());
    EXPECT_EQ(found, std::set<std::string>(names));
  }
  // Needs n of at least 1, because byte 0 is overwritten below. The pattern wraps at 256: index 36
  // gives 253, index 37 gives 4.
  static ByteStream Stream(size_t n) {
    ByteStream s;
    for (size_t i = 0; i < n; ++i) s.bytes.push_back(uint8_t(i * 7 + 1));
    s.bytes[0] = 0;  // a NUL early on must not cut the file short
    return s;
  }

  fs::path dir_;
};

TEST_F(SaveToFile, WritesExactlyTheStreamBytes) {
  const ByteStream s = Stream(4099);
  const fs::path target = dir_ / "gauge1.gauge";
  ASSERT_NE(s.SaveToFile(target.wstring()), 0);
  EXPECT_EQ(Read(target), std::string(s.bytes.begin(), s.bytes.end()));
  ExpectOnly({"gauge1.gauge"});

  // Replacing an existing, longer file leaves exactly the new bytes.
  Write(target, std::string(10000, 'x'));
  const ByteStream shorter = Stream(10);
  ASSERT_NE(shorter.SaveToFile(target.wstring()), 0);
  EXPECT_EQ(Read(target), std::string(shorter.bytes.begin(), shorter.bytes.end()));
  ExpectOnly({"gauge1.gauge"});
}

TEST_F(SaveToFile, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  const ByteStream s = Stream(8);
  // With umask 027 a file requested as 0666 ends up 0640. The old mask returns before the first
  // ASSERT, which could leave the function early.
  const mode_t kept = umask(027);
  const fs::path fresh = dir_ / "new.gauge";
  const int created = s.SaveToFile(fresh.wstring());
  const fs::path existing = dir_ / "old.gauge";
  Write(existing, "old");
  // 0604 differs from the 0640 a new file gets here, so a replacement that lost the old mode would
  // show.
  fs::permissions(existing, fs::perms(0604));
  const int replaced = s.SaveToFile(existing.wstring());
  umask(kept);

  ASSERT_NE(created, 0);
  ASSERT_NE(replaced, 0);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0640));
  EXPECT_EQ(fs::status(existing).permissions(), fs::perms(0604));
  EXPECT_EQ(Read(existing).size(), 8u);
  ExpectOnly({"new.gauge", "old.gauge"});
}

TEST_F(SaveToFile, NonAsciiPath) {
  const ByteStream s = Stream(16);
  const std::string target = (dir_ / "Messger\u00E4t \u6E29\u5EA6.gauge").string();  // UTF-8
  ASSERT_NE(s.SaveToFile(sys::FromUtf8(target)), 0);
  EXPECT_EQ(Read(fs::path(target)).size(), 16u);
}

TEST_F(SaveToFile, FailuresReturnZeroAndLeaveNothingBehind) {
  const ByteStream s = Stream(64);
  Write(dir_ / "plain", "a file, not a folder");
  fs::create_directories(dir_ / "folder" / "inner");
  struct Case { const char* what; fs::path target; } cases[] = {
      {"folder does not exist", dir_ / "missing" / "a.gauge"},
      {"parent is a file", dir_ / "plain" / "a.gauge"},
      {"target is a folder", dir_ / "folder"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(s.SaveToFile(c.target.wstring()), 0) << c.what;
  }
  EXPECT_EQ(Read(dir_ / "plain"), "a file, not a folder");
  EXPECT_TRUE(fs::is_directory(dir_ / "folder" / "inner"));
  ExpectOnly({"plain", "folder"});

  EXPECT_EQ(ByteStream().SaveToFile((dir_ / "empty.gauge").wstring()), 0);  // an empty stream
  // A lone low surrogate has no valid UTF-8 form, so no file name can be made from it.
  EXPECT_EQ(s.SaveToFile(std::wstring(1, wchar_t(0xDC00))), 0);           // a path that is not text
  ExpectOnly({"plain", "folder"});
}

TEST_F(SaveToFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
  const fs::path target = dir_ / "doc.gauge";
  Write(target, "previous document");
  const ByteStream big = Stream(256 * 1024);

  // A file size limit makes the write fail part way, as a full disk would; root is subject to it.
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  // Lowering just the soft limit lets the old value be restored without privileges. The
  // 262144-byte stream crosses 4096, and with SIGXFSZ ignored the write reports EFBIG instead of
  // ending the process.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int result = big.SaveToFile(target.wstring());
  // Copied at once, since the restoring calls below may overwrite errno.
  const int error = errno;
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result, 0);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Read(target), "previous document");
  ExpectOnly({"doc.gauge"});
}

}  // namespace
