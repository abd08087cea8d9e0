// COMPOUNDRULE: compounds described by the flags of their parts, as a
// pattern of one-character flags with '*' (any number) and '?' (at most
// one). sv_SE uses them for numbers ("1*-6": digits, a hyphen and an
// ending, "60-tals") and for a few first parts before verbs and adjectives.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "compound_lexicon.h"

namespace stavkoll::compounds {

// The forms that begin the word at a position (CompoundLexicon::
// FormsBeginning, shortest first), found once per position by the caller.
using FormsAtPosition = std::function<const std::vector<FoundForm>&(std::size_t)>;

// True when word splits into two or more parts that match one of the
// lexicon's rules. The work is bounded by the positions times the rule's
// length: a position and place in the rule already found to fail is not
// tried again. Rules longer than 64 characters are skipped.
bool MatchesCompoundRule(const CompoundLexicon& lexicon, std::string_view word,
                         const FormsAtPosition& formsAt);

}  // namespace stavkoll::compounds
