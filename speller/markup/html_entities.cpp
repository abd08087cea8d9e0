/*
 * Reads one character reference at the start of a text and gives its character and its length in
 * bytes. Numeric references are summed digit by digit and then checked for range; named ones are
 * looked up in two tables. Character 0 marks a well-formed reference without a usable character,
 * while no result at all means the text is not a reference and the '&' stands for itself.
 */
#include "html_entities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace stavkoll::markup {
namespace {

struct Named {
  std::string_view name;
  char32_t character;
};

// Latin-1's 96 names in the order of their characters, from U+00A0 on.
constexpr std::array<std::string_view, 96> kLatin1 = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Names outside the Latin-1 block, whose characters do not follow one another, so each is paired
// with its own. The order does not matter to Lookup.
constexpr std::array<Named, 36> kOthers = {{
    {"amp", U'&'},        {"lt", U'<'},         {"gt", U'>'},         {"quot", U'"'},
    {"apos", U'\''},      {"OElig", U'\u0152'}, {"oelig", U'\u0153'}, {"Scaron", U'\u0160'},
    {"scaron", U'\u0161'}, {"Yuml", U'\u0178'}, {"Zcaron", U'\u017D'}, {"zcaron", U'\u017E'},
    {"ndash", U'\u2013'}, {"mdash", U'\u2014'}, {"lsquo", U'\u2018'}, {"rsquo", U'\u2019'},
    {"sbquo", U'\u201A'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'}, {"bdquo", U'\u201E'},
    {"hellip", U'\u2026'}, {"bull", U'\u2022'}, {"euro", U'\u20AC'},  {"trade", U'\u2122'},
    {"thinsp", U'\u2009'}, {"ensp", U'\u2002'}, {"emsp", U'\u2003'},  {"zwnj", U'\u200C'},
    {"zwj", U'\u200D'},   {"lrm", U'\u200E'},   {"rlm", U'\u200F'},   {"minus", U'\u2212'},
    {"lsaquo", U'\u2039'}, {"rsaquo", U'\u203A'}, {"dagger", U'\u2020'}, {"prime", U'\u2032'},
}};

// The longest name that is looked up ("thinsp", "frac14") and the longest
// number ("&#x10FFFF;" has six digits, leading zeros aside).
constexpr std::size_t kLongestName = 8;
// Ten digits stay below 2^40 even in hexadecimal, so the sum in ReadEntity cannot overflow its 64
// bits.
constexpr std::size_t kLongestNumber = 10;

// The position in kLatin1 is the character: "auml" is at index 68, and 0xA0 + 68 is 0xE4. An entry
// added, dropped or moved there would shift the characters after it. Case counts, as "Auml" and
// "auml" are different letters. An unknown name gives 0.
char32_t Lookup(std::string_view name) {
  const auto latin = std::find(kLatin1.begin(), kLatin1.end(), name);
  if (latin != kLatin1.end()) return static_cast<char32_t>(0xA0 + (latin - kLatin1.begin()));
  const auto other = std::find_if(kOthers.begin(), kOthers.end(),
                                  [&](const Named& n) { return n.name == name; });
  return other != kOthers.end() ? other->character : 0;
}

// Takes the full 64-bit value so that the range is tested before narrowing; a large number cut to
// 32 bits first could pass as a valid character.
char32_t Checked(std::uint64_t value) {
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return static_cast<char32_t>(value);
}

}  // namespace

std::optional<Entity> ReadEntity(std::string_view text) {
  if (text.size() < 3 || text[0] != '&') return std::nullopt;
  if (text[1] == '#') {
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    std::size_t pos = hex ? 3 : 2;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    // Runs over all the digits, also those past the limit, so that pos ends at the ';' and the
    // length covers the whole reference. For "&#xE4;" the value goes 14, then 14 * 16 + 4 = 228,
    // with pos at 5 and a length of 6.
    for (; pos < text.size(); ++pos, ++digits) {
      const unsigned char c = static_cast<unsigned char>(text[pos]);
      int digit = -1;
      if (std::isdigit(c) != 0) {
        digit = c - '0';
      } else if (hex && std::isxdigit(c) != 0) {
        digit = std::tolower(c) - 'a' + 10;
      }
      if (digit < 0) break;
      // Past the longest number the value only stays too big.
      if (digits < kLongestNumber) value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    }
    // Refuses "&#;" and "&#x;", which have no digits, and a number that the text's end or another
    // character cuts off before ';'.
    if (digits == 0 || pos >= text.size() || text[pos] != ';') return std::nullopt;
    return Entity{digits <= kLongestNumber ? Checked(value) : 0, pos + 1};
  }
  std::size_t pos = 1;
  // The bound keeps a long run of letters after '&' from being scanned to its end. At most nine
  // characters are taken; with a tenth, text[pos] is not ';' and the text is no reference. The
  // cast is needed because isalnum is undefined for the negative values that UTF-8 bytes can have
  // as char.
  while (pos < text.size() && pos <= kLongestName + 1 &&
         std::isalnum(static_cast<unsigned char>(text[pos])) != 0) {
    ++pos;
  }
  if (pos == 1 || pos >= text.size() || text[pos] != ';') return std::nullopt;
  // An unknown name such as "&foo;" gives character 0 with length 5, so a caller can step over it.
  return Entity{Lookup(text.substr(1, pos - 1)), pos + 1};
}

}  // namespace stavkoll::markup
