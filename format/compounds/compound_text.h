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

// Whether every word of list, the word list a dictionary is compiled from
// (UTF-8, one word a line, a CR before the LF dropped, empty lines
// ignored), is one of data's forms (parsed, so sorted). Left out: words
// with a space (phrases, which the REP guard always asks the dictionaries
// about), words Windows-1252 cannot hold and words longer than the file
// holds (neither can be a form). Gives the first word that is no form in
// missing when there is one.
bool FormsHoldEveryWord(const CompoundData& data, std::string_view list, std::string& missing);

}  // namespace stavkoll::compounds
