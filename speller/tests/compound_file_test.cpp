#include "compound_file_reader.h"
#include "compound_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>

#include "compound_fixture.h"
#include "compound_text.h"

namespace stavkoll::compounds {
namespace {

using testing::Cp1252;
using testing::FixtureCompoundFile;
using testing::FixtureLexicon;

TEST(CompoundText, RefusesMalformedLinesNamingThem) {
  struct Case {
    std::string_view text;
    std::string_view error;
  } const kCases[] = {
      {"form\thus\tsbe\n", "line 1: a form record needs WORD, ROLES and RULEFLAGS"},
      {"# x\nform\thus\tebs\t\n",
       "line 2: roles other than the letters sbmeu in order, or r alone"},
      {"form\thus\t\t\n", "line 1: roles other than the letters sbmeu in order, or r alone"},
      // Letters the check has no role for, a role given twice, and "r"
      // (only a rule uses the form) beside roles of its own.
      {"form\thus\tsx\t\n", "line 1: roles other than the letters sbmeu in order, or r alone"},
      {"form\thus\tSB\t\n", "line 1: roles other than the letters sbmeu in order, or r alone"},
      {"form\thus\tbb\t\n", "line 1: roles other than the letters sbmeu in order, or r alone"},
      {"form\tsiffriga\tbr\t6\n",
       "line 1: roles other than the letters sbmeu in order, or r alone"},
      {"form\tsiffriga\trr\t6\n",
       "line 1: roles other than the letters sbmeu in order, or r alone"},
      {"rep\te\n", "line 1: a rep record needs FROM and TO"},
      {"option\tCOMPOUNDMIN\tx\n", "line 1: a malformed option"},
      {"phrase\n", "line 1: a record without its word"},
      {"wordform\thus\n", "line 1: an unknown kind of record"},
  };
  for (const Case& c : kCases) {
    CompoundData data;
    std::string error;
    EXPECT_FALSE(ParseCompoundText(c.text, data, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(CompoundText, KeepsWhatTheCheckUses) {
  CompoundData data;
  std::string error;
  ASSERT_TRUE(ParseCompoundText(testing::kFixtureCompoundText, data, error)) << error;
  EXPECT_TRUE(data.options.checkTriple && data.options.simplifiedTriple &&
              data.options.checkDuplicate && data.options.checkRep);
  ASSERT_EQ(data.reps.size(), 2u);
  EXPECT_EQ(data.reps[0].to, Cp1252("ä"));
  EXPECT_EQ(data.reps[1].to, "i akt");  // '_' is a space
  EXPECT_EQ(data.phrases, std::vector<std::string>{"alla fall"});
  // Sorted, Łódź left out; the standalone-only övrigt kept for the
  // suggestions' search, with no role of a compound part.
  ASSERT_FALSE(data.forms.empty());
  EXPECT_EQ(data.forms.front().word, "-");
  EXPECT_EQ(data.forms.back().word, Cp1252("övrigt"));
  EXPECT_EQ(data.forms.back().roles, kStandalone);
}

// The same text with CR LF line ends, as an editor on Windows saves it.
TEST(CompoundText, ReadsWindowsLineEndsAsLineEnds) {
  std::string crlf;
  for (const char c : std::string_view(testing::kFixtureCompoundText)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  CompoundData lf;
  CompoundData windows;
  std::string error;
  ASSERT_TRUE(ParseCompoundText(testing::kFixtureCompoundText, lf, error)) << error;
  ASSERT_TRUE(ParseCompoundText(crlf, windows, error)) << error;
  EXPECT_TRUE(windows == lf);
}

TEST(CompoundFile, RoundTripsEveryTable) {
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon();
  ASSERT_TRUE(lexicon.has_value());
  EXPECT_TRUE(lexicon->Options().checkRep);
  EXPECT_EQ(lexicon->Reps().size(), 2u);
  EXPECT_EQ(lexicon->Breaks(), (std::vector<std::string>{"-", ":"}));
  EXPECT_EQ(lexicon->Rules(), (std::vector<std::string>{"1*-3Y", "4?6"}));
  EXPECT_TRUE(lexicon->IsPhrase("alla fall"));
  EXPECT_TRUE(lexicon->IsForbidden("bilhus"));
  EXPECT_FALSE(lexicon->IsForbidden("bil"));
  EXPECT_EQ(lexicon->RolesOf(Cp1252("nätverk")), kEnd);
  EXPECT_EQ(lexicon->RolesOf(Cp1252("övrigt")), 0);  // stands alone only
  EXPECT_EQ(lexicon->RolesOf(Cp1252("rätts")), kMiddle);
  EXPECT_EQ(lexicon->RolesOf(Cp1252("rätt")), 0);
  EXPECT_EQ(lexicon->RolesOf("villkorx"), 0);
}

// The mark that the forms hold every word of the dictionary's list: given
// only when each word of the list that can be a form is one (phrases, words
// Windows-1252 cannot hold and words longer than the file holds cannot),
// and kept by the file.
TEST(CompoundFile, MarksFormsThatHoldEveryWordOfTheList) {
  CompoundData data;
  std::string error;
  ASSERT_TRUE(ParseCompoundText(testing::kFixtureCompoundText, data, error)) << error;
  struct Case {
    std::string_view list;
    bool held;
    std::string_view missing;
  } const kCases[] = {
      {"bil\nhus\növrigt\n", true, ""},
      {"bil\r\n\nhus", true, ""},                           // CR LF, an empty line, no last LF
      {"alla fall\nŁódź\nbil\n", true, ""},                 // a phrase, no Windows-1252 form
      {"bil\nbilar\nhus\n", false, "bilar"},               // no form
      {"Bil\n", false, "Bil"},                               // forms keep their case
      {"övrig\n", false, "övrig"},
      {"", true, ""},
  };
  for (const Case& c : kCases) {
    std::string missing;
    EXPECT_EQ(FormsHoldEveryWord(data, c.list, missing), c.held) << c.list;
    EXPECT_EQ(missing, c.missing) << c.list;
  }
  EXPECT_TRUE(FormsHoldEveryWord(data, std::string(300, 'a'), error));  // longer than a form
  for (const bool held : {false, true}) {
    const std::optional<CompoundLexicon> lexicon =
        FixtureLexicon(testing::kFixtureCompoundText, held);
    ASSERT_TRUE(lexicon.has_value());
    EXPECT_EQ(lexicon->Options().holdsEveryWord, held);
  }
}

// Enough random forms for every coding of the graph: letters outside the
// label table, nodes with a count byte, targets near and far; each form
// must come back with its roles and rule flags, each forbidden word as
// forbidden, and nothing else.
TEST(CompoundFile, RoundTripsALargeGraph) {
  std::mt19937 random(20261225);
  std::map<std::string, CompoundForm> forms;
  std::set<std::string> forbidden;
  const auto randomWord = [&] {
    std::string word;
    const std::size_t length = 1 + random() % 12;
    // 90 letters, more than the label table holds; most often a to z.
    for (std::size_t i = 0; i < length; ++i) {
      word.push_back(static_cast<char>(random() % 4 != 0 ? 'a' + random() % 26 : 0xA0 + random() % 64));
    }
    return word;
  };
  const char* const kFlags[] = {"", "Y", "Y", "Y", "j", "k", "1Y"};
  for (int i = 0; i < 30000; ++i) {
    CompoundForm form;
    form.word = randomWord();
    form.roles = static_cast<std::uint8_t>(1 + random() % kAllRoles);
    form.ruleFlags = kFlags[random() % std::size(kFlags)];
    forms[form.word] = form;
    if (random() % 10 == 0) forbidden.insert(random() % 2 ? form.word : randomWord());
  }
  CompoundData data;
  for (const auto& entry : forms) data.forms.push_back(entry.second);
  data.forbidden.assign(forbidden.begin(), forbidden.end());
  std::string error;
  const std::optional<std::string> bytes = EncodeCompoundFile(data, error);
  ASSERT_TRUE(bytes.has_value()) << error;
  ASSERT_GT(bytes->size(), 0x10000u);
  const std::optional<CompoundLexicon> lexicon = DecodeCompoundFile(*bytes, error);
  ASSERT_TRUE(lexicon.has_value()) << error;
  FoundForm found[CompoundLexicon::kMaxPrefixes];
  for (const CompoundForm& form : data.forms) {
    ASSERT_EQ(lexicon->RolesOf(form.word), form.roles) << form.word;
    EXPECT_EQ(lexicon->IsForbidden(form.word), forbidden.count(form.word) == 1) << form.word;
    const std::size_t n = lexicon->FormsBeginning(form.word, found);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(found[n - 1].length, form.word.size());
    EXPECT_EQ(lexicon->RuleFlags(found[n - 1].ruleSet), form.ruleFlags) << form.word;
  }
  // Every beginning of a form that has roles is found by the walk, whether
  // its first two letters are among the edge codes' letters (the walk
  // starts from a table) or one is written out (the walk follows edges).
  for (std::size_t f = 0; f < data.forms.size(); f += 7) {
    const std::string& word = data.forms[f].word;
    const std::size_t n = lexicon->FormsBeginning(word, found);
    for (std::size_t k = 1; k <= word.size(); ++k) {
      if (lexicon->RolesOf(word.substr(0, k)) == 0) continue;
      EXPECT_TRUE(std::any_of(found, found + n, [k](const FoundForm& x) { return x.length == k; }))
          << word << " " << k;
    }
  }
  for (const std::string& word : forbidden) EXPECT_TRUE(lexicon->IsForbidden(word)) << word;
  for (int i = 0; i < 2000; ++i) {
    const std::string word = randomWord() + "q";
    if (forms.count(word) == 0) {
      EXPECT_EQ(lexicon->RolesOf(word), 0) << word;
    }
  }
}

TEST(CompoundFile, EmptyDataGivesAnEmptyLexicon) {
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon("");
  ASSERT_TRUE(lexicon.has_value());
  FoundForm forms[CompoundLexicon::kMaxPrefixes];
  EXPECT_EQ(lexicon->FormsBeginning("hus", forms), 0u);
  EXPECT_EQ(lexicon->RolesOf("hus"), 0);
}

TEST(CompoundFile, RefusesEveryTruncationAndDamage) {
  const std::string good = FixtureCompoundFile();
  std::string error;
  // Every shorter file is refused: the sections' lengths no longer fit.
  for (std::size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(DecodeCompoundFile(good.substr(0, n), error).has_value()) << n;
    EXPECT_FALSE(error.empty());
  }
  struct Case {
    std::size_t at;
    char byte;
    std::string_view error;
  } const kCases[] = {
      {0, 'X', "not a compound data file"},
      {8, 1, "a compound data file of another version"},
      {23, 0x7F, "a damaged form graph: the root is no node"},
  };
  for (const Case& c : kCases) {
    std::string bad = good;
    bad[c.at] = c.byte;
    EXPECT_FALSE(DecodeCompoundFile(bad, error).has_value()) << c.at;
    EXPECT_EQ(error, c.error) << c.at;
  }
  EXPECT_FALSE(DecodeCompoundFile(good + "x", error).has_value());
  EXPECT_EQ(error, "bytes after the last section");
  // Any single flipped byte gives a lexicon or an error, never a crash; a
  // lexicon that loads answers within the graph.
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (const int mask : {0x01, 0x80, 0xFF}) {
      std::string bad = good;
      bad[at] = static_cast<char>(static_cast<unsigned char>(bad[at]) ^ mask);
      const std::optional<CompoundLexicon> lexicon = DecodeCompoundFile(bad, error);
      if (lexicon) {
        FoundForm forms[CompoundLexicon::kMaxPrefixes];
        lexicon->FormsBeginning(Cp1252("upphovsrättsvillkor"), forms);
        lexicon->RolesOf("glass");
      }
    }
  }
}

}  // namespace
}  // namespace stavkoll::compounds
