/*
 * Checks the generators of spelling candidates by the exact texts they try for a word, mostly as
 * whole lists in their order. A Recorder builds the spelling rules for an alphabet, hands the
 * generator a work buffer and poses as the test that the generator calls for each candidate, so
 * every call adds the buffer's text to a list. Each test wraps a generator in a lambda that takes
 * its rules from the same Recorder. No dictionary is involved, so most expected texts are not
 * words, and repeats are expected where two rules lead to the same text.
 */
#include "suggest/candidate_generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace stavkoll::suggest {
namespace {

// The 29 letters of the letter string and every accented letter of the
// accent groups, so that each group is complete.
const char kFullAlphabet[] =
    "abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6"
    "\xE1\xE0\xE2\xE6\xE7\xE9\xE8\xEA\xEB\xEE\xED\xF2\xF3\xF4\xF5\xF8\xFB\xFC\xFA\xFF\xF1";

// Runs one generator on a word and records every candidate it tries, in
// order, checking that the test finds a NUL-terminated text that fits.
class Recorder final : private CandidateTest {
 public:
  // The rules depend on the alphabet, so a test that needs other letters makes a Recorder of its
  // own. An empty alphabet must be accepted too.
  explicit Recorder(const char* alphabet = kFullAlphabet) { EXPECT_TRUE(rules.Initialize(alphabet)); }

  // Returns what the generator tried for the word. The list is cleared first, so one Recorder
  // serves many runs.
  template <typename Generator>
  std::vector<std::string> Run(const std::string& word, Generator generator) {
    lowerWord_ = word;
    tried_.clear();
    // The buffer is twice the word's length, which for "hus" is 6 bytes: enough for "haus" and its
    // NUL. It is filled with a byte other than NUL, so that a generator that writes no terminator
    // is noticed.
    buffer_.assign(2 * word.size(), '\x7F');
    candidates_ = CandidateBuffer{lowerWord_.c_str(), static_cast<std::int32_t>(word.size()),
                                  buffer_.data(), static_cast<std::int32_t>(buffer_.size()), this};
    generator(candidates_);
    return tried_;
  }

  SpellingRules rules;

 private:
  // The generator calls this through the pointer to the Recorder in the CandidateBuffer. The NUL
  // must be found before the text is copied, since the copy would otherwise read past the buffer;
  // the ASSERT returns before that.
  void TryCandidate() override {
    ASSERT_NE(std::memchr(buffer_.data(), '\0', buffer_.size()), nullptr);
    tried_.emplace_back(buffer_.data());
  }

