/*
 * Finds out whether a file is locked by trying to take the lock without blocking and giving it
 * back at once. WaitUntilUnlocked repeats this on the file and then its folder, until both are
 * free or the limit has passed. On Windows it returns true straight away.
 */
#include "lock_probe.h"

#include <filesystem>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace stavkoll::lsp {

#ifdef _WIN32

bool WaitUntilUnlocked(const std::string&, std::chrono::milliseconds, std::string&) { return true; }

#else

namespace {

enum class Probe { kFree, kLocked };

// Whether another open file description holds a lock on path now.
Probe Look(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Probe::kFree;  // missing or unreadable: the save will say
  Probe probe = Probe::kFree;
  int rc;
  // An exclusive request also fails against a shared lock, so both kinds are noticed. A signal
  // only repeats the try.
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0 && errno == EWOULDBLOCK) {
    probe = Probe::kLocked;
  } else if (rc == 0) {
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return probe;
}

}  // namespace

bool WaitUntilUnlocked(const std::string& path, std::chrono::milliseconds limit, std::string& holder) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::chrono::milliseconds pause{5};
  for (;;) {
    const std::string* locked = nullptr;
    if (Look(path) == Probe::kLocked) {
      locked = &path;
    } else if (!folder.empty() && Look(folder) == Probe::kLocked) {
      locked = &folder;
    }
    if (locked == nullptr) return true;
    // Tested after a look, so even a limit of zero looks once.
    if (std::chrono::steady_clock::now() >= deadline) {
      holder = *locked + " is locked by another program (flock, exclusive or shared)";
      return false;
    }
    std::this_thread::sleep_for(pause);
    // The pauses run 5, 10, 20, 40, 80, 160 and then 250 ms.
    pause = std::min(pause * 2, std::chrono::milliseconds(250));
  }
}

#endif

}  // namespace stavkoll::lsp
