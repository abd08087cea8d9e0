// Round trips through the dictionary compiler: compile words, open the file
// with the library, look every word up, dump the file again.
#pragma once

#include <string>
#include <vector>

#include "dictionary_writer.h"

namespace stavkoll::mkdict::testing {

// words: Windows-1252 text, each once, none of which the dictionary's
// character set refuses. nonWords: Windows-1252 text that is not among them.
// Compiles the words with options into path, then checks through the
// library's loader and its list's lookup (and, for every step-th word, the
// TRVFindWord export) that every word is present and no non-word, and that
// the dump gives back exactly the words. Failures are reported with
// GoogleTest's ADD_FAILURE, at most a few of each kind.
void CheckRoundTrip(const std::vector<std::string>& words, const std::vector<std::string>& nonWords,
                    const DictionaryOptions& options, const std::string& path,
                    std::size_t exportStep = 1);

// Words made from the list by changing it: a letter appended, the last
// letter dropped or doubled, two letters swapped; only those not in words.
std::vector<std::string> NonWordsNear(const std::vector<std::string>& words, std::size_t every);

}  // namespace stavkoll::mkdict::testing
