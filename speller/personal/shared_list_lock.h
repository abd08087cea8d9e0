// The lock that programs sharing a plain-text word list take on the file
// itself before they change it: Enchant and Hunspell's tools append a word
// under an exclusive flock on the list, so stavkoll takes the same lock, and
// an append of theirs never interleaves with a read, append or rewrite of
// ours. On Windows, where no other checker locks a list, it is a LockFileEx
// lock on one byte far beyond the list's end, which keeps stavkoll's own
// programs (the checker, the language server, LibreOffice's) from appending
// at once and never keeps anyone from reading. A holder that never lets go
// (a stopped editor, "flock -x FILE sleep") must not freeze a front end:
// the lock is waited for a few seconds only.
#pragma once

#include <chrono>
#include <string>

namespace stavkoll::speller {

// How long a save waits for another program's lock before it gives up and
// keeps its words for the next save. Long enough for any save another
// program makes (milliseconds), short enough for an editor to go on.
inline constexpr std::chrono::milliseconds kSharedLockWait{3000};

enum class LockOutcome {
  kLocked,
  kBusy,         // another holder kept it for all of the wait
  kUnsupported,  // the file system has no flock (some network mounts): go on unlocked
  kFailed
};

// Takes the exclusive lock on the open file fd, retrying with a growing
// pause until wait has passed; kFailed sets errno. fd must be open for
// reading or writing (LockFileEx needs either right).
[[nodiscard]] LockOutcome LockSharedList(int fd, std::chrono::milliseconds wait = kSharedLockWait);

// Gives the lock back; call it before fd is closed. Closing fd releases a
// flock as well, but Windows releases a byte lock of a closed handle only
// "when resources allow", which could keep the next appender waiting. A
// no-op when fd holds no lock.
void UnlockSharedList(int fd);

// An open list's descriptor, closed on every way out with its lock given
// back first.
class ListDescriptor {
 public:
  explicit ListDescriptor(int fd = -1) : fd_(fd) {}
  ListDescriptor(const ListDescriptor&) = delete;
  ListDescriptor& operator=(const ListDescriptor&) = delete;
  ~ListDescriptor() { Close(); }

  int Get() const { return fd_; }
  void Close();

 private:
  int fd_;
};

// What another holder of fd's file holds, for a message: "an exclusive
// flock lock" or "a shared flock lock"; on Windows, where the holder's kind
// does not show, "a LockFileEx lock". Asked after kBusy.
std::string DescribeHeldLock(int fd);

// The pause before the tries-th retry of a lock or of a save that found its
// file replaced under it: a few milliseconds at first, doubling up to a
// tenth of a second, with a little jitter so that waiters do not wake in
// step.
std::chrono::milliseconds RetryPause(int tries);

}  // namespace stavkoll::speller
