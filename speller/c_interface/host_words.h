// The words a host of the C interface hands over, one at a time as it cuts
// them from its text (a word processor, a mail program, an editor's plug-in),
// and how they are judged: as the Enchant provider judges what its hosts
// hand over, so that every host that cuts words itself gets one answer.
#pragma once

#include <cstddef>
#include <string_view>

#include "speller.h"

namespace stavkoll::speller::c_interface {

// The longest word checked, in bytes of UTF-8. No word of a language is
// near it, but a host may hand over a blob without blanks (base64, a
// minified line) that the tokenizer would cut into pieces it skips or
// accepts; such a "word" is misspelled.
inline constexpr std::size_t kLongestWord = 1024;

// Whether text is UTF-8 throughout.
bool IsUtf8(std::string_view text);

// Whether the checker would find no unknown word in text (UTF-8): each word
// the tokenizer finds is known, with its period when one follows ("bl.a."),
// and text in which it finds none ("mp3", "1800") is right as well. Text
// over kLongestWord bytes is not.
bool IsCorrectWord(const Speller& speller, std::string_view text);

}  // namespace stavkoll::speller::c_interface
