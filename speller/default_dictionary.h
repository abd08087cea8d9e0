// Opening the default Swedish dictionary the same way in every front end:
// found where FindDefaultDictionary looks, with its compound data beside it.
#pragma once

#include <string>
#include <string_view>

#include "speller.h"

namespace stavkoll::speller {

enum class CompoundData { kLoad, kSkip };

// Opens the default dictionary into speller (already open is no error) and,
// with kLoad, the compound data beside it unless the speller has some; a
// missing data file is no error, a damaged one is. Gives the path opened, or
// an empty string with error set: "the default Swedish dictionary is missing
// (looked for A, B)" followed by "; " and hint when hint is not empty,
// "PATH: cannot open the dictionary: <result code>", or the compound data's
// error.
std::string OpenDefaultDictionary(Speller& speller, CompoundData compounds, std::string_view hint,
                                  std::string& error);

}  // namespace stavkoll::speller
