#include "word_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture_files.h"

namespace stavkoll::speller {
namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

constexpr HostKind kPipe = HostKind::kPipe;
constexpr HostKind kCuts = HostKind::kCutsWords;
constexpr HostKind kHands = HostKind::kHandsPunctuation;

// Abbreviations listed with their period, plain words and a name.
class WordPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> words = {"Stockholm", "bil",     "bl.a.", "dator", "kundtj\xE4nst",
                                      "osv.",      "sjuk",    "t.ex.", "torsdag"};
    std::sort(words.begin(), words.end());
    const std::string path = dir_.Write("ord.dic", LibraryFileBytes(PlainWordData(words), "ord"));
    ASSERT_EQ(speller_.OpenDictionary(path), TRV_OK);
  }

  TempDir dir_;
  Speller speller_;
};

TEST_F(WordPolicyTest, PeriodRuleFollowsHowTheHostHandsWordsOver) {
  struct Case {
    const char* word;
    HostKind host;
    bool correct;
  } const kCases[] = {
      // A word processor hands over the sentence's period with the word.
      {"torsdag.", kHands, true},
      {"kundtjänst.", kHands, true},
      {"osv.", kHands, true},
      {"bl.a.", kHands, true},
      {"osv", kHands, false},  // no period behind it in the text
      {"torsdag..", kHands, false},
      {"komer.", kHands, false},
      // An editor cuts the final period of "osv." and "t.ex.".
      {"osv", kCuts, true},
      {"t.ex", kCuts, true},
      {"bl.a", kCuts, true},
      {"torsdag.", kCuts, true},
      {"bil", kCuts, true},
      {"komer", kCuts, false},
      // Text split by the layer itself: what the text shows.
      {"osv", kPipe, false},
      {"torsdag.", kPipe, false},
      // The suspended first part of "sjuk- och hälsovård".
      {"sjuk-", kHands, true},
      {"komer-", kHands, false},
      {"", kCuts, false},
      {".", kHands, false},
  };
  for (const Case& c : kCases) {
    WordPolicy policy;
    policy.host = c.host;
    EXPECT_EQ(IsCorrectWord(speller_, c.word, policy), c.correct)
        << c.word << " host " << static_cast<int>(c.host);
  }
}

TEST_F(WordPolicyTest, HostOptionsOnDigitsAndCapitals) {
  struct Case {
    const char* word;
    bool checkDigits;
    bool checkAllCapitals;
    bool checkCapitalization;
    bool correct;
  } const kCases[] = {
      {"covid-19", false, true, true, true},
      {"H2O", false, true, true, true},
      {"TEST123", false, true, true, true},
      {"ABC806-dator", false, true, true, true},
      {"covid-19", true, true, true, false},
      {"ABC806-dator", true, true, true, false},
      {"KOMER", false, true, true, false},
      {"KOMER", false, false, true, true},
      {"Komer", false, false, true, false},  // only all capitals are spared
      {"BIL", false, true, true, true},
      {"stockholm", false, true, true, false},
      {"stockholm", false, true, false, true},
      {"bIL", false, true, false, true},
      {"stockholm.", false, true, false, true},
      {"komer", false, true, false, false},
  };
  for (const Case& c : kCases) {
    WordPolicy policy;
    policy.host = kHands;
    policy.checkDigits = c.checkDigits;
    policy.checkAllCapitals = c.checkAllCapitals;
    policy.checkCapitalization = c.checkCapitalization;
    EXPECT_EQ(IsCorrectWord(speller_, c.word, policy), c.correct)
        << c.word << " digits " << c.checkDigits << " capitals " << c.checkAllCapitals
        << " capitalization " << c.checkCapitalization;
  }
}

TEST_F(WordPolicyTest, InvisibleCharactersJoinTheWord) {
  const WordPolicy policy{kHands};
  for (const char* word : {"kund\u00ADtjänst", "kund\u200Btjänst", "\uFEFFtorsdag.",
                           "dat\u200Dor", "\u200B"}) {
    EXPECT_TRUE(IsCorrectWord(speller_, word, policy)) << word;
  }
  EXPECT_FALSE(IsCorrectWord(speller_, "kund\u00ADtjänts", policy));
  // Left in, a soft hyphen would have split the word into halves that are
  // each unknown, or each known ("bil" and "sjuk" of "bil\u00ADsjuk").
  EXPECT_FALSE(IsCorrectText(speller_, "bil\u00ADsjuk", WordPolicy{kCuts}));
  EXPECT_TRUE(IsCorrectText(speller_, "da\u00ADtor", WordPolicy{kCuts}));
}

TEST_F(WordPolicyTest, TextFromAHostThatCutsWords) {
  const WordPolicy cuts{kCuts};
  struct Case {
    const char* text;
    bool correct;
  } const kCases[] = {
      {"osv", true},          // the period cut by the host
      {"osv bil", false},     // inside the text no period was cut
      {"osv. bil", true},
      {"t.ex", true},
      {"mp3", true},          // digits: nothing to check
      {"bil-komer", false},
      {"www.exempel.se", true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsCorrectText(speller_, c.text, cuts), c.correct) << c.text;
  }
}

TEST_F(WordPolicyTest, SuggestionsKeepTheWordsEnding) {
  const WordPolicy policy{kHands};
  const std::vector<std::string> withPeriod = SuggestForWord(speller_, "torsdg.", policy);
  ASSERT_FALSE(withPeriod.empty());
  EXPECT_EQ(withPeriod.front(), "torsdag.");
  for (const std::string& s : withPeriod) EXPECT_FALSE(s.ends_with("..")) << s;
  EXPECT_TRUE(SuggestForWord(speller_, "kundtjänst.", policy).empty());
  const std::vector<std::string> hyphen = SuggestForWord(speller_, "sjk-", policy);
  ASSERT_FALSE(hyphen.empty());
  EXPECT_EQ(hyphen.front(), "sjuk-");
}

}  // namespace
}  // namespace stavkoll::speller
