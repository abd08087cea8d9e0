#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compact_word_set.h"

namespace stavkoll::speller {
namespace {

std::string Entries(const std::vector<std::string>& words) {
  std::string data(1, '\0');
  for (const std::string& word : words) data += word + '\0';
  return data;
}

TEST(CompactWordSet, FindsEveryWordAcrossBlocksAndNoOther) {
  // More than one block, with prefixes shared across a block's start.
  std::vector<std::string> words;
  for (char a = 'a'; a <= 'c'; ++a) {
    for (char b = 'a'; b <= 'l'; ++b) words.push_back(std::string("pre") + a + b);
  }
  words.insert(words.begin(), "pre");
  const std::string data = Entries(words);
  const CompactWordSet set = CompactWordSet::FromEntries(data.data(), data.size());
  ASSERT_EQ(set.Size(), words.size());
  for (const std::string& word : words) EXPECT_TRUE(set.Contains(word)) << word;
  for (const char* other : {"", "pr", "prea", "precz", "preaaa", "a", "zzz", "prec"}) {
    EXPECT_FALSE(set.Contains(other)) << other;
  }
}

TEST(CompactWordSet, OrdersBytesAsUnsignedAtBothEndsOfTheList) {
  // Windows-1252 letters above 0x7F sort behind ASCII ones: the list's first
  // and last words, and words just outside or between them, prefixes and
  // a word holding a NUL, are told apart by that order.
  std::vector<std::string> words = {"Ab", "ab", "abc", "zz"};
  for (char c = 'a'; c <= 'r'; ++c) words.push_back(std::string("zz") + c);
  words.push_back("\xe5l");      // "ål"
  words.push_back("\xf6\xf6");  // "öö", the last
  const std::string data = Entries(words);
  const CompactWordSet set = CompactWordSet::FromEntries(data.data(), data.size());
  for (const std::string& word : words) EXPECT_TRUE(set.Contains(word)) << word;
  for (const std::string& other :
       {std::string("A"), std::string("AB"), std::string("a"), std::string("abcd"),
        std::string("zzs"), std::string("\xe5"), std::string("\xf6"), std::string("\xf6\xf6" "a"),
        std::string("\xff"), std::string("ab\0", 3), std::string("\0", 1)}) {
    EXPECT_FALSE(set.Contains(other)) << other;
  }
}

TEST(CompactWordSet, ReadsOnlyTheGivenBytes) {
  // No NUL at the end, empty entries, and entries out of order: nothing is
  // read past the data, and the words in order ("apa" to "zebra") are
  // still found.
  const std::string data("\0\0apa\0zebra\0bil\0ko", 18);
  const CompactWordSet set = CompactWordSet::FromEntries(data.data(), data.size());
  EXPECT_EQ(set.Size(), 4u);
  EXPECT_TRUE(set.Contains("apa"));
  EXPECT_TRUE(set.Contains("zebra"));
  EXPECT_FALSE(set.Contains("k"));
  const CompactWordSet empty = CompactWordSet::FromEntries(data.data(), 0);
  EXPECT_FALSE(empty.Contains("apa"));
}

}  // namespace
}  // namespace stavkoll::speller
