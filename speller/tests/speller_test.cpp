#include "speller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "letters.h"
#include "support/fixture_files.h"

namespace stavkoll::speller {
namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

// A small dictionary with the forms the rules are about: lower case,
// a name, a name with an apostrophe, abbreviations with their period.
class SpellerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In the library's order: bytes as unsigned values.
    const std::vector<std::string> words = {"Stockholm", "TV",    "bil",    "bl.a.", "d'Arc",
                                            "hus",       "komet", "kommer", "osv.",  "soffa"};
    path_ = dir_.Write("ord.dic", LibraryFileBytes(PlainWordData(words), "ord"));
    ASSERT_EQ(speller_.OpenDictionary(path_), TRV_OK);
  }

  TempDir dir_;
  std::string path_;
  Speller speller_;
};

TEST_F(SpellerTest, AcceptsTheCapitalsAWordMayHave) {
  struct Case {
    const char* word;
    Verdict verdict;
    const char* root;
  } const kCases[] = {
      {"bil", Verdict::kKnown, ""},
      {"Bil", Verdict::kKnownByCase, "bil"},
      {"BIL", Verdict::kKnownByCase, "bil"},
      {"bIL", Verdict::kUnknown, ""},
      {"STOCKHOLM", Verdict::kKnownByCase, "Stockholm"},
      {"stockholm", Verdict::kUnknown, ""},
      {"D'ARC", Verdict::kKnownByCase, "d'Arc"},
      {"d\u2019Arc", Verdict::kKnown, ""},
      {"hus-bil", Verdict::kKnownCompound, ""},
      {"hus\u2011bil", Verdict::kKnownCompound, ""},
      {"hus-", Verdict::kUnknown, ""},
      {"Łódź", Verdict::kNotInWindows1252, ""},
      {"b\xFFl", Verdict::kNotUtf8, ""},
  };
  for (const Case& c : kCases) {
    const CheckResult result = speller_.Check(c.word);
    EXPECT_EQ(result.verdict, c.verdict) << c.word;
    EXPECT_EQ(result.root, c.root) << c.word;
  }
}

TEST_F(SpellerTest, AbbreviationsWithAndWithoutTheirPeriod) {
  Token osv;
  osv.text = "osv";
  EXPECT_EQ(speller_.CheckToken(osv).verdict, Verdict::kUnknown);
  EXPECT_EQ(speller_.CheckToken(osv, MissingPeriod::kMayBeMissing).verdict, Verdict::kKnown);
  osv.followedByPeriod = true;
  EXPECT_EQ(speller_.CheckToken(osv).verdict, Verdict::kKnown);
  Token bla;
  bla.text = "bl.a";
  EXPECT_EQ(speller_.CheckToken(bla, MissingPeriod::kMayBeMissing).verdict, Verdict::kKnown);
  Token hem;  // a word that is no abbreviation stays unknown with a period
  hem.text = "hem";
  EXPECT_EQ(speller_.CheckToken(hem, MissingPeriod::kMayBeMissing).verdict, Verdict::kUnknown);
}

TEST_F(SpellerTest, SuggestionsShowEachCaseFormOnce) {
  const std::vector<std::string> got = speller_.Suggest("Komer");
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front(), "Kommer");
  std::vector<std::string> folded;
  for (const std::string& s : got) folded.push_back(LowerCased(s));
  std::sort(folded.begin(), folded.end());
  EXPECT_EQ(std::adjacent_find(folded.begin(), folded.end()), folded.end());
}

TEST_F(SpellerTest, HyphenatedWordKeepsEachPartsCapitals) {
  const std::vector<std::string> got = speller_.Suggest("TV-sofa");
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front(), "TV-soffa");
}

// The longest word is the last one with suggestions, and no suggestion is
// longer than it: "hus-hus-...-sofa" of exactly that length is mended to a
// word a letter longer, which nobody could check again.
TEST_F(SpellerTest, WordsBeyondTheLongestHaveNoSuggestions) {
  std::string chain;  // "hus-hus-...-hus-", 4 bytes short of the limit
  while (chain.size() + 4 < kLongestWord) chain += "hus-";
  ASSERT_EQ(chain.size() + 4, kLongestWord);
  const std::string shorter = chain.substr(4) + "sofa";
  ASSERT_FALSE(speller_.Suggest(shorter).empty());
  EXPECT_EQ(speller_.Suggest(shorter).front(), chain.substr(4) + "soffa");
  struct Case {
    const char* what;
    std::string word;
  };
  const Case cases[] = {
      {"at the limit, mended past it", chain + "sofa"},
      {"past the limit", chain + "soffa-sofa"},
      {"a blob", std::string(256 * 1024, 'a')},
  };
  for (const Case& c : cases) {
    for (const std::string& s : speller_.Suggest(c.word)) {
      EXPECT_LE(s.size(), kLongestWord) << c.what;
    }
    for (const std::string& s : speller_.EngineSuggest(c.word)) {
      EXPECT_LE(s.size(), kLongestWord) << c.what;
    }
  }
  EXPECT_EQ(speller_.Check(chain + "hus").verdict, Verdict::kKnownCompound);
  EXPECT_EQ(speller_.Check(chain + "hus-hus").verdict, Verdict::kUnknown);
  EXPECT_TRUE(speller_.Suggest(chain + "hus-hus").empty());
}

