// The checker's view of the library: a host of the public exports that takes
// and gives UTF-8, and decides which capitals a known word may have.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stavkoll.h"
#include "tokenizer.h"

namespace stavkoll::speller {

enum class Verdict {
  kKnown,             // known exactly as written, or accepted for the session
  kKnownByCase,       // known in another case form: "Bil" and "BIL" through "bil"
  kKnownCompound,     // hyphenated, and every part known: "TV-soffa"
  kUnknown,
  kNotInWindows1252,  // has a character the library cannot be given
  kNotUtf8            // has bytes that are not UTF-8
};

struct CheckResult {
  Verdict verdict = Verdict::kUnknown;
  std::string root;  // for kKnownByCase: the form that is known (UTF-8)
};

bool IsKnown(Verdict verdict);

// Owns the library's state for the life of the program: the destructor
// closes every dictionary (words added but not saved are lost, as closing
// the library's personal dictionary does). One instance per program.
class Speller {
 public:
  Speller() = default;
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  // Opens a dictionary file; the library's result code.
  ResultCode OpenDictionary(const std::string& path);

  // Sets up path as the personal dictionary, creating an empty one when the
  // file is missing, and opens it; the library's result code.
  ResultCode UsePersonalDictionary(const std::string& path);
  bool HasPersonalDictionary() const { return hasPersonal_; }

  // Whether a word is known. Capitals: a word known in lower case is also
  // accepted capitalised and in all capitals, and a word in all capitals is
  // accepted when its capitalised form is known ("STOCKHOLM"); other mixes
  // ("bIL") are not. A typographic apostrophe is also tried as "'", and
  // the typographic hyphens U+2010 and U+2011 count as "-".
  CheckResult Check(std::string_view word) const;

  // As Check, and an abbreviation is tried with its period ("bl.a.").
  CheckResult CheckToken(const Token& token) const;

  // The library's suggestions, in its order, as UTF-8, capitalised forms
  // included ("stockholm" -> "Stockholm"). For a word that the library
  // knows but whose capitals Check refuses ("bIL"), its accepted case forms.
  std::vector<std::string> Suggest(std::string_view word) const;

  // Adds a word to the personal dictionary (to the session's words when
  // there is none); the library's result code. A word the personal
  // dictionary holds already is not an error. A word Windows-1252 cannot
  // hold is accepted for the session and gives TRV_ERR_ARGUMENT.
  ResultCode AddWord(std::string_view word);

  // Accepts a word until the program ends; nothing is saved.
  void AcceptForSession(std::string_view word);

  // Saves the personal dictionary; TRV_OK without one.
  ResultCode SavePersonalDictionary();
  bool HasUnsavedWords() const { return unsaved_; }

 private:
  bool hasPersonal_ = false;
  bool unsaved_ = false;
  std::set<std::string, std::less<>> sessionWords_;
};

}  // namespace stavkoll::speller
