#include "userdict/file_replacement.h"

#include "dictionary/file_format.h"
#include "userdict/dictionary_writer.h"

namespace stavkoll::userdict {
namespace {

// A dictionary file: header, alphabet and word data, each a write of its own.
class DictionaryContents : public platform::FileContents {
 public:
  DictionaryContents(const unsigned char* data, std::uint32_t length, const char* label)
      : data_(data),
        length_(length),
        label_(label),
        alphabet_(dictionary::format::CollectAlphabet(data, length)) {}
  [[nodiscard]] bool WriteTo(platform::NewFile& file) const override {
    return WriteDictionaryFile(data_, length_, file, label_, alphabet_.length, alphabet_.bytes);
  }

 private:
  const unsigned char* data_;
  std::uint32_t length_;
  const char* label_;
  dictionary::format::Alphabet alphabet_;
};

}  // namespace

ResultCode ReplaceDictionaryFile(const ReplacementTarget& target, const unsigned char* data,
                                 std::uint32_t length, const char* label) {
  switch (platform::ReplaceFile(target, DictionaryContents(data, length, label))) {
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
  // Asked again under the lock: the caller's look may be old by now. A file
  // that cannot be examined may hold words, and is not there for the caller
  // either: neither written over nor reported as made.
  if (existing == ExistingFile::Keep) {
    switch (platform::LookForFile(target.Path())) {
      case platform::FilePresence::Missing:
        break;
      case platform::FilePresence::There:
        return TRV_OK;
      case platform::FilePresence::Unknown:
        return TRV_ERR_CANNOT_CREATE;
    }
  }
  return ReplaceDictionaryFile(target, kNoWords, sizeof kNoWords, label);
}

}  // namespace stavkoll::userdict
