/*
 * Passes each operation on to the platform's file calls through the single handle the object
 * holds. The opening methods replace that handle, while the others test it first, so without an
 * open file they do nothing and any result is 0 or false.
 */
#include "dictionary/dictionary_file.h"

namespace stavkoll::dictionary {

bool DictionaryFile::OpenForReading(const char* path) {
  (void)Close();
  // The previous file is already closed here, so a failed open leaves the object with no file.
  handle_ = platform::CreateFileA(path, platform::FileMode::OpenForReading);
  return IsOpen();
}

bool DictionaryFile::Create(const char* path) {
  (void)Close();
  handle_ = platform::CreateFileA(path, platform::FileMode::CreateAlways);
  return IsOpen();
}

bool DictionaryFile::CreateNew(const char* path, platform::FileMode mode) {
  (void)Close();
  handle_ = platform::CreateFileA(path, mode);
  return IsOpen();
}

bool DictionaryFile::CreateUnnamed(const char* nearPath, platform::FileMode mode) {
  (void)Close();
  handle_ = platform::CreateUnnamedFileA(nearPath, mode);
  return IsOpen();
}

bool DictionaryFile::Name(const char* path) { return IsOpen() && platform::NameFileA(handle_, path); }

std::uint32_t DictionaryFile::Read(void* buffer, std::uint32_t count) {
  std::uint32_t done = 0;
  // A failed call gives 0 whatever it left in done, so a request for 0 bytes looks the same either
  // way.
  if (!IsOpen() || !platform::ReadFile(handle_, buffer, count, &done)) return 0;
  return done;
}

std::uint32_t DictionaryFile::Write(const void* buffer, std::uint32_t count) {
  std::uint32_t done = 0;
  if (!IsOpen() || !platform::WriteFile(handle_, buffer, count, &done)) return 0;
  return done;
}

void DictionaryFile::Seek(std::uint32_t offset) {
  if (IsOpen()) platform::SetFilePointer(handle_, offset);
}

std::uint32_t DictionaryFile::Size() { return IsOpen() ? platform::GetFileSize(handle_) : 0; }

bool DictionaryFile::Flush() { return IsOpen() && platform::FlushFileBuffers(handle_); }

bool DictionaryFile::Stamp(platform::FileStamp* stamp) {
  return IsOpen() && platform::GetFileStamp(handle_, stamp);
}

bool DictionaryFile::Close() {
  if (!IsOpen()) return false;
  const bool ok = platform::CloseHandle(handle_);
  // Forgotten even when closing failed, so the destructor cannot close the same handle twice.
  handle_ = platform::kNoFile;
  return ok;
}

}  // namespace stavkoll::dictionary
