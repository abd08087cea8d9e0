// The accepted candidates of one suggestion request: the batch of the
// generator that is running and the suggestions committed so far. Every text
// is held once across both lists, compared byte for byte (case counts:
// "Hunden" and "hunden" are two entries).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/memory_block.h"

namespace stavkoll::suggest {

// The order within a batch, for the misspelled word lowerWord (lower case):
// first the longer common prefix with the word (the candidate's bytes
// lower-cased), then the text order ignoring the case of A to Z only, then
// the upper-case form first. With "bilen", "bilar" (prefix 3) comes before
// "balen" (prefix 1); "Åre" before "åra" (0xC5 < 0xE5); "Hunden" before
// "hunden". False for two equal strings, so the order is strict.
bool RanksBefore(const char* a, const char* b, const char* lowerWord);

class CandidateStore {
 public:
  CandidateStore() = default;
  CandidateStore(const CandidateStore&) = delete;
  CandidateStore& operator=(const CandidateStore&) = delete;

  // Empties both lists; their storage is kept for the next request.
  void ClearCandidates();
  bool ContainsSuggestion(const char* text) const;
  bool ContainsBatchCandidate(const char* text) const;
  // Appends a copy of text to the batch. The caller has made sure that text
  // is in neither list. False when memory runs out; the store is unchanged.
  [[nodiscard]] bool AddBatchCandidate(const char* text);
  // Drops empty batch entries, ranks the batch (RanksBefore with lowerWord)
  // and appends it behind the suggestions; the batch is then empty. False
  // when memory runs out; the suggestions are then unchanged and the batch
  // keeps its entries.
  [[nodiscard]] bool CommitBatch(const char* lowerWord);

  std::int32_t SuggestionCount() const { return static_cast<std::int32_t>(suggestions_.size()); }
  // The index-th suggestion in final order; index must be below the count.
  const char* Suggestion(std::int32_t index) const {
    return suggestions_[static_cast<std::size_t>(index)].get();
  }

 private:
  using Text = platform::PlatformBuffer<char>;

  std::vector<Text> suggestions_;
  std::vector<Text> batch_;
};

}  // namespace stavkoll::suggest
