#include "suggest/rule_suggestion_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ansi_case.h"
#include "platform/fault_injection.h"

namespace stavkoll::suggest {
namespace {

const char kFullAlphabet[] =
    "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6"
    "\xE1\xE0\xE2\xE6\xE7\xE9\xE8\xEA\xEB\xEE\xED\xF2\xF3\xF4\xF5\xF8\xFB\xFC\xFA\xFF\xF1";

using List = std::vector<std::string>;
using Call = std::pair<std::string, std::int32_t>;

// What the library's own check knows (text -> found flags), what the host
// callback accepts, and every question put to either.
std::map<std::string, std::uint32_t> libraryWords;
std::set<std::string> hostWords;
std::vector<std::string> libraryCalls;
std::vector<Call> hostCalls;

std::uint32_t LibraryCheck(const char* text) {
  libraryCalls.emplace_back(text);
  const auto it = libraryWords.find(text);
  return it != libraryWords.end() ? it->second : 0;
}

std::int32_t STAVKOLL_CALL HostCheck(const char* word, std::int32_t asWritten) {
  hostCalls.emplace_back(word, asWritten);
  return hostWords.count(word) != 0 ? 1 : 0;
}

class RuleSuggestionEngineTest : public ::testing::Test {
 protected:
  RuleSuggestionEngineTest() {
    libraryWords.clear();
    hostWords.clear();
    libraryCalls.clear();
    hostCalls.clear();
    EXPECT_EQ(engine.Initialize(kFullAlphabet), 1);
  }
  ~RuleSuggestionEngineTest() override { platform::ClearFaults(); }

  SuggestStatus Ask(const std::string& word, std::set<std::string> accepted,
                    std::int32_t capitals = 0) {
    hostWords = std::move(accepted);
    hostCalls.clear();
    return engine.SuggestWithCallback(word.c_str(), &HostCheck, capitals);
  }

  List Suggestions() {
    List out;
    for (std::int32_t i = 0; i < engine.GetSuggestionCount(); ++i) {
      std::string text(static_cast<std::size_t>(engine.GetSuggestion(nullptr, i)) - 1, '?');
      engine.GetSuggestion(text.data(), i);
      out.push_back(text);
    }
    return out;
  }

  // The host's questions about texts that equal text but for their case.
  static std::vector<Call> CallsFor(const std::string& text) {
    std::vector<Call> out;
    for (const Call& c : hostCalls) {
      std::string folded = c.first;
      platform::CharLowerBuffA(folded.data(), static_cast<std::uint32_t>(folded.size()));
      if (folded == text) out.push_back(c);
    }
    return out;
  }

