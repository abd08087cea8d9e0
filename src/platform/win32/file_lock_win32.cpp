// The folder lock on Windows: a named mutex per folder. LockFileEx would need
// a handle held open on the dictionary file, and a file held open cannot be
// replaced by MoveFileExA.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/file_lock.h"

namespace stavkoll::platform {
namespace {

// The folder's full path, in capitals, since Windows paths ignore case: two
// spellings of one folder must find one mutex, also one spelled in the ANSI
// code page (a library save) and one in UTF-8 (the speller layer's).
std::wstring FolderKey(const char* path, PathCoding coding) {
  const UINT page = coding == PathCoding::Utf8 ? CP_UTF8 : CP_ACP;
  const int length = ::MultiByteToWideChar(page, 0, path, -1, nullptr, 0);
  std::wstring wide(length > 0 ? static_cast<std::size_t>(length) : 1, L'\0');
  if (length > 0) ::MultiByteToWideChar(page, 0, path, -1, wide.data(), length);
  wchar_t full[MAX_PATH];
  wchar_t* name = nullptr;
  const DWORD n = ::GetFullPathNameW(wide.c_str(), MAX_PATH, full, &name);
  std::wstring folder;
  if (n == 0 || n >= MAX_PATH) {
    folder = wide.c_str();
  } else {
    folder.assign(full, name != nullptr ? static_cast<std::size_t>(name - full) : n);
  }
  if (!folder.empty()) ::CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  return folder;
}

}  // namespace

LockHandle LockFolderOf(const char* path, PathCoding coding) {
  // A mutex name may not hold a backslash and is limited in length: the
  // folder goes in as a 64-bit FNV-1a hash. Two folders sharing a hash
  // only wait for each other.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : FolderKey(path, coding)) {
    hash = (hash ^ static_cast<std::uint64_t>(c == L'/' ? L'\\' : c)) * 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "Local\\stavkoll-folder-%016llx",
                static_cast<unsigned long long>(hash));
  HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name);
  if (mutex == nullptr) return kNoLock;
  const DWORD waited = ::WaitForSingleObject(mutex, kFolderLockWaitMs);
  // Abandoned: its last owner ended while holding it; it is ours now.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    ::CloseHandle(mutex);
    return waited == WAIT_TIMEOUT ? kLockBusy : kNoLock;
  }
  return reinterpret_cast<LockHandle>(mutex);
}

void UnlockFolder(LockHandle lock) {
  if (lock == kNoLock || lock == kLockBusy) return;
  HANDLE mutex = reinterpret_cast<HANDLE>(lock);
  ::ReleaseMutex(mutex);
  ::CloseHandle(mutex);
}

}  // namespace stavkoll::platform
