/*
 * Builds candidates afresh from lowerWord, so leftovers of an earlier candidate in text do not
 * carry over.
 */
#include "suggest/candidate_buffer.h"

#include <cstring>

namespace stavkoll::suggest {

void CandidateBuffer::TryReplacement(std::int32_t position, std::int32_t removed,
                                     const char* insert, std::int32_t length) {
  const std::int32_t rest = wordLength - position - removed;
  // "komer" with "mm" for the "m" at 2 leaves a rest of 2 and needs 2 + 2 + 2 + 1 = 7 bytes.
  if (position + length + rest + 1 > capacity) return;
  std::memcpy(text, lowerWord, static_cast<std::size_t>(position));
  std::memcpy(text + position, insert, static_cast<std::size_t>(length));
  // The extra byte is the word's NUL, which ends the candidate even when rest is 0.
  std::memcpy(text + position + length, lowerWord + position + removed,
              static_cast<std::size_t>(rest) + 1);
  Try();
}

void CandidateBuffer::CopyWord() {
  std::memcpy(text, lowerWord, static_cast<std::size_t>(wordLength) + 1);
}

}  // namespace stavkoll::suggest
