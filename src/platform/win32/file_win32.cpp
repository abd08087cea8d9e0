// The file functions on Windows: kernel32 itself.
#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/file.h"

namespace stavkoll::platform {
namespace {

// The reason of the last failure, taken when it happens: the Win32 last
// error would be overwritten by any call made before the library asks
// (closing the file, freeing memory).
thread_local FileError lastError = FileError::None;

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
    default:
      return FileError::Other;
  }
}

// Keeps the reason of a failed call and gives false.
bool Fail() {
  lastError = Map(::GetLastError());
  if (lastError == FileError::None) lastError = FileError::Other;
  return false;
}

// An injected fault: a failure with no Win32 reason.
bool Inject() {
  lastError = FileError::Other;
  return false;
}

HANDLE ToHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

}  // namespace

FileHandle CreateFileA(const char* path, FileMode mode) {
  HANDLE h;
  if (mode == FileMode::OpenForReading) {
    h = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  } else {
    if (ShouldFail(FaultKind::Create)) {
      Inject();
      return kNoFile;
    }
    h = ::CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (h == INVALID_HANDLE_VALUE) {
    Fail();
    return kNoFile;
  }
  lastError = FileError::None;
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

bool MoveFileExA(const char* from, const char* to) {
  if (ShouldFail(FaultKind::Rename)) return Inject();
  return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE ||
         Fail();
}

bool DeleteFileA(const char* path) { return ::DeleteFileA(path) != FALSE || Fail(); }

FileError GetLastError() { return lastError; }

}  // namespace stavkoll::platform
