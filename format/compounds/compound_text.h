// Reads the compound data text that the dictionary expander writes beside
// the standalone word list. Its records and what each field may hold are
// described once, in docs/compound-format.md.
#pragma once

#include <string>
#include <string_view>

#include "compound_data.h"

namespace stavkoll::compounds {

// Parses text into data. Records with a character that Windows-1252 cannot
// hold are skipped, as are forms that may only stand alone (the standalone
// dictionary has those) and options the check has no use for. On a
// malformed line gives false, with error saying which line and why; data
// is then incomplete and must not be used. Forms come out sorted bytewise
// in Windows-1252 with each word once (the roles of repeats joined).
bool ParseCompoundText(std::string_view text, CompoundData& data, std::string& error);

}  // namespace stavkoll::compounds
