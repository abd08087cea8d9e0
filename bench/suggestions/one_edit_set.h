// Misspellings of real Swedish text, one edit each, made with a fixed seed:
// the errors a typist makes most, each kind as often as the others, on
// words as often as the text uses them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "suggestion_set.h"

namespace bench::suggestions {

struct OneEditOptions {
  std::size_t count = 500;
  std::uint32_t seed = 20261231;
  // Letters of an intended word: a deletion leaves at least 3, the shortest
  // request the library answers, and an insertion at most 30, the longest.
  std::size_t minLetters = 4;
  std::size_t maxLetters = 29;
};

// The kinds in the order they take turns; the names are those of the kind
// column.
enum class OneEditKind {
  kDeletion,
  kInsertion,
  kSubstitution,
  kTransposition,   // two different neighbours swapped
  kDoubleToSingle,  // "komma" -> "koma"
  kSingleToDouble,  // "fil" -> "fill"
  kSwedishVowel     // å, ä or ö written as a or o, or as one of the others
};

const char* OneEditKindName(OneEditKind kind);

// Makes options.count pairs (fewer when the words run out of tries). The
// intended words are drawn from wordCounts by their counts (a word used
// twice as often is drawn twice as often): lower-case words of Windows-1252
// letters whose length fits and that isIntended accepts. The kinds take
// turns; a word the kind cannot edit (no double consonant, no å, ä or ö) is
// drawn again, and so is an edit that acceptedByAny accepts (it is a word)
// or that the set holds already. Letters put in are a-z, å, ä, ö and é. The
// same counts, options and checkers give the same set on the same standard
// library.
SuggestionSet MakeOneEditSet(const std::map<std::string, std::uint64_t>& wordCounts,
                             const OneEditOptions& options,
                             const std::function<bool(const std::string&)>& isIntended,
                             const std::function<bool(const std::string&)>& acceptedByAny);

}  // namespace bench::suggestions
