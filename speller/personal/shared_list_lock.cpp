#include "shared_list_lock.h"

#include <cerrno>
#include <random>
#include <thread>

#if !defined(_WIN32)
#include <sys/file.h>
#endif

namespace stavkoll::speller {

std::chrono::milliseconds RetryPause(int tries) {
  static thread_local std::minstd_rand jitter(std::random_device{}());
  const int shift = tries < 6 ? tries : 6;
  const int base = 2 << shift;  // 2, 4, ... 128 ms
  const int capped = base < 100 ? base : 100;
  return std::chrono::milliseconds(capped + static_cast<int>(jitter() % 4));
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

#else

LockOutcome LockSharedList(int, std::chrono::milliseconds) { return LockOutcome::kLocked; }

std::string DescribeHeldLock(int) { return "a lock"; }

#endif

}  // namespace stavkoll::speller
