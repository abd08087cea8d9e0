// Whole suggestion requests against the default Swedish dictionary, as the
// build makes it (share/stavkoll/sv_SE.dic in the build tree). Each list is
// complete and in final order: by generator, then ranked within each batch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "stavkoll.h"
#include "support/default_dictionary.h"

namespace {

using stavkoll::testing::DefaultDictionaryPath;

class DefaultDictionarySuggestions : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = DefaultDictionaryPath();
    if (path.empty()) GTEST_SKIP() << "the default dictionary share/stavkoll/sv_SE.dic is not built";
    ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
    ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  }
  void TearDown() override { TRVCloseDictionary(nullptr); }

  static std::vector<std::string> Suggest(const char* word) {
    uint32_t status = 0;
    char* list = nullptr;
    EXPECT_EQ(TRVGetSuggestions(word, &status, &list), TRV_OK) << word;
    std::vector<std::string> out;
    for (const char* p = list; p != nullptr && *p != '\0'; p += std::strlen(p) + 1) {
      out.emplace_back(p);
    }
    TRVFreeSuggestions(&list);
    return out;
  }
};

using List = std::vector<std::string>;

TEST_F(DefaultDictionarySuggestions, RuleCorrectionsComeBeforeSingleEdits) {
  // kommer: nasal doubling; then the substitutions behind the first letter,
  // komet sharing most of the word; then those of the first letter.
  EXPECT_EQ(Suggest("komer"),
            (List{"kommer", "komet", "koder", "koger", "kojer", "koner", "khmer", "domer",
                  "romer"}));
  // mycket: doubling k as ck; the rest are substitutions.
  EXPECT_EQ(Suggest("myket"), (List{"mycket", "myset", "byket", "dyket", "tyket"}));
}

TEST_F(DefaultDictionarySuggestions, SoundGroupsFindSwedishSpellings) {
  EXPECT_EQ(Suggest("stasjon"), List{"station"});
  // stjärna and kärna from the sj sounds (longer prefix first), spjärna by
  // insertion, hjärna by changing the first letter.
  EXPECT_EQ(Suggest("sj\xE4rna"), (List{"stj\xE4rna", "k\xE4rna", "spj\xE4rna", "hj\xE4rna"}));
  EXPECT_EQ(Suggest("t\xE4ngkt"), List{"t\xE4nkt"});
}

TEST_F(DefaultDictionarySuggestions, InsertionsThenSubstitutionsThenDeletions) {
  EXPECT_EQ(Suggest("hundn"), (List{"hundan", "hunden", "hunds", "hund"}));
}

TEST_F(DefaultDictionarySuggestions, SuggestionsTakeTheCaseOfTheTypedWord) {
  EXPECT_EQ(Suggest("Hsuet"), (List{"Huset", "huset"}));
  EXPECT_EQ(Suggest("HSUET"), (List{"HUSET", "Huset", "huset"}));
  EXPECT_EQ(Suggest("STOCKHOLM"), List{"Stockholm"});
}

}  // namespace
