// --suggest WORD: the library's suggestions for one word.
#pragma once

#include <ostream>
#include <string_view>

#include "speller_names.h"

namespace stavkoll::cli {

// Writes the suggestions for word to out, one per line, in the library's
// order. Gives kExitAllKnown when the word is known (and writes nothing),
// kExitUnknownWords otherwise; a word Windows-1252 cannot hold is named on
// err.
int RunSuggest(const Speller& speller, std::string_view word, std::ostream& out,
               std::ostream& err);

}  // namespace stavkoll::cli
