// POSIX stand-ins for the kernel32 file functions. A path is its bytes
// here, whatever its PathCoding.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fault_injection.h"
#include "platform/file.h"

namespace stavkoll::platform {
namespace {

thread_local FileError lastError = FileError::None;
// The errno behind lastError, for DescribeLastError.
thread_local int lastErrno = 0;

// The one mapping of errno to the reasons the library tells apart.
void Fail(int error) {
  lastErrno = error;
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      lastError = FileError::AccessDenied;
      break;
    case ENOENT:
    case ENOTDIR:
      lastError = FileError::NotFound;
      break;
    case EEXIST:
      lastError = FileError::Exists;
      break;
    default:
      lastError = FileError::Other;
  }
}

// The folder that holds path: "." for a bare name, "/" for one in the root.
std::string FolderOf(const char* path) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return ".";
  return std::string(path, slash == path ? slash + 1 : slash);
}

// A rename is durable once the folder that holds the name is flushed. The
// rename has happened by then, so a failure here is not reported.
void SyncFolderOf(const char* path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileHandle CreateFileA(const char* path, FileMode mode, PathCoding) {
  int fd = -1;
  if (mode == FileMode::OpenForReading) {
    if (ShouldFail(FaultKind::Open)) {
      Fail(EIO);
      return kNoFile;
    }
    fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      // A directory opens for reading on POSIX but not as a Win32 file.
      struct stat st {};
      if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(EISDIR);
        return kNoFile;
      }
    }
  } else {
    if (ShouldFail(FaultKind::Create)) {
      Fail(EIO);
      return kNoFile;
    }
    const int how = mode == FileMode::CreateAlways ? O_TRUNC : O_EXCL;
    const mode_t permissions = mode == FileMode::CreateNewPrivate ? 0600 : 0644;
    fd = ::open(path, O_RDWR | O_CREAT | how | O_CLOEXEC, permissions);
  }
  if (fd < 0) {
    Fail(errno);
    return kNoFile;
  }
  lastError = FileError::None;
  lastErrno = 0;
  return fd;
}

bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done) {
  *done = 0;
  auto* p = static_cast<char*>(buffer);
  while (*done < count) {
    const ssize_t n = ::read(static_cast<int>(file), p + *done, count - *done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
      return false;
    }
    if (n == 0) break;
    *done += static_cast<std::uint32_t>(n);
  }
  return true;
}

bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* done) {
  *done = 0;
  if (ShouldFail(FaultKind::Write)) {
    Fail(ENOSPC);
    return false;
  }
  const auto* p = static_cast<const char*>(buffer);
  while (*done < count) {
    const ssize_t n = ::write(static_cast<int>(file), p + *done, count - *done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
      return false;
    }
    *done += static_cast<std::uint32_t>(n);
  }
  return true;
}

void SetFilePointer(FileHandle file, std::uint32_t offset) {
  if (::lseek(static_cast<int>(file), static_cast<off_t>(offset), SEEK_SET) < 0) Fail(errno);
}

std::uint32_t GetFileSize(FileHandle file) {
  struct stat st {};
  if (::fstat(static_cast<int>(file), &st) != 0) {
    Fail(errno);
    return 0;
  }
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(st.st_size));
}

bool FlushFileBuffers(FileHandle file) {
  if (ShouldFail(FaultKind::Flush)) {
    Fail(EIO);
    return false;
  }
  // The data and the size, not the times: what a reader needs, and the
  // quicker of the two.
  if (::fdatasync(static_cast<int>(file)) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

bool CloseHandle(FileHandle file) {
  if (::close(static_cast<int>(file)) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

bool GetFileStamp(FileHandle file, FileStamp* stamp) {
  struct stat st {};
  if (::fstat(static_cast<int>(file), &st) != 0) {
    Fail(errno);
    return false;
  }
  stamp->device = static_cast<std::uint64_t>(st.st_dev);
  stamp->id = static_cast<std::uint64_t>(st.st_ino);
  stamp->modified = std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  stamp->changed = std::int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec;
  stamp->size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

FileHandle CreateUnnamedFileA(const char* nearPath, FileMode mode, PathCoding) {
#ifdef O_TMPFILE
  // The name is given through the descriptor's entry in /proc.
  if (::access("/proc/self/fd", X_OK) != 0) {
    lastError = FileError::Unsupported;
    lastErrno = EOPNOTSUPP;
    return kNoFile;
  }
  const mode_t permissions = mode == FileMode::CreateNewPrivate ? 0600 : 0644;
  const int fd = ::open(FolderOf(nearPath).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, permissions);
  if (fd < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
      lastError = FileError::Unsupported;
      lastErrno = errno;
    } else {
      Fail(errno);
    }
    return kNoFile;
  }
  if (ShouldFail(FaultKind::Create)) {
    ::close(fd);
    Fail(EIO);
    return kNoFile;
  }
  lastError = FileError::None;
  return fd;
#else
  static_cast<void>(nearPath);
  static_cast<void>(mode);
  lastError = FileError::Unsupported;
  lastErrno = EOPNOTSUPP;
  return kNoFile;
#endif
}

bool NameFileA(FileHandle file, const char* path, PathCoding) {
  const std::string entry = "/proc/self/fd/" + std::to_string(file);
  if (::linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

bool MoveFileExA(const char* from, const char* to, PathCoding) {
  if (ShouldFail(FaultKind::Rename)) {
    Fail(EIO);
    return false;
  }
  if (std::rename(from, to) != 0) {
    Fail(errno);
    return false;
  }
  SyncFolderOf(to);
  return true;
}

bool DeleteFileA(const char* path, PathCoding) {
  if (::unlink(path) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

FileError GetLastError() { return lastError; }

std::string DescribeLastError() {
  return lastError == FileError::None ? std::string() : std::strerror(lastErrno);
}

std::string ResolveFileLinks(const char* path, PathCoding) {
  std::string target = path;
  // The bound of the kernel's own resolution (ELOOP): a loop of links ends.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) break;
    const std::string next(link.data(), static_cast<std::size_t>(n));
    if (next[0] == '/') {
      target = next;
    } else {
      // Relative to the folder that holds the link.
      const std::size_t slash = target.rfind('/');
      target = slash == std::string::npos ? next : target.substr(0, slash + 1) + next;
    }
  }
  return target;
}

bool MayWriteFile(const char* path, PathCoding) {
  // The effective ids, as an open for writing would use them.
  if (::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0 || errno == ENOENT) return true;
  Fail(errno);
  return false;
}

bool CopyFileAttributes(const char* from, const char* to, PathCoding) {
  struct stat st {};
  if (::stat(from, &st) != 0) return errno == ENOENT;
  // Owner first: a change of owner clears the set-id bits that the mode
  // then restores. Only a privileged process may give a file away, and a
  // group only its member; elsewhere the new file stays the writer's.
  if (::chown(to, st.st_uid, st.st_gid) != 0 &&
      ::chown(to, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Neither: the new file stays the writer's, with the mode below.
  }
  if (::chmod(to, st.st_mode & 07777) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

}  // namespace stavkoll::platform
