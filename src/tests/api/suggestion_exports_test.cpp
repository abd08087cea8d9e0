// The suggestion exports as a host sees them: argument checks, statuses and
// both list formats byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "stavkoll.h"
#include "support/fixture_files.h"

namespace {

using stavkoll::testing::DictionaryFileBytes;
using stavkoll::testing::FixtureHeader;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

// A request made before anything else in this program runs: no dictionary
// has been opened or closed yet, so the engine is not reachable.
struct FirstRequest {
  ResultCode result = 0xFFFFFFFFu;
  uint32_t status = 77;
  char* list = reinterpret_cast<char*>(&status);
};
FirstRequest firstRequest;

class FirstRequestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    firstRequest.result =
        TRVGetSuggestions("bilt", &firstRequest.status, &firstRequest.list);
  }
};
const auto* const kFirstRequestEnvironment =
    ::testing::AddGlobalTestEnvironment(new FirstRequestEnvironment);

std::set<std::string> hostWords;

int32_t STAVKOLL_CALL HostCheck(const char* word, int32_t) {
  return hostWords.count(word) != 0 ? 1 : 0;
}

class SuggestionExports : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TRVCloseDictionary(nullptr), TRV_OK);
    hostWords.clear();
  }
  void TearDown() override {
    TRVFreeSuggestions(&list);
    TRVCloseDictionary(nullptr);
  }

  // Opens a plain dictionary of words (in byte order); its alphabet is the
  // bytes of the words.
  void OpenDictionary(std::initializer_list<std::string> words) {
    const std::string path = dir.Write("words.dic", DictionaryFileBytes(PlainWordData(words)));
    ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  }

  TempDir dir;
  uint32_t status = 77;
  char* list = nullptr;
};

TEST(SuggestionExportsBeforeAnyDictionary, FailWithoutTouchingTheStatus) {
  EXPECT_EQ(firstRequest.result, TRV_ERR_FAILED);
  EXPECT_EQ(firstRequest.list, nullptr);
  EXPECT_EQ(firstRequest.status, 77u);
}

TEST_F(SuggestionExports, CheckTheirArgumentsInOrder) {
  char sentinel = 0;
  EXPECT_EQ(TRVGetSuggestions("bilt", &status, nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVGetSuggestionsCB("bilt", &status, nullptr, &HostCheck, 0), TRV_ERR_ARGUMENT);
  // The list pointer is cleared before the other checks.
  list = &sentinel;
  EXPECT_EQ(TRVGetSuggestions(nullptr, &status, &list), TRV_ERR_ARGUMENT);
  EXPECT_EQ(list, nullptr);
  list = &sentinel;
  EXPECT_EQ(TRVGetSuggestionsCB("bilt", nullptr, &list, &HostCheck, 0), TRV_ERR_ARGUMENT);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(status, 77u);
  EXPECT_EQ(TRVFreeSuggestions(nullptr), TRV_ERR_ARGUMENT);
  EXPECT_EQ(TRVFreeSuggestions(&list), TRV_OK);
}

TEST_F(SuggestionExports, NulSeparatedListEndsWithAnEmptyString) {
  OpenDictionary({"bil", "bit"});
  // Both come from deleting one letter; "bil" shares more of the word.
  ASSERT_EQ(TRVGetSuggestions("bilt", &status, &list), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_FOUND);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::string(list, 9), std::string("bil\0bit\0\0", 9));
  EXPECT_EQ(TRVFreeSuggestions(&list), TRV_OK);
  EXPECT_EQ(list, nullptr);
}

TEST_F(SuggestionExports, HashSeparatedListIsOneString) {
  hostWords = {"bil", "bit"};
  ASSERT_EQ(TRVGetSuggestionsCB("bilt", &status, &list, &HostCheck, 0), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_FOUND);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list, "bil#bit#");
}

TEST_F(SuggestionExports, WordsWithoutSuggestionsGiveAStatusAndNoList) {
  OpenDictionary({"bil", "bit"});
  hostWords = {"bil", "bit"};
  const struct {
    const char* word;
    uint32_t status;
  } cases[] = {
      {"bi", TRV_SUGGEST_BAD_LENGTH},
      {"bilbilbilbilbilbilbilbilbilbil", TRV_SUGGEST_NONE},  // 30 bytes
      {"bilbilbilbilbilbilbilbilbilbilb", TRV_SUGGEST_BAD_LENGTH},
      {"bil", TRV_SUGGEST_KNOWN},
      {"xyzzy", TRV_SUGGEST_NONE},
  };
  for (const auto& c : cases) {
    status = 77;
    EXPECT_EQ(TRVGetSuggestions(c.word, &status, &list), TRV_OK) << c.word;
    EXPECT_EQ(status, c.status) << c.word;
    EXPECT_EQ(list, nullptr);
    status = 77;
    EXPECT_EQ(TRVGetSuggestionsCB(c.word, &status, &list, &HostCheck, 1), TRV_OK) << c.word;
    EXPECT_EQ(status, c.status) << c.word;
    EXPECT_EQ(list, nullptr);
  }
}

TEST_F(SuggestionExports, CallbackOverridesTheOpenDictionaries) {
  OpenDictionary({"bil", "bit"});
  // The dictionary holds "bil", the host does not: it is misspelled, and only
  // what the host accepts is suggested.
  hostWords = {"bit"};
  ASSERT_EQ(TRVGetSuggestionsCB("bil", &status, &list, &HostCheck, 0), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_FOUND);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list, "bit#");
  // A null callback leaves the check to the library.
  EXPECT_EQ(TRVFreeSuggestions(&list), TRV_OK);
  ASSERT_EQ(TRVGetSuggestionsCB("bil", &status, &list, nullptr, 0), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_KNOWN);
  EXPECT_EQ(list, nullptr);
}

// A "WB" file carries its alphabet in Mac OS Roman: its å (0x8C) must reach
// the rules as the Windows-1252 å (0xE5), not as Œ, which would be dropped.
TEST_F(SuggestionExports, MacRomanAlphabetReachesTheRulesInWindows1252) {
  FixtureHeader h;
  h.magic = "WB";
  const std::string path = dir.Write("mac.dic", DictionaryFileBytes(PlainWordData({"b\x8Ct"}), h));
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  ASSERT_EQ(TRVGetSuggestions("bat", &status, &list), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_FOUND);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::string(list, 5), std::string("b\xE5t\0\0", 5));
}

TEST_F(SuggestionExports, CapitalsFlagOffersCapitalisedWordStarts) {
  hostWords = {"Stockholm", "New York"};
  ASSERT_EQ(TRVGetSuggestionsCB("stockholm", &status, &list, &HostCheck, 1), TRV_OK);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list, "Stockholm#");
  EXPECT_EQ(TRVFreeSuggestions(&list), TRV_OK);
  ASSERT_EQ(TRVGetSuggestionsCB("new yrok", &status, &list, &HostCheck, 1), TRV_OK);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list, "New York#");
  EXPECT_EQ(TRVFreeSuggestions(&list), TRV_OK);
  // Without the flag neither is found.
  ASSERT_EQ(TRVGetSuggestionsCB("stockholm", &status, &list, &HostCheck, 0), TRV_OK);
  EXPECT_EQ(status, TRV_SUGGEST_NONE);
}

}  // namespace
