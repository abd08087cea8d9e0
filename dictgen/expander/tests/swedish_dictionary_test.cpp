#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dictionary_dump.h"
#include "round_trip.h"
#include "windows1252.h"
#include "word_reader.h"

namespace stavkoll::mkdict::testing {
namespace {

// The paths the build gives: the compiled default dictionary, the list of
// full forms it was compiled from and the compound data text.
std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

WordSet SwedishWords() {
  const std::string list = FromEnvironment("STAVKOLL_SWEDISH_WORD_LIST");
  std::ifstream in(list, std::ios::binary);
  std::ostringstream diagnostics;
  return ReadWords(in, list, InputEncoding::Utf8, TextCharset::Windows1252, diagnostics);
}

class SwedishDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(FromEnvironment("STAVKOLL_SWEDISH_WORD_LIST")) ||
        !std::filesystem::exists(FromEnvironment("STAVKOLL_DEFAULT_DICTIONARY"))) {
      GTEST_SKIP() << "the build made no default dictionary";
    }
  }
};

TEST_F(SwedishDictionary, TheBuiltFileHoldsExactlyTheWordList) {
  const WordSet set = SwedishWords();
  EXPECT_EQ(set.skipped, 0u);
  EXPECT_GT(set.words.size(), 800000u);
  const std::string path = FromEnvironment("STAVKOLL_DEFAULT_DICTIONARY");
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DumpedWords dumped;
  std::string error;
  ASSERT_TRUE(ReadDictionaryWords(bytes, dumped, error)) << error;
  EXPECT_TRUE(dumped.words == set.words) << dumped.words.size() << " words dumped, "
                                         << set.words.size() << " in the list";
}

TEST_F(SwedishDictionary, RoundTripsInEveryCoding) {
  const WordSet set = SwedishWords();
  const std::vector<std::string> nonWords = NonWordsNear(set.words, 97);
  // The stamp keeps apart the runs of two build trees at the same time.
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto path = std::filesystem::temp_directory_path() /
                    ("stavkoll-swedish-round-trip-" + std::to_string(stamp) + ".dic");
  DictionaryOptions stream;  // the default dictionary's options
  stream.caseSensitive = set.hasCapital;
  CheckRoundTrip(set.words, nonWords, stream, path.string(), 1);
  DictionaryOptions macRoman = stream;
  macRoman.charset = TextCharset::MacRoman;
  std::vector<std::string> representable;
  for (const std::string& w : set.words) {
    if (ToDictionaryText(w, TextCharset::MacRoman)) representable.push_back(w);
  }
  CheckRoundTrip(representable, nonWords, macRoman, path.string(), 13);
  DictionaryOptions word = stream;
  word.coding = Coding::Word;
  word.withEndings = false;
  CheckRoundTrip(set.words, nonWords, word, path.string(), 13);
  std::filesystem::remove(path);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Forms that the unmunch-made list held and Hunspell rejects as words: an
// empty affix "0" taken for a letter, forms of stems that stand only inside
// compounds (the truncations in "Vår arbetsgivar och alla användar har
// ansikts"), and an end part with a hyphen.
constexpr const char* kNotWords[] = {"djup0",  "tryck0",     "bildarens", "-tv",
                                     "ansikts", "arbetsgivar", "användar"};

TEST_F(SwedishDictionary, HoldsNoFormThatHunspellRejects) {
  const WordSet set = SwedishWords();
  // The list's words are Windows-1252 here, as in the dictionary.
  auto listed = [&](const std::string& utf8) {
    std::string word;
    EXPECT_EQ(text::Utf8ToWindows1252(utf8, word), text::ConversionProblem::kNone) << utf8;
    return std::binary_search(set.words.begin(), set.words.end(), word);
  };
  for (const char* word : kNotWords) EXPECT_FALSE(listed(word)) << word;
  // Stems, inflected forms, capitals and phrases that are words.
  for (const char* word : {"djup", "djupa", "arbetsgivare", "användare", "ansikte", "Afrika",
                           "tv-", "alla fall"}) {
    EXPECT_TRUE(listed(word)) << word;
  }
}

struct RealRole {
  const char* form;
  const char* roles;
};

// The roles the compound text gives some forms of sv_SE, as Hunspell's
// compound check uses them.
constexpr RealRole kRealRoles[] = {
    {"arbetsgivar", "bm"},  // ONLYINCOMPOUND stem with COMPOUNDBEGIN and COMPOUNDMIDDLE
    {"ansikts", "b"},
    {"bildarens", "e"},     // any form of a COMPOUNDEND stem
    {"-tv", "e"},
    {"data", "sbe"},
    {"nätverk", "se"},
    {"djup", "sbe"},        // SFX s 0 0/WX: the stem as a begin form, not "djup0"
    {"afrika", "eu"},       // FORCEUCASE: "Sydafrika", never "sydafrika"
};

TEST_F(SwedishDictionary, GivesCompoundPartsTheirRoles) {
  const std::string path = FromEnvironment("STAVKOLL_SWEDISH_COMPOUND_TEXT");
  const std::string text = FileText(path);
  ASSERT_FALSE(text.empty()) << path;
  for (const RealRole& c : kRealRoles) {
    const std::string key = std::string("\nform\t") + c.form + "\t" + c.roles + "\t";
    EXPECT_NE(text.find(key), std::string::npos) << c.form << " is not " << c.roles;
  }
  for (const char* record : {"\nphrase\talla fall\n", "\nforbidden\tafghanstan\n",
                             "\nrule\t>j\n", "\nbreak\t-\n", "\noption\tCHECKCOMPOUNDREP\n"}) {
    EXPECT_NE(text.find(record), std::string::npos) << record;
  }
  // The count line of the rule table is no rule.
  EXPECT_EQ(text.find("\nrule\t12\n"), std::string::npos);
}

}  // namespace
}  // namespace stavkoll::mkdict::testing
