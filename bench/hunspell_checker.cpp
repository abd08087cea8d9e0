/*
 * Keeps one Hunspell instance between Open and Close; the word queries dereference it directly, so
 * a successful Open must precede them.
 */
#include "hunspell_checker.h"

#include <hunspell.hxx>

#include <filesystem>

namespace bench {

HunspellChecker::HunspellChecker() = default;
// Defined where Hunspell is complete, since unique_ptr cannot delete a forward-declared class.
HunspellChecker::~HunspellChecker() = default;

bool HunspellChecker::Open(const std::string& aff, const std::string& dic, std::string* error) {
  // Drops the old instance first, so a failed Open leaves none loaded.
  Close();
  std::error_code ec;
  for (const std::string* path : {&aff, &dic}) {
    if (!std::filesystem::is_regular_file(*path, ec)) {
      *error = "cannot read " + *path;
      return false;
    }
  }
  hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  return true;
}

void HunspellChecker::Close() { hunspell_.reset(); }

bool HunspellChecker::Check(const BenchWord& word) const { return hunspell_->spell(word.utf8); }

int HunspellChecker::CountSuggestions(const BenchWord& word) const {
  return static_cast<int>(hunspell_->suggest(word.utf8).size());
}

std::vector<std::string> HunspellChecker::Suggest(const BenchWord& word) const {
  return hunspell_->suggest(word.utf8);
}

}  // namespace bench
