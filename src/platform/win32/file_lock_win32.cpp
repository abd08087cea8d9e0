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
// spellings of one folder must find one mutex.
std::string FolderKey(const char* path) {
  char full[MAX_PATH];
  char* name = nullptr;
  const DWORD n = ::GetFullPathNameA(path, MAX_PATH, full, &name);
  std::string folder;
  if (n == 0 || n >= MAX_PATH) {
    folder = path;
  } else {
    folder.assign(full, name != nullptr ? static_cast<std::size_t>(name - full) : n);
  }
  if (!folder.empty()) ::CharUpperBuffA(folder.data(), static_cast<DWORD>(folder.size()));
  return folder;
}

}  // namespace

LockHandle LockFolderOf(const char* path) {
  // A mutex name may not hold a backslash and is limited in length: the
  // folder goes in as a 64-bit FNV-1a hash. Two folders sharing a hash
  // only wait for each other.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : FolderKey(path)) {
    hash = (hash ^ (c == '/' ? '\\' : c)) * 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "Local\\stavkoll-folder-%016llx",
                static_cast<unsigned long long>(hash));
  HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name);
  if (mutex == nullptr) return kNoLock;
  const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);
  // Abandoned: its last owner ended while holding it; it is ours now.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    ::CloseHandle(mutex);
    return kNoLock;
  }
  return reinterpret_cast<LockHandle>(mutex);
}

void UnlockFolder(LockHandle lock) {
  if (lock == kNoLock) return;
  HANDLE mutex = reinterpret_cast<HANDLE>(lock);
  ::ReleaseMutex(mutex);
  ::CloseHandle(mutex);
}

}  // namespace stavkoll::platform