  // The CandidateBuffer points into this string and into the vector below, so neither may change
  // while a generator runs.
  std::string lowerWord_;
  std::vector<char> buffer_;
  CandidateBuffer candidates_;
  std::vector<std::string> tried_;
};

using List = std::vector<std::string>;

// A rule is a pattern, the ending it needs and the letters that may follow. For "sjärna" the rules
// with "on" drop out, g+ needs i or e next, and k+ accepts ä. "ch" stands twice in the group, so
// its candidate comes twice.
TEST(ExpandSoundGroup, ReplacesSjSoundsWhereTheirConditionsHold) {
  Recorder r;
  auto sj = [&r](CandidateBuffer& c) { ExpandSoundGroup(c, r.rules.sjSounds, r.rules); };
  EXPECT_EQ(r.Run("sj\xE4rna", sj),
            (List{"ch\xE4rna", "sch\xE4rna", "sh\xE4rna", "ssj\xE4rna", "sk\xE4rna", "skj\xE4rna",
                  "stj\xE4rna", "ch\xE4rna", "k\xE4rna", "kj\xE4rna", "tj\xE4rna"}));
  EXPECT_EQ(r.Run("stasjon", sj),
            (List{"stachon", "stascon", "staschon", "stashon", "stasion", "stassion", "stassjon",
                  "staskjon", "stastjon", "station", "stachon", "stakjon", "statjon"}));
  // An ending must match the whole rest of the word.
  for (const std::string& c : r.Run("stasjoner", sj)) {
    EXPECT_NE(c, "stasioner");
    EXPECT_NE(c, "stationer");
  }
  // The end of the word satisfies every context: "k" may replace "sk" there.
  const List desk = r.Run("desk", sj);
  EXPECT_NE(std::find(desk.begin(), desk.end(), "dek"), desk.end());
  // A rule marked "^" never holds at the start of the word.
  EXPECT_EQ(r.Run("scen", sj), List{});
  // Patterns marked "+" are never searched; a word without any searchable
  // pattern gives nothing.
  EXPECT_EQ(r.Run("gek", sj), List{});
}

TEST(ExpandSoundGroup, SearchesEveryRuleOnItsOwn) {
  Recorder r;
  auto sj = [&r](CandidateBuffer& c) { ExpandSoundGroup(c, r.rules.sjSounds, r.rules); };
  // The "ssj" at index 2 gives "ba" + "ch" + "o", and the "sj" at index 3 gives "bas" + "sh" +
  // "o". The longer match does not hide the shorter one.
  const List tried = r.Run("bassjo", sj);
  // Rule 9 replaces the "ssj"; rule 8 the "sj" inside it, one place on.
  EXPECT_NE(std::find(tried.begin(), tried.end(), "bacho"), tried.end());
  EXPECT_NE(std::find(tried.begin(), tried.end(), "bassho"), tried.end());
  // A pattern listed twice offers the word unchanged through its twin.
  auto j = [&r](CandidateBuffer& c) { ExpandSoundGroup(c, r.rules.jSounds, r.rules); };
  const List jTried = r.Run("jul", j);
  EXPECT_EQ(jTried.front(), "jul");
  // Group 2003 searches g before e, i, y, ä, ö and at the end.
  const List g = r.Run("geg", j);
  // Each g that qualifies is replaced by j twice, because the group lists j twice.
  EXPECT_EQ(std::count(g.begin(), g.end(), "jeg"), 2);
  EXPECT_EQ(std::count(g.begin(), g.end(), "gej"), 2);
}

TEST(ExpandSoundGroup, NeverWritesASearchOnlyPattern) {
  Recorder r;
  auto ng = [&r](CandidateBuffer& c) { ExpandSoundGroup(c, r.rules.ngSounds, r.rules); };
  // The "ng" gives the first three texts and the "ngk" the last four. "ngk" is marked "*", so it
  // is found but never put in place of "ng", which would give "tängkkt".
  EXPECT_EQ(r.Run("t\xE4ngkt", ng), (List{"t\xE4nkkt", "t\xE4gnkt", "t\xE4ngnkt", "t\xE4ngt",
                                           "t\xE4nkt", "t\xE4gnt", "t\xE4ngnt"}));
}

TEST(ApplyStringPairs, DoublesAndUndoublesEveryOccurrence) {
  Recorder r;
  auto pairs = [&r](CandidateBuffer& c) {
    ApplyStringPairs(c, r.rules.nasalDoubling);
    ApplyStringPairs(c, r.rules.consonantDoubling);
  };
  EXPECT_EQ(r.Run("komer", pairs), (List{"kommer", "ckomer", "kkomer", "komerr"}));
  // Either m of "mm" is doubled on its own, and both give "kommmer". The pair then runs the other
  // way, from "mm" to "m".
  EXPECT_EQ(r.Run("kommer", pairs),
            (List{"kommmer", "kommmer", "komer", "ckommer", "kkommer", "kommerr"}));
  EXPECT_EQ(r.Run("myket", pairs), (List{"mmyket", "mycket", "mykket", "mykett"}));
  // The k inside "ck" counts as a k of its own, so k to ck gives "ticcket" before ck to k gives
  // "tiket".
  EXPECT_EQ(r.Run("ticket", pairs), (List{"ticcket", "tiket", "tickket", "tticket", "tickett"}));
}

TEST(ApplyLetterSwaps, ChangesEachLetterOfAPairSeparately) {
  Recorder r;
  auto vowels = [&r](CandidateBuffer& c) { ApplyLetterSwaps(c, r.rules.vowelSwaps); };
  // The order is that of the pairs, not of the places in the word: y to u, then e to ä, then e to
  // i. Each candidate changes one letter of the original word.
  EXPECT_EQ(r.Run("hyset", vowels), (List{"huset", "hys\xE4t", "hysit"}));
  EXPECT_EQ(r.Run("h\xE4st", vowels), (List{"hest"}));
  EXPECT_EQ(r.Run("hest", vowels), (List{"h\xE4st", "hist"}));
  auto consonants = [&r](CandidateBuffer& c) { ApplyLetterSwaps(c, r.rules.consonantSwaps); };
  EXPECT_EQ(r.Run("bebb", consonants), (List{"debb", "bedb", "bebd", "pebb", "bepb", "bebp"}));
}

TEST(ApplyClusterRules, ChangesClustersThenNasalsAfterVowels) {
  Recorder r;
  auto clusters = [&r](CandidateBuffer& c) { ApplyClusterRules(c, r.rules); };
  // The s at index 2 becomes k, with the t two places on. The s at index 3 stands among the last
  // two positions and is left alone.
  EXPECT_EQ(r.Run("visst", clusters), (List{"vikst"}));
  EXPECT_EQ(r.Run("mina", clusters), (List{"mida"}));
  // Only the first n follows a vowel and becomes d; the second follows an n.
  EXPECT_EQ(r.Run("vinn", clusters), (List{"vidn"}));
  // Never an n at the start; never a cluster at the last two positions.
  EXPECT_EQ(r.Run("nena", clusters), (List{"neda"}));
  EXPECT_EQ(r.Run("bost", clusters), List{});
  // The m becomes n through the cluster "mnd". The n behind it follows no vowel and stays.
  EXPECT_EQ(r.Run("mnd", clusters), (List{"nnd"}));
}

TEST(SingleEdits, InsertLetterSkipsTheDoublingMadeOnePlaceFurther) {
  Recorder r;
  const List tried = r.Run("hus", [&r](CandidateBuffer& c) { InsertLetter(c, r.rules); });
  // Letters come from the 29-letter string, not from the whole alphabet. Before u and before s the
  // letter that follows is left out, which gives 28 each, and at the end all 29 are tried.
  ASSERT_EQ(tried.size(), 28u + 28u + 29u);
  EXPECT_EQ(tried.front(), "haus");
  EXPECT_EQ(tried[27], "h\xF6us");
  EXPECT_EQ(tried[28], "huas");
  EXPECT_EQ(tried.back(), "hus\xF6");
  EXPECT_EQ(std::count(tried.begin(), tried.end(), "huus"), 1);
  // "huus" is not made before the u but behind it. There u, at index 20 of the letters, moves to
  // 19 because s is left out.
  EXPECT_EQ(std::find(tried.begin(), tried.end(), "huus") - tried.begin(), 28 + 19);
  EXPECT_EQ(std::count(tried.begin(), tried.end(), "huss"), 1);
}

TEST(SingleEdits, KeepTheFirstLetterBehindIt) {
  Recorder r;
  const List substituted =
      r.Run("hus", [&r](CandidateBuffer& c) { SubstituteLetter(c, r.rules); });
  // Two places can change, and at each the letter already there is left out: 29 - 1 = 28.
  ASSERT_EQ(substituted.size(), 2u * 28u);
  EXPECT_EQ(substituted.front(), "has");
  EXPECT_EQ(substituted[28], "hua");
  for (const std::string& c : substituted) EXPECT_EQ(c[0], 'h');
  EXPECT_EQ(r.Run("hus", [](CandidateBuffer& c) { DeleteLetter(c); }), (List{"hs", "hu"}));
  // The two f are equal, so swapping them would give the word itself, and no candidate is made.
  EXPECT_EQ(r.Run("kaffe", [](CandidateBuffer& c) { SwapLetters(c); }), (List{"kfafe", "kafef"}));
}

TEST(SingleEdits, ChangeTheFirstLetter) {
  Recorder r;
  const List inserted =
      r.Run("hus", [&r](CandidateBuffer& c) { InsertFirstLetter(c, r.rules); });
  ASSERT_EQ(inserted.size(), 28u);
  EXPECT_EQ(inserted.front(), "ahus");
  // A second h in front would repeat what InsertLetter makes by putting h behind the first letter.
  EXPECT_EQ(std::count(inserted.begin(), inserted.end(), "hhus"), 0);
  const List substituted =
      r.Run("hus", [&r](CandidateBuffer& c) { SubstituteFirstLetter(c, r.rules); });
  ASSERT_EQ(substituted.size(), 28u);
  EXPECT_EQ(substituted[1], "bus");
  EXPECT_EQ(r.Run("hus", [](CandidateBuffer& c) { DeleteFirstLetter(c); }), (List{"us"}));
  EXPECT_EQ(r.Run("hus", [](CandidateBuffer& c) { SwapFirstLetters(c); }), (List{"uhs"}));
  EXPECT_EQ(r.Run("aab", [](CandidateBuffer& c) { SwapFirstLetters(c); }), List{});
}

TEST(SingleEdits, EmptyAlphabetStillDeletesAndSwaps) {
  Recorder r("");
  auto all = [&r](CandidateBuffer& c) {
    InsertLetter(c, r.rules);
    SubstituteLetter(c, r.rules);
    InsertFirstLetter(c, r.rules);
    SubstituteFirstLetter(c, r.rules);
    AccentLetter(c, r.rules);
    AccentFirstLetter(c, r.rules);
    DeleteLetter(c);
    SwapLetters(c);
  };
  // The five generators that need letters and both accent ones add nothing, so three deletions and
  // then two swaps remain. The literals are split because a hex escape would swallow a following a
  // to f as another digit.
  EXPECT_EQ(r.Run("b\xE9la", all), (List{"bla", "b\xE9" "a", "b\xE9l", "bl\xE9" "a", "b\xE9" "al"}));
}

TEST(AccentGenerators, WalkOnThroughSharedLetters) {
  Recorder r;
  auto accents = [&r](CandidateBuffer& c) { AccentLetter(c, r.rules); };
  // The last letter tried is carried into the later groups. The a ends as æ, which leads into the
  // group of e, and that ends as ë, so ä, paired with æ in a still later group, is not offered.
  EXPECT_EQ(r.Run("bab", accents), (List{"b\xE1" "b", "b\xE0" "b", "b\xE2" "b", "b\xE6" "b", "beb",
                                         "b\xE9" "b", "b\xE8" "b", "b\xEA" "b", "b\xEB" "b"}));
  // Here o ends as ø, which the group of ö also holds, so ö follows.
  EXPECT_EQ(r.Run("bob", accents), (List{"b\xF2" "b", "b\xF3" "b", "b\xF4" "b", "b\xF5" "b",
                                         "b\xF8" "b", "b\xF6" "b"}));
  // Each position starts again from the word's own letter.
  EXPECT_EQ(r.Run("bnc", accents), (List{"b\xF1" "c", "bn\xE7"}));
  auto first = [&r](CandidateBuffer& c) { AccentFirstLetter(c, r.rules); };
  EXPECT_EQ(r.Run("obb", first), (List{"\xF2" "bb", "\xF3" "bb", "\xF4" "bb", "\xF5" "bb",
                                       "\xF8" "bb", "\xF6" "bb"}));
  // Only letters of the alphabet are offered.
  Recorder narrow("abe\xE9");
  // Though e and é are letters here, a does not lead to them, since æ, the link between the two
  // groups, is missing.
  EXPECT_EQ(narrow.Run("bab", [&narrow](CandidateBuffer& c) { AccentLetter(c, narrow.rules); }),
            List{});
  EXPECT_EQ(narrow.Run("beb", [&narrow](CandidateBuffer& c) { AccentLetter(c, narrow.rules); }),
            (List{"b\xE9" "b"}));
}

}  // namespace
}  // namespace stavkoll::suggest
