// Reads the compiler's input: one word per line, in UTF-8 or Windows-1252.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "charset.h"

namespace stavkoll::mkdict {

// Longer words are skipped: the first word of a stream-coded block is cut
// at 1000 bytes when the library loads it.
inline constexpr std::size_t kMaxWordLength = 999;

struct WordSet {
  // In the dictionary's character set, sorted as unsigned bytes, each once.
  std::vector<std::string> words;
  std::size_t skipped = 0;
  // Some word holds a letter that lower-casing changes.
  bool hasCapital = false;
};

// Reads in. A line that is not valid in its encoding, holds a control
// character, is too long, or holds a character the dictionary's character
// set cannot hold is reported on diagnostics as "name:line: reason" and
// skipped. Empty lines are ignored; a trailing CR is dropped.
WordSet ReadWords(std::istream& in, const std::string& name, InputEncoding encoding,
                  TextCharset charset, std::ostream& diagnostics);

}  // namespace stavkoll::mkdict
