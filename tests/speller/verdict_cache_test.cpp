#include "verdict_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "speller.h"

namespace stavkoll::speller {
namespace {

// The verdict stored for word, or kNotUtf8 (which nothing here stores) for
// none.
CheckResult Found(VerdictCache& cache, std::string_view word) {
  CheckResult result{Verdict::kNotUtf8, "left from before"};
  if (!cache.Find(word, result)) return {Verdict::kNotUtf8, {}};
  return result;
}

TEST(VerdictCache, GivesBackWhatWasStoredUntilCleared) {
  VerdictCache cache;
  EXPECT_EQ(Found(cache, "Bil").verdict, Verdict::kNotUtf8);  // nothing made yet
  cache.Store("Bil", {Verdict::kKnownByCase, "bil"});
  const std::string compound = "upphovsrättsvillkor";  // 20 bytes of the 21 a slot holds
  cache.Store(compound, {Verdict::kKnownCompound, {}});
  EXPECT_EQ(Found(cache, "Bil").verdict, Verdict::kKnownByCase);
  EXPECT_EQ(Found(cache, "Bil").root, "bil");
  EXPECT_EQ(Found(cache, compound).verdict, Verdict::kKnownCompound);
  EXPECT_EQ(Found(cache, compound).root, "");
  EXPECT_EQ(Found(cache, "bil").verdict, Verdict::kNotUtf8);  // the case is part of the word
  EXPECT_EQ(Found(cache, "Bi").verdict, Verdict::kNotUtf8);
  EXPECT_EQ(Found(cache, "Bilen").verdict, Verdict::kNotUtf8);

  cache.Clear();
  EXPECT_EQ(Found(cache, "Bil").verdict, Verdict::kNotUtf8);
  EXPECT_EQ(Found(cache, compound).verdict, Verdict::kNotUtf8);
  cache.Store("Bil", {Verdict::kUnknown, {}});
  EXPECT_EQ(Found(cache, "Bil").verdict, Verdict::kUnknown);
  EXPECT_EQ(Found(cache, "Bil").root, "");  // no root left from before the clear
}

// A word that does not fit its slot with its root is not kept, and is not
// found cut to what would fit.
TEST(VerdictCache, KeepsNoWordLongerThanItsSlot) {
  VerdictCache cache;
  const std::string longWord = "upphovsrättsvillkorsförändringarna";
  cache.Store(longWord, {Verdict::kKnownCompound, {}});
  cache.Store("Upphovsrätten", {Verdict::kKnownByCase, "upphovsrätten"});  // 28 bytes together
  cache.Store("", {Verdict::kUnknown, {}});
  EXPECT_EQ(Found(cache, longWord).verdict, Verdict::kNotUtf8);
  EXPECT_EQ(Found(cache, longWord.substr(0, 20)).verdict, Verdict::kNotUtf8);
  EXPECT_EQ(Found(cache, "Upphovsrätten").verdict, Verdict::kNotUtf8);
  EXPECT_EQ(Found(cache, "").verdict, Verdict::kNotUtf8);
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
    CheckResult result;
    if (cache.Find(word, result)) {
      EXPECT_EQ(result.root, word);
      ++found;
    }
  }
  EXPECT_LE(found, VerdictCache::kSlots);
  EXPECT_GT(found, 0u);
}

// A word used between every two new ones stays, however many come: the
// slot used longest ago gives way, never the one used last.
TEST(VerdictCache, KeepsTheWordUsedLast) {
  VerdictCache cache;
  cache.Store("och", {Verdict::kKnown, {}});
  for (std::size_t i = 0; i < 3 * VerdictCache::kSlots; ++i) {
    cache.Store("ord" + std::to_string(i), {Verdict::kUnknown, {}});
    ASSERT_EQ(Found(cache, "och").verdict, Verdict::kKnown) << "after " << i << " words";
  }
}

}  // namespace
}  // namespace stavkoll::speller