// Closing a speller closes what it opened and nothing else: the library's
// state is the process's, and another user of it (the Enchant provider in
// a Python program) keeps its dictionaries, also when a speller failed.
TEST_F(SpellerTest, ClosesOnlyTheDictionariesItOpened) {
  const std::string other = dir_.Write("andra.dic", LibraryFileBytes(PlainWordData({"apa"}), "andra"));
  ASSERT_EQ(TRVOpenDictionary(other.c_str()), TRV_OK);
  DictionaryInfo info{};
  {
    Speller failed;
    EXPECT_EQ(failed.OpenDictionary(dir_.PathOf("saknas.dic")), TRV_ERR_CANNOT_OPEN);
    EXPECT_EQ(failed.OpenDictionary(other), TRV_ERR_ALREADY_OPEN);
  }
  EXPECT_EQ(TRVGetDictionaryInfoByPath(other.c_str(), &info), TRV_OK);
  {
    Speller opened;
    ASSERT_EQ(opened.OpenDictionary(dir_.Write("tredje.dic", LibraryFileBytes(PlainWordData({"ko"}), "t"))),
              TRV_OK);
  }
  EXPECT_EQ(TRVGetDictionaryInfoByPath(other.c_str(), &info), TRV_OK);
  EXPECT_NE(TRVGetDictionaryInfoByPath(dir_.PathOf("tredje.dic").c_str(), &info), TRV_OK);
  EXPECT_EQ(TRVGetDictionaryInfoByPath(path_.c_str(), &info), TRV_OK);  // the fixture's
  EXPECT_EQ(TRVCloseDictionary(other.c_str()), TRV_OK);
}

TEST_F(SpellerTest, AddedWordsAreTrimmedAndTwoWordsRefused) {
  EXPECT_EQ(speller_.AddWord(" qwxz "), TRV_OK);
  EXPECT_EQ(speller_.Check("qwxz").verdict, Verdict::kKnown);
  EXPECT_EQ(speller_.AddWord("två ord"), TRV_ERR_ARGUMENT);
  EXPECT_EQ(speller_.Check("två ord").verdict, Verdict::kUnknown);
}

TEST_F(SpellerTest, EmptyFileIsAPlainTextPersonalDictionary) {
  const std::string own = dir_.Write("egen.txt", "");
  ASSERT_EQ(speller_.UsePersonalDictionary(own), TRV_OK);
  EXPECT_EQ(speller_.AddWord("Łódź"), TRV_OK);  // any word: the list is UTF-8
  EXPECT_EQ(speller_.AddWord("Qwxz"), TRV_OK);
  EXPECT_EQ(speller_.Check("Łódź").verdict, Verdict::kKnown);
  EXPECT_EQ(speller_.Check("QWXZ").verdict, Verdict::kKnownByCase);
  EXPECT_TRUE(speller_.HasUnsavedWords());
  EXPECT_EQ(speller_.SavePersonalDictionary(), TRV_OK);
  EXPECT_FALSE(speller_.HasUnsavedWords());
  EXPECT_EQ(ReadFileBytes(own), "Łódź\nQwxz\n");
}

// Made as plain text, which another checker sharing the name (Enchant's
// sv_SE.dic) can append to; never in the library's format, whose binary
// data such an append would follow unseen.
TEST_F(SpellerTest, MissingPersonalDictionaryIsMadeAsTextOnlyForAWord) {
  const std::string own = dir_.PathOf("egen.dic");
  ASSERT_EQ(speller_.UsePersonalDictionary(own), TRV_OK);
  EXPECT_EQ(speller_.SavePersonalDictionary(), TRV_OK);
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_EQ(speller_.AddWord("Qwxz"), TRV_OK);
  EXPECT_EQ(speller_.AddWord("Łódź"), TRV_OK);
  EXPECT_EQ(speller_.SavePersonalDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(own), "Qwxz\nŁódź\n");
  EXPECT_EQ(speller_.Check("Qwxz").verdict, Verdict::kKnown);
  EXPECT_EQ(speller_.Check("Łódź").verdict, Verdict::kKnown);
}

