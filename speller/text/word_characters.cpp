/*
 * Classifies single code points for the word scan; a byte that is not UTF-8 passes as a word
 * character.
 */
#include "word_characters.h"

#include <algorithm>

#include "letters.h"
#include "windows1252.h"

namespace stavkoll::speller {

bool IsWordCharacter(char32_t cp) {
  return IsLetter(cp) || (cp >= U'0' && cp <= U'9') || cp == text::kInvalidUtf8;
}

bool IsJoiner(char32_t cp) {
  return std::find(kJoiners.begin(), kJoiners.end(), cp) != kJoiners.end();
}

}  // namespace stavkoll::speller
