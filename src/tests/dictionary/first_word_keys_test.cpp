#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dictionary/first_word_keys.h"
#include "dictionary/prefix_key.h"

namespace stavkoll::dictionary {
namespace {

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// The counts narrowed to the keys of a word's first byte must be those of
// the whole array: first bytes without a block between ones with blocks,
// before the first and behind the last, the highest byte, keys tied
// across blocks and a first byte held by one block only.
TEST(FirstWordKeys, CountsAsOverAllTheKeys) {
  const std::vector<const char*> firstWords = {
      "\x02", "abbe", "abborrarna", "abborrarnas", "abborrarnas", "b", "karta", "kartan",
      "kartongerna", "kartongernas", "s", "sabel", "\xC3\xA4", "\xC3\xB6l", "\xC3\xB6lburkarna",
      "\xFF", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
  std::vector<const unsigned char*> words;
  std::vector<std::uint64_t> keys;
  for (const char* w : firstWords) {
    words.push_back(U(w));
    keys.push_back(PrefixKey(U(w)));
  }
  FirstWordKeys index;
  ASSERT_TRUE(index.Build(words.data(), words.size()));

  std::vector<const char*> asked = {
      "\x01", "\x02", "\x03", "a", "abborrarnas", "abborrarnasx", "aa", "b", "c", "kartongernas",
      "r", "sabla", "t", "\xC3", "\xC3\xA5", "\xC3\xB6lburkarnas", "\xC4", "\xFE", "\xFF",
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
  asked.insert(asked.end(), firstWords.begin(), firstWords.end());
  for (const char* word : asked) {
    const std::uint64_t key = PrefixKey(U(word));
    const auto atMost = static_cast<std::size_t>(
        std::upper_bound(keys.begin(), keys.end(), key) - keys.begin());
    const auto below = static_cast<std::size_t>(
        std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
    EXPECT_EQ(index.CountAtMost(key), atMost) << word;
    EXPECT_EQ(index.CountBelow(key), below) << word;
  }
}

TEST(FirstWordKeys, KeepsNoKeysForWordsOutOfOrder) {
  const unsigned char* words[] = {U("b"), U("a")};
  FirstWordKeys index;
  EXPECT_FALSE(index.Build(words, 2));
  EXPECT_TRUE(index.Empty());
}

}  // namespace
}  // namespace stavkoll::dictionary
