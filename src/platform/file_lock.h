// The exclusive lock that processes take in turn before they replace a
// dictionary file, so that one process's read of the file, merge and write
// never interleaves with another's: without it, two saves that started from
// the same file each write it back with only their own new words.
//
// The lock belongs to the folder that holds the file, not to the file: a
// replacement puts a new file in the old one's place, so a lock held on the
// old file would not stop the next process, which opens the new one, and a
// file that does not exist yet could not be locked at all. On POSIX it is
// flock on the folder; on Windows a named mutex for the folder's full path,
// since a file that is held open cannot be replaced there. Only processes
// that take the lock wait for each other; it never keeps anyone from reading.
#pragma once

#include <cstdint>

#include "platform/file.h"

namespace stavkoll::platform {

using LockHandle = std::intptr_t;
inline constexpr LockHandle kNoLock = -1;
// Another process held the lock for all of kFolderLockWaitMs: a holder that
// stopped (an editor in the debugger, "flock -x DIR sleep 60") must not
// freeze every save of the folder, so the writer gives up and says so.
inline constexpr LockHandle kLockBusy = -2;
inline constexpr unsigned kFolderLockWaitMs = 3000;

// Waits until this process holds the lock of the folder that holds path,
// retrying with growing pauses for at most kFolderLockWaitMs, and gives it;
// kLockBusy when another process held it all the time; kNoLock when the
// platform cannot lock that folder (a network file system without locks),
// and the caller then goes on unlocked. A process that ends holding the
// lock releases it.
LockHandle LockFolderOf(const char* path, PathCoding coding = PathCoding::Ansi);
// Accepts kNoLock and kLockBusy.
void UnlockFolder(LockHandle lock);

}  // namespace stavkoll::platform
