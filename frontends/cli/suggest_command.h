// --suggest WORD: the suggestions for one word.
#pragma once

#include <ostream>
#include <string_view>

#include "speller_names.h"

namespace stavkoll::cli {

enum class SuggestionOrder {
  kRanked,  // the likeliest first, as every front end shows them
  kEngine   // the suggestion engine's own order
};

// Writes the suggestions for word to out, one per line, in the given
// order. Gives kExitAllKnown when the word is known (and writes nothing),
// kExitUnknownWords otherwise; a word Windows-1252 cannot hold is named on
// err.
int RunSuggest(const Speller& speller, std::string_view word, SuggestionOrder order,
               std::ostream& out, std::ostream& err);

}  // namespace stavkoll::cli
