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

// A word that does not fit a bucket with its root is not kept, and is not
// found cut to what would fit; one that just fits is.
TEST(VerdictCache, KeepsNoWordLongerThanABucket) {
  VerdictCache cache;
  const std::string fits(VerdictCache::kBucketBytes - 3, 'a');
  const std::string tooLong(VerdictCache::kBucketBytes - 2, 'a');
  cache.Store(tooLong, {Verdict::kUnknown, {}});
  EXPECT_EQ(Found(cache, tooLong).verdict, Verdict::kNotUtf8);
  cache.Store(fits, {Verdict::kKnownCompound, {}});
  EXPECT_EQ(Found(cache, fits).verdict, Verdict::kKnownCompound);
  // 38 bytes and its 38-byte root.
  const std::string capitalised = "Upphovsrättsvillkorsförändringarnas";
  cache.Store(capitalised, {Verdict::kKnownByCase, "upphovsrättsvillkorsförändringarnas"});
  EXPECT_EQ(Found(cache, capitalised).verdict, Verdict::kNotUtf8);
  EXPECT_EQ(Found(cache, fits).verdict, Verdict::kKnownCompound);
  cache.Store("", {Verdict::kUnknown, {}});
  EXPECT_EQ(Found(cache, "").verdict, Verdict::kNotUtf8);
}

// More words than the cache holds: a word whose room others took is no
// longer found, and no word is ever found with another one's verdict,
// however the entries of a bucket moved.
TEST(VerdictCache, NeverGivesOneWordsVerdictForAnother) {
  VerdictCache cache;
  // Entries of 11 to 19 bytes ("ord7" and its root to "ord12345").
  const std::size_t room = VerdictCache::kBuckets * VerdictCache::kBucketBytes;
  const std::size_t words = 3 * room / 11;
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
    if (i % 3 == 0) cache.Find("ord" + std::to_string(i / 2), result);  // moves entries
  }
  EXPECT_LE(found, room / 11);
  EXPECT_GT(found, 0u);
}

// A word used between every two new ones stays, however many come: the
// slot used longest ago gives way, never the one used last.
TEST(VerdictCache, KeepsTheWordUsedLast) {
  VerdictCache cache;
  cache.Store("och", {Verdict::kKnown, {}});
  for (std::size_t i = 0; i < 3 * VerdictCache::kBuckets * VerdictCache::kBucketBytes / 11; ++i) {
    cache.Store("ord" + std::to_string(i), {Verdict::kUnknown, {}});
    ASSERT_EQ(Found(cache, "och").verdict, Verdict::kKnown) << "after " << i << " words";
  }
}

}  // namespace
}  // namespace stavkoll::speller
