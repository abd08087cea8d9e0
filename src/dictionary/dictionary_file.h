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
  ~DictionaryFile() { Close(); }

  // An existing file, read access, shared for reading with other openers.
  bool OpenForReading(const char* path);
  // Creates or truncates the file: read and write access, no sharing.
  bool Create(const char* path);
  // Creates the file only where nothing stands yet (FileError::Exists);
  // mode is FileMode::CreateNew or FileMode::CreateNewPrivate.
  bool CreateNew(const char* path, platform::FileMode mode);
  // A file without a name yet, in the folder that holds nearPath
  // (platform::CreateUnnamedFileA); Name gives it one.
  bool CreateUnnamed(const char* nearPath, platform::FileMode mode);
  bool Name(const char* path);
  // Bytes moved; 0 without a handle or when the call fails. Callers compare
  // the count with what they asked for: a short read is a failure.
  std::uint32_t Read(void* buffer, std::uint32_t count);
  std::uint32_t Write(const void* buffer, std::uint32_t count);
  void Seek(std::uint32_t offset);
  // The file's length (low 32 bits), 0 without a handle.
  std::uint32_t Size();
  // Forces the written bytes to storage; false without a handle.
  bool Flush();
  // The stamp of the open file; false without a handle.
  bool Stamp(platform::FileStamp* stamp);
  // The platform's result, false without a handle.
  bool Close();
  bool IsOpen() const { return handle_ != platform::kNoFile; }

 private:
  platform::FileHandle handle_ = platform::kNoFile;
};

}  // namespace stavkoll::dictionary
