// Which dictionaries the checker opens: -d names in order (the default
// Swedish dictionary without any), then the personal dictionary of -p.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "speller_names.h"

namespace stavkoll::cli {

// Opens the dictionaries of the command line into speller. On the first
// failure writes one line naming the file and the result code to err and
// returns false.
bool OpenDictionaries(const CommandLine& cl, Speller& speller, std::ostream& err);

}  // namespace stavkoll::cli
