// The folder lock on POSIX: flock on the folder itself.
#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/file_lock.h"

namespace stavkoll::platform {

LockHandle LockFolderOf(const char* path, PathCoding) {
  const char* slash = std::strrchr(path, '/');
  std::string folder;
  if (slash == nullptr) {
    folder = ".";
  } else {
    folder.assign(path, slash == path ? slash + 1 : slash);
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return kNoLock;
  // Pauses of 1, 2, 4 ... ms up to 100 ms: a save holds the lock for
  // milliseconds, so most waits end in the first few.
  unsigned waited = 0;
  for (unsigned pause = 1; ::flock(fd, LOCK_EX | LOCK_NB) != 0;) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || waited >= kFolderLockWaitMs) {
      ::close(fd);
      return errno == EWOULDBLOCK ? kLockBusy : kNoLock;
    }
    ::usleep(pause * 1000);
    waited += pause;
    pause = pause * 2 < 100 ? pause * 2 : 100;
  }
  return fd;
}

void UnlockFolder(LockHandle lock) {
  // Closing the only descriptor of the open folder releases its lock.
  if (lock >= 0) ::close(static_cast<int>(lock));
}

}  // namespace stavkoll::platform
