/*
 * Wraps a single Aspell speller behind open, check and suggest calls. Open builds the speller, and
 * the const calls pass it a word's UTF-8 bytes with their length, so a successful Open must come
 * first. Close, also run by Open and the destructor, frees the speller and resets the pointer.
 */
#include "aspell_checker.h"

#include <aspell.h>

namespace bench {

AspellChecker::~AspellChecker() { Close(); }

bool AspellChecker::Open(const char* lang, std::string* error) {
  Close();
  AspellConfig* config = new_aspell_config();
  aspell_config_replace(config, "lang", lang);
  aspell_config_replace(config, "encoding", "utf-8");
  AspellCanHaveError* made = new_aspell_speller(config);
  delete_aspell_config(config);
  if (aspell_error_number(made) != 0) {
    *error = aspell_error_message(made);
    delete_aspell_can_have_error(made);
    return false;
  }
  // On success made is itself the speller, so speller_ takes ownership and nothing is deleted
  // here.
  speller_ = to_aspell_speller(made);
  return true;
}

void AspellChecker::Close() {
  if (speller_ != nullptr) delete_aspell_speller(speller_);
  speller_ = nullptr;
}

bool AspellChecker::Check(const BenchWord& word) const {
  // Aspell answers -1 on an error, which therefore counts as not accepted.
  return aspell_speller_check(speller_, word.utf8.c_str(), static_cast<int>(word.utf8.size())) == 1;
}

int AspellChecker::CountSuggestions(const BenchWord& word) const {
  const AspellWordList* list =
      aspell_speller_suggest(speller_, word.utf8.c_str(), static_cast<int>(word.utf8.size()));
  return list == nullptr ? 0 : static_cast<int>(aspell_word_list_size(list));
}

std::vector<std::string> AspellChecker::Suggest(const BenchWord& word) const {
  std::vector<std::string> out;
  const AspellWordList* list =
      aspell_speller_suggest(speller_, word.utf8.c_str(), static_cast<int>(word.utf8.size()));
  if (list == nullptr) return out;
  AspellStringEnumeration* e = aspell_word_list_elements(list);
  while (const char* s = aspell_string_enumeration_next(e)) out.emplace_back(s);
  // The caller owns the enumeration, while the word list stays with the speller.
  delete_aspell_string_enumeration(e);
  return out;
}

}  // namespace bench
