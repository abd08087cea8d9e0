#include "userdict/dictionary_writer.h"

#include <cstring>

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_format.h"
#include "platform/file.h"

namespace stavkoll::userdict {
namespace {

namespace format = dictionary::format;

// Appended to a path for the file that is written before it takes the path's
// place. Four bytes, so that a path of 255 bytes still fits the 259 that
// Windows allows; unusual enough not to be a dictionary of the host's.
constexpr char kTempSuffix[] = "~tmp";

// The one mapping of a failed create, write, flush, close or rename to a
// result: 10 when the platform denied access, else 7.
ResultCode FileFailure() {
  return platform::GetLastError() == platform::FileError::AccessDenied ? TRV_ERR_ACCESS_DENIED
                                                                        : TRV_ERR_CANNOT_CREATE;
}

bool WriteAll(dictionary::DictionaryFile& file, const void* bytes, std::uint32_t count) {
  return file.Write(bytes, count) == count;
}

}  // namespace

bool WriteDictionaryFile(const unsigned char* data, std::uint32_t length,
                         dictionary::DictionaryFile& file, const char* label,
                         std::uint32_t alphabetLength, const unsigned char* alphabet) {
  format::HeaderValues values;
  values.caseSensitive = 1;
  values.label = label;
  values.labelLength = format::kLabelLength;
  values.alphabetLength = alphabetLength;
  values.wordDataLength = length;
  unsigned char header[format::kHeaderLength];
  format::WriteHeader(values, header);
  if (!WriteAll(file, header, sizeof header)) return false;
  if (alphabetLength > 0 && !WriteAll(file, alphabet, alphabetLength)) return false;
  return WriteAll(file, data, length);
}

ResultCode ReplaceDictionaryFile(const char* path, const unsigned char* data,
                                 std::uint32_t length, const char* label) {
  const std::size_t pathLength = std::strlen(path);
  if (pathLength >= dictionary::kPathSize) return TRV_ERR_CANNOT_CREATE;
  char temp[dictionary::kPathSize + sizeof kTempSuffix];
  std::memcpy(temp, path, pathLength);
  std::memcpy(temp + pathLength, kTempSuffix, sizeof kTempSuffix);

  const format::Alphabet alphabet = format::CollectAlphabet(data, length);
  dictionary::DictionaryFile file;
  if (!file.Create(temp)) return FileFailure();
  ResultCode r = TRV_OK;
  if (!WriteDictionaryFile(data, length, file, label, alphabet.length, alphabet.bytes) ||
      !file.Flush()) {
    r = FileFailure();
  }
  // Some file systems report a failed write only when the file is closed.
  if (!file.Close() && r == TRV_OK) r = FileFailure();
  if (r == TRV_OK && !platform::MoveFileExA(temp, path)) r = FileFailure();
  if (r != TRV_OK) platform::DeleteFileA(temp);
  return r;
}

ResultCode WriteEmptyDictionary(const char* path, const char* label) {
  static constexpr unsigned char kNoWords[1] = {0};
  return ReplaceDictionaryFile(path, kNoWords, sizeof kNoWords, label);
}

bool FileIsMissing(const char* path) {
  dictionary::DictionaryFile file;
  if (file.OpenForReading(path)) return false;
  return platform::GetLastError() == platform::FileError::NotFound;
}

ResultCode CreateDictionary(const dictionary::DictionaryRegistry& registry, const char* path,
                            const char* label) {
  if (registry.FindByPath(path) != nullptr) return TRV_ERR_ALREADY_OPEN;
  if (registry.FindByLabel(label) != nullptr) return TRV_ERR_STATE;
  return WriteEmptyDictionary(path, label);
}

ResultCode ReloadDictionary(dictionary::DictionaryRecord& rec,
                            const dictionary::DictionaryRegistry& registry) {
  rec.wordList.reset();
  const ResultCode r = dictionary::LoadDictionary(rec, nullptr);
  if (r == TRV_OK) registry.RefreshAlphabet();
  return r;
}

ResultCode EnsureLoaded(dictionary::DictionaryRecord& rec,
                        const dictionary::DictionaryRegistry& registry) {
  if (rec.wordList != nullptr || rec.editable == 0) return TRV_OK;
  return ReloadDictionary(rec, registry);
}

}  // namespace stavkoll::userdict
