#include "userdict/dictionary_writer.h"

#include <cstring>

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_format.h"
#include "platform/file.h"
#include "userdict/file_replacement.h"

namespace stavkoll::userdict {
namespace {

namespace format = dictionary::format;

bool WriteAll(dictionary::DictionaryFile& file, const void* bytes, std::uint32_t count) {
  return file.Write(bytes, count) == count;
}

}  // namespace

Alphabet CollectAlphabet(const unsigned char* block, std::uint32_t length) {
  bool seen[256] = {};
  for (std::uint32_t i = 0; i < length; ++i) seen[block[i]] = true;
  Alphabet alphabet{};
  for (unsigned value = 1; value < 256; ++value) {
    if (seen[value]) alphabet.bytes[alphabet.length++] = static_cast<unsigned char>(value);
  }
  return alphabet;
}

void InitDictionaryHeader(unsigned char* header, std::uint32_t alphabetLength) {
  std::memset(header, 0, format::kHeaderLength);
  std::memcpy(header + format::kMagic, "WP", 3);
  format::WriteLE32(header + format::kHeaderLengthField, format::kHeaderLength);
  header[format::kVersionByte] = 2;
  format::WriteLE32(header + format::kWordDataOffset, format::kHeaderLength + alphabetLength);
  format::WriteLE32(header + format::kAlphabetOffset, format::kHeaderLength);
  format::WriteLE32(header + format::kAlphabetLength, alphabetLength);
}

bool WriteDictionaryFile(const unsigned char* data, std::uint32_t length,
                         dictionary::DictionaryFile& file, const char* label,
                         std::uint32_t alphabetLength, const unsigned char* alphabet) {
  unsigned char header[format::kHeaderLength];
  InitDictionaryHeader(header, alphabetLength);
  format::WriteLE32(header + format::kWordDataLength, length);
  if (label != nullptr) {
    // A label of 64 bytes fills the field; byte 90 still ends it.
    for (std::uint32_t i = 0; i < format::kLabelLength && label[i] != '\0'; ++i) {
      header[format::kLabel + i] = static_cast<unsigned char>(label[i]);
    }
  }
  header[format::kLabelEnd] = 0;
  format::WriteLE32(header + format::kCaseSensitive, 1);
  if (!WriteAll(file, header, sizeof header)) return false;
  if (alphabetLength > 0 && !WriteAll(file, alphabet, alphabetLength)) return false;
  return WriteAll(file, data, length);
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
  return WriteEmptyDictionary(path, label, ExistingFile::Replace);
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
