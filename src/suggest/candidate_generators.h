// The candidate generators of a request, apart from the capitalised word,
// which lives with the request driver. Each makes candidates from the word by
// one change only, in a fixed order, and hands each to candidates.Try(). They
// read the rules and never change them; none keeps state between calls.
// Positions count bytes from 0; "the first letter" is the byte at 0.
#pragma once

#include "suggest/candidate_buffer.h"
#include "suggest/spelling_rules.h"

namespace stavkoll::suggest {

// Every occurrence of a searchable pattern of group, where its conditions
// hold, replaced by each other pattern of the group whose conditions hold
// there and that may be written. "sjärna" with the sj sounds gives
// "chärna", "schärna", ... "tjärna" (eleven candidates).
void ExpandSoundGroup(CandidateBuffer& candidates, const SoundGroup& group,
                      const SpellingRules& rules);

// For each pair: each shortForm replaced by longForm, then each longForm by
// shortForm. "komer" gives "kommer"; "kommer" gives "kommmer" twice, "komer".
void ApplyStringPairs(CandidateBuffer& candidates, const std::vector<StringPair>& table);

// For each pair: each first replaced by second, then each second by first.
void ApplyLetterSwaps(CandidateBuffer& candidates, const std::vector<LetterPair>& table);

// Each cluster letter with twoAhead two places behind it replaced; then each
// n after a vowel (never at position 0) replaced by d. "visst" gives "vikst",
// "mina" gives "mida".
void ApplyClusterRules(CandidateBuffer& candidates, const SpellingRules& rules);

// The single edits that keep the first letter.
// A letter inserted at positions 1 to the end, unless it equals the byte
// already there (that doubling is made one place further on).
void InsertLetter(CandidateBuffer& candidates, const SpellingRules& rules);
// The byte at 1 to length - 1 replaced by each other letter.
void SubstituteLetter(CandidateBuffer& candidates, const SpellingRules& rules);
void DeleteLetter(CandidateBuffer& candidates);
// Neighbours from position 1 on exchanged when they differ.
void SwapLetters(CandidateBuffer& candidates);

// The single edits of the first letter.
void InsertFirstLetter(CandidateBuffer& candidates, const SpellingRules& rules);
void SubstituteFirstLetter(CandidateBuffer& candidates, const SpellingRules& rules);
void DeleteFirstLetter(CandidateBuffer& candidates);
void SwapFirstLetters(CandidateBuffer& candidates);

// The byte at 1 to length - 1 replaced within its accent groups. The groups
// are searched, in order, for the byte standing there at that moment, so an
// "a" offers á, à, â, æ and then, through æ, e, é, è, ê, ë.
void AccentLetter(CandidateBuffer& candidates, const SpellingRules& rules);
// The same at position 0.
void AccentFirstLetter(CandidateBuffer& candidates, const SpellingRules& rules);

}  // namespace stavkoll::suggest
