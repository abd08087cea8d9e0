/*
 * Wraps one nuspell::Dictionary so that loading errors come back as text instead of exceptions.
 * Check and Suggest dereference dictionary_ directly, so a successful Open has to come first.
 */
#include "nuspell_checker.h"

#include <nuspell/dictionary.hxx>

#include <exception>

namespace bench::suggestions {

NuspellChecker::NuspellChecker() = default;
NuspellChecker::~NuspellChecker() = default;

bool NuspellChecker::Open(const std::string& aff, std::string& error) {
  auto dictionary = std::make_unique<nuspell::Dictionary>();
  try {
    dictionary->load_aff_dic(aff);
  } catch (const std::exception& e) {
    error = aff + ": " + e.what();
    return false;
  }
  // Replaced only once loading succeeded, so a failed Open leaves an earlier dictionary in place.
  dictionary_ = std::move(dictionary);
  return true;
}

bool NuspellChecker::Check(const std::string& word) const { return dictionary_->spell(word); }

std::vector<std::string> NuspellChecker::Suggest(const std::string& word) const {
  std::vector<std::string> out;
  dictionary_->suggest(word, out);
  return out;
}

}  // namespace bench::suggestions
