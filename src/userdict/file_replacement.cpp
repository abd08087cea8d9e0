#include "userdict/file_replacement.h"

#include "dictionary/file_format.h"
#include "userdict/dictionary_writer.h"

namespace stavkoll::userdict {

ResultCode ReplaceDictionaryFile(const ReplacementTarget& target, const unsigned char* data,
                                 std::uint32_t length, const char* label) {
  const dictionary::format::Alphabet alphabet = dictionary::format::CollectAlphabet(data, length);
  switch (platform::ReplaceFile(target, [&](platform::NewFile& file) {
    return WriteDictionaryFile(data, length, file, label, alphabet.length, alphabet.bytes);
  })) {
    case platform::ReplaceResult::Replaced:
      return TRV_OK;
    case platform::ReplaceResult::AccessDenied:
      return TRV_ERR_ACCESS_DENIED;
    case platform::ReplaceResult::Failed:
      break;
  }
  return TRV_ERR_CANNOT_CREATE;
}

ResultCode WriteEmptyDictionary(const char* path, const char* label, ExistingFile existing) {
  static constexpr unsigned char kNoWords[1] = {0};
  const ReplacementTarget target(path);
  // Asked again under the lock: the caller's look may be old by now.
  if (existing == ExistingFile::Keep && !platform::FileIsMissing(target.Path())) return TRV_OK;
  return ReplaceDictionaryFile(target, kNoWords, sizeof kNoWords, label);
}

}  // namespace stavkoll::userdict
