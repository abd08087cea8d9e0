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
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return kNoLock;
    }
  }
  return fd;
}

void UnlockFolder(LockHandle lock) {
  // Closing the only descriptor of the open folder releases its lock.
  if (lock != kNoLock) ::close(static_cast<int>(lock));
}

}  // namespace stavkoll::platform
