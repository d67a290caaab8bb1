// The whole-file write of a finished stream.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/stream/byte_stream.h"
#include "platform/sys/utf.h"

namespace {

// Creates a new, uniquely named file beside the target. It is opened with mode 0666 so that the
// kernel applies the process umask as for any new file (reading the umask would mean changing it,
// which races with other threads).
int CreateTemp(const std::string& stem, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%d.%u.%08x", int(getpid()), counter++,
                  unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    temp = stem + suffix;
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

}  // namespace

int ByteStream::SaveToFile(const std::wstring& path) const {
  if (bytes.empty() || path.empty()) {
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
  const std::filesystem::path fsTarget(target);
  const std::filesystem::path parent = fsTarget.parent_path();
  const std::string dir = parent.empty() ? std::string(".") : parent.string();

  // The temporary file lives beside the target so that the rename stays on one file system.
  std::string temp;
  const int fd = CreateTemp(dir + "/." + fsTarget.filename().string(), temp);
  if (fd < 0) return 0;

  // A replaced file keeps its permissions; a new one has those the umask gives.
  struct stat old {};
  if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && fchmod(fd, old.st_mode & 07777) != 0)
    return Abandon(fd, temp);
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
