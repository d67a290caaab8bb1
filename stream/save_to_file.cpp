// The whole-file write of a finished stream.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/utf.h"
#include "stream/byte_stream.h"

namespace {

// Creates a new, uniquely named file in the folder. The name does not contain the target's, so a
// target name near the system's length limit still gets a temporary file. It is opened with mode
// 0666 so that the kernel applies the process umask as for any new file (reading the umask would
// mean changing it, which races with other threads).
int CreateTemp(const std::string& dir, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, "/.dvsave.%d.%u.%08x", int(getpid()), counter++,
                  unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    temp = dir + name;
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= size_t(w);
  }
  return true;
}

// Closes and removes the temporary file, keeping the errno of the step that failed.
int Abandon(int fd, const std::string& temp) {
  const int saved = errno;
  if (fd >= 0) close(fd);
  unlink(temp.c_str());
  errno = saved;
  return 0;
}

// The file a path names, following symbolic links, so that saving through a link replaces the
// linked document rather than the link. A missing final target is created. False (errno set)
// for a loop or a link that cannot be read.
bool FollowLinks(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> buffer(size_t(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return false;
    if (size_t(n) == buffer.size()) {  // grew since lstat: try again
      continue;
    }
    const std::string link(buffer.data(), size_t(n));
    if (!link.empty() && link[0] == '/') {
      path = link;
    } else {
      const std::filesystem::path parent = std::filesystem::path(path).parent_path();
      path = parent.empty() ? link : (parent / link).string();
    }
  }
  errno = ELOOP;
  return false;
}

// A write past the process's file-size limit raises SIGXFSZ, which would end the program; ignored,
// the write fails with EFBIG and the save reports it. A handler someone installed is left alone.
void IgnoreFileSizeSignal() {
  struct sigaction current {};
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
      !(current.sa_flags & SA_SIGINFO)) {
    signal(SIGXFSZ, SIG_IGN);
  }
}

}  // namespace

int ByteStream::SaveToFile(const std::wstring& path) const {
  // A NUL would end the name early and save to some other file.
  if (bytes.empty() || path.empty() || path.find(L'\0') != std::wstring::npos) {
    errno = EINVAL;
    return 0;
  }
  std::string target;
  try {
    target = sys::ToUtf8(path);
  } catch (const sys::TextConversionError&) {
    errno = EILSEQ;
    return 0;
  }
  if (!FollowLinks(target)) return 0;
  const std::filesystem::path parent = std::filesystem::path(target).parent_path();
  const std::string dir = parent.empty() ? std::string(".") : parent.string();
  IgnoreFileSizeSignal();

  // The temporary file lives beside the target so that the rename stays on one file system.
  std::string temp;
  const int fd = CreateTemp(dir, temp);
  if (fd < 0) return 0;

  // A replaced file keeps its owner, group and permissions; a new one has those the umask gives.
  // The owner first: changing it clears the set-id bits that the mode then puts back. Only a
  // privileged process may give the file away; for others the call fails harmlessly (the file is
  // theirs already, or the group is one they may not give), so its failure is not the save's.
  struct stat old {};
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Falls back to the group alone, which an owner may set to one of its own groups.
      [[maybe_unused]] const int ignored = fchown(fd, uid_t(-1), old.st_gid);
    }
    if (fchmod(fd, old.st_mode & 07777) != 0) return Abandon(fd, temp);
  }
  if (!WriteAll(fd, bytes.data(), bytes.size())) return Abandon(fd, temp);
  if (fsync(fd) != 0) return Abandon(fd, temp);
  if (close(fd) != 0) return Abandon(-1, temp);
  if (rename(temp.c_str(), target.c_str()) != 0) return Abandon(-1, temp);

  // Make the rename itself durable; the file is in place whatever this says.
  const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return 1;
}
