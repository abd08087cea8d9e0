#include "letters.h"

#include <array>
#include <utility>

#include "windows1252.h"

namespace stavkoll::speller {

using text::AppendUtf8;
using text::DecodeUtf8;
using text::kInvalidUtf8;
namespace {

// Every upper/lower pair of Windows-1252, written out as text: the code page
// is small enough to list, and a list cannot get a range boundary wrong.
constexpr std::string_view kCasePairs =
    "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"
    "ÀàÁáÂâÃãÄäÅåÆæÇçÈèÉéÊêËëÌìÍíÎîÏïÐðÑñÒòÓóÔôÕõÖöØøÙùÚúÛûÜüÝýÞþ"
    "ŠšŒœŽžŸÿ";

// Letters of Windows-1252 that have no partner in it.
constexpr std::string_view kUncasedLetters = "ßªºµƒ";

struct CaseTable {
  std::array<std::pair<char32_t, char32_t>, 64> pairs{};
  std::size_t pairCount = 0;
  std::array<char32_t, 8> uncased{};
  std::size_t uncasedCount = 0;
  // The partners of the first 256 characters, from the pairs above: every
  // letter of a word goes through ToLower or ToUpper, most of them below
  // U+0100.
  std::array<char32_t, 256> lower{};
  std::array<char32_t, 256> upper{};
  std::array<bool, 256> letter{};  // IsLetter below U+0100, from both lists
};

const CaseTable& Table() {
  static const CaseTable table = [] {
    CaseTable t;
    std::size_t pos = 0;
    while (pos < kCasePairs.size() && t.pairCount < t.pairs.size()) {
      const char32_t upper = DecodeUtf8(kCasePairs, pos);
      const char32_t lower = DecodeUtf8(kCasePairs, pos);
      t.pairs[t.pairCount++] = {upper, lower};
    }
    pos = 0;
    while (pos < kUncasedLetters.size() && t.uncasedCount < t.uncased.size()) {
      t.uncased[t.uncasedCount++] = DecodeUtf8(kUncasedLetters, pos);
    }
    for (char32_t cp = 0; cp < t.lower.size(); ++cp) t.lower[cp] = t.upper[cp] = cp;
    for (std::size_t i = 0; i < t.pairCount; ++i) {
      const auto [upper, lower] = t.pairs[i];
      if (upper < t.lower.size()) t.lower[upper] = lower;
      if (lower < t.upper.size()) t.upper[lower] = upper;
      if (upper < t.letter.size()) t.letter[upper] = true;
      if (lower < t.letter.size()) t.letter[lower] = true;
    }
    for (std::size_t i = 0; i < t.uncasedCount; ++i) {
      if (t.uncased[i] < t.letter.size()) t.letter[t.uncased[i]] = true;
    }
    return t;
  }();
  return table;
}

bool IsUpper(char32_t cp) { return ToLower(cp) != cp; }
bool IsLower(char32_t cp) { return ToUpper(cp) != cp; }

// Spaces, punctuation and symbols beyond Latin-1; everything else above
// U+00FF is taken for a letter of some alphabet. Erring towards "letter"
// keeps a foreign word whole, which is what the report needs.
bool IsSymbolBlock(char32_t cp) {
  return (cp >= 0x2000 && cp <= 0x2BFF) ||   // punctuation, symbols, arrows
         (cp >= 0x3000 && cp <= 0x303F) ||   // CJK punctuation
         (cp >= 0xE000 && cp <= 0xF8FF) ||   // private use
         (cp >= 0xFE30 && cp <= 0xFE4F) ||   // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF20) ||   // full-width punctuation
         (cp >= 0xFFF0 && cp <= 0xFFFF) ||   // specials
         (cp >= 0x1F000 && cp <= 0x1FAFF);   // emoji and pictographs
}

}  // namespace

bool IsInvisible(char32_t cp) {
  return (cp >= 0x200B && cp <= 0x200F) ||   // zero-width space, joiners, marks
         (cp >= 0x2060 && cp <= 0x2064) ||   // word joiner, invisible operators
         (cp >= 0xFE00 && cp <= 0xFE0F) ||   // variation selectors
         cp == 0xFEFF ||                     // byte-order mark
         cp == 0x034F ||                     // combining grapheme joiner
         (cp >= 0x180B && cp <= 0x180F) ||   // Mongolian selectors
         (cp >= 0xE0000 && cp <= 0xE01EF);   // tags, variation selectors
}

namespace {

// Every letter in lower case, the first one in upper case when capitalise.
std::string MapLetters(std::string_view utf8, bool capitalise) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  bool first = true;
  while (pos < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {
      // Most of a word: ASCII, whose only letters are A to Z and a to z.
      ++pos;
      if (((byte | 0x20u) - 'a') < 26u) {
        out.push_back(static_cast<char>(capitalise && first ? byte & ~0x20u : byte | 0x20u));
        first = false;
      } else {
        out.push_back(static_cast<char>(byte));
      }
      continue;
    }
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == kInvalidUtf8) {
      out.append(utf8.substr(start, pos - start));  // kept byte for byte
      continue;
    }
    const char32_t mapped = capitalise && first ? ToUpper(cp) : ToLower(cp);
    if (mapped < 0x80) {
      out.push_back(static_cast<char>(mapped));
    } else {
      AppendUtf8(mapped, out);
    }
    if (IsLetter(cp)) first = false;
  }
  return out;
}

}  // namespace

