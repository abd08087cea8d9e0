// The two files the expander writes: the standalone word list (the input of
// stavkoll-mkdict) and the compound data text that the speller layer's
// compound check is compiled from, whose records docs/compound-format.md
// describes. A form that only COMPOUNDRULEs use has no role of its own and
// is left out, unless the writer is asked for it (its ROLES are then "r").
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
