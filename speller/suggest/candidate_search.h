// The speller's own search for candidates: every form of the form graph,
// and every compound of up to three of its forms, within a cost budget of
// the typed word under the error model. The engine edits a word once; this
// finds words two or three edits away ("abbonemang" -> "abonnemang",
// "huvedpersson" -> "huvudperson"). The work is bounded by the budget and
// by a cap on the nodes visited, whatever the word: a run of one letter,
// a thousand letters, every byte of the code page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "compound_lexicon.h"
#include "error_model.h"

namespace stavkoll::speller::suggest {

struct SearchLimits {
  int budget = 2 * kPlainEdit;    // the dearest candidate kept
  std::size_t maxNodes = 8000;    // graph nodes visited, compounds' parts included
  std::size_t maxParts = 3;       // forms in one compound
  // A part behind which the next begins: at least this long, and reached
  // at most at this cost.
  std::size_t shortestSearchedPart = 3;
  int jointCost = 150;
  // Whether a later part may begin with any letter, not only with one the
  // typed word has where the part begins.
  bool anyLetterAfterJoint = false;
  std::size_t maxResults = 40;    // the cheapest kept
  // The dearest change of a word's first letter searched for; the
  // engine's candidates cover the rest.
  int firstLetterCost = 150;
};

struct SearchHit {
  std::string word;  // lower case, Windows-1252, as the graph spells it
  int cost = 0;      // under the error model of the typed word
  std::size_t parts = 1;
};

// The budget of a first, narrow search, and the cost of a candidate close
// enough that the wider one is not needed.
inline constexpr int kNearBudget = 430;
inline constexpr int kCloseEnough = 200;
inline constexpr int kNoCandidate = 1 << 20;
// The dearest single edit of a letter: a wrong key that is no neighbour;
// and the dearest cheap one: a doubled consonant, a vowel of the same
// family, a swap of two letters.
inline constexpr int kOneEdit = 330;
inline constexpr int kCheapEdit = 150;
// Words this long (bytes) are searched only narrowly, and only without a
// close candidate of the engine's; from kLongestWidelySearched never widely.
inline constexpr std::size_t kLongWord = 10;
inline constexpr std::size_t kLongestWidelySearched = 13;

// The budget for a typed word of a length: two plain edits, one for a
// short word.
SearchLimits LimitsFor(std::size_t typedLength);

// The cheapest forms and compounds of lexicon within limits of the typed
// word of model, cheapest first, each word once with its cheapest
// cost and fewest parts. A compound is any sequence of a first part (begin
// role), middle parts and a last part (end role), at least COMPOUNDMIN bytes
// each; the rules of the data are the caller's to check. Nothing for a word
// longer than kLongestCosted or an empty one. visited, when given, gets the
// number of nodes visited.
std::vector<SearchHit> SearchCandidates(const compounds::CompoundLexicon& lexicon,
                                        const ErrorModel& model, const SearchLimits& limits,
                                        std::size_t* visited = nullptr);

}  // namespace stavkoll::speller::suggest
