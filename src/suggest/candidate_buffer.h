// The working candidate of a request as the generators see it: the word in
// lower case, one buffer to build candidates in, and the test every
// candidate is handed to. Generators build one candidate at a time, call
// Try, and go on whatever the test decided; the test never changes text.
#pragma once

#include <cstdint>
#include <cstring>

namespace stavkoll::suggest {

class CandidateTest {
 public:
  // Checks the candidate now in the buffer and keeps it when it is known.
  virtual void TryCandidate() = 0;

 protected:
  ~CandidateTest() = default;
};

struct CandidateBuffer {
  const char* lowerWord = nullptr;  // the misspelled word, lower-cased
  std::int32_t wordLength = 0;      // its length in bytes, 3 to 30
  char* text = nullptr;             // the candidate, NUL-terminated
  std::int32_t capacity = 0;        // bytes of text, the NUL included
  CandidateTest* test = nullptr;

  void Try() { test->TryCandidate(); }

  // Makes text the word with its bytes [position, position + removed)
  // replaced by the length bytes of insert, and tries it. A candidate that
  // would not fit the buffer is skipped.
  void TryReplacement(std::int32_t position, std::int32_t removed, const char* insert,
                      std::int32_t length);

  // Makes text a copy of the word (with its NUL).
  void CopyWord();
};

// Calls visit(position) for every occurrence of pattern (not empty) in text,
// front to back; the search goes on one byte behind the start of each, so
// overlapping occurrences are found too.
template <typename Visit>
void ForEachOccurrence(const char* text, const char* pattern, Visit visit) {
  for (const char* hit = std::strstr(text, pattern); hit != nullptr;
       hit = std::strstr(hit + 1, pattern)) {
    visit(static_cast<std::int32_t>(hit - text));
  }
}

}  // namespace stavkoll::suggest
