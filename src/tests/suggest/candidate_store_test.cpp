#include "suggest/candidate_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"

namespace stavkoll::suggest {
namespace {

std::vector<std::string> Suggestions(const CandidateStore& store) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < store.SuggestionCount(); ++i) out.emplace_back(store.Suggestion(i));
  return out;
}

void AddAll(CandidateStore& store, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) ASSERT_TRUE(store.AddBatchCandidate(t.c_str()));
}

struct RankCase {
  const char* a;
  const char* b;
  const char* lowerWord;
  bool aFirst;
};

TEST(RanksBefore, OrdersByPrefixThenTextThenUpperCaseFirst) {
  const RankCase cases[] = {
      {"bilar", "balen", "bilen", true},   // prefix 3 against 1, though later in the alphabet
      {"balen", "bilar", "bilen", false},
      {"Bilar", "balen", "bilen", true},   // the prefix ignores the candidate's case
      {"hund", "hunden", "hundn", true},   // same prefix: a prefix of the other goes first
      {"Hunden", "hunden", "hundn", true},  // upper case first
      {"hunden", "Hunden", "hundn", false},
      {"Apa", "apb", "x", true},           // A to Z folded in the text order
      {"\xC5re", "\xE5ra", "x", true},     // Åre before åra: Å and å are not folded
      {"\xE5ra", "\xC5re", "x", false},
      {"hund", "hund", "hundn", false},    // equal strings: strict order
  };
  for (const RankCase& c : cases) {
    EXPECT_EQ(RanksBefore(c.a, c.b, c.lowerWord), c.aFirst) << c.a << " / " << c.b;
  }
}

TEST(CandidateStore, CommitRanksTheBatchBehindEarlierBatches) {
  CandidateStore store;
  AddAll(store, {"hundar"});
  ASSERT_TRUE(store.CommitBatch("hundn"));
  AddAll(store, {"hunden", "Hunden", "hund", "handen"});
  EXPECT_TRUE(store.ContainsBatchCandidate("Hunden"));
  EXPECT_FALSE(store.ContainsSuggestion("Hunden"));
  ASSERT_TRUE(store.CommitBatch("hundn"));
  // "hundar" keeps its place ahead of the later batch, although "hund" and
  // "hunden" share as long a prefix with the word.
  EXPECT_EQ(Suggestions(store),
            (std::vector<std::string>{"hundar", "hund", "Hunden", "hunden", "handen"}));
  EXPECT_TRUE(store.ContainsSuggestion("Hunden"));
  EXPECT_FALSE(store.ContainsBatchCandidate("Hunden"));
  EXPECT_FALSE(store.ContainsSuggestion("HUNDEN"));
}

TEST(CandidateStore, DropsEmptyCandidatesAndEmptyBatches) {
  CandidateStore store;
  ASSERT_TRUE(store.CommitBatch("bilen"));
  AddAll(store, {""});
  ASSERT_TRUE(store.CommitBatch("bilen"));
  EXPECT_EQ(store.SuggestionCount(), 0);
  AddAll(store, {"", "balen", "", "bilar"});
  ASSERT_TRUE(store.CommitBatch("bilen"));
  EXPECT_EQ(Suggestions(store), (std::vector<std::string>{"bilar", "balen"}));
  store.ClearCandidates();
  EXPECT_EQ(store.SuggestionCount(), 0);
}

TEST(CandidateStore, RefusesACandidateWhenMemoryRunsOut) {
  CandidateStore store;
  platform::FailNthOperation(platform::FaultKind::Allocation, 1);
  EXPECT_FALSE(store.AddBatchCandidate("hund"));
  platform::ClearFaults();
  EXPECT_FALSE(store.ContainsBatchCandidate("hund"));
  EXPECT_TRUE(store.AddBatchCandidate("hund"));
  EXPECT_TRUE(store.ContainsBatchCandidate("hund"));
}

}  // namespace
}  // namespace stavkoll::suggest
