#include "word_boundaries.h"

#include "windows1252.h"
#include "word_characters.h"

namespace stavkoll::enchant {

bool IsWordCharacterAt(std::uint32_t cp, std::size_t position) {
  if (cp > 0x10FFFF) return false;  // no character at all
  const char32_t c = static_cast<char32_t>(cp);
  if (speller::IsWordCharacter(c)) return true;
  const bool atEdge = position == static_cast<std::size_t>(WordPosition::kFirst) ||
                      position == static_cast<std::size_t>(WordPosition::kLast);
  return !atEdge && speller::IsJoiner(c);
}

const std::string& ExtraWordCharacters() {
  static const std::string characters = [] {
    std::string s = "0123456789";
    for (char32_t joiner : speller::kJoiners) text::AppendUtf8(joiner, s);
    return s;
  }();
  return characters;
}

}  // namespace stavkoll::enchant
