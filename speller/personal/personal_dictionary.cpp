// The life of the speller's personal dictionary: a file in the library's
// format (the library's editable dictionary), a plain-text list the layer
// reads and saves itself, or one made at the first added word; and the
// session's words.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "personal_word.h"
#include "plain_word_file.h"
#include "speller.h"
#include "text_file_replacement.h"
#include "windows1252.h"

namespace stavkoll::speller {

using text::ConversionProblem;
using text::Utf8ToWindows1252;

ResultCode Speller::UsePersonalDictionary(const std::string& path) {
  ForgetVerdicts();
  std::error_code ec;
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  if (!std::filesystem::exists(file, ec)) {
    // Made in the library's format when the first word is added, so that a
    // run that only checks (the report mode) creates nothing.
    pendingPersonal_ = path;
    hasPersonal_ = true;
    return TRV_OK;
  }
  std::string error;
  const std::optional<std::string> contents = ReadTextFile(path, error);
  if (!contents) return TRV_ERR_CANNOT_OPEN;
  if (!PlainWordFile::IsLibraryFormat(*contents)) {
    // Also an empty file: "touch ~/.stavkoll-egen.dic" makes an empty list.
    plain_ = std::make_unique<PlainWordFile>(path, *contents);
    hasPersonal_ = true;
    return TRV_OK;
  }
  return OpenPersonalDictionary(path);
}

ResultCode Speller::OpenPersonalDictionary(const std::string& path) {
  std::string bytes;
  if (!LibraryPath(path, bytes)) return TRV_ERR_CANNOT_OPEN;
  ForgetVerdicts();
  DictionaryInfo info;
  // A file that is open already becomes the open personal dictionary
  // through the set-up alone; opening it again would be refused.
  const bool registered = TRVGetDictionaryInfoByPath(bytes.c_str(), &info) == TRV_OK;
  ResultCode rc = TRVInitEditableDictionary(bytes.c_str(), nullptr);
  if (rc == TRV_OK && !registered) rc = OpenLibraryDictionary(bytes);
  hasPersonal_ = rc == TRV_OK;
  return rc;
}

bool Speller::IsUsersWord(std::string_view word) const {
  return IsOwnWord(word) || addedWords_.contains(word);
}

bool Speller::IsOwnWord(std::string_view word) const {
  return sessionWords_.contains(word) || (plain_ && plain_->Words().contains(word));
}

ResultCode Speller::AddWord(std::string_view line) {
  std::string word;
  if (PersonalWordOf(line, word) != PersonalWordProblem::kNone) return TRV_ERR_ARGUMENT;
  ForgetVerdicts();
  addedWords_.insert(word);
  if (!hasPersonal_) {
    AcceptForSession(word);
    return TRV_OK;
  }
  if (plain_) {
    if (plain_->Add(word)) unsaved_ = true;
    return TRV_OK;
  }
  if (!pendingPersonal_.empty()) {
    const std::string path = std::move(pendingPersonal_);
    pendingPersonal_.clear();
    const ResultCode opened = OpenPersonalDictionary(path);
    if (opened != TRV_OK) {
      AcceptForSession(word);
      return opened;
    }
  }
  std::string bytes;
  if (Utf8ToWindows1252(word, bytes) != ConversionProblem::kNone) {
    AcceptForSession(word);  // the library cannot hold it, but the session can
    return TRV_ERR_ARGUMENT;
  }
  const ResultCode rc = TRVAddWord(bytes.c_str());
  if (rc == TRV_OK) unsaved_ = true;
  // TRV_ERR_FAILED: the personal dictionary's file holds the word already.
  return rc == TRV_ERR_FAILED ? ResultCode{TRV_OK} : rc;
}

void Speller::AcceptForSession(std::string_view word) {
  ForgetVerdicts();
  sessionWords_.emplace(word);
}

ResultCode Speller::SavePersonalDictionary() {
  lastSaveError_.clear();
  // A save merges the words another program added to the file meanwhile.
  ForgetVerdicts();
  if (!hasPersonal_ || !pendingPersonal_.empty()) return TRV_OK;
  if (plain_) {
    lastSaveError_ = plain_->Save();
    if (!lastSaveError_.empty()) return TRV_ERR_CANNOT_CREATE;
    unsaved_ = false;
    return TRV_OK;
  }
  const ResultCode rc = TRVSaveEditableDictionary();
  if (rc == TRV_OK) unsaved_ = false;
  return rc;
}

}  // namespace stavkoll::speller
