// Files, as the dictionary code needs them. The Win32 backend calls the
// kernel32 functions of the same names; the POSIX backend stands in for them.
#pragma once

#include <cstdint>

namespace stavkoll::platform {

using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class FileMode {
  // Read access, shared for reading with other openers, the file must exist.
  OpenForReading,
  // Read and write access, no sharing, created or truncated.
  CreateAlways,
};

// The reason of the last failed file operation of this thread.
enum class FileError { None, AccessDenied, NotFound, Other };

// kNoFile on failure; GetLastError then tells why.
FileHandle CreateFileA(const char* path, FileMode mode);
// True when the call succeeded; *done holds the bytes moved (may be short).
bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done);
bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* done);
// Moves to offset from the start of the file.
void SetFilePointer(FileHandle file, std::uint32_t offset);
// The low 32 bits of the file's length; 0 on failure.
std::uint32_t GetFileSize(FileHandle file);
// Forces written bytes to the storage device.
bool FlushFileBuffers(FileHandle file);
bool CloseHandle(FileHandle file);
// Renames from over to, replacing to, and returns once the rename is durable.
bool MoveFileExA(const char* from, const char* to);
bool DeleteFileA(const char* path);
FileError GetLastError();

}  // namespace stavkoll::platform
