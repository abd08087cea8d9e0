// The generators that apply the rule tables: doubling, letter swaps and
// clusters.
#include "suggest/candidate_generators.h"

namespace stavkoll::suggest {
namespace {

// Every occurrence of the letter from replaced by the letter to.
void ReplaceEachLetter(CandidateBuffer& candidates, char from, char to) {
  const char search[2] = {from, '\0'};
  // A zero letter would make search an empty string.
  if (from == '\0') return;
  ForEachOccurrence(candidates.lowerWord, search, [&](std::int32_t position) {
    candidates.TryReplacement(position, 1, &to, 1);
  });
}

}  // namespace

// Each pair is applied both ways: with n and nn, "kana" offers "kanna" and "kanna" offers "kana".
// Both passes search the word itself, so what the first pass writes is not input to the second.
void ApplyStringPairs(CandidateBuffer& candidates, const std::vector<StringPair>& table) {
  for (const StringPair& pair : table) {
    const auto shortLength = static_cast<std::int32_t>(pair.shortLength);
    const auto longLength = static_cast<std::int32_t>(pair.longLength);
    ForEachOccurrence(candidates.lowerWord, pair.shortForm, [&](std::int32_t position) {
      candidates.TryReplacement(position, shortLength, pair.longForm, longLength);
    });
    ForEachOccurrence(candidates.lowerWord, pair.longForm, [&](std::int32_t position) {
      candidates.TryReplacement(position, longLength, pair.shortForm, shortLength);
    });
  }
}

void ApplyLetterSwaps(CandidateBuffer& candidates, const std::vector<LetterPair>& table) {
  for (const LetterPair& pair : table) {
    ReplaceEachLetter(candidates, pair.first, pair.second);
    ReplaceEachLetter(candidates, pair.second, pair.first);
  }
}

void ApplyClusterRules(CandidateBuffer& candidates, const SpellingRules& rules) {
  const char* word = candidates.lowerWord;
  for (const ClusterRule& rule : rules.clusterRules) {
    const char search[2] = {rule.letter, '\0'};
    if (rule.letter == '\0') continue;
    ForEachOccurrence(word, search, [&](std::int32_t position) {
      // Testing the next byte first keeps the read two ahead inside the word: at the last letter,
      // position + 1 is the NUL and position + 2 lies behind it.
      if (word[position + 1] != '\0' && word[position + 2] == rule.twoAhead) {
        candidates.TryReplacement(position, 1, &rule.replacement, 1);
      }
    });
  }
  // An n typed for a d after a vowel: "mina" offers "mida".
  const char d = 'd';
  // Starting at the second letter gives each hit a letter before it. In "mina" the n is at offset
  // 1 of "ina", so position is 2 and the vowel tested is word[1], the i.
  ForEachOccurrence(word + 1, "n", [&](std::int32_t offset) {
    const std::int32_t position = offset + 1;
    if (rules.IsVowel(word[position - 1])) candidates.TryReplacement(position, 1, &d, 1);
  });
}

}  // namespace stavkoll::suggest
