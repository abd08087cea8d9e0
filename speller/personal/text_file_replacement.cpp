#include "text_file_replacement.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const fs::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

// The file a path stands for: symbolic links followed, as far as they go.
fs::path RealTarget(const fs::path& path) {
  fs::path current = path;
  for (int hops = 0; hops < 40; ++hops) {  // a loop of links ends here
    std::error_code ec;
    if (!fs::is_symlink(current, ec)) return current;
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current;
}

std::string SystemReason() { return std::strerror(errno); }

std::atomic<unsigned> tempCounter{0};

#if defined(_WIN32)
std::string WindowsReason(DWORD code) {
  switch (code) {
    case ERROR_ACCESS_DENIED:
      return "Permission denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
      return "No such file or directory";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "the file is in use";
    default:
      return "Windows error " + std::to_string(code);
  }
}

// A lock file beside the target, opened without sharing and removed when
// closed; another saver waits for it.
class Lock {
 public:
  explicit Lock(const fs::path& target) {
    const std::wstring name = target.wstring() + L".lock";
    for (int attempt = 0; attempt < 200; ++attempt) {
      handle_ = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
      if (handle_ != INVALID_HANDLE_VALUE) return;
      const DWORD code = GetLastError();
      if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED) break;
      Sleep(10);
    }
    reason_ = WindowsReason(GetLastError());
  }
  ~Lock() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  const std::string& Failure() const { return reason_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::string reason_;
};

std::string WriteAndRename(const fs::path& target, const std::string& contents) {
  const fs::path temp =
      target.parent_path() / (target.filename().wstring() + L"." +
                              std::to_wstring(GetCurrentProcessId()) + L"." +
                              std::to_wstring(tempCounter++) + L".tmp");
  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "cannot create " + Utf8Of(temp) + ": " +
                                            WindowsReason(GetLastError());
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < contents.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1 << 20));
    ok = WriteFile(file, contents.data() + done, chunk, &written, nullptr) && written > 0;
    done += written;
  }
  ok = ok && FlushFileBuffers(file);
  const DWORD code = GetLastError();
  CloseHandle(file);
  if (!ok || !MoveFileExW(temp.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD failure = ok ? GetLastError() : code;
    DeleteFileW(temp.c_str());
    return "cannot write " + Utf8Of(target) + ": " + WindowsReason(failure);
  }
  return {};
}
#else
class Lock {
 public:
  // flock on the target itself, checked to be still the file at the path
  // once held: a saver that renamed its copy in meanwhile has replaced it.
  explicit Lock(const fs::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      fd_ = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_CREAT, 0666);
      if (fd_ < 0) {
        reason_ = SystemReason();
        return;
      }
      if (flock(fd_, LOCK_EX) != 0) {
        reason_ = SystemReason();
        return;
      }
      struct stat held {};
      struct stat now {};
      if (fstat(fd_, &held) == 0 && stat(target.c_str(), &now) == 0 &&
          held.st_ino == now.st_ino && held.st_dev == now.st_dev) {
        return;
      }
      close(fd_);
      fd_ = -1;
    }
    reason_ = "the file keeps being replaced";
  }
  ~Lock() {
    if (fd_ >= 0) close(fd_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  const std::string& Failure() const { return reason_; }

 private:
  int fd_ = -1;
  std::string reason_;
};

bool WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string WriteAndRename(const fs::path& target, const std::string& contents) {
  const fs::path temp = target.parent_path() /
                        (target.filename().string() + "." + std::to_string(getpid()) + "." +
                         std::to_string(tempCounter++) + ".tmp");
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot create " + Utf8Of(temp) + ": " + SystemReason();
  struct stat old {};
  // The new file gets the old one's permissions; a new file the usual ones.
  mode_t mode = 0666;
  if (stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, contents) && fsync(fd) == 0;
  const std::string reason = ok ? std::string() : SystemReason();
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
    const std::string failure = reason.empty() ? SystemReason() : reason;
    unlink(temp.c_str());
    return "cannot write " + Utf8Of(target) + ": " + failure;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return {};
}
#endif

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& utf8Path, std::string& error) {
#if defined(_WIN32)
  std::FILE* f = _wfopen(PathOf(utf8Path).c_str(), L"rb");
#else
  std::FILE* f = std::fopen(utf8Path.c_str(), "rb");
#endif
  if (f == nullptr) {
    error = SystemReason();
    return std::nullopt;
  }
  std::string contents;
  char buffer[1 << 14];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) contents.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    error = "a read failed";
    return std::nullopt;
  }
  return contents;
}

std::string ReplaceTextFile(
    const std::string& utf8Path,
    const std::function<std::string(const std::optional<std::string>& onDisk)>& merge) {
  const fs::path target = RealTarget(PathOf(utf8Path));
  const Lock lock(target);
  if (!lock.Failure().empty()) return "cannot lock " + Utf8Of(target) + ": " + lock.Failure();
  std::string error;
  std::error_code ec;
  std::optional<std::string> onDisk;
  if (fs::exists(target, ec) && fs::file_size(target, ec) > 0) {
    onDisk = ReadTextFile(Utf8Of(target), error);
    if (!onDisk) return "cannot read " + Utf8Of(target) + ": " + error;
  }
  return WriteAndRename(target, merge(onDisk));
}

}  // namespace stavkoll::speller
