// Finland-Swedish as the default dictionary with what the variant changes:
// forms added by a dictionary of its own, forms withdrawn by a list the
// speller refuses in every case form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "compound_fixture.h"
#include "finland_swedish.h"
#include "speller.h"
#include "support/default_dictionary.h"
#include "support/fixture_files.h"

namespace stavkoll::speller {
namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

TEST(WithdrawnWords, AreRefusedInEveryCaseFormAndTheRestStays) {
  TempDir dir;
  Speller speller;
  ASSERT_EQ(speller.OpenDictionary(dir.Write("ord.dic", LibraryFileBytes(
                                                            PlainWordData({"Abe", "bil", "hus"}), "ord"))),
            TRV_OK);
  ASSERT_TRUE(IsKnown(speller.Check("bil").verdict));  // a verdict cached before the list
  std::string error;
  ASSERT_TRUE(speller.UseWithdrawnWords(dir.Write("sv_FI.withdrawn", "Abe\r\nbil\n\n"), error)) << error;
  for (const char* word : {"Abe", "ABE", "bil", "Bil", "BIL"}) {
    EXPECT_FALSE(IsKnown(speller.Check(word).verdict)) << word;
  }
  for (const char* word : {"hus", "Hus", "HUS"}) EXPECT_TRUE(IsKnown(speller.Check(word).verdict)) << word;
}

TEST(WithdrawnWords, ABadListNamesItsFileAndLineAndWithdrawsNothing) {
  TempDir dir;
  Speller speller;
  ASSERT_EQ(speller.OpenDictionary(dir.Write("ord.dic", LibraryFileBytes(PlainWordData({"bil"}), "ord"))),
            TRV_OK);
  std::string error;
  EXPECT_FALSE(speller.UseWithdrawnWords(dir.Write("bad.withdrawn", "bil\nŁódź\n"), error));
  EXPECT_NE(error.find("bad.withdrawn:2"), std::string::npos) << error;
  EXPECT_FALSE(speller.UseWithdrawnWords(dir.PathOf("none.withdrawn"), error));
  EXPECT_NE(error.find("none.withdrawn"), std::string::npos) << error;
  EXPECT_TRUE(IsKnown(speller.Check("bil").verdict));
}

// The shared compound data still holds the withdrawn forms: they are no
// parts, and no word a REP misspelling stands for, whether the data is
// loaded before the list or again after it.
TEST(WithdrawnWords, AreNoPartsOfCompoundsNorWhatAMisspellingMeans) {
  struct Case {
    const char* word;
    bool known;  // with "data", "siffriga" and "bälte" withdrawn
  } const kCases[] = {
      {"datanätverk", false}, {"Datanätverk", false}, {"DATANÄTVERK", false},
      {"husnätverk", true},
      {"fyrasiffriga", false},  // a part of a COMPOUNDRULE
      {"belte", true},        // bel|te: "bälte" is no word any more
  };
  for (const bool reloaded : {false, true}) {
    TempDir dir;
    std::vector<std::string> words;
    for (std::string_view w : stavkoll::testing::kFixtureListedWords) {
      words.push_back(stavkoll::testing::Cp1252(w));
    }
    std::sort(words.begin(), words.end());
    Speller speller;
    const std::string dictionary = dir.Write("sv_SE.dic", LibraryFileBytes(PlainWordData(words), "t"));
    ASSERT_EQ(speller.OpenDictionary(dictionary), TRV_OK);
    const std::string compounds =
        dir.Write("sv_SE.compounds", stavkoll::testing::FixtureCompoundFile());
    std::string error;
    ASSERT_TRUE(speller.UseCompoundData(compounds, error)) << error;
    for (const char* word : {"datanätverk", "husnätverk", "fyrasiffriga"}) {
      ASSERT_TRUE(IsKnown(speller.Check(word).verdict)) << word;
    }
    ASSERT_FALSE(IsKnown(speller.Check("belte").verdict));
    const std::string withdrawn = dir.Write("sv_FI.withdrawn", "data\nsiffriga\nbälte\n");
    ASSERT_TRUE(speller.UseWithdrawnWords(withdrawn, error)) << error;
    if (reloaded) {
      ASSERT_TRUE(speller.UseCompoundData(compounds, error)) << error;
    }
    for (const Case& c : kCases) {
      EXPECT_EQ(IsKnown(speller.Check(c.word).verdict), c.known)
          << c.word << (reloaded ? ", the data loaded again" : "");
    }
  }
}

// The build's lists: Finland's names and every form only sv_FI has are
// known in Finland-Swedish, not in Sweden's list.
TEST(FinlandSwedish, KnowsWhatSvFiAddsAndSvSeStaysAsItWas) {
  const std::string dictionary = stavkoll::testing::DefaultDictionaryPath();
  if (dictionary.empty() || !std::filesystem::exists(FinlandSwedishBeside(dictionary))) {
    GTEST_SKIP() << "no Finland-Swedish dictionary built";
  }
  const std::filesystem::path added =
      std::filesystem::path(dictionary).parent_path().parent_path().parent_path() / "wordlists" /
      "sv_FI.added.txt";
  std::vector<std::string> forms = {"Esbo", "Ekenäs", "Alko", "Ahtisaari", "Brändö", "ESBO"};
  std::ifstream list(added);
  for (std::string line; std::getline(list, line);) forms.push_back(line);
  {
    Speller finland;
    std::string error;
    ASSERT_NE(OpenFinlandSwedish(finland, CompoundData::kLoad, "", error), "") << error;
    for (const std::string& form : forms) EXPECT_TRUE(IsKnown(finland.Check(form).verdict)) << form;
    EXPECT_TRUE(IsKnown(finland.Check("datanätverk").verdict));
  }
  Speller sweden;
  std::string error;
  ASSERT_NE(OpenDefaultDictionary(sweden, CompoundData::kLoad, "", error), "") << error;
  for (const char* name : {"Esbo", "Ekenäs", "Alko", "Ahtisaari", "Brändö"}) {
    EXPECT_FALSE(IsKnown(sweden.Check(name).verdict)) << name;
  }
}

// The compounds that differ between the variants, as Hunspell's sv_FI and
// sv_SE answer them.
TEST(FinlandSwedish, JoinsCompoundsAsItsOwnListDoes) {
  const std::string dictionary = stavkoll::testing::DefaultDictionaryPath();
  if (dictionary.empty() || !std::filesystem::exists(FinlandSwedishBeside(dictionary))) {
    GTEST_SKIP() << "no Finland-Swedish dictionary built";
  }
  struct Case {
    const char* word;
    bool inFinland;
    bool inSweden;
  } const kCases[] = {
      {"kitebräda", false, true},    // "kite" is sv_SE's only
      {"Kitesurfarna", false, true},
      {"KITESKOLA", false, true},
      {"fullservad", true, true},    // no misspelling of sv_SE's "fullservat" in sv_FI
      {"sockerbombat", true, true},
      {"totaldäckad", true, true},
      {"datanätverk", true, true},
  };
  Speller finland;
  Speller sweden;
  std::string error;
  ASSERT_NE(OpenFinlandSwedish(finland, CompoundData::kLoad, "", error), "") << error;
  ASSERT_NE(OpenDefaultDictionary(sweden, CompoundData::kLoad, "", error), "") << error;
  for (const Case& c : kCases) {
    EXPECT_EQ(IsKnown(finland.Check(c.word).verdict), c.inFinland) << c.word;
    EXPECT_EQ(IsKnown(sweden.Check(c.word).verdict), c.inSweden) << c.word;
  }
}

}  // namespace
}  // namespace stavkoll::speller
