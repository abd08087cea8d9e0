// What counts as a letter of a word, and the case of the letters that
// Windows-1252 holds. The checker works on Unicode characters, before the
// text is converted for the library, so that a word with a letter the code
// page lacks (the Polish ł in "Łódź") stays one word and can be reported
// whole instead of falling apart at that letter.
#pragma once

#include <string>
#include <string_view>

namespace stavkoll::speller {

// True for the letters of Windows-1252 (A to Z, å, ä, ö, é, ü, ß, š, œ and
// the others), for the combining accents that follow a letter in decomposed
// text, and for letters of other alphabets. Digits, punctuation, symbols,
// spaces and kInvalidUtf8 are no letters; an invalid byte is treated as part
// of a word by the tokenizer, not here.
bool IsLetter(char32_t cp);
// The same, with ASCII answered in line: most of the characters asked
// about, and Windows-1252's only ASCII letters are A to Z and a to z.
inline bool IsLetterFast(char32_t cp) {
  return cp < 0x80 ? ((cp | 0x20) - U'a') < 26 : IsLetter(cp);
}

// True for the characters that take no room on screen (zero-width spaces
// and joiners, the byte-order mark, variation selectors such as the U+FE0F
// behind an emoji). They are no letters, so a byte-order mark left in the
// middle of joined files does not stick to the next word.
bool IsInvisible(char32_t cp);

// The lower- and upper-case partners of the letters Windows-1252 holds in
// both cases (Å and å, Š and š, Ÿ and ÿ); every other character is its own
// partner.
char32_t ToLower(char32_t cp);
char32_t ToUpper(char32_t cp);

// The capitals of a word, which decide whether a word known only in lower
// case is accepted as typed ("Bil" at the start of a sentence, "BIL" in a
// heading) or not ("bIL").
enum class CaseShape {
  kNoCapitals,   // "bil", also a word without any cased letter
  kCapitalised,  // "Bil": the first letter a capital, no other
  kAllCapitals,  // "BIL": two or more capitals and no small letter
  kMixed         // "bIL", "BiL"
};
CaseShape ShapeOf(std::string_view utf8);

// The word with every letter in lower case ("BIL" -> "bil").
std::string LowerCased(std::string_view utf8);

// The word with its first letter a capital and the rest in lower case
// ("STOCKHOLM" -> "Stockholm").
std::string Capitalised(std::string_view utf8);

// The word in lower case, with the letter behind each apostrophe a capital
// ("D'ARC" -> "d'Arc", "O'NEILL" -> "o'Neill"): the form names with an
// apostrophe have in a dictionary, which all capitals hide.
std::string CapitalisedAfterApostrophes(std::string_view utf8);

}  // namespace stavkoll::speller
