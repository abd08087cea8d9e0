// Files, as the dictionary code and every replacement of a file need them.
// The Win32 backend calls the kernel32 functions of the same names (their
// wide forms for UTF-8 paths); the POSIX backend stands in for them.
#pragma once

#include <cstdint>
#include <string>

namespace stavkoll::platform {

using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class FileMode {
  // Read access, shared for reading with other openers, the file must exist.
  OpenForReading,
  // Read and write access, no sharing, created or truncated.
  CreateAlways,
  // As CreateAlways, but fails (FileError::Exists) when the name is taken.
  CreateNew,
  // As CreateNew, and on POSIX open to its owner alone (0600) whatever the
  // umask: for a file that takes another file's mode next (the copy of a
  // 0600 dictionary must not be readable by others in between).
  CreateNewPrivate,
};

// The reason of the last failed file operation of this thread.
enum class FileError { None, AccessDenied, NotFound, Exists, Unsupported, Other };

// How the bytes of a path name a file on Windows: in the ANSI code page, as
// the library's exports take them, or in UTF-8, as the speller layer keeps
// them (a personal dictionary under C:\Users\Łukasz has a name the ANSI
// code page cannot spell). On POSIX a path is its bytes either way.
enum class PathCoding { Ansi, Utf8 };

// What tells one version of a file from the next. A save puts a new file in
// the old one's place, so its identity changes together with its times; two
// stamps are equal only for the same, unchanged file.
struct FileStamp {
  std::uint64_t device = 0;    // device / volume serial number
  std::uint64_t id = 0;        // inode / file index
  std::int64_t modified = 0;   // last write, in the platform's finest unit
  std::int64_t changed = 0;    // last change of the file's data or its entry
  std::uint64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

// kNoFile on failure; GetLastError then tells why.
FileHandle CreateFileA(const char* path, FileMode mode, PathCoding coding = PathCoding::Ansi);
// True when the call succeeded; *done holds the bytes moved (may be short).
[[nodiscard]] bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done);
[[nodiscard]] bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* done);
// Moves to offset from the start of the file.
void SetFilePointer(FileHandle file, std::uint32_t offset);
// The low 32 bits of the file's length; 0 on failure.
std::uint32_t GetFileSize(FileHandle file);
// Forces written bytes to the storage device.
[[nodiscard]] bool FlushFileBuffers(FileHandle file);
[[nodiscard]] bool CloseHandle(FileHandle file);
// The stamp of an open file; false when the platform cannot tell.
[[nodiscard]] bool GetFileStamp(FileHandle file, FileStamp* stamp);
// A new file, read and write access, in the folder that holds nearPath,
// without a name until NameFileA gives it one: a process killed before that
// leaves nothing behind. mode is FileMode::CreateNew or CreateNewPrivate,
// for the permissions. kNoFile with FileError::Unsupported where the system
// or the file system cannot make such a file (Windows; Linux before 3.11,
// some network file systems): the caller then creates a named file, and
// only that create counts as the operation for fault injection.
FileHandle CreateUnnamedFileA(const char* nearPath, FileMode mode,
                              PathCoding coding = PathCoding::Ansi);
// Gives a file from CreateUnnamedFileA the name path, in the same folder;
// false with FileError::Exists when a file has that name.
[[nodiscard]] bool NameFileA(FileHandle file, const char* path, PathCoding coding = PathCoding::Ansi);
// Renames from over to, replacing to, and returns once the rename is durable.
[[nodiscard]] bool MoveFileExA(const char* from, const char* to, PathCoding coding = PathCoding::Ansi);
// Also where a caller clears up after a failure it reports already, so the
// result may go unread.
bool DeleteFileA(const char* path, PathCoding coding = PathCoding::Ansi);
FileError GetLastError();
// The system's own words for the last failed file operation of this thread
// ("No space left on device"), for a message that a person reads.
std::string DescribeLastError();

// The file that a write meant for path must replace: path itself, or, when
// path is a symbolic link, the file the link (and any link it leads to)
// names, which need not exist. A rename onto the link itself would put a
// plain file in its place and never reach the linked file.
std::string ResolveFileLinks(const char* path, PathCoding coding = PathCoding::Ansi);

// False, with FileError::AccessDenied, when a file stands at path that this
// process may not write (a read-only file); true when it may, or when
// nothing stands there. A rename needs only the folder's permission, so a
// replacement asks this first.
bool MayWriteFile(const char* path, PathCoding coding = PathCoding::Ansi);

// Gives the file at to the attributes of the file at from that a
// replacement must keep: on POSIX its mode, and its owner and group where
// the process may set them; on Windows its hidden, system and archive
// flags. True when from is missing. False when they cannot be set.
[[nodiscard]] bool CopyFileAttributes(const char* from, const char* to, PathCoding coding = PathCoding::Ansi);

}  // namespace stavkoll::platform
