// The stems of a Hunspell .dic: a first line with their number, then one
// stem a line, "word/flags", maybe followed by morphological fields.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "affix_file.h"

namespace stavkoll::expand {

struct DicEntry {
  std::string word;  // UTF-8; "\/" in the file is a slash of the word
  FlagSet flags;
  bool Phrase() const { return word.find(' ') != std::string::npos; }  // "alla fall"
};

// Reads the stems in the .aff's encoding and flag mode. On failure returns
// false with error set to "LINE: what".
bool ReadDicFile(std::istream& in, const AffixFile& aff, std::vector<DicEntry>& entries,
                 std::string& error);

}  // namespace stavkoll::expand
