#include "compound_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "compound_fixture.h"

namespace stavkoll::compounds {
namespace {

using testing::Cp1252;
using testing::FixtureLexicon;
using testing::kFixtureListedWords;

class CompoundCheck : public ::testing::Test {
 protected:
  CompoundCheck() {
    for (std::string_view w : kFixtureListedWords) listed_.insert(Cp1252(w));
  }
  bool Accepts(std::string_view utf8, WrittenCapital capital = WrittenCapital::kNo) {
    const CompoundChecker checker(*lexicon_, [this](std::string_view w) {
      return listed_.count(std::string(w)) != 0;
    });
    return checker.Accepts(Cp1252(utf8), capital);
  }

  std::optional<CompoundLexicon> lexicon_ = FixtureLexicon();
  std::set<std::string> listed_;
};

TEST_F(CompoundCheck, AcceptsAndRejectsByEachRule) {
  struct Case {
    std::string_view word;
    bool accepted;
    std::string_view why;
  } const kCases[] = {
      {"datanätverk", true, "begin + end"},
      {"upphovsrättsvillkor", true, "begin + middle + end"},
      {"produktionssfären", true, "a begin form that is no word of its own"},
      {"husdatabil", false, "data has no middle role"},
      {"upphovsrättsrättsvillkor", false, "the same middle part twice in a row"},
      {"rättsvillkor", false, "a middle form cannot begin"},
      {"nätverkdata", false, "nätverk cannot begin"},
      {"kaffekaffe", false, "kaffe cannot end, and no part twice in a row"},
      {"hushus", false, "CHECKCOMPOUNDDUP"},
      {"husbilhus", true, "a part twice, but not in a row"},
      {"husbilbilhus", false, "a middle part twice in a row"},
      {"glasskål", true, "SIMPLIFIEDTRIPLE: glass + skål with one s dropped"},
      {"glassskål", false, "CHECKCOMPOUNDTRIPLE: three s across the joint"},
      {"allafall", false, "alla fall is a phrase"},
      {"fallalla", true, "fall alla is no phrase"},
      {"belte", false, "CHECKCOMPOUNDREP: e -> ä gives the listed bälte"},
      {"beldata", true, "no REP replacement gives a listed word"},
      {"sydafrika", false, "FORCEUCASE: written without its capital"},
      {"bilhus", false, "a forbidden word is not split"},
      {"data", false, "one part is no compound"},
      {"datanätver", false, "the last part is no form"},
      {"6-talsinredning", true, "COMPOUNDRULE 1*-3Y"},
      {"60-talsinredning", true, "COMPOUNDRULE, the digits repeated"},
      {"60talsinredning", false, "COMPOUNDRULE needs its hyphen"},
      {"-talsinredning", true, "COMPOUNDRULE: 1* may match no digit"},
      {"6talsinredning-", false, "COMPOUNDRULE: its parts in its order"},
      {"fyrasiffriga", true, "COMPOUNDRULE 4?6 with a form only rules use"},
      {"siffrigahus", false, "a form only rules use has no role of its own"},
      {"hussiffriga", false, "... neither as an end"},
      {"datanätverkdatanätverk", false, "nätverk cannot begin"},
      {"husbilrättsbilrättsbildata", true, "seven parts"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Accepts(c.word), c.accepted) << c.word << ": " << c.why;
}

// The REP guard's pairs as anchored, each with a compound it must refuse
// (the replacement gives a listed word) and one it must let through: the
// pair's text is there, but not where its anchors want it, and replacing
// it there would give a listed word.
TEST(CompoundRepGuard, KeepsToTheAnchorsOfEachPair) {
  const std::string text =
      "option\tCHECKCOMPOUNDREP\n"
      "rep\t^ab\tX\n"
      "rep\tcd$\tY\n"
      "rep\t^efgh$\tZ\n"
      "rep\tk\tkk\n"
      "form\tab\tbme\t\nform\tcd\tbme\t\nform\tef\tb\t\nform\tgh\tbme\t\n"
      "form\tk\tbme\t\nform\tq\tbme\t\n";
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon(text);
  ASSERT_TRUE(lexicon.has_value());
  const std::set<std::string> listed = {"Xcd", "abY", "Z", "qkkq", "qkqkk", "cdX", "Yab", "Zcd"};
  const CompoundChecker checker(
      *lexicon, [&](std::string_view w) { return listed.count(std::string(w)) != 0; });
  struct Case {
    std::string_view word;
    bool accepted;
  } const kCases[] = {
      {"abcd", false},   // ^ab -> Xcd, and cd$ -> abY
      {"cdab", true},    // ab not at the start, cd not at the end (cdX, Yab)
      {"efgh", false},   // the whole word is ^efgh$
      {"efghcd", true},  // efgh, but not the whole word (Zcd); efghY is not listed
      {"qkq", false},    // k -> kk
      {"qkqk", false},   // the second k gives the listed qkqkk
      {"qqq", true},     // no pair's first letter in the word
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(checker.Accepts(c.word, WrittenCapital::kNo), c.accepted) << c.word;
  }
}

// Past kMostRepChecks matches the guard stops asking and the word is taken
// for a compound, even where a later pair would give a listed word: the
// pairs are tried in their order, so which matches count is fixed.
TEST(CompoundRepGuard, StopsAtTheBoundInThePairsOrder) {
  const std::string text =
      "option\tCHECKCOMPOUNDREP\n"
      "rep\tk\ta\nrep\tk\tb\nrep\tk\tc\nrep\tk\td\nrep\tq\tX\n"
      "form\tkkkkkkkkkk\tbme\t\nform\tq\te\t\n";
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon(text);
  ASSERT_TRUE(lexicon.has_value());
  static_assert(4 * 60 > CompoundChecker::kMostRepChecks && 4 * 40 < CompoundChecker::kMostRepChecks);
  for (const std::size_t ks : {std::size_t{40}, std::size_t{60}}) {
    const std::string word = std::string(ks, 'k') + "q";
    const std::string fault = std::string(ks, 'k') + "X";
    const CompoundChecker checker(*lexicon, [&](std::string_view w) { return w == fault; });
    // 40 k's: 160 matches of the k pairs, and the q's one finds the fault;
    // 60 k's: the k pairs alone take the guard past its bound.
    EXPECT_EQ(checker.Accepts(word, WrittenCapital::kNo), ks == 60) << ks;
    EXPECT_EQ(checker.ListedChecks(), ks == 60 ? CompoundChecker::kMostRepChecks : 4 * ks + 1);
  }
}

// Data whose graph holds every listed word: told that nothing else is
// listed, the guard asks only about the candidates the graph holds and
// those with a space (phrases are not in the graph), and answers as a
// guard that asks about every candidate; told otherwise, it asks about
// every one again.
TEST(CompoundRepGuard, AsksOnlyAboutCandidatesTheGraphHoldsWhenItMay) {
  const std::string text =
      "option\tCHECKCOMPOUNDREP\n"
      "rep\te\tä\n"
      "rep\t^iakt$\ti_akt\n"
      "rep\tk\tkk\n"
      "form\tbel\tbe\t\nform\tte\tbe\t\nform\tbälte\tse\t\nform\tbäl\tb\t\n"
      "form\ti\tsb\t\nform\takt\tse\t\nform\tdata\tsbe\t\nform\tkk\tsbe\t\n";
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon(text, true);
  ASSERT_TRUE(lexicon.has_value());
  const std::set<std::string> listed = {Cp1252("bälte"), "i akt", "i", "akt", "data", "kk"};
  std::vector<std::string> asked;
  CompoundChecker checker(*lexicon, [&](std::string_view w) {
    asked.emplace_back(w);
    return listed.count(std::string(w)) != 0;
  });
  struct Case {
    std::string_view word;
    bool accepted;
    std::vector<std::string_view> askedByGraph;  // UTF-8
  } const kCases[] = {
      {"belte", false, {"bälte"}},  // in the graph and listed
      {"beldata", true, {}},        // bäldata: no form begins with bäld
      {"iakt", false, {"i akt"}},   // a phrase: always asked
      {"datakk", true, {}},         // datakkk twice: no form begins with datak
      {"kkdata", true, {}},         // kkkdata from the root and from k
      {"tebel", true, {}},          // täbel, tebäl: past where tebel leaves the graph
  };
  for (const Case& c : kCases) {
    for (const int mode : {0, 1, 2}) {  // told nothing, told no, told yes
      if (mode == 0) checker.AskOnlyAboutForms({});
      if (mode == 1) checker.AskOnlyAboutForms([] { return false; });
      if (mode == 2) checker.AskOnlyAboutForms([] { return true; });
      asked.clear();
      EXPECT_EQ(checker.Accepts(Cp1252(c.word), WrittenCapital::kNo), c.accepted)
          << c.word << " mode " << mode;
      if (mode == 2) {
        std::vector<std::string> expected;
        for (std::string_view w : c.askedByGraph) expected.push_back(Cp1252(w));
        EXPECT_EQ(asked, expected) << c.word;
      } else {
        EXPECT_GE(asked.size(), std::max<std::size_t>(1, c.askedByGraph.size())) << c.word;
      }
    }
  }
}

// A word with more forms at its start than a walk collects: the guard
// walks the graph along it itself, and still finds the candidate far
// behind them.
TEST(CompoundRepGuard, FindsCandidatesBehindManyForms) {
  constexpr std::size_t kAs = CompoundLexicon::kMaxPrefixes + 6;
  std::string text = "option\tCHECKCOMPOUNDREP\nrep\tb\tc\nform\tb\te\t\n";
  for (std::size_t n = 1; n <= kAs; ++n) text += "form\t" + std::string(n, 'a') + "\tbm\t\n";
  const std::string fault = std::string(kAs, 'a') + "c";
  text += "form\t" + fault + "\ts\t\n";
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon(text, true);
  ASSERT_TRUE(lexicon.has_value());
  CompoundChecker checker(*lexicon, [&](std::string_view w) { return w == fault; });
  checker.AskOnlyAboutForms([] { return true; });
  EXPECT_FALSE(checker.Accepts(std::string(kAs, 'a') + "b", WrittenCapital::kNo));
  EXPECT_EQ(checker.ListedChecks(), 1u);
  EXPECT_TRUE(checker.Accepts(std::string(kAs - 1, 'a') + "b", WrittenCapital::kNo));
}

TEST_F(CompoundCheck, ForceCapitalNeedsTheCapital) {
  EXPECT_TRUE(Accepts("sydafrika", WrittenCapital::kYes));
  EXPECT_FALSE(Accepts("sydafrika", WrittenCapital::kNo));
}

TEST_F(CompoundCheck, LongWordsCostBoundedWork) {
  // Every prefix of a's is a form that may begin, stand inside and end a
  // compound: without memory of the positions that fail, "a...ab" would
  // be tried in 2^n ways.
  std::string text = "option\tCHECKCOMPOUNDTRIPLE\n";
  std::string run;
  for (int i = 0; i < 12; ++i) {
    run += 'a';
    text += "form\t" + run + "\tbme\t\n";
  }
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon(text);
  ASSERT_TRUE(lexicon.has_value());
  const CompoundChecker checker(*lexicon, [](std::string_view) { return false; });
  for (const std::size_t length : {std::size_t{20}, std::size_t{99}, std::size_t{10000}}) {
    const std::string word = std::string(length - 1, 'a') + "b";
    const std::uint64_t before = lexicon->Lookups();
    EXPECT_FALSE(checker.Accepts(word, WrittenCapital::kNo));
    // At most one walk a position, and the forbidden word's walk once.
    EXPECT_LE(lexicon->Lookups() - before, std::min(length, CompoundChecker::kLongestWord) + 1)
        << length;
  }
  // A word of thousands of hyphens is over the length limit at once.
  EXPECT_FALSE(checker.Accepts(std::string(5000, '-'), WrittenCapital::kNo));
}

TEST_F(CompoundCheck, FindsEveryFormBeginningAWordInOneWalk) {
  FoundForm forms[CompoundLexicon::kMaxPrefixes];
  const std::uint64_t before = lexicon_->Lookups();
  const std::size_t n = lexicon_->FormsBeginning(Cp1252("glasskål"), forms);
  EXPECT_EQ(lexicon_->Lookups() - before, 1u);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(forms[0].length, 5u);
  EXPECT_EQ(forms[0].roles, kBegin | kEnd);
  EXPECT_EQ(lexicon_->RolesOf(Cp1252("afrika")), kEnd | kForceCapital);
  EXPECT_EQ(lexicon_->RolesOf(Cp1252("övrigt")), 0);  // stands alone only
  ASSERT_EQ(lexicon_->FormsBeginning("talsinredning", forms), 1u);
  EXPECT_EQ(lexicon_->RuleFlags(forms[0].ruleSet), "3");
  ASSERT_EQ(lexicon_->FormsBeginning("hus", forms), 1u);
  EXPECT_EQ(lexicon_->RuleFlags(forms[0].ruleSet), "");
}


// Every word one edit away from word, over the letters given, and each of
// them with a capital (the engine asks about both).
std::vector<std::string> SingleEdits(const std::string& word, std::string_view letters) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    out.push_back(word.substr(0, i) + word.substr(i + 1));
    if (i + 1 < word.size()) {
      std::string swapped = word;
      std::swap(swapped[i], swapped[i + 1]);
      out.push_back(swapped);
    }
  }
  for (std::size_t i = 0; i <= word.size(); ++i) {
    for (const char c : letters) {
      out.push_back(word.substr(0, i) + c + word.substr(i));
      if (i < word.size()) out.push_back(word.substr(0, i) + c + word.substr(i + 1));
    }
  }
  const std::size_t plain = out.size();
  for (std::size_t i = 0; i < plain; ++i) {
    if (!out[i].empty() && out[i][0] >= 'a' && out[i][0] <= 'z') {
      out.push_back(out[i]);
      out.back()[0] = static_cast<char>(out.back()[0] - 'a' + 'A');
    }
  }
  return out;
}

TEST_F(CompoundCheck, TheWalksOfAMisspellingGiveEveryCandidateTheSameAnswer) {
  // Misspellings of each rule's compounds, and words that are compounds
  // already, with every edit a suggestion request could make of them.
  const std::string_view kMisspellings[] = {
      "datanätverkk", "upphovsrättsvilkor", "glassskål", "glasskål", "produktionsfären",
      "husbilrättsbilrättsbildata", "60-talsinredningg", "sydafrika", "beltte", "allafall",
      "hushus", "bilhus", "kaffekaffe", "d", ""};
  const std::string letters = Cp1252("adegklnrstuväå-6S");
  const CompoundChecker checker(*lexicon_, [this](std::string_view w) {
    return listed_.count(std::string(w)) != 0;
  });
  MisspellingWalks walks;
  std::size_t accepted = 0, candidates = 0;
  std::uint64_t walked = 0, anew = 0;
  for (const std::string_view utf8 : kMisspellings) {
    const std::string misspelling = Cp1252(utf8);
    const char first = misspelling.empty() ? 'x' : misspelling[0];
    const char capital = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
    walks.Walk(*lexicon_, misspelling, capital);
    for (const std::string& candidate : SingleEdits(misspelling, letters)) {
      for (const WrittenCapital written : {WrittenCapital::kNo, WrittenCapital::kYes}) {
        std::uint64_t before = lexicon_->Lookups();
        const bool reused = checker.Accepts(candidate, written, &walks);
        walked += lexicon_->Lookups() - before;
        before = lexicon_->Lookups();
        const bool alone = checker.Accepts(candidate, written);
        anew += lexicon_->Lookups() - before;
        ASSERT_EQ(reused, alone) << utf8 << " -> " << candidate;
        accepted += alone ? 1 : 0;
        ++candidates;
      }
    }
  }
  // The table reached compounds, and the walks saved most of the walking.
  EXPECT_GT(accepted, 50u) << candidates;
  EXPECT_LT(walked * 2, anew);
}

TEST_F(CompoundCheck, WalksOfAnotherWordOrLexiconAreNotReused) {
  const CompoundChecker checker(*lexicon_, [](std::string_view) { return false; });
  MisspellingWalks walks;
  const std::optional<CompoundLexicon> other = FixtureLexicon("form\tdat\tsbe\t\nform\ta\tse\t\n");
  ASSERT_TRUE(other.has_value());
  // Walks along the same letters in another lexicon find other forms.
  walks.Walk(*other, "data", 'D');
  EXPECT_FALSE(walks.Walked(*lexicon_));
  EXPECT_EQ(checker.Accepts(Cp1252("datanätverk"), WrittenCapital::kNo, &walks), true);
  EXPECT_EQ(checker.Accepts("dataa", WrittenCapital::kNo, &walks), false);
  walks.Walk(*lexicon_, "datahus", 'D');
  walks.Clear();
  EXPECT_FALSE(walks.Walked(*lexicon_));
  // A word too long to be split leaves nothing to reuse.
  walks.Walk(*lexicon_, std::string(CompoundChecker::kLongestWord + 1, 'a'), 'A');
  EXPECT_FALSE(walks.Walked(*lexicon_));
}

TEST_F(CompoundCheck, AResumedWalkFindsWhatAWholeWalkFinds) {
  FoundForm forms[CompoundLexicon::kMaxPrefixes];
  WalkPoint points[16];
  std::size_t followed = 0;
  // "husbil" is no form, but its walk passes "hus" and "husb..." is no path.
  const std::size_t found = lexicon_->FormsBeginning("husdata", forms, points, followed);
  ASSERT_EQ(found, 1u);
  EXPECT_EQ(followed, 3u);
  FoundForm whole[CompoundLexicon::kMaxPrefixes];
  ASSERT_EQ(lexicon_->FormsBeginning(Cp1252("glasskål"), whole), 1u);
  std::size_t glassFollowed = 0;
  ASSERT_EQ(lexicon_->FormsBeginning("glasx", forms, points, glassFollowed), 0u);
  EXPECT_EQ(glassFollowed, 4u);
  // From "glas" on along "skål": the form "glass" and nothing more.
  const std::size_t resumed = lexicon_->FormsContinuing(points[3], 4, Cp1252("skål"), forms, 0);
  ASSERT_EQ(resumed, 1u);
  EXPECT_EQ(forms[0].length, whole[0].length);
  EXPECT_EQ(forms[0].roles, whole[0].roles);
  // The default point leads nowhere.
  EXPECT_EQ(lexicon_->FormsContinuing(WalkPoint(), 0, "hus", forms, 0), 0u);
}

}  // namespace
}  // namespace stavkoll::compounds
