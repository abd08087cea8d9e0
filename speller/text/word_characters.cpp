#include "word_characters.h"

#include <algorithm>

#include "letters.h"
#include "windows1252.h"

namespace stavkoll::speller {

bool IsWordCharacter(char32_t cp) {
  // The tokenizer asks about every character, nearly all of them ASCII,
  // whose only letters are A-Z and a-z.
  if (cp < 0x80) {
    return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') || (cp >= U'0' && cp <= U'9');
  }
  return IsLetter(cp) || (cp >= U'0' && cp <= U'9') || cp == text::kInvalidUtf8;
}

bool IsJoiner(char32_t cp) {
  return std::find(kJoiners.begin(), kJoiners.end(), cp) != kJoiners.end();
}

}  // namespace stavkoll::speller
