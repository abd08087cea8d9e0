// Which characters make up a word, for the tokenizer and for every front end
// whose host splits the text itself (an Enchant client asks, character by
// character, where a word starts and ends).
#pragma once

#include <array>

namespace stavkoll::speller {

// Letters (IsLetter), the digits 0 to 9, and the stand-in for a byte that is
// not UTF-8, so that such a byte is reported inside its word instead of
// splitting it. A run with a digit is a word character run too, but the
// tokenizer skips it whole ("1800-talet", "mp3").
bool IsWordCharacter(char32_t cp);

// Characters that join two parts of one word, between two word characters
// only: "e-post", "d'Arc", "TV:n", "bl.a"; never at either end ("-och",
// "sjuk-").
inline constexpr std::array<char32_t, 7> kJoiners = {
    U'-', U'\u2010', U'\u2011',  // hyphens
    U'\'', U'\u2019',            // apostrophes
    U':', U'.'};
bool IsJoiner(char32_t cp);

}  // namespace stavkoll::speller
