// Where the default Swedish dictionary is, for every front end alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

// The environment variable that names the default dictionary's file.
inline constexpr const char* kDictionaryVariable = "STAVKOLL_DICTIONARY";

// True for the names that stand for the default Swedish dictionary.
bool NamesDefaultDictionary(std::string_view name);

// The places where the default dictionary is looked for, in order:
// $STAVKOLL_DICTIONARY when set (and then only it), else sv_SE.dic in the
// data folder seen from the program or module's own folder, the way an
// installed tree lies (wherever it was installed or moved to) and then the
// way the build tree lies (binary_layout.h), then the installed path
// compiled in (not on Windows, where that is a Unix path). Paths are UTF-8,
// each named once.
std::vector<std::string> DefaultDictionaryCandidates();

// The first candidate that is a file, or an empty string when none is.
std::string FindDefaultDictionary();

// The candidates, joined for a message: "a, b".
std::string JoinedForMessage(const std::vector<std::string>& paths);

}  // namespace stavkoll::speller
