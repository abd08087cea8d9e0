// Reads the compound data text that the dictionary expander writes beside
// the standalone word list: UTF-8, one record a line, fields separated by
// one TAB, '#' lines and empty lines ignored:
//
//   option   NAME [VALUE]     CHECKCOMPOUNDTRIPLE, COMPOUNDMIN 1, ...
//   rep      FROM TO          a REP pair; '_' stands for a space
//   break    PATTERN          a BREAK pattern
//   rule     RULE             a COMPOUNDRULE
//   phrase   WORDS            a multi-word entry, "alla fall"
//   forbidden WORD            refused as a whole word before any split
//   form     WORD ROLES RULEFLAGS   ROLES from "sbmeu", RULEFLAGS may be empty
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
