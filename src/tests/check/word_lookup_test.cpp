#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/mac_roman_table.h"
#include "check/word_lookup.h"
#include "support/fixture_files.h"

namespace stavkoll::check {
namespace {

using stavkoll::testing::DictionaryFileBytes;
using stavkoll::testing::FixtureHeader;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

// A registry of its own, without the library's hooks, and the user's words.
class WordLookup : public ::testing::Test {
 protected:
  void Open(const std::vector<std::string>& words, std::uint32_t caseSensitive,
            const std::string& magic = "WP") {
    FixtureHeader h;
    h.caseSensitive = caseSensitive;
    h.magic = magic;
    const std::string name = "d" + std::to_string(registry.Count()) + ".dic";
    ASSERT_EQ(registry.Open(dir.Write(name, DictionaryFileBytes(PlainWordData(words), h)).c_str()),
              TRV_OK);
  }

  std::uint32_t Find(const std::string& word) {
    std::uint32_t found = 99;
    EXPECT_EQ(FindWord(registry, userWords, word.c_str(), &found), TRV_OK);
    return found;
  }

  TempDir dir;
  dictionary::DictionaryRegistry registry{dictionary::RegistryHooks{}};
  userdict::UserWordList userWords;
};

TEST_F(WordLookup, LowerCaseDictionaryReportsTheLowerCaseForm) {
  Open({"bil"}, 0);
  EXPECT_EQ(Find("bil"), 1u);
  EXPECT_EQ(Find("Bil"), 2u);
  EXPECT_EQ(Find("BIL"), 2u);
  EXPECT_EQ(Find("bilx"), 0u);
}

TEST_F(WordLookup, CaseSensitiveDictionaryNeedsTheCapitals) {
  Open({"Stockholm"}, 1);
  EXPECT_EQ(Find("Stockholm"), 1u);
  EXPECT_EQ(Find("stockholm"), 0u);
  EXPECT_EQ(Find("STOCKHOLM"), 0u);
}

TEST_F(WordLookup, StopsOnceBothFlagsAreSet) {
  Open({"Ord"}, 1);
  Open({"ord"}, 0);
  // Were the user's words asked, "Ord" removed from them would not matter;
  // that they are not asked shows in that nothing else can set a flag.
  ASSERT_TRUE(userWords.Add("Ord"));
  EXPECT_EQ(Find("Ord"), 3u);
  EXPECT_EQ(Find("ord"), 1u);
}

TEST_F(WordLookup, UserWordsAreAskedAsTyped) {
  ASSERT_TRUE(userWords.Add("Ord"));
  EXPECT_EQ(Find("Ord"), 1u);
  EXPECT_EQ(Find("ord"), 0u);
  EXPECT_EQ(Find("ORD"), 0u);
}

TEST_F(WordLookup, MacRomanDictionaryGetsTheWordConverted) {
  Open({"h\x9Arn"}, 0, "WB");  // hörn, with ö as Mac Roman 0x9A
  Open({"m\xF6rk"}, 0, "WP");  // mörk, with ö as Windows-1252 0xF6
  EXPECT_EQ(Find("h\xF6rn"), 1u);
  EXPECT_EQ(Find("H\xD6RN"), 2u);
  EXPECT_EQ(Find("m\xF6rk"), 1u);
  EXPECT_EQ(Find("h\x9Arn"), 0u);
}

TEST_F(WordLookup, LongWordsAreLookedUpLikeShortOnes) {
  const std::string word(300, 'a');
  Open({word}, 0);
  std::string upper = word;
  upper[0] = 'A';
  EXPECT_EQ(Find(word), 1u);
  EXPECT_EQ(Find(upper), 2u);
  ASSERT_TRUE(userWords.Add(std::string(300, 'b').c_str()));
  EXPECT_EQ(Find(std::string(300, 'b')), 1u);
}

TEST_F(WordLookup, EmptyWordIsLookedUpLikeAnyOther) {
  Open({"apa"}, 0);
  EXPECT_EQ(Find(""), 0u);
  // The data of a new dictionary is one NUL: the bisection meets the empty
  // entry in front of it.
  Open({""}, 0);
  EXPECT_EQ(Find(""), 1u);
}

TEST(MacRomanTable, MapsSwedishLettersAndMarksTheUnmappable) {
  EXPECT_EQ(kMacRomanTable[0xE5], 0x8C);  // å
  EXPECT_EQ(kMacRomanTable[0xE4], 0x8A);  // ä
  EXPECT_EQ(kMacRomanTable[0xF6], 0x9A);  // ö
  EXPECT_EQ(kMacRomanTable[0xC5], 0x81);  // Å
  EXPECT_EQ(kMacRomanTable[0xC4], 0x80);  // Ä
  EXPECT_EQ(kMacRomanTable[0xD6], 0x85);  // Ö
  EXPECT_EQ(kMacRomanTable[0xE9], 0x8E);  // é
  for (int c = 0; c < 0x80; ++c) EXPECT_EQ(kMacRomanTable[c], c);
  const int unmappable[] = {0x8A, 0x9A, 0xA6, 0xB2, 0xB3, 0xB9, 0xBC, 0xBD,
                            0xBE, 0xD0, 0xD7, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE};
  int marked = 0;
  for (int c = 0x80; c < 0x100; ++c) marked += kMacRomanTable[c] == kNoMacRoman;
  EXPECT_EQ(marked, 16);
  for (int c : unmappable) EXPECT_EQ(kMacRomanTable[c], kNoMacRoman) << c;
}

}  // namespace
}  // namespace stavkoll::check