  RuleSuggestionEngine engine{&LibraryCheck};
};

TEST_F(RuleSuggestionEngineTest, WorksOnWordsOfThreeToThirtyBytes) {
  const std::pair<std::string, SuggestStatus> cases[] = {
      {"", kBadLength},
      {"ab", kBadLength},
      {std::string(31, 'a'), kBadLength},
      {"abc", kNoSuggestions},
      {std::string(30, 'a'), kNoSuggestions},
  };
  for (const auto& [word, status] : cases) {
    EXPECT_EQ(Ask(word, {}), status) << word.size();
    EXPECT_EQ(engine.GetSuggestionCount(), 0);
  }
}

TEST_F(RuleSuggestionEngineTest, KnownWordEndsTheRequestAfterOneCheck) {
  EXPECT_EQ(Ask("huset", {"huset"}), kWordKnown);
  EXPECT_EQ(hostCalls, (std::vector<Call>{{"huset", 1}}));
  // The library's check: a word known only in lower case counts as known.
  libraryWords["huset"] = TRV_FOUND_LOWER_CASED;
  EXPECT_EQ(engine.Suggest("huset"), kWordKnown);
}

TEST_F(RuleSuggestionEngineTest, CallbackReplacesTheLibraryCheck) {
  libraryWords = {{"huset", 1}, {"hyset", 1}};
  EXPECT_EQ(Ask("hyset", {"hysen"}), kSuggestionsFound);
  EXPECT_EQ(Suggestions(), List{"hysen"});
  EXPECT_TRUE(libraryCalls.empty());
  // The callback lasts one request: the next one asks the library again.
  EXPECT_EQ(engine.Suggest("hyset"), kWordKnown);
  EXPECT_EQ(libraryCalls, List{"hyset"});
}

TEST_F(RuleSuggestionEngineTest, GivesAcceptedCandidatesTheCaseOfTheTypedWord) {
  const std::pair<std::string, List> cases[] = {
      {"hsuet", {"huset"}},
      {"Hsuet", {"Huset", "huset"}},
      {"HSuet", {"Huset", "huset"}},
      // Added as HUSET, huset, Huset; ranked upper case first.
      {"HSUET", {"HUSET", "Huset", "huset"}},
  };
  for (const auto& [word, expected] : cases) {
    EXPECT_EQ(Ask(word, {"huset"}), kSuggestionsFound) << word;
    EXPECT_EQ(Suggestions(), expected) << word;
  }
}

// The capital put into the candidate for the capitalised form must not stay
// there: the swap generator builds its next candidates from what it left.
TEST_F(RuleSuggestionEngineTest, CandidatesStayLowerCaseAfterACapitalisedForm) {
  Ask("HSUET", {"huset"});
  for (const Call& c : hostCalls) {
    if (c.second != 0) continue;
    std::string lower = c.first;
    platform::CharLowerBuffA(lower.data(), static_cast<std::uint32_t>(lower.size()));
    EXPECT_EQ(c.first, lower);
  }
}

TEST_F(RuleSuggestionEngineTest, OffersTheWordWithItsFirstCapitalAsTyped) {
  libraryWords = {{"Stockholm", TRV_FOUND_AS_WRITTEN}};
  const std::pair<std::string, List> cases[] = {
      {"STOCKHOLM", {"Stockholm"}},
      {"STockholm", {"Stockholm"}},
      {"stockholm", {}},
  };
  for (const auto& [word, expected] : cases) {
    engine.Suggest(word.c_str());
    EXPECT_EQ(Suggestions(), expected) << word;
  }
}

TEST_F(RuleSuggestionEngineTest, CapitalsFlagTriesCapitalisedWordStartsFirst) {
  EXPECT_EQ(Ask("stockholm", {"Stockholm"}, 1), kSuggestionsFound);
  ASSERT_GE(hostCalls.size(), 3u);
  EXPECT_EQ(std::vector<Call>(hostCalls.begin(), hostCalls.begin() + 3),
            (std::vector<Call>{{"stockholm", 1}, {"Stockholm", 1}, {"stockholm", 0}}));
  EXPECT_EQ(Suggestions(), List{"Stockholm"});

  EXPECT_EQ(Ask("new yrok", {"New York"}, 1), kSuggestionsFound);
  EXPECT_EQ(CallsFor("new york"), (std::vector<Call>{{"New york", 1}, {"new York", 1},
                                                     {"New York", 1}, {"new york", 0}}));
  EXPECT_EQ(Suggestions(), List{"New York"});

  // The flag lasts one request.
  libraryWords = {{"Stockholm", TRV_FOUND_AS_WRITTEN}};
  EXPECT_EQ(engine.Suggest("stockholm"), kNoSuggestions);
}

TEST_F(RuleSuggestionEngineTest, CapitalsFlagCapitalisesAtMostTwoWordStarts) {
  Ask("a-b-c-d-e", {}, 1);
  const std::vector<Call> calls = CallsFor("a-b-c-d-e");
  // The word check, then the first stage: 2^2 - 1 capitalised forms and the
  // lower-case one; the hyphens behind the second start are left alone.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(std::vector<Call>(calls.begin(), calls.begin() + 5),
            (std::vector<Call>{{"a-b-c-d-e", 1},
                               {"A-b-c-d-e", 1},
                               {"a-B-c-d-e", 1},
                               {"A-B-c-d-e", 1},
                               {"a-b-c-d-e", 0}}));
}

TEST_F(RuleSuggestionEngineTest, EarlierGeneratorKeepsItsPlace) {
  // The vowel swap finds "huset" before the substitution, which finds it
  // again along with "hysen"; "huset" is held once, in its first place.
  EXPECT_EQ(Ask("hyset", {"huset", "hysen"}), kSuggestionsFound);
  EXPECT_EQ(Suggestions(), (List{"huset", "hysen"}));
}

TEST_F(RuleSuggestionEngineTest, RunsEveryGeneratorWhenNothingIsFound) {
  EXPECT_EQ(Ask("abc", {}), kNoSuggestions);
  // The last candidate is the accent walk of the first letter.
  EXPECT_EQ(hostCalls.back(), Call("\xEB" "bc", 0));
}

TEST_F(RuleSuggestionEngineTest, ReadsOutSuggestionsUntilTheNextRequest) {
  Ask("hundd", {"hund"});
  ASSERT_EQ(engine.GetSuggestionCount(), 1);
  EXPECT_EQ(engine.GetSuggestion(nullptr, 0), 5);
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(engine.GetSuggestion(buffer, 0), 5);
  EXPECT_EQ(std::string(buffer, 6), std::string("hund\0xx", 6));
  EXPECT_EQ(engine.GetSuggestion(nullptr, -1), 0);
  EXPECT_EQ(engine.GetSuggestion(buffer, 1), 0);
  EXPECT_EQ(buffer[0], 'h');
  // A request that ends early leaves an empty list.
  EXPECT_EQ(Ask("hu", {"hund"}), kBadLength);
  EXPECT_EQ(engine.GetSuggestionCount(), 0);
  Ask("hundd", {"hund"});
  EXPECT_EQ(Ask("hund", {"hund"}), kWordKnown);
  EXPECT_EQ(engine.GetSuggestionCount(), 0);
}

TEST_F(RuleSuggestionEngineTest, MemoryFailureGivesNothingAndSpoilsNoLaterRequest) {
  for (int failing = 1; failing <= 2; ++failing) {
    platform::FailNthOperation(platform::FaultKind::Allocation, failing);
    EXPECT_EQ(Ask("hyset", {"huset", "hysen"}), kNoMemory) << failing;
    EXPECT_EQ(engine.GetSuggestionCount(), 0);
    platform::ClearFaults();
    EXPECT_EQ(Ask("hyset", {"huset", "hysen"}), kSuggestionsFound);
    EXPECT_EQ(Suggestions(), (List{"huset", "hysen"}));
  }
}

}  // namespace
}  // namespace stavkoll::suggest
