// The file behind every dictionary read and write. Holds one platform handle
// or none, and closes a handle it still holds when destroyed, so no way out of
// a load or a write leaves a file open.
#pragma once

#include <cstdint>

#include "platform/file.h"

namespace stavkoll::dictionary {

class DictionaryFile {
 public:
  DictionaryFile() = default;
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;
  // Closing a file that is being dropped reports to nobody: a writer that
  // needs its bytes on disk has called Flush and Close itself.
  ~DictionaryFile() { (void)Close(); }

  // An existing file, read access, shared for reading with other openers.
  [[nodiscard]] bool OpenForReading(const char* path);
  // Creates or truncates the file: read and write access, no sharing.
  [[nodiscard]] bool Create(const char* path);
  // Creates the file only where nothing stands yet (FileError::Exists);
  // mode is FileMode::CreateNew or FileMode::CreateNewPrivate.
  [[nodiscard]] bool CreateNew(const char* path, platform::FileMode mode);
  // A file without a name yet, in the folder that holds nearPath
  // (platform::CreateUnnamedFileA); Name gives it one.
  [[nodiscard]] bool CreateUnnamed(const char* nearPath, platform::FileMode mode);
  [[nodiscard]] bool Name(const char* path);
  // Bytes moved; 0 without a handle or when the call fails. Callers compare
  // the count with what they asked for: a short read is a failure.
  std::uint32_t Read(void* buffer, std::uint32_t count);
  std::uint32_t Write(const void* buffer, std::uint32_t count);
  void Seek(std::uint32_t offset);
  // The file's length (low 32 bits), 0 without a handle.
  std::uint32_t Size();
  // Forces the written bytes to storage; false without a handle.
  [[nodiscard]] bool Flush();
  // The stamp of the open file; false without a handle.
  [[nodiscard]] bool Stamp(platform::FileStamp* stamp);
  // The platform's result, false without a handle. Opening another file
  // closes the one open first, without a result.
  [[nodiscard]] bool Close();
  bool IsOpen() const { return handle_ != platform::kNoFile; }

 private:
  platform::FileHandle handle_ = platform::kNoFile;
};

}  // namespace stavkoll::dictionary
