#include "verdict_cache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "speller.h"

namespace stavkoll::speller {
namespace {

TEST(VerdictCache, GivesBackWhatWasStoredUntilCleared) {
  VerdictCache cache;
  EXPECT_EQ(cache.Find("Bil"), nullptr);  // nothing made before the first word
  cache.Store("Bil", {Verdict::kKnownByCase, "bil"});
  // Longer than a string holds in place, so its slot owns a copy.
  const std::string longWord = "upphovsrättsvillkorsförändringarna";
  cache.Store(longWord, {Verdict::kKnownCompound, {}});
  ASSERT_NE(cache.Find("Bil"), nullptr);
  EXPECT_EQ(cache.Find("Bil")->verdict, Verdict::kKnownByCase);
  EXPECT_EQ(cache.Find("Bil")->root, "bil");
  ASSERT_NE(cache.Find(longWord), nullptr);
  EXPECT_EQ(cache.Find(longWord)->verdict, Verdict::kKnownCompound);
  EXPECT_EQ(cache.Find("bil"), nullptr);  // the case is part of the word
  EXPECT_EQ(cache.Find("Bi"), nullptr);

  cache.Clear();
  EXPECT_EQ(cache.Find("Bil"), nullptr);
  EXPECT_EQ(cache.Find(longWord), nullptr);
  cache.Store("Bil", {Verdict::kUnknown, {}});
  ASSERT_NE(cache.Find("Bil"), nullptr);
  EXPECT_EQ(cache.Find("Bil")->verdict, Verdict::kUnknown);
  EXPECT_EQ(cache.Find("Bil")->root, "");  // no root left from before the clear
}

// More words than slots: a word whose slot another took is no longer
// found, and no word is ever found with another one's verdict.
TEST(VerdictCache, NeverGivesOneWordsVerdictForAnother) {
  VerdictCache cache;
  const std::size_t words = 3 * VerdictCache::kSlots;
  for (std::size_t i = 0; i < words; ++i) {
    const std::string word = "ord" + std::to_string(i);
    cache.Store(word, {Verdict::kKnownByCase, word});
  }
  std::size_t found = 0;
  for (std::size_t i = 0; i < words; ++i) {
    const std::string word = "ord" + std::to_string(i);
    if (const CheckResult* result = cache.Find(word)) {
      EXPECT_EQ(result->root, word);
      ++found;
    }
  }
  EXPECT_LE(found, VerdictCache::kSlots);
  EXPECT_GT(found, 0u);
}

}  // namespace
}  // namespace stavkoll::speller
