// The order in which a writer sees the suggestions: by how likely each
// candidate is the word meant, a noisy channel. A candidate's score is the
// centibels of its word (how seldom it is written) plus the centibels of
// the error (how seldom this misspelling of it is made); the lowest score
// comes first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace stavkoll::speller::suggest {

// Centibels for words the frequency table lacks, and the extra a candidate
// pays for being what a writer seldom means.
struct Prior {
  // A word of the dictionary the table lacks: rarer than nearly all the
  // table holds.
  static constexpr int kUnseenWord = 760;
  // A compound the dictionary does not list: most compounds a search makes
  // up are no words anyone writes ("andeledning" for "andledning").
  static constexpr int kUnseenCompound = 1000;
  // A listed word of several words or parts ("i dag", "TV-soffa"): the
  // rarest of them, and this much more.
  static constexpr int kEachFurtherWord = 80;
  // A name offered for a word written in lower case ("Darfur" for
  // "darför"): names are seldom meant then, unless only the capital is
  // missing ("stockholm").
  static constexpr int kNameForLowerCase = 300;
  // Without a frequency table every listed word counts the same.
  static constexpr int kNoTable = 700;
};

struct RankedCandidate {
  std::string word;   // as offered (UTF-8)
  int errorCost = 0;  // centibels, from ErrorModel
  int prior = 0;      // centibels of the word
  int extra = 0;      // the Prior penalties that apply
  std::size_t firstSeen = 0;  // for ties: the order candidates came in

  int Score() const { return errorCost + prior + extra; }
};

// Sorts candidates by score (ties: the order they came in) and keeps each
// word once, at its best place; at most limit.
std::vector<std::string> RankCandidates(std::vector<RankedCandidate> candidates,
                                        std::size_t limit);

}  // namespace stavkoll::speller::suggest