// A shared list that an earlier version made in the library's format, and
// that Enchant has appended lines to: read as the list of both's words, and
// written so, which the library alone would not (it reads the data its
// header names, and its save would drop the lines behind it). A file in the
// library's format with nothing behind its data stays the library's.
TEST_F(SpellerTest, ASharedListInTheLibrarysFormatWithLinesBehindIsMadeText) {
  const std::string shared = dir_.Write(
      "sv_SE.dic", LibraryFileBytes(PlainWordData({"Qwxz", "gnorf"}), "egen") + "plogga\nbl\xC3\xA5z\n");
  ASSERT_EQ(speller_.UsePersonalDictionary(shared), TRV_OK);
  for (const char* word : {"Qwxz", "gnorf", "plogga", "blåz"}) {
    EXPECT_EQ(speller_.Check(word).verdict, Verdict::kKnown) << word;
  }
  EXPECT_EQ(ReadFileBytes(shared), "Qwxz\ngnorf\nplogga\nblåz\n");
  ASSERT_EQ(speller_.AddWord("zyxa"), TRV_OK);
  ASSERT_EQ(speller_.SavePersonalDictionary(), TRV_OK);
  EXPECT_EQ(ReadFileBytes(shared), "Qwxz\ngnorf\nplogga\nblåz\nzyxa\n");
}

TEST_F(SpellerTest, AListInTheLibrarysFormatWithNothingBehindStaysSo) {
  const std::string own = LibraryFileBytes(PlainWordData({"Qwxz"}), "egen");
  const std::string library = dir_.Write("egen.dic", own);
  ASSERT_EQ(speller_.UsePersonalDictionary(library), TRV_OK);
  EXPECT_EQ(speller_.Check("Qwxz").verdict, Verdict::kKnown);
  EXPECT_EQ(ReadFileBytes(library), own);
}

// A word checked before a change of the words is checked anew after it:
// each way the known words can grow, with the word and its capitals
// checked first, so that a verdict from before the change would show.
TEST(SpellerVerdicts, FollowEveryChangeOfTheWords) {
  struct Case {
    const char* what;
    void (*change)(Speller& speller, TempDir& dir);
  };
  static const Case kCases[] = {
      {"added to the session's words",
       [](Speller& s, TempDir&) { EXPECT_EQ(s.AddWord("qwxz"), TRV_OK); }},
      {"accepted for the session", [](Speller& s, TempDir&) { s.AcceptForSession("qwxz"); }},
      {"added to a plain-text personal dictionary",
       [](Speller& s, TempDir& dir) {
         ASSERT_EQ(s.UsePersonalDictionary(dir.Write("egen.txt", "")), TRV_OK);
         EXPECT_EQ(s.AddWord("qwxz"), TRV_OK);
       }},
      {"added to a personal dictionary made for it",
       [](Speller& s, TempDir& dir) {
         ASSERT_EQ(s.UsePersonalDictionary(dir.PathOf("egen.dic")), TRV_OK);
         EXPECT_EQ(s.AddWord("qwxz"), TRV_OK);
       }},
      {"in a plain-text personal dictionary set up",
       [](Speller& s, TempDir& dir) {
         ASSERT_EQ(s.UsePersonalDictionary(dir.Write("egen.txt", "qwxz\n")), TRV_OK);
       }},
      {"in a personal dictionary opened",
       [](Speller& s, TempDir& dir) {
         const std::string own =
             dir.Write("egen.dic", LibraryFileBytes(PlainWordData({"qwxz"}), "egen"));
         ASSERT_EQ(s.UsePersonalDictionary(own), TRV_OK);
       }},
      {"in another dictionary opened",
       [](Speller& s, TempDir& dir) {
         const std::string more =
             dir.Write("mer.dic", LibraryFileBytes(PlainWordData({"qwxz"}), "mer"));
         ASSERT_EQ(s.OpenDictionary(more), TRV_OK);
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Speller speller;
    ASSERT_EQ(speller.OpenDictionary(
                  dir.Write("ord.dic", LibraryFileBytes(PlainWordData({"bil"}), "ord"))),
              TRV_OK);
    EXPECT_EQ(speller.Check("qwxz").verdict, Verdict::kUnknown);
    EXPECT_EQ(speller.Check("QWXZ").verdict, Verdict::kUnknown);
    c.change(speller, dir);
    EXPECT_EQ(speller.Check("qwxz").verdict, Verdict::kKnown);
    const CheckResult capitals = speller.Check("QWXZ");
    EXPECT_EQ(capitals.verdict, Verdict::kKnownByCase);
    EXPECT_EQ(capitals.root, "qwxz");
  }
}

}  // namespace
}  // namespace stavkoll::speller
