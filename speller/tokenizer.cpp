/*
 * Decodes the line once into code points with their byte offsets, then works on indexes into that
 * array. Blanks cut the line into pieces; a piece that looks like an address is passed over whole,
 * the others are scanned for runs of word characters and joiners. An index is itself the character
 * offset, and byteAt turns it into a byte offset for slicing the line.
 */
#include "tokenizer.h"

#include "windows1252.h"
#include "word_characters.h"

namespace stavkoll::speller {

using text::DecodeUtf8;
namespace {

struct Character {
  char32_t cp;
  std::size_t byteOffset;
};

// U+200B, which has no width, counts too, so it ends an address as a space does.
bool IsBlank(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v' ||
         cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F || cp == 0x205F ||
         cp == 0x3000;
}

bool IsDigit(char32_t cp) { return cp >= '0' && cp <= '9'; }

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A blank-separated piece of text that is an address rather than words.
bool IsAddress(std::string_view piece) {
  std::size_t start = 0;  // past opening brackets and quotes
  while (start < piece.size() && (piece[start] == '(' || piece[start] == '<' ||
                                  piece[start] == '[' || piece[start] == '"' ||
                                  piece[start] == '\'')) {
    ++start;
  }
  const std::string_view rest = piece.substr(start);
  if (rest.find("://") != std::string_view::npos) return true;
  if (StartsWith(rest, "www.") || StartsWith(rest, "WWW.") || StartsWith(rest, "mailto:")) {
    return true;
  }
  const std::size_t at = rest.find('@');
  return at != std::string_view::npos && at > 0 &&
         rest.find('.', at + 1) != std::string_view::npos;
}

}  // namespace

std::vector<Token> Tokenizer::Split(std::string_view line) {
  std::vector<Character> chars;
  chars.reserve(line.size());
  for (std::size_t pos = 0; pos < line.size();) {
    const std::size_t start = pos;
    chars.push_back({DecodeUtf8(line, pos), start});
  }
  // One past the last character gives the line's size, so a run that reaches the end can be
  // sliced.
  auto byteAt = [&](std::size_t i) { return i < chars.size() ? chars[i].byteOffset : line.size(); };

  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < chars.size()) {
    if (IsBlank(chars[i].cp)) {
      ++i;
      continue;
    }
    std::size_t pieceEnd = i;
    while (pieceEnd < chars.size() && !IsBlank(chars[pieceEnd].cp)) ++pieceEnd;
    if (IsAddress(line.substr(byteAt(i), byteAt(pieceEnd) - byteAt(i)))) {
      i = pieceEnd;
      continue;
    }
    while (i < pieceEnd) {
      if (!IsWordCharacter(chars[i].cp)) {
        ++i;
        continue;
      }
      const std::size_t first = i;
      bool hasDigit = false;
      while (i < pieceEnd) {
        if (IsWordCharacter(chars[i].cp)) {
          hasDigit = hasDigit || IsDigit(chars[i].cp);
          ++i;
        } else if (IsJoiner(chars[i].cp) && i + 1 < pieceEnd &&
                   IsWordCharacter(chars[i + 1].cp)) {
          // Past the joiner and the character behind it, already known to belong to the word; that
          // one may be a digit.
          i += 2;
          hasDigit = hasDigit || IsDigit(chars[i - 1].cp);
        } else {
          break;
        }
      }
      // The whole run is dropped, so "1800-talet" does not leave "talet" behind.
      if (hasDigit) continue;
      Token token;
      token.byteOffset = byteAt(first);
      token.charOffset = first;
      token.text = std::string(line.substr(token.byteOffset, byteAt(i) - token.byteOffset));
      token.followedByPeriod = i < pieceEnd && chars[i].cp == '.';
      tokens.push_back(std::move(token));
    }
    i = pieceEnd;
  }
  return tokens;
}

}  // namespace stavkoll::speller
