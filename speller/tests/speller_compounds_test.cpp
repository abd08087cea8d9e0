// The speller layer with compound data: the check and the suggestions of a
// host, over a small dictionary and the fixture's compound data.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compound_checker.h"
#include "compound_fixture.h"
#include "letters.h"
#include "speller.h"
#include "suggestion_forms.h"
#include "support/fixture_files.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

using testing::TempDir;

// A request's word check as plain as it can be: every candidate looked up
// and split on its own, with nothing kept from the candidates before it or
// from the misspelling.
const compounds::CompoundChecker* plainChecker = nullptr;

int32_t STAVKOLL_CALL PlainCheck(const char* word, int32_t asWritten) {
  uint32_t found = 0;
  if (TRVFindWord(word, &found) != TRV_OK) return 0;
  if (asWritten != 0 ? (found & TRV_FOUND_AS_WRITTEN) != 0 : found != 0) return 1;
  const char32_t first = text::FromWindows1252(static_cast<unsigned char>(word[0]));
  const bool capital = asWritten != 0 && ToLower(first) != first;
  return plainChecker->Accepts(word, capital ? compounds::WrittenCapital::kYes
                                             : compounds::WrittenCapital::kNo)
             ? 1
             : 0;
}

// The engine's suggestions for a UTF-8 word with PlainCheck, in UTF-8.
std::vector<std::string> PlainSuggestions(std::string_view word) {
  std::string bytes;
  EXPECT_EQ(text::Utf8ToWindows1252(word, bytes), text::ConversionProblem::kNone);
  uint32_t status = 0;
  char* list = nullptr;
  EXPECT_EQ(TRVGetSuggestionsCB(bytes.c_str(), &status, &list, &PlainCheck, 1), TRV_OK);
  std::vector<std::string> out;
  if (status == TRV_SUGGEST_FOUND && list != nullptr) {
    const std::string_view all(list);
    for (std::size_t start = 0, end; (end = all.find('#', start)) != std::string_view::npos;
         start = end + 1) {
      if (end > start) out.push_back(text::Windows1252ToUtf8(all.substr(start, end - start)));
    }
  }
  TRVFreeSuggestions(&list);
  return out;
}

class SpellerCompounds : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> words;
    for (std::string_view w : testing::kFixtureListedWords) words.push_back(testing::Cp1252(w));
    std::sort(words.begin(), words.end());
    dictionary_ = dir_.Write("sv_SE.dic",
                             testing::LibraryFileBytes(testing::PlainWordData(words), "test"));
    ASSERT_EQ(speller_.OpenDictionary(dictionary_), TRV_OK);
    compounds_ = dir_.Write("sv_SE.compounds", testing::FixtureCompoundFile());
  }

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
  for (const Case& c : kCases) EXPECT_EQ(VerdictOf(c.word), c.verdict) << c.word;
}

// A chain of known parts is known up to the longest word; beyond it, it is a
// blob like any other.
TEST_F(SpellerCompounds, SurvivesWordsOfAnyLength) {
  ASSERT_TRUE(UseCompounds());
  std::string hyphens;
  while (hyphens.size() + 8 <= kLongestWord) hyphens += "hus-";
  hyphens += "data";
  EXPECT_EQ(VerdictOf(hyphens), Verdict::kKnownCompound);
  for (int i = 0; i < 3000; ++i) hyphens += "-hus";
  EXPECT_EQ(VerdictOf(hyphens), Verdict::kUnknown);
  EXPECT_EQ(VerdictOf(std::string(10000, 'a')), Verdict::kUnknown);
  EXPECT_EQ(VerdictOf(std::string(5000, '-')), Verdict::kUnknown);
  std::string long_compound;
  for (int i = 0; i < 2000; ++i) long_compound += "husdata";
  EXPECT_EQ(VerdictOf(long_compound), Verdict::kUnknown);
}

