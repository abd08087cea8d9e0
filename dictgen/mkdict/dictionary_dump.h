// Reads every word back out of a dictionary file, plain or compressed, with
// ending lists expanded: the compiler's own reading of the format, so that a
// dictionary can be inspected, verified and converted.
#pragma once

#include <string>
#include <vector>

#include "charset.h"

namespace stavkoll::mkdict {

struct DumpedWords {
  std::vector<std::string> words;  // dictionary character set, sorted, each once
  TextCharset charset = TextCharset::Windows1252;
};

// False, with error set, when bytes are not a dictionary file this system
// reads (the checks of the library's loader, and a well-formed word data).
bool ReadDictionaryWords(const std::string& bytes, DumpedWords& out, std::string& error);

}  // namespace stavkoll::mkdict
