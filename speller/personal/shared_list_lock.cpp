#include "shared_list_lock.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <random>
#include <thread>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace stavkoll::speller {

std::chrono::milliseconds RetryPause(int tries) {
  // The jitter keeps processes that collided from retrying in step. One
  // counter a process, stepped by a multiplier and mixed, is enough for
  // that. No thread_local: this code is also loaded with dlopen (the
  // Enchant module), where a thread_local is dynamic TLS, allocated per
  // thread behind the host's back and misread by gcc 12's LeakSanitizer,
  // whose tracer then crashes at exit.
  static std::atomic<std::uint32_t> draws{std::random_device{}()};
  std::uint32_t jitter = draws.fetch_add(0x9E3779B9u, std::memory_order_relaxed);
  jitter ^= jitter >> 16;
  jitter *= 0x85EBCA6Bu;
  jitter ^= jitter >> 13;
  const int shift = tries < 6 ? tries : 6;
  const int base = 2 << shift;  // 2, 4, ... 128 ms
  const int capped = base < 100 ? base : 100;
  return std::chrono::milliseconds(capped + static_cast<int>(jitter % 4));
}

#if !defined(_WIN32)

LockOutcome LockSharedList(int fd, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (int tries = 0;; ++tries) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockOutcome::kLocked;
    if (errno == EINTR) continue;
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return LockOutcome::kUnsupported;
    if (errno != EWOULDBLOCK) return LockOutcome::kFailed;
    const auto pause = RetryPause(tries);
    if (std::chrono::steady_clock::now() + pause > deadline) return LockOutcome::kBusy;
    std::this_thread::sleep_for(pause);
  }
}

std::string DescribeHeldLock(int fd) {
  // A shared lock is granted beside a shared one only.
  if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
    static_cast<void>(::flock(fd, LOCK_UN));
    return "a shared flock lock";
  }
  return "an exclusive flock lock";
}

void UnlockSharedList(int fd) { static_cast<void>(::flock(fd, LOCK_UN)); }

#else

namespace {

// Byte-range locks on Windows are mandatory: while one program held a lock
// on the list's own bytes, every other program's read of them would fail,
// and an editor could not even load the list while a word is added. So the
// lock covers one byte far beyond the end of any real list (4 EiB in),
// as databases place their lock bytes: appenders exclude each other on it,
// and readers never touch it. The offset fits a signed 64-bit offset, for
// file servers that map the lock onto POSIX locks.
constexpr DWORD kLockByteHigh = 0x40000000;
constexpr DWORD kLockByteLow = 0;

OVERLAPPED LockByte() {
  OVERLAPPED at{};
  at.Offset = kLockByteLow;
  at.OffsetHigh = kLockByteHigh;
  return at;
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

}  // namespace

LockOutcome LockSharedList(int fd, std::chrono::milliseconds wait) {
  const HANDLE file = HandleOf(fd);
  if (file == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return LockOutcome::kFailed;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (int tries = 0;; ++tries) {
    OVERLAPPED at = LockByte();
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
      return LockOutcome::kLocked;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) {
      return LockOutcome::kUnsupported;
    }
    if (error != ERROR_LOCK_VIOLATION) {
      errno = error == ERROR_ACCESS_DENIED ? EACCES : EIO;
      return LockOutcome::kFailed;
    }
    const auto pause = RetryPause(tries);
    if (std::chrono::steady_clock::now() + pause > deadline) return LockOutcome::kBusy;
    std::this_thread::sleep_for(pause);
  }
}

std::string DescribeHeldLock(int) {
  // All that shows is that the lock byte is taken, not by whom or how.
  return "a LockFileEx lock";
}

void UnlockSharedList(int fd) {
  const HANDLE file = HandleOf(fd);
  if (file == INVALID_HANDLE_VALUE) return;
  OVERLAPPED at = LockByte();
  // Fails harmlessly (ERROR_NOT_LOCKED) when the lock was never taken.
  static_cast<void>(::UnlockFileEx(file, 0, 1, 0, &at));
}

#endif

void ListDescriptor::Close() {
  if (fd_ < 0) return;
  UnlockSharedList(fd_);
#if defined(_WIN32)
  ::_close(fd_);
#else
  ::close(fd_);
#endif
  fd_ = -1;
}

}  // namespace stavkoll::speller
