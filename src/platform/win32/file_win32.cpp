// The file functions on Windows: kernel32 itself, the ANSI functions for
// ANSI paths and the wide ones for UTF-8 paths.
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/fault_injection.h"
#include "platform/file.h"

namespace stavkoll::platform {
namespace {

// The reason of the last failure, taken when it happens: the Win32 last
// error would be overwritten by any call made before the library asks
// (closing the file, freeing memory).
thread_local FileError lastError = FileError::None;
// The Win32 error behind lastError, for DescribeLastError.
thread_local DWORD lastCode = ERROR_SUCCESS;

// The one mapping of Win32 errors to the reasons the library tells apart.
FileError Map(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS:
      return FileError::None;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return FileError::AccessDenied;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FileError::NotFound;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileError::Exists;
    default:
      return FileError::Other;
  }
}

// Keeps the reason of a failed call and gives false.
bool Fail() {
  lastCode = ::GetLastError();
  lastError = Map(lastCode);
  if (lastError == FileError::None) lastError = FileError::Other;
  return false;
}

// An injected fault: a failure with no Win32 reason.
bool Inject() {
  lastError = FileError::Other;
  lastCode = ERROR_WRITE_FAULT;
  return false;
}

HANDLE ToHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

std::wstring WideOf(const char* utf8) {
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n);
  wide.resize(static_cast<std::size_t>(n - 1));
  return wide;
}

std::string Utf8Of(const wchar_t* wide, int length) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string utf8(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), n, nullptr, nullptr);
  return utf8;
}

// The calls that take a path, in the form its coding needs.
HANDLE OpenPath(const char* path, PathCoding coding, DWORD access, DWORD share,
                DWORD disposition, DWORD flags) {
  if (coding == PathCoding::Utf8) {
    return ::CreateFileW(WideOf(path).c_str(), access, share, nullptr, disposition, flags,
                         nullptr);
  }
  return ::CreateFileA(path, access, share, nullptr, disposition, flags, nullptr);
}

DWORD AttributesOf(const char* path, PathCoding coding) {
  return coding == PathCoding::Utf8 ? ::GetFileAttributesW(WideOf(path).c_str())
                                    : ::GetFileAttributesA(path);
}

BOOL SetAttributes(const char* path, PathCoding coding, DWORD attributes) {
  return coding == PathCoding::Utf8 ? ::SetFileAttributesW(WideOf(path).c_str(), attributes)
                                    : ::SetFileAttributesA(path, attributes);
}

BOOL MoveReplacing(const char* from, const char* to, PathCoding coding) {
  constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  return coding == PathCoding::Utf8
             ? ::MoveFileExW(WideOf(from).c_str(), WideOf(to).c_str(), kFlags)
             : ::MoveFileExA(from, to, kFlags);
}

// The final name of an open file in the coding of the path it was opened
// by, as "\\?\C:\..." or "\\?\UNC\server\..."; empty when unknown.
std::string FinalNameOf(HANDLE h, PathCoding coding) {
  if (coding == PathCoding::Utf8) {
    wchar_t final[MAX_PATH + 8];
    const DWORD n = ::GetFinalPathNameByHandleW(h, final, MAX_PATH + 8, FILE_NAME_NORMALIZED);
    if (n == 0 || n >= MAX_PATH + 8) return std::string();
    return Utf8Of(final, static_cast<int>(n));
  }
  char final[MAX_PATH + 8];
  const DWORD n = ::GetFinalPathNameByHandleA(h, final, sizeof final, FILE_NAME_NORMALIZED);
  if (n == 0 || n >= sizeof final) return std::string();
  return std::string(final, n);
}

}  // namespace

FileHandle CreateFileA(const char* path, FileMode mode, PathCoding coding) {
  HANDLE h;
  if (mode == FileMode::OpenForReading) {
    if (ShouldFail(FaultKind::Open)) {
      Inject();
      return kNoFile;
    }
    // A file that another process is replacing this moment is held by its
    // rename for a few milliseconds, with a sharing violation to anyone who
    // opens it meanwhile. That is no reason to call the file unreadable, so
    // the open is tried again for about a second, as the rename is.
    constexpr int kTries = 40;
    constexpr DWORD kPauseMs = 25;
    for (int i = 1;; ++i) {
      h = OpenPath(path, coding, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                   FILE_ATTRIBUTE_NORMAL);
      if (h != INVALID_HANDLE_VALUE || i == kTries ||
          ::GetLastError() != ERROR_SHARING_VIOLATION) {
        break;
      }
      ::Sleep(kPauseMs);
    }
  } else {
    if (ShouldFail(FaultKind::Create)) {
      Inject();
      return kNoFile;
    }
    h = OpenPath(path, coding, GENERIC_READ | GENERIC_WRITE, 0,
                 mode == FileMode::CreateAlways ? CREATE_ALWAYS : CREATE_NEW,
                 FILE_ATTRIBUTE_NORMAL);
  }
  if (h == INVALID_HANDLE_VALUE) {
    Fail();
    return kNoFile;
  }
  lastError = FileError::None;
  lastCode = ERROR_SUCCESS;
  return reinterpret_cast<FileHandle>(h);
}

bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done) {
  DWORD n = 0;
  const BOOL ok = ::ReadFile(ToHandle(file), buffer, count, &n, nullptr);
  *done = n;
  return ok != FALSE || Fail();
}

bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* done) {
  *done = 0;
  if (ShouldFail(FaultKind::Write)) return Inject();
  DWORD n = 0;
  const BOOL ok = ::WriteFile(ToHandle(file), buffer, count, &n, nullptr);
  *done = n;
  return ok != FALSE || Fail();
}

void SetFilePointer(FileHandle file, std::uint32_t offset) {
  // With a high word given, the low word counts as unsigned: offsets from
  // 2 GiB on stay forward moves.
  LONG high = 0;
  ::SetLastError(NO_ERROR);
  if (::SetFilePointer(ToHandle(file), static_cast<LONG>(offset), &high, FILE_BEGIN) ==
          INVALID_SET_FILE_POINTER &&
      ::GetLastError() != NO_ERROR) {
    Fail();
  }
}

std::uint32_t GetFileSize(FileHandle file) {
  // INVALID_FILE_SIZE is also the low word of a file of 4 GiB - 1 bytes.
  ::SetLastError(NO_ERROR);
  const DWORD size = ::GetFileSize(ToHandle(file), nullptr);
  if (size == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) {
    Fail();
    return 0;
  }
  return size;
}

bool FlushFileBuffers(FileHandle file) {
  if (ShouldFail(FaultKind::Flush)) return Inject();
  return ::FlushFileBuffers(ToHandle(file)) != FALSE || Fail();
}

bool CloseHandle(FileHandle file) { return ::CloseHandle(ToHandle(file)) != FALSE || Fail(); }

bool GetFileStamp(FileHandle file, FileStamp* stamp) {
  BY_HANDLE_FILE_INFORMATION info;
  if (::GetFileInformationByHandle(ToHandle(file), &info) == FALSE) return Fail();
  auto join = [](DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
  };
  stamp->device = info.dwVolumeSerialNumber;
  stamp->id = join(info.nFileIndexHigh, info.nFileIndexLow);
  stamp->modified = static_cast<std::int64_t>(
      join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
  stamp->changed = static_cast<std::int64_t>(
      join(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime));
  stamp->size = join(info.nFileSizeHigh, info.nFileSizeLow);
  return true;
}

FileHandle CreateUnnamedFileA(const char*, FileMode, PathCoding) {
  lastError = FileError::Unsupported;
  lastCode = ERROR_NOT_SUPPORTED;
  return kNoFile;
}

bool NameFileA(FileHandle, const char*, PathCoding) {
  lastError = FileError::Unsupported;
  lastCode = ERROR_NOT_SUPPORTED;
  return false;
}

bool MoveFileExA(const char* from, const char* to, PathCoding coding) {
  if (ShouldFail(FaultKind::Rename)) return Inject();
  // A file that any process holds open cannot be replaced on Windows, and
  // another process may be loading it this moment (a load holds it for a
  // few milliseconds). The rename is tried again for about a second before
  // access counts as denied; a read-only file never gets this far.
  constexpr int kTries = 40;
  constexpr DWORD kPauseMs = 25;
  for (int i = 1;; ++i) {
    if (MoveReplacing(from, to, coding) != FALSE) return true;
    const DWORD error = ::GetLastError();
    if (i == kTries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) {
      return Fail();
    }
    ::Sleep(kPauseMs);
  }
}

bool DeleteFileA(const char* path, PathCoding coding) {
  const BOOL deleted = coding == PathCoding::Utf8 ? ::DeleteFileW(WideOf(path).c_str())
                                                  : ::DeleteFileA(path);
  return deleted != FALSE || Fail();
}

FileError GetLastError() { return lastError; }

std::string DescribeLastError() {
  if (lastError == FileError::None) return std::string();
  // The words of the POSIX build where they mean the same, so that a
  // message reads alike on both.
  switch (lastCode) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return "Permission denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "No such file or directory";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return "File exists";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "the file is in use";
    default:
      return "Windows error " + std::to_string(lastCode);
  }
}

std::string ResolveFileLinks(const char* path, PathCoding coding) {
  const DWORD attributes = AttributesOf(path, coding);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return path;
  }
  // The system follows the links when it opens the file; its final name is
  // the linked file's.
  HANDLE h = OpenPath(path, coding, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (h == INVALID_HANDLE_VALUE) return path;
  const std::string target = FinalNameOf(h, coding);
  ::CloseHandle(h);
  if (target.empty()) return path;
  // "\\?\C:\..." and "\\?\UNC\server\..." as the other calls take them.
  if (target.rfind("\\\\?\\UNC\\", 0) == 0) return "\\\\" + target.substr(8);
  if (target.rfind("\\\\?\\", 0) == 0) return target.substr(4);
  return target;
}

bool MayWriteFile(const char* path, PathCoding coding) {
  const DWORD attributes = AttributesOf(path, coding);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) {
    return true;
  }
  lastError = FileError::AccessDenied;
  lastCode = ERROR_ACCESS_DENIED;
  return false;
}

bool CopyFileAttributes(const char* from, const char* to, PathCoding coding) {
  const DWORD attributes = AttributesOf(from, coding);
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  const DWORD kept =
      attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
  return SetAttributes(to, coding, kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL) != FALSE || Fail();
}

}  // namespace stavkoll::platform
