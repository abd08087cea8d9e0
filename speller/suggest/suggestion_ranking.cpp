/*
 * Turns scored candidates into the final list by sorting before removing repeats, so the first
 * copy of a word met is its cheapest.
 */
#include "suggestion_ranking.h"

#include <algorithm>
#include <unordered_set>

namespace stavkoll::speller::suggest {

std::vector<std::string> RankCandidates(std::vector<RankedCandidate> candidates,
                                        std::size_t limit) {
  std::sort(candidates.begin(), candidates.end(),
            [](const RankedCandidate& a, const RankedCandidate& b) {
              // std::sort is not stable, so firstSeen has to settle equal scores.
              return a.Score() != b.Score() ? a.Score() < b.Score() : a.firstSeen < b.firstSeen;
            });
  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  for (RankedCandidate& candidate : candidates) {
    if (out.size() >= limit) break;
    // The set copies the word before it is moved out.
    if (seen.insert(candidate.word).second) out.push_back(std::move(candidate.word));
  }
  return out;
}

}  // namespace stavkoll::speller::suggest
