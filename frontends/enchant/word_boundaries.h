// Where a word starts and ends, told to an Enchant host the way the
// tokenizer sees it, so that the host hands the speller the words the
// command-line checker would check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace stavkoll::enchant {

// Enchant's position codes for is_word_character.
enum class WordPosition : std::size_t { kFirst = 0, kInside = 1, kLast = 2 };

// Word characters (letters, digits) anywhere; the joiners (hyphens,
// apostrophes, ':' and '.') and the invisible characters a word may hold
// (a soft hyphen, a zero-width space) only inside a word. A position code
// Enchant does not define counts as kInside.
bool IsWordCharacterAt(std::uint32_t cp, std::size_t position);

// The characters other than letters that a word may hold, as UTF-8: the
// digits and the joiners.
const std::string& ExtraWordCharacters();

}  // namespace stavkoll::enchant
