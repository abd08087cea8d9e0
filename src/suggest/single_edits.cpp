// One letter inserted, replaced, deleted or two neighbours swapped; first
// behind the first letter, then at the first letter. The edits that change
// one byte work in place and put the word's byte back before moving on.
#include <cstring>
#include <utility>

#include "suggest/candidate_generators.h"

namespace stavkoll::suggest {
namespace {

// Tries the byte at position replaced by every letter but the word's own.
void SubstituteAt(CandidateBuffer& candidates, const SpellingRules& rules,
                  std::int32_t position) {
  char* text = candidates.text;
  const char own = candidates.lowerWord[position];
  for (const char letter : rules.letters) {
    if (letter == own) continue;
    text[position] = letter;
    candidates.Try();
  }
  text[position] = own;
}

void SwapAt(CandidateBuffer& candidates, std::int32_t position) {
  char* text = candidates.text;
  if (text[position] == text[position + 1]) return;
  std::swap(text[position], text[position + 1]);
  candidates.Try();
  std::swap(text[position], text[position + 1]);
}

}  // namespace

void InsertLetter(CandidateBuffer& candidates, const SpellingRules& rules) {
  if (rules.letters.empty() || candidates.wordLength + 2 > candidates.capacity) return;
  const char* word = candidates.lowerWord;
  char* text = candidates.text;
  // text is the word with a gap at position; the gap moves one to the right
  // each round as the word's byte behind it moves into it.
  text[0] = word[0];
  std::memcpy(text + 2, word + 1, static_cast<std::size_t>(candidates.wordLength));
  for (std::int32_t position = 1; position <= candidates.wordLength; ++position) {
    const char following = word[position];
    for (const char letter : rules.letters) {
      if (letter == following) continue;
      text[position] = letter;
      candidates.Try();
    }
    text[position] = following;
  }
}

void SubstituteLetter(CandidateBuffer& candidates, const SpellingRules& rules) {
  candidates.CopyWord();
  for (std::int32_t position = 1; position < candidates.wordLength; ++position) {
    SubstituteAt(candidates, rules, position);
  }
}

void DeleteLetter(CandidateBuffer& candidates) {
  for (std::int32_t position = 1; position < candidates.wordLength; ++position) {
    candidates.TryReplacement(position, 1, "", 0);
  }
}

void SwapLetters(CandidateBuffer& candidates) {
  candidates.CopyWord();
  for (std::int32_t position = 1; position + 1 < candidates.wordLength; ++position) {
    SwapAt(candidates, position);
  }
}

void InsertFirstLetter(CandidateBuffer& candidates, const SpellingRules& rules) {
  for (const char letter : rules.letters) {
    if (letter == candidates.lowerWord[0]) continue;
    candidates.TryReplacement(0, 0, &letter, 1);
  }
}

void SubstituteFirstLetter(CandidateBuffer& candidates, const SpellingRules& rules) {
  candidates.CopyWord();
  SubstituteAt(candidates, rules, 0);
}

void DeleteFirstLetter(CandidateBuffer& candidates) {
  candidates.TryReplacement(0, 1, "", 0);
}

void SwapFirstLetters(CandidateBuffer& candidates) {
  candidates.CopyWord();
  SwapAt(candidates, 0);
}

}  // namespace stavkoll::suggest
