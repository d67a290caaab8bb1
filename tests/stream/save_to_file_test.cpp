#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/sys/utf.h"
#include "stream/byte_stream.h"

namespace {

namespace fs = std::filesystem;

class SaveToFile : public ::testing::Test {
 protected:
  void SetUp() override {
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
    for (const auto& e : fs::directory_iterator(dir_)) found.insert(e.path().filename().string());
    EXPECT_EQ(found, std::set<std::string>(names));
  }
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
  const mode_t kept = umask(027);
  const fs::path fresh = dir_ / "new.gauge";
  const int created = s.SaveToFile(fresh.wstring());
  const fs::path existing = dir_ / "old.gauge";
  Write(existing, "old");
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
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int result = big.SaveToFile(target.wstring());
  const int error = errno;
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(result, 0);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Read(target), "previous document");
  ExpectOnly({"doc.gauge"});
}

TEST_F(SaveToFile, ThroughASymbolicLinkTheLinkedDocumentIsReplaced) {
  fs::create_directories(dir_ / "elsewhere");
  Write(dir_ / "elsewhere" / "real.gauge", "old");
  fs::create_symlink("elsewhere/real.gauge", dir_ / "relative.gauge");
  fs::create_symlink(dir_ / "relative.gauge", dir_ / "chain.gauge");  // a link to a link
  const ByteStream s = Stream(32);
  ASSERT_NE(s.SaveToFile((dir_ / "chain.gauge").wstring()), 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "chain.gauge"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "relative.gauge"));
  EXPECT_EQ(Read(dir_ / "elsewhere" / "real.gauge"), std::string(s.bytes.begin(), s.bytes.end()));
  ExpectOnly({"elsewhere", "relative.gauge", "chain.gauge"});

  // A loop of links is refused and changes nothing.
  fs::create_symlink("loop2", dir_ / "loop1");
  fs::create_symlink("loop1", dir_ / "loop2");
  EXPECT_EQ(s.SaveToFile((dir_ / "loop1").wstring()), 0);
  EXPECT_EQ(errno, ELOOP);
  EXPECT_TRUE(fs::is_symlink(dir_ / "loop1"));
}

TEST_F(SaveToFile, NamesNearTheLengthLimitAndNamesWithANul) {
  const ByteStream s = Stream(16);
  // 78 CJK characters and the extension: 240 bytes, within the 255 a name may have.
  const std::wstring longName = std::wstring(78, L'\u6E29') + L".gauge";
  const std::string longTarget = (dir_ / sys::ToUtf8(longName)).string();  // UTF-8
  ASSERT_NE(s.SaveToFile(sys::FromUtf8(longTarget)), 0);
  EXPECT_EQ(Read(fs::path(longTarget)).size(), 16u);
  ExpectOnly({sys::ToUtf8(longName)});

  // The part after the NUL would be dropped and "a" written instead.
  const std::wstring withNul = (dir_ / "a").wstring() + std::wstring(1, L'\0') + L"b.gauge";
  EXPECT_EQ(s.SaveToFile(withNul), 0);
  EXPECT_EQ(errno, EINVAL);
  ExpectOnly({sys::ToUtf8(longName)});
}

TEST_F(SaveToFile, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  const fs::path target = dir_ / "doc.gauge";
  Write(target, "previous document");
  const ByteStream big = Stream(256 * 1024);
  // In a child, with the signal at its default action, which would end the process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limited{4096, 4096};
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) _exit(3);
    const int result = big.SaveToFile(target.wstring());
    _exit(result == 0 && errno == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(target), "previous document");
  ExpectOnly({"doc.gauge"});
}

// Replacing another user's document as root keeps its owner and group; a user who may not give
// the file away still saves, as their own. Each save runs in a child, which may drop root.
TEST_F(SaveToFile, AReplacedFileKeepsItsOwnerWhereTheSystemAllows) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own files as another user";
  constexpr uid_t kUser = 54321;
  constexpr gid_t kUserGroup = 54321, kOtherGroup = 54322;
  const ByteStream s = Stream(24);
  // Saves in a child, as root or as kUser when asUser; the child's exit code is the result.
  auto saveInChild = [&](const fs::path& target, bool asUser) {
    const pid_t child = fork();
    if (child == 0) {
      if (asUser && (setgroups(0, nullptr) != 0 || setgid(kUserGroup) != 0 || setuid(kUser) != 0)) _exit(3);
      _exit(s.SaveToFile(target.wstring()) != 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  auto owner = [](const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return std::pair(st.st_uid, st.st_gid);
  };
  fs::permissions(dir_, fs::perms(0777));
  const fs::path byRoot = dir_ / "theirs.gauge", byUser = dir_ / "mine.gauge";
  for (const fs::path& p : {byRoot, byUser}) {
    Write(p, "old");
    ASSERT_EQ(chown(p.c_str(), kUser, kOtherGroup), 0);
    fs::permissions(p, fs::perms(0640));
  }

  ASSERT_EQ(saveInChild(byRoot, false), 0);
  EXPECT_EQ(owner(byRoot), std::pair(kUser, kOtherGroup));
  EXPECT_EQ(fs::status(byRoot).permissions(), fs::perms(0640));
  EXPECT_EQ(Read(byRoot).size(), 24u);

  // The user is not in the file's group, so the new file stays in the user's own.
  ASSERT_EQ(saveInChild(byUser, true), 0);
  EXPECT_EQ(owner(byUser), std::pair(kUser, kUserGroup));
  EXPECT_EQ(fs::status(byUser).permissions(), fs::perms(0640));
  EXPECT_EQ(Read(byUser).size(), 24u);
  ExpectOnly({"theirs.gauge", "mine.gauge"});
}

}  // namespace
