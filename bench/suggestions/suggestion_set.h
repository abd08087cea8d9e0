// A set of misspellings with the word each was meant to be: the pairs the
// suggestion bench asks every checker about.
#pragma once

#include <string>
#include <vector>

namespace bench::suggestions {

struct SuggestionPair {
  std::string misspelling;  // UTF-8, as typed
  std::string intended;     // UTF-8, the word the writer meant
  std::string kind;         // the kind of error ("double-cons", "deletion"), or empty
};

struct SuggestionSet {
  std::string name;  // what the tables call it: the file's name, or "one-edit"
  std::vector<SuggestionPair> pairs;
  // Whether the pairs carry kinds, so that the tables show a row for each.
  bool HasKinds() const;
};

// Reads a set: one pair a line, misspelling<TAB>intended<TAB>kind<TAB>sources
// (kind and sources may be missing; sources is not kept). Empty lines and
// lines starting with '#' are skipped. False, with error naming the file and
// the line, when the file cannot be read, a line has no intended word, or
// nothing is left.
[[nodiscard]] bool LoadSuggestionSet(const std::string& path, SuggestionSet& set,
                                     std::string& error);

// Writes a set in the same form, with source as each line's sources column.
// False with error naming the file when it cannot be written.
[[nodiscard]] bool SaveSuggestionSet(const SuggestionSet& set, const std::string& source,
                                     const std::string& path, std::string& error);

}  // namespace bench::suggestions
