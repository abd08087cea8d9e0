// The speller's set-up: the dictionaries it opens and the compound data
// that belongs to them. The word check is in word_check.cpp, the
// suggestions in suggest/, the personal dictionary in personal/.
#include "speller.h"

#include <optional>
#include <set>

#include "compound_checker.h"
#include "compound_file_loader.h"
#include "library_words.h"
#include "misspelling_walks.h"
#include "text_file_replacement.h"
#include "windows1252.h"
#include "word_frequencies.h"

namespace stavkoll::speller {

using compounds::CompoundChecker;
using compounds::CompoundLexicon;
using compounds::MisspellingWalks;
using text::ConversionProblem;
using text::Utf8ToWindows1252;
using text::Windows1252ToUtf8;

Speller::Speller() = default;
Speller::~Speller() {
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
    // 3 when it is closed already: nothing left to do.
    static_cast<void>(TRVCloseDictionary(it->c_str()));
  }
}

ResultCode Speller::OpenLibraryDictionary(const std::string& bytes) {
  const ResultCode rc = TRVOpenDictionary(bytes.c_str());
  if (rc == TRV_OK) opened_.push_back(bytes);
  return rc;
}

bool Speller::UseCompoundData(const std::string& path, std::string& error) {
  std::optional<CompoundLexicon> loaded = compounds::LoadCompoundFile(path, error);
  if (!loaded) return false;
  ForgetVerdicts();
  checker_.reset();
  compoundDictionary_.clear();
  lexicon_ = std::make_unique<CompoundLexicon>(std::move(*loaded));
  checker_ = std::make_unique<CompoundChecker>(*lexicon_, [this](std::string_view bytes) {
    // A withdrawn form is not the word a REP misspelling stands for:
    // "fullservad" is no misspelling of sv_SE's "fullservat" in sv_FI.
    return ListedAsWritten(bytes) && !withdrawn_.contains(bytes);
  });
  checker_->AskOnlyAboutForms([this] { return OnlyCompoundDataDictionary(); });
  WithdrawFromCompounds();
  requestWalks_ = std::make_unique<MisspellingWalks>();
  breakPatterns_.clear();
  for (const std::string& pattern : lexicon_->Breaks()) {
    // The hyphen is the checker's own rule; anchored patterns only strip
    // what the tokenizer never leaves at a word's edge.
    if (pattern == "-" || pattern.empty() || pattern.front() == '^' || pattern.back() == '$') {
      continue;
    }
    breakPatterns_.push_back(Windows1252ToUtf8(pattern));
  }
  return true;
}

bool Speller::UseCompoundDataBeside(const std::string& dictionaryPath, std::string& error) {
  const std::string path = compounds::CompoundFileBeside(dictionaryPath);
  if (!compounds::CompoundFileExists(path)) return true;
  if (!UseCompoundData(path, error)) return false;
  std::string bytes;
  if (LibraryPath(dictionaryPath, bytes)) compoundDictionary_ = std::move(bytes);
  return true;
}

bool Speller::OnlyCompoundDataDictionary() const {
  if (libraryPersonal_ || opened_.size() != 1 || opened_[0] != compoundDictionary_) return false;
  DictionaryInfo info;
  if (TRVGetDictionaryInfo(1, &info) == TRV_OK) return false;
  return TRVGetDictionaryInfo(0, &info) == TRV_OK && info.caseSensitive != 0 &&
         opened_[0] == info.path;
}

std::uint64_t Speller::CompoundLookups() const {
  return lexicon_ ? lexicon_->Lookups() + checker_->ListedChecks() : 0;
}

ResultCode Speller::OpenDictionary(const std::string& path) {
  std::string bytes;
  if (!LibraryPath(path, bytes)) return TRV_ERR_CANNOT_OPEN;
  ForgetVerdicts();
  return OpenLibraryDictionary(bytes);
}

bool Speller::LibraryPath(const std::string& utf8, std::string& bytes) {
#if defined(_WIN32)
  // The library opens files by their ANSI names.
  return Utf8ToWindows1252(utf8, bytes) == ConversionProblem::kNone;
#else
  bytes = utf8;
  return true;
#endif
}

bool Speller::UseWithdrawnWords(const std::string& path, std::string& error) {
  const std::optional<std::string> contents = ReadTextFile(path, error);
  if (!contents) {
    error = path + ": cannot read the withdrawn words: " + error;
    return false;
  }
  std::set<std::string, std::less<>> words;
  std::size_t number = 0;
  for (std::size_t start = 0; start < contents->size();) {
    std::size_t end = contents->find('\n', start);
    if (end == std::string::npos) end = contents->size();
    std::string_view line(contents->data() + start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::string bytes;
    if (Utf8ToWindows1252(line, bytes) != ConversionProblem::kNone) {
      error = path + ":" + std::to_string(number) + ": not a word in Windows-1252";
      return false;
    }
    words.insert(std::move(bytes));
  }
  withdrawn_ = std::move(words);
  WithdrawFromCompounds();
  ForgetVerdicts();
  return true;
}

void Speller::WithdrawFromCompounds() {
  if (!checker_) return;
  // The compound data is the default dictionary's, which still holds the
  // forms withdrawn: "kite|bräda" is no compound where "kite" is no word.
  if (withdrawn_.empty()) {
    checker_->RefuseParts({});
  } else {
    checker_->RefuseParts([this](std::string_view form) { return withdrawn_.contains(form); });
  }
}

}  // namespace stavkoll::speller
