// The one way a file reaches its place on disk, for every writer of files:
// the library's dictionaries, the speller layer's plain-text personal lists
// and the build-time compilers' output. No write leaves a file half written,
// loses a word to another process's save, or changes what the file is.
//
// The new file is written beside the old one, flushed to the device, given a
// name of its own and only then renamed into the old one's place, and the
// folder is flushed after the rename. Where the system allows (Linux), it
// has no name at all until it is complete, so a process killed while
// writing leaves no temporary file behind; elsewhere such a file stays
// under its unique name, from a replacement that never returned. The flush
// comes before the rename, not after it: a rename of bytes still in memory
// survives a killed process but not a power cut, after which the name could
// stand for an empty file and every word of the user be gone, not only the
// newest. Once ReplaceFile has returned Replaced the bytes are on the
// device, so a process killed right after keeps them.
//
// A hard link to the file is split by a replacement: the rename gives the
// name a new file, and the other names keep the old one. That is the cost
// of never leaving a half-written file behind. A symbolic link stays a
// link: the file it leads to is replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file.h"
#include "platform/file_lock.h"

namespace stavkoll::platform {

// The file that a write to a path replaces, held for as long as the object
// lives: path's symbolic links are followed to the file they lead to, and
// the folder lock (platform/file_lock.h) of that file is taken, so that
// whatever the holder reads of the file stays what is on disk until its
// replacement stands. Where the platform cannot lock, the replacement
// still works, only unguarded against other processes.
class ReplacementTarget {
 public:
  explicit ReplacementTarget(const char* path, PathCoding coding = PathCoding::Ansi);
  ReplacementTarget(const ReplacementTarget&) = delete;
  ReplacementTarget& operator=(const ReplacementTarget&) = delete;
  ~ReplacementTarget();

  // The file to replace, in the coding it was given in; it need not exist.
  const char* Path() const { return path_.c_str(); }
  PathCoding Coding() const { return coding_; }
  // Another process kept the folder lock for all of the wait; ReplaceFile
  // then refuses, since its merge would not be guarded.
  bool Busy() const { return lock_ == kLockBusy; }

 private:
  std::string path_;
  PathCoding coding_;
  LockHandle lock_;
};

// The new file while a replacement's writer fills it.
class NewFile {
 public:
  explicit NewFile(FileHandle file) : file_(file) {}
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Appends count bytes; false when the write fails or is short, with the
  // platform's reason (GetLastError, DescribeLastError).
  [[nodiscard]] bool Write(const void* bytes, std::uint32_t count);

 private:
  FileHandle file_;
};

enum class ReplaceResult {
  Replaced,
  // The platform denied access, also for a read-only file, which is
  // refused rather than replaced through the rename its folder would allow.
  AccessDenied,
  Failed,
};

// What a replacement puts into the new file. An interface rather than a
// std::function, so that handing it over allocates nothing.
class FileContents {
 public:
  virtual ~FileContents() = default;
  // Writes all of the contents into file, in as many writes as it likes;
  // false when one of them failed.
  [[nodiscard]] virtual bool WriteTo(NewFile& file) const = 0;
};

// Writes a new file with contents in target's place, and gives it the old
// one's mode and, where the process may set it, its owner (Windows: its
// hidden, system and archive flags). A read-only file, or a folder that
// may not be written, is refused before anything is written. On any
// failure the file is as it was, the temporary file is gone, and
// GetLastError and DescribeLastError tell why.
[[nodiscard]] ReplaceResult ReplaceFile(const ReplacementTarget& target,
                                        const FileContents& contents);

// The same for contents held in memory, written in one piece.
[[nodiscard]] ReplaceResult ReplaceFile(const ReplacementTarget& target, const void* bytes,
                                        std::size_t size);

// True only when opening path fails because nothing stands there; a file
// that exists but cannot be read is not missing, and must not be written
// over as though it were.
[[nodiscard]] bool FileIsMissing(const char* path, PathCoding coding = PathCoding::Ansi);

// What a look at path finds. A file is there only when it opens for reading;
// a failure for any reason but "nothing there" (no permission, an I/O error,
// no descriptor left, a folder in its place) tells neither way.
enum class FilePresence { Missing, There, Unknown };
[[nodiscard]] FilePresence LookForFile(const char* path, PathCoding coding = PathCoding::Ansi);

}  // namespace stavkoll::platform