bool IsLetter(char32_t cp) {
  if (cp == kInvalidUtf8 || IsInvisible(cp)) return false;
  if (cp <= 0xFF) return Table().letter[cp];
  return !IsSymbolBlock(cp);
}

char32_t ToLower(char32_t cp) {
  const CaseTable& t = Table();
  if (cp < t.lower.size()) return t.lower[cp];
  for (std::size_t i = 0; i < t.pairCount; ++i) {
    if (t.pairs[i].first == cp) return t.pairs[i].second;
  }
  return cp;
}

char32_t ToUpper(char32_t cp) {
  const CaseTable& t = Table();
  if (cp < t.upper.size()) return t.upper[cp];
  for (std::size_t i = 0; i < t.pairCount; ++i) {
    if (t.pairs[i].second == cp) return t.pairs[i].first;
  }
  return cp;
}

CaseShape ShapeOf(std::string_view utf8) {
  std::size_t capitals = 0;
  std::size_t smalls = 0;
  bool firstIsCapital = false;
  bool seenLetter = false;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    bool upper = false;
    bool lower = false;
    if (const auto byte = static_cast<unsigned char>(utf8[pos]); byte < 0x80) {
      // Most letters of a Swedish word: ASCII, whose letters are A to Z
      // and a to z, no table needed.
      ++pos;
      upper = byte >= 'A' && byte <= 'Z';
      lower = byte >= 'a' && byte <= 'z';
      if (!upper && !lower) continue;
    } else {
      const char32_t cp = DecodeUtf8(utf8, pos);
      if (!IsLetter(cp)) continue;
      upper = IsUpper(cp);
      lower = !upper && IsLower(cp);
    }
    if (upper) {
      ++capitals;
      if (!seenLetter) firstIsCapital = true;
    } else if (lower) {
      ++smalls;
    }
    seenLetter = true;
  }
  if (capitals == 0) return CaseShape::kNoCapitals;
  if (capitals == 1 && firstIsCapital) return CaseShape::kCapitalised;
  if (smalls == 0) return CaseShape::kAllCapitals;
  return CaseShape::kMixed;
}

std::string LowerCased(std::string_view utf8) { return MapLetters(utf8, false); }

std::string Capitalised(std::string_view utf8) { return MapLetters(utf8, true); }

std::string CapitalisedAfterApostrophes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool afterApostrophe = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == kInvalidUtf8) {
      out.append(utf8.substr(start, pos - start));
      continue;
    }
    AppendUtf8(afterApostrophe ? ToUpper(cp) : ToLower(cp), out);
    if (cp == '\'' || cp == 0x2019) {
      afterApostrophe = true;
    } else if (IsLetter(cp)) {
      afterApostrophe = false;
    }
  }
  return out;
}

}  // namespace stavkoll::speller
