// The speller layer with compound data: the check and the suggestions of a
// host, over a small dictionary and the fixture's compound data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compound_fixture.h"
#include "speller.h"
#include "support/fixture_files.h"

namespace stavkoll::speller {
namespace {

using testing::TempDir;

// Gives each test its own folder with a word list and a compound data file, and a Speller that has
// opened only the word list. The compound data waits until a test calls UseCompounds, so that
// answers without it can be checked first.
class SpellerCompounds : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> words;
    // Converted before sorting, so that the order is that of the Windows-1252 bytes that go into
    // the file.
    for (std::string_view w : testing::kFixtureListedWords) words.push_back(testing::Cp1252(w));
    std::sort(words.begin(), words.end());
    dictionary_ = dir_.Write("sv_SE.dic",
                             testing::LibraryFileBytes(testing::PlainWordData(words), "test"));
    // A fatal failure in SetUp keeps gtest from running the test body, so no test runs on a
    // speller without its dictionary.
    ASSERT_EQ(speller_.OpenDictionary(dictionary_), TRV_OK);
    compounds_ = dir_.Write("sv_SE.compounds", testing::FixtureCompoundFile());
  }

  // The ASSERT macros need a function that returns void, so this one reports the message with
  // EXPECT_TRUE and returns the outcome; callers wrap it in ASSERT_TRUE to stop there.
  bool UseCompounds() {
    std::string error;
    const bool ok = speller_.UseCompoundData(compounds_, error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }

  Verdict VerdictOf(std::string_view word) const { return speller_.Check(word).verdict; }

  TempDir dir_;
  std::string dictionary_;
  std::string compounds_;
  Speller speller_;
};

TEST_F(SpellerCompounds, AcceptsCompoundsWithTheCapitalsOfAWord) {
  EXPECT_EQ(VerdictOf("datanätverk"), Verdict::kUnknown);  // no data loaded yet
  ASSERT_TRUE(UseCompounds());
  struct Case {
    std::string_view word;
    Verdict verdict;
  } const kCases[] = {
      {"datanätverk", Verdict::kKnownCompound},
      {"Datanätverk", Verdict::kKnownCompound},
      {"DATANÄTVERK", Verdict::kKnownCompound},
      {"dataNätverk", Verdict::kUnknown},  // capitals of no word
      {"Sydafrika", Verdict::kKnownCompound},
      {"SYDAFRIKA", Verdict::kKnownCompound},
      {"sydafrika", Verdict::kUnknown},  // FORCEUCASE
      {"cd-spelare", Verdict::kKnownCompound},
      {"tv-datanätverk", Verdict::kKnownCompound},  // each part on its own
      {"tv-datanätver", Verdict::kUnknown},
      {"datanätverk:bil", Verdict::kKnownCompound},  // BREAK ':'
      {"allafall", Verdict::kUnknown},
      {"Bilhus", Verdict::kUnknown},  // forbidden in every case form
      {"hus", Verdict::kKnown},
      {std::string_view("husdata-"), Verdict::kUnknown},
  };
  // The last row ends in a hyphen with no part behind it and stays unknown, although a hyphen
  // between two parts is accepted, as in cd-spelare.
  for (const Case& c : kCases) EXPECT_EQ(VerdictOf(c.word), c.verdict) << c.word;
}

TEST_F(SpellerCompounds, SurvivesWordsOfAnyLength) {
  ASSERT_TRUE(UseCompounds());
  std::string hyphens;
  // 3000 times "hus-" and then "data" make 12004 bytes in 3001 parts. Work that went one call
  // deeper for each part could exhaust the stack here.
  for (int i = 0; i < 3000; ++i) hyphens += "hus-";
  hyphens += "data";
  EXPECT_EQ(VerdictOf(hyphens), Verdict::kKnownCompound);
  EXPECT_EQ(VerdictOf(std::string(10000, 'a')), Verdict::kUnknown);
  EXPECT_EQ(VerdictOf(std::string(5000, '-')), Verdict::kUnknown);
  std::string long_compound;
  // 14000 bytes without a single hyphen: here the word is not accepted, however ordinary its
  // parts.
  for (int i = 0; i < 2000; ++i) long_compound += "husdata";
  EXPECT_EQ(VerdictOf(long_compound), Verdict::kUnknown);
}

TEST_F(SpellerCompounds, RefusesADamagedFileNamingIt) {
  // Seven bytes only, so the file ends before offset 8, where the version stands.
  const std::string bad = dir_.Write("bad.compounds", "STVKCMP");
  std::string error;
  EXPECT_FALSE(speller_.UseCompoundData(bad, error));
  EXPECT_NE(error.find(bad), std::string::npos) << error;
  EXPECT_FALSE(speller_.HasCompoundData());
  EXPECT_FALSE(speller_.UseCompoundData(dir_.PathOf("missing.compounds"), error));
  EXPECT_NE(error.find("missing.compounds"), std::string::npos) << error;
  // Two failed loads leave the speller usable and still without compounds.
  EXPECT_EQ(VerdictOf("datanätverk"), Verdict::kUnknown);
}

TEST_F(SpellerCompounds, SuggestsCompoundsBehindTheEnginesList) {
  // Taken before the data is loaded: this list proves empty below, so the suggestion found for the
  // same word afterwards is owed to the compound data.
  const std::vector<std::string> before = speller_.Suggest("datanätverkk");
  ASSERT_TRUE(UseCompounds());
  struct Case {
    std::string_view word;
    std::string_view wanted;
  } const kCases[] = {
      {"datanätverkk", "datanätverk"},      // the engine's own edit, checked as a compound
      {"Datanätverkk", "Datanätverk"},      // in the case of the word
      {"produktionsfären", "produktionssfären"},
      {"glasskåll", "glasskål"},
      {"upphovsrättsvilkor", "upphovsrättsvillkor"},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> got = speller_.Suggest(c.word);
    // The wanted word may stand anywhere in the list; its rank is not tested.
    EXPECT_NE(std::find(got.begin(), got.end(), c.wanted), got.end()) << c.word;
  }
  // Without compounds the engine had nothing for it; nothing is lost.
  EXPECT_TRUE(before.empty());
  // A known compound takes no suggestions.
  EXPECT_TRUE(speller_.Suggest("datanätverk").empty());
}

}  // namespace
}  // namespace stavkoll::speller
