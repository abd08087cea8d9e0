#include "word_boundaries.h"

#include "windows1252.h"
#include "word_characters.h"

namespace stavkoll::enchant {
namespace {

// Characters that take no room inside a word a host hands over whole, for
// the speller's word policy to leave out: a soft hyphen ("kund\u00ADtjänst"
// as a word processor or a web page breaks it), the zero-width space,
// joiners and the byte-order mark.
bool IsInvisibleInside(char32_t c) {
  return c == 0x00AD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

}  // namespace

bool IsWordCharacterAt(std::uint32_t cp, std::size_t position) {
  if (cp > 0x10FFFF) return false;  // no character at all
  const char32_t c = static_cast<char32_t>(cp);
  if (speller::IsWordCharacter(c)) return true;
  const bool atEdge = position == static_cast<std::size_t>(WordPosition::kFirst) ||
                      position == static_cast<std::size_t>(WordPosition::kLast);
  return !atEdge && (speller::IsJoiner(c) || IsInvisibleInside(c));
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
