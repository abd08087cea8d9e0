// Sound groups: alternative spellings of one sound, each replacing another
// where the surroundings of the occurrence allow both.
#include <cstring>

#include "suggest/candidate_generators.h"

namespace stavkoll::suggest {
namespace {

// Whether rule holds at the occurrence [position, position + length) of the
// word. The surroundings are those of the searched occurrence, also when rule
// is the replacing one: they are the same in the word and in the candidate.
bool HoldsAt(const SoundRule& rule, const char* lowerWord, std::int32_t position,
             std::int32_t length, const SpellingRules& rules) {
  const char* rest = lowerWord + position + length;
  const char following = *rest;
  if (rule.ending != nullptr && std::strcmp(rest, rule.ending) != 0) return false;
  if (rule.context != nullptr && following != '\0' &&
      std::strchr(rule.context, following) == nullptr) {
    return false;
  }
  if (rule.betweenVowels != 0) {
    if (position == 0 || !rules.IsVowel(lowerWord[position - 1])) return false;
    if (following != '\0' && !rules.IsVowel(following)) return false;
  }
  return true;
}

}  // namespace

void ExpandSoundGroup(CandidateBuffer& candidates, const SoundGroup& group,
                      const SpellingRules& rules) {
  const char* word = candidates.lowerWord;
  for (const SoundRule& searched : group) {
    if (searched.replacementOnly != 0) continue;
    const auto length = static_cast<std::int32_t>(searched.patternLength);
    ForEachOccurrence(word, searched.pattern, [&](std::int32_t position) {
      if (!HoldsAt(searched, word, position, length, rules)) return;
      for (const SoundRule& written : group) {
        if (&written == &searched || written.searchOnly != 0) continue;
        if (!HoldsAt(written, word, position, length, rules)) continue;
        candidates.TryReplacement(position, length, written.pattern,
                                  static_cast<std::int32_t>(written.patternLength));
      }
    });
  }
}

}  // namespace stavkoll::suggest
