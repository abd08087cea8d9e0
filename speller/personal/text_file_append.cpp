#include "text_file_append.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/file.h"
#include "platform/file_replacement.h"
#include "shared_list_lock.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

#if defined(_WIN32)
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
#endif

int OpenForAppending(const std::string& utf8Path) {
#if defined(_WIN32)
  // The read-only flag binds every process on Windows; the C runtime's
  // open does not always ask it.
  if (!platform::MayWriteFile(utf8Path.c_str(), platform::PathCoding::Utf8)) {
    errno = EACCES;
    return -1;
  }
  return ::_wopen(PathOf(utf8Path).c_str(), _O_RDWR | _O_APPEND | _O_CREAT | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
#else
  return ::open(utf8Path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
#endif
}

// Whether fd is still the file that the path names: a rewrite by another
// program (or by us) renames a new file over the old one.
bool StillTheFile(int fd, const std::string& utf8Path) {
#if defined(_WIN32)
  // Nothing can be renamed over a file while it is open on Windows (the
  // rename fails), so the file opened is the one the path names.
  (void)fd;
  (void)utf8Path;
  return true;
#else
  struct stat open {};
  struct stat named {};
  if (::fstat(fd, &open) != 0 || ::stat(utf8Path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
#endif
}

bool ReadAll(int fd, std::string& contents) {
  contents.clear();
  char buffer[1 << 14];
#if defined(_WIN32)
  if (::_lseeki64(fd, 0, SEEK_SET) < 0) return false;
  for (;;) {
    const int n = ::_read(fd, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    contents.append(buffer, static_cast<std::size_t>(n));
  }
#else
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    contents.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
#endif
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
#if defined(_WIN32)
    const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
#else
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
#endif
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
#if defined(_WIN32)
  return ::_commit(fd) == 0;
#else
  return ::fdatasync(fd) == 0;
#endif
}

}  // namespace

std::string AppendToTextFile(const std::string& utf8Path,
                             const std::function<std::string(const std::string& onDisk)>& addition,
                             std::string& after) {
  const auto deadline = std::chrono::steady_clock::now() + kSharedLockWait;
#if defined(_WIN32)
  // A rewrite of the list (text_file_replacement.cpp) must let go of the
  // list's lock before it renames the new file into place, since Windows
  // renames nothing over an open file; it holds the folder lock all along,
  // and an append that takes that lock too cannot slip in between and be
  // lost with the old file.
  const platform::ReplacementTarget folder(utf8Path.c_str(), platform::PathCoding::Utf8);
  if (folder.Busy()) {
    return "cannot save to " + utf8Path + ": another program holds the lock of its folder"
           " (a named mutex); the words are kept and saved at the next save";
  }
#endif
  for (int tries = 0;; ++tries) {
    const int fd = OpenForAppending(utf8Path);
    if (fd < 0) return "cannot write " + utf8Path + ": " + std::strerror(errno);
    const ListDescriptor file(fd);
    switch (LockSharedList(fd, std::chrono::duration_cast<std::chrono::milliseconds>(
                                   deadline - std::chrono::steady_clock::now()))) {
      case LockOutcome::kLocked:
      case LockOutcome::kUnsupported:
        break;
      case LockOutcome::kBusy:
        return "cannot save to " + utf8Path + ": another program holds " + DescribeHeldLock(fd) +
               " on it (waited " + std::to_string(kSharedLockWait.count() / 1000) +
               " s); the words are kept and saved at the next save";
      case LockOutcome::kFailed:
        return "cannot lock " + utf8Path + ": " + std::strerror(errno);
    }
    if (!StillTheFile(fd, utf8Path)) {
      // Replaced (or removed) after the open: the lock guards a file that
      // no one reads any more.
      const auto pause = RetryPause(tries);
      if (std::chrono::steady_clock::now() + pause > deadline) {
        return "cannot save to " + utf8Path + ": another program keeps replacing it";
      }
      std::this_thread::sleep_for(pause);
      continue;
    }
    std::string onDisk;
    if (!ReadAll(fd, onDisk)) return "cannot read " + utf8Path + ": " + std::strerror(errno);
    const std::string added = addition(onDisk);
    if (!added.empty() && !WriteAll(fd, added)) {
      const std::string reason = std::strerror(errno);
      // No torn line for the next reader: the list ends where it ended.
#if defined(_WIN32)
      static_cast<void>(::_chsize_s(fd, static_cast<long long>(onDisk.size())));
#else
      static_cast<void>(::ftruncate(fd, static_cast<off_t>(onDisk.size())));
#endif
      return "cannot write " + utf8Path + ": " + reason;
    }
    after = onDisk + added;
    return {};
  }
}

}  // namespace stavkoll::speller