// Compound data that holds every word of the dictionary beside it lets the
// REP guard take a word its graph lacks for listed nowhere, but only while
// that dictionary holds all the library's words: "belte" (bel|te) is the
// REP fault e -> ä of "bälte" as soon as a second dictionary or the user's
// library-format personal dictionary lists it.
TEST(SpellerRepGuard, AsksTheLibraryWhenOtherWordsAreListed) {
  TempDir dir;
  std::vector<std::string> words;
  for (std::string_view w : {"alla", "bil", "data", "fall", "glass", "hus", "nätverk", "sfären",
                             "skål", "spelare", "villkor"}) {
    words.push_back(testing::Cp1252(w));
  }
  const std::string main =
      dir.Write("sv_SE.dic", testing::LibraryFileBytes(testing::PlainWordData(words), "test"));
  dir.Write("sv_SE.compounds", testing::FixtureCompoundFile(testing::kFixtureCompoundText, true));
  const std::string second = dir.Write(
      "extra.dic", testing::LibraryFileBytes(testing::PlainWordData({testing::Cp1252("bälte")}),
                                             "extra"));
  const std::string personal =
      dir.Write("personal.dic", testing::LibraryFileBytes(testing::PlainWordData({"xyz"}), "own"));
  for (const bool bySecond : {true, false}) {
    Speller speller;
    std::string error;
    ASSERT_EQ(speller.OpenDictionary(main), TRV_OK);
    ASSERT_TRUE(speller.UseCompoundDataBeside(main, error)) << error;
    EXPECT_EQ(speller.Check("belte").verdict, Verdict::kKnownCompound);  // bälte is no word
    if (bySecond) {
      ASSERT_EQ(speller.OpenDictionary(second), TRV_OK);
    } else {
      ASSERT_EQ(speller.UsePersonalDictionary(personal), TRV_OK);
      ASSERT_EQ(speller.AddWord("bälte"), TRV_OK);
    }
    EXPECT_EQ(speller.Check("bälte").verdict, Verdict::kKnown);
    EXPECT_EQ(speller.Check("belte").verdict, Verdict::kUnknown) << bySecond;
  }
}

TEST_F(SpellerCompounds, RefusesADamagedFileNamingIt) {
  const std::string bad = dir_.Write("bad.compounds", "STVKCMP");
  std::string error;
  EXPECT_FALSE(speller_.UseCompoundData(bad, error));
  EXPECT_NE(error.find(bad), std::string::npos) << error;
  EXPECT_FALSE(speller_.HasCompoundData());
  EXPECT_FALSE(speller_.UseCompoundData(dir_.PathOf("missing.compounds"), error));
  EXPECT_NE(error.find("missing.compounds"), std::string::npos) << error;
  EXPECT_EQ(VerdictOf("datanätverk"), Verdict::kUnknown);
}

TEST_F(SpellerCompounds, SuggestsCompoundsBehindTheEnginesList) {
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
    EXPECT_NE(std::find(got.begin(), got.end(), c.wanted), got.end()) << c.word;
  }
  // Without compounds the engine had nothing for it; nothing is lost.
  EXPECT_TRUE(before.empty());
  // A known compound takes no suggestions.
  EXPECT_TRUE(speller_.Suggest("datanätverk").empty());
}

TEST_F(SpellerCompounds, RequestsGiveTheListsOfAPlainWordCheck) {
  ASSERT_TRUE(UseCompounds());
  const std::optional<compounds::CompoundLexicon> lexicon = testing::FixtureLexicon();
  ASSERT_TRUE(lexicon.has_value());
  std::set<std::string> listed;
  for (std::string_view w : testing::kFixtureListedWords) listed.insert(testing::Cp1252(w));
  const compounds::CompoundChecker checker(
      *lexicon, [&listed](std::string_view w) { return listed.count(std::string(w)) != 0; });
  plainChecker = &checker;
  std::size_t compared = 0;
  for (const std::string_view word :
       {"datanätverkk", "Datanätverkk", "DATANÄTVERKK", "glasskåll", "produktionsfären",
        "upphovsrättsvilkor", "husbill", "bältte", "Sydafrica", "allfall", "villkorr", "Huss",
        "6-talsinredningg", "spelarre", "nätvekr", "bilhuss"}) {
    // The engine's order begins with the engine's list, in the word's
    // case; the speller's own compound candidates follow.
    const std::vector<std::string> plain = InTypedCase(word, PlainSuggestions(word));
    const std::vector<std::string> got = speller_.EngineSuggest(word);
    ASSERT_GE(got.size(), plain.size()) << word;
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), got.begin())) << word;
    compared += plain.size();
  }
  plainChecker = nullptr;
  EXPECT_GT(compared, 10u);
}

}  // namespace
}  // namespace stavkoll::speller
