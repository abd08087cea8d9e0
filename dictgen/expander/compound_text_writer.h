// The two files the expander writes: the standalone word list (the input of
// stavkoll-mkdict) and the compound data text that the speller layer's
// compound check is compiled from. The text, UTF-8 with LF line ends, has
// one record a line with fields separated by a TAB:
//
//   option    NAME [VALUE]        a compound option of the .aff as written
//   rep       FROM TO             a REP pair ('_' a space, '^' '$' anchors)
//   break     PATTERN             a BREAK pattern
//   rule      RULE                a COMPOUNDRULE
//   phrase    WORDS               a form of a multi-word stem ("alla fall")
//   forbidden WORD                refused as a whole word before any split
//   form      WORD ROLES RULEFLAGS
//
// ROLES are letters in this order: s stands alone, b begins a compound, m
// stands inside one, e ends one, u a compound ending in it needs a capital.
// RULEFLAGS are the form's flags that COMPOUNDRULEs use, maybe none. form
// records are sorted bytewise, each WORD once; '#' starts a comment line.
//
// A form that only COMPOUNDRULEs use has none of these roles and is left
// out, unless the writer is asked for it: then its ROLES are "r".
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "affix_file.h"
#include "form_expander.h"
#include "form_table.h"

namespace stavkoll::expand {

// The standalone forms that Windows-1252 can hold, each once, in the order
// of forms (bytewise). Returns how many it wrote.
std::size_t WriteWordList(std::ostream& out, const std::vector<FormFacts>& forms);

enum class RuleOnlyForms { kLeaveOut, kWrite };

// The compound data text; source names the files it was made from (for the
// comment at its top).
void WriteCompoundText(std::ostream& out, const AffixFile& aff, const FormExpander& expander,
                       const std::vector<FormFacts>& forms, const std::string& source,
                       RuleOnlyForms ruleOnly = RuleOnlyForms::kLeaveOut);

// How many forms only COMPOUNDRULEs use.
std::size_t CountRuleOnlyForms(const std::vector<FormFacts>& forms);

}  // namespace stavkoll::expand
