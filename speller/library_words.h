// Small questions the speller layer asks the library about one word, shared
// by the word check and the suggestion requests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compound_checker.h"
#include "letters.h"

namespace stavkoll::speller {

// The library's found flags for a UTF-8 word, 0 when it cannot be asked
// (the word does not fit Windows-1252, or the lookup fails).
[[nodiscard]] std::uint32_t FoundFlags(std::string_view utf8);
// Whether the dictionaries hold the UTF-8 word exactly as written.
[[nodiscard]] bool KnownAsWritten(std::string_view utf8);
// The same for a Windows-1252 word: the compound check's REP guard.
[[nodiscard]] bool ListedAsWritten(std::string_view bytes);
// Whether a word of this shape counts as written with a capital, for the
// compound rules (FORCEUCASE).
[[nodiscard]] compounds::WrittenCapital CapitalOf(CaseShape shape);
// Every letter of a UTF-8 word in upper case.
[[nodiscard]] std::string UpperCased(std::string_view utf8);

}  // namespace stavkoll::speller
