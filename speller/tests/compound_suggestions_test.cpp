/*
 * Tests the corrections offered for misspelled compounds, using the fixture lexicon, a real
 * compound checker and a table of ready answers for single parts. Words enter and leave through
 * Candidates in UTF-8, while the code under test works in Windows-1252. Requests for part
 * corrections are logged in asked_, so a test can also see which part was asked about and in which
 * role.
 */
#include "compound_suggestions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compound_checker.h"
#include "compound_fixture.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

using testing::Cp1252;

// The fixture's compounds, and listed words the respellings lead to.
class CompoundCandidatesTest : public ::testing::Test {
 protected:
  CompoundCandidatesTest() {
    for (std::string_view w : testing::kFixtureListedWords) listed_.insert(Cp1252(w));
    // "informationsnätverk" is listed whole because the fixture has no form "informations" to
    // build it from.
    for (std::string_view w : {"komplex", "taxi", "koks", "information", "produktion",
                               "informationsnätverk"}) {
      listed_.insert(Cp1252(w));
    }
  }

  // The candidates for a UTF-8 word, in UTF-8.
  std::vector<std::string> Candidates(std::string_view utf8) {
    auto isListed = [this](std::string_view w) { return listed_.count(std::string(w)) != 0; };
    const compounds::CompoundChecker checker(*lexicon_, isListed);
    // A word is known when it is listed or when the checker accepts it as a compound, so
    // "datanätverk" passes without being listed.
    const KnownCheck known = [&](std::string_view w) {
      return isListed(w) || checker.Accepts(w, compounds::WrittenCapital::kNo);
    };
    // The engine's answers for the parts, as a host's role check would
    // give them.
    const PartSuggester parts = [this](std::string_view part, std::uint8_t role) {
      // Logged before the lookup, so parts without an answer are recorded too.
      asked_.emplace_back(std::string(part), role);
      const auto it = engine_.find(std::string(part));
      return it == engine_.end() ? std::vector<std::string>() : it->second;
    };
    std::vector<std::string> utf8Out;
    for (const std::string& c : CompoundCandidates(Cp1252(utf8), *lexicon_, known, parts)) {
      utf8Out.push_back(text::Windows1252ToUtf8(c));
    }
    return utf8Out;
  }

  std::optional<compounds::CompoundLexicon> lexicon_ = testing::FixtureLexicon();
  std::set<std::string> listed_;
  // Keyed by the Windows-1252 bytes the parts arrive in; plain ASCII such as "daat" needs no
  // conversion.
  std::map<std::string, std::vector<std::string>> engine_ = {
      {Cp1252("nätverkk"), {Cp1252("nätverk")}},
      {"daat", {"data", "dat"}},
  };
  // Grows over successive Candidates calls until a test clears it.
  std::vector<std::pair<std::string, std::uint8_t>> asked_;
};

TEST_F(CompoundCandidatesTest, RespellsXAndTheTionEnding) {
  struct Case {
    std::string_view word;
    std::vector<std::string> wanted;
  } const kCases[] = {
      {"kompleks", {"komplex"}},
      {"tacksi", {"taxi"}},
      {"tagsi", {"taxi"}},
      {"kox", {"koks"}},
      {"informasjon", {"information"}},
      {"informaschon", {"information"}},
      {"informachon", {"information"}},
      {"informatjon", {"information"}},
      {"informashon", {"information"}},
      {"produksjon", {"produktion"}},
      {"informasjonsnätverk", {"informationsnätverk"}},
      {"hus", {}},  // nothing to respell
  };
  // Whole lists are compared, so an extra candidate or another order fails as well.
  for (const Case& c : kCases) EXPECT_EQ(Candidates(c.word), c.wanted) << c.word;
}

TEST_F(CompoundCandidatesTest, CorrectsTheFirstOrLastPartOnItsOwn) {
  EXPECT_EQ(Candidates("datanätverkk"), std::vector<std::string>{"datanätverk"});
  ASSERT_FALSE(asked_.empty());
  // Pins only the first request: the misspelled last part, asked for as a compound's end.
  EXPECT_EQ(asked_.front(), std::make_pair(Cp1252("nätverkk"), std::uint8_t{compounds::kEnd}));
  asked_.clear();
  // "dat" + nätverk is no compound, so only "data" is offered.
  EXPECT_EQ(Candidates("daatnätverk"), std::vector<std::string>{"datanätverk"});
  ASSERT_FALSE(asked_.empty());
  // Here the last request counts, since other splits may have been asked about before it.
  EXPECT_EQ(asked_.back(), std::make_pair(std::string("daat"), std::uint8_t{compounds::kBegin}));
}

}  // namespace
}  // namespace stavkoll::speller
