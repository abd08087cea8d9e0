// Accents: a letter replaced by the other letters of its accent groups.
#include <cstring>

#include "suggest/candidate_generators.h"

namespace stavkoll::suggest {
namespace {

// Walks the accent groups at position. Each group is searched for the byte
// that stands there now, which is the last letter the group before it put
// there: a group leads on to the next one through a shared letter (æ joins
// "aáàâæ" to "eéèêæë", ø joins "oòóôõø" to "öø").
void AccentAt(CandidateBuffer& candidates, const SpellingRules& rules, std::int32_t position) {
  char* text = candidates.text;
  for (const std::string& group : rules.accentGroups) {
    const std::size_t own = group.find(text[position]);
    if (own == std::string::npos) continue;
    for (std::size_t j = 0; j < group.size(); ++j) {
      if (j == own) continue;
      text[position] = group[j];
      candidates.Try();
    }
  }
}

}  // namespace

void AccentLetter(CandidateBuffer& candidates, const SpellingRules& rules) {
  candidates.CopyWord();
  for (std::int32_t position = 1; position < candidates.wordLength; ++position) {
    AccentAt(candidates, rules, position);
    candidates.text[position] = candidates.lowerWord[position];
  }
}

void AccentFirstLetter(CandidateBuffer& candidates, const SpellingRules& rules) {
  candidates.CopyWord();
  AccentAt(candidates, rules, 0);
}

}  // namespace stavkoll::suggest
