/*
 * Writes the parts of a dictionary file and brings a record's word list back in line with its
 * file. The file's layout is header, alphabet, word data, and the header carries the lengths of
 * the other two. EnsureLoaded goes through ReloadDictionary, which also refreshes the registry's
 * alphabet after a successful load.
 */
#include "userdict/dictionary_writer.h"

#include <cstring>

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_format.h"
#include "platform/file.h"
#include "userdict/file_replacement.h"

namespace stavkoll::userdict {
namespace {

namespace format = dictionary::format;

bool WriteAll(platform::NewFile& file, const void* bytes, std::uint32_t count) {
  return file.Write(bytes, count);
}

}  // namespace

// Stops at the first write that fails and undoes nothing, so after false the file may hold only
// its first parts. With alphabetLength 0 the alphabet pointer is not used.
bool WriteDictionaryFile(const unsigned char* data, std::uint32_t length,
                         platform::NewFile& file, const char* label,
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

ResultCode CreateDictionary(const dictionary::DictionaryRegistry& registry, const char* path,
                            const char* label) {
  // Both checks come before the write, which may replace an existing file. A path already open
  // wins over a label in use.
  if (registry.FindByPath(path) != nullptr) return TRV_ERR_ALREADY_OPEN;
  if (registry.FindByLabel(label) != nullptr) return TRV_ERR_STATE;
  return WriteEmptyDictionary(path, label, ExistingFile::Replace);
}

ResultCode ReloadDictionary(dictionary::DictionaryRecord& rec,
                            const dictionary::DictionaryRegistry& registry) {
  rec.wordList.reset();
  const ResultCode r = dictionary::LoadDictionary(rec, nullptr);
  // The file is written and loaded; rules that could not follow a changed
  // alphabet stay as they were, for the alphabet before the save.
  if (r == TRV_OK) (void)registry.RefreshAlphabet();
  return r;
}

ResultCode EnsureLoaded(dictionary::DictionaryRecord& rec,
                        const dictionary::DictionaryRegistry& registry) {
  // A record that is not editable passes even without a word list, so TRV_OK does not promise one.
  if (rec.wordList != nullptr || rec.editable == 0) return TRV_OK;
  return ReloadDictionary(rec, registry);
}

}  // namespace stavkoll::userdict
