// Which dictionaries the checker opens: -d names in order (the default
// Swedish dictionary without any), then the personal dictionary of -p.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "speller.h"

namespace stavkoll::cli {

// True for the names that stand for the default Swedish dictionary.
bool NamesDefaultDictionary(std::string_view name);

// The places where the default dictionary is looked for, in order:
// $STAVKOLL_DICTIONARY when set (and then only it), else
// <program's folder>/../share/stavkoll/sv_SE.dic (the build tree, and a
// relocated install), then the installed path compiled in.
std::vector<std::string> DefaultDictionaryCandidates();

// Opens the dictionaries of the command line into speller. On the first
// failure writes one line naming the file and the result code to err and
// returns false.
bool OpenDictionaries(const CommandLine& cl, Speller& speller, std::ostream& err);

}  // namespace stavkoll::cli
