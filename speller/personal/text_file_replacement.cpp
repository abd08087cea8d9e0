#include "text_file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/file_replacement.h"
#include "shared_list_lock.h"
#include "stale_copies.h"

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace stavkoll::speller {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

int OpenForReading(const std::string& path) {
#if defined(_WIN32)
  return ::_wopen(PathOf(path).c_str(), _O_RDONLY | _O_BINARY);
#else
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

// Enchant appends a word to a personal list under flock on the file itself;
// holding the same lock while the list is read and replaced makes such an
// append land either before the read (and be merged) or after the
// replacement, never in between where it would be lost with the old file.
// On Windows the lock must go before the rename (nothing is renamed over an
// open file there); stavkoll's appends wait for the folder lock as well,
// which the replacement keeps to the end.
class AppendersLock {
 public:
  explicit AppendersLock(const std::string& path) : file_(OpenForReading(path)) {
    const int fd = file_.Get();
    if (fd >= 0 && LockSharedList(fd) == LockOutcome::kBusy) busy_ = DescribeHeldLock(fd);
  }
  // What another program holds on the file when it outlasted the wait
  // ("an exclusive flock lock"); empty when the lock is ours or there is
  // no file to lock.
  const std::string& Busy() const { return busy_; }
  AppendersLock(const AppendersLock&) = delete;
  AppendersLock& operator=(const AppendersLock&) = delete;
  void Release() { file_.Close(); }

 private:
  ListDescriptor file_;
  std::string busy_;
};

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& utf8Path, std::string& error) {
#if defined(_WIN32)
  std::FILE* f = _wfopen(PathOf(utf8Path).c_str(), L"rb");
#else
  std::FILE* f = std::fopen(utf8Path.c_str(), "rb");
#endif
  if (f == nullptr) {
    error = std::strerror(errno);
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
  namespace platform = stavkoll::platform;
  const platform::ReplacementTarget target(utf8Path.c_str(), platform::PathCoding::Utf8);
  const std::string path = target.Path();
  AppendersLock appenders(path);
  if (!appenders.Busy().empty()) {
    return "cannot save to " + path + ": another program holds " + appenders.Busy() +
           " on it; the words are kept and saved at the next save";
  }
  if (target.Busy()) {
#if defined(_WIN32)
    const char* const kind = "a named mutex";
#else
    const char* const kind = "an exclusive flock lock";
#endif
    return "cannot save to " + path + ": another program holds the lock of its folder (" + kind +
           "); the words are kept and saved at the next save";
  }
  RemoveStaleCopies(path);
  std::error_code ec;
  std::optional<std::string> onDisk;
  if (fs::exists(PathOf(path), ec) && fs::file_size(PathOf(path), ec) > 0) {
    std::string error;
    onDisk = ReadTextFile(path, error);
    if (!onDisk) return "cannot read " + path + ": " + error;
  }
  const std::string contents = merge(onDisk);
#if defined(_WIN32)
  appenders.Release();
#endif
  if (platform::ReplaceFile(target, contents.data(), contents.size()) ==
      platform::ReplaceResult::Replaced) {
    return {};
  }
  return "cannot write " + path + ": " + platform::DescribeLastError();
}

}  // namespace stavkoll::speller
