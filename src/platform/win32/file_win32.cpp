// The file functions on Windows: kernel32 itself.
#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/file.h"

namespace stavkoll::platform {
namespace {

thread_local FileError injectedError = FileError::None;

HANDLE ToHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

}  // namespace

FileHandle CreateFileA(const char* path, FileMode mode) {
  injectedError = FileError::None;
  HANDLE h;
  if (mode == FileMode::OpenForReading) {
    h = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  } else {
    if (ShouldFail(FaultKind::Create)) {
      injectedError = FileError::Other;
      return kNoFile;
    }
    h = ::CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (h == INVALID_HANDLE_VALUE) return kNoFile;
  return reinterpret_cast<FileHandle>(h);
}

bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done) {
  DWORD n = 0;
  const BOOL ok = ::ReadFile(ToHandle(file), buffer, count, &n, nullptr);
  *done = n;
  return ok != FALSE;
}

bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* done) {
  *done = 0;
  injectedError = FileError::None;
  if (ShouldFail(FaultKind::Write)) {
    injectedError = FileError::Other;
    return false;
  }
  DWORD n = 0;
  const BOOL ok = ::WriteFile(ToHandle(file), buffer, count, &n, nullptr);
  *done = n;
  return ok != FALSE;
}

void SetFilePointer(FileHandle file, std::uint32_t offset) {
  ::SetFilePointer(ToHandle(file), static_cast<LONG>(offset), nullptr, FILE_BEGIN);
}

std::uint32_t GetFileSize(FileHandle file) {
  const DWORD size = ::GetFileSize(ToHandle(file), nullptr);
  return size == INVALID_FILE_SIZE ? 0 : size;
}

bool FlushFileBuffers(FileHandle file) {
  injectedError = FileError::None;
  if (ShouldFail(FaultKind::Flush)) {
    injectedError = FileError::Other;
    return false;
  }
  return ::FlushFileBuffers(ToHandle(file)) != FALSE;
}

bool CloseHandle(FileHandle file) { return ::CloseHandle(ToHandle(file)) != FALSE; }

bool MoveFileExA(const char* from, const char* to) {
  injectedError = FileError::None;
  if (ShouldFail(FaultKind::Rename)) {
    injectedError = FileError::Other;
    return false;
  }
  return ::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool DeleteFileA(const char* path) { return ::DeleteFileA(path) != FALSE; }

// The one mapping of Win32 errors to the reasons the library tells apart.
FileError GetLastError() {
  if (injectedError != FileError::None) return injectedError;
  switch (::GetLastError()) {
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

}  // namespace stavkoll::platform
