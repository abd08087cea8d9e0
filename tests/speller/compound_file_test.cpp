/*
 * Tests compound data in its two forms. ParseCompoundText reads tab-separated text into a
 * CompoundData, and DecodeCompoundFile turns the bytes of a data file into a CompoundLexicon or
 * gives an error. The text tests look at the parsed records and the messages; the file tests query
 * the fixture's lexicon, then decode cut, lengthened and altered copies of the fixture's bytes.
 */
#include "compound_file.h"

#include <gtest/gtest.h>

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
      {"# x\nform\thus\tebs\t\n", "line 2: roles other than the letters sbmeu in order"},
      {"form\thus\t\t\n", "line 1: roles other than the letters sbmeu in order"},
      {"form\thus\tsx\t\n", "line 1: roles other than the letters sbmeu in order"},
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
  // Sorted, Łódź and the standalone-only övrigt left out.
  ASSERT_FALSE(data.forms.empty());
  EXPECT_EQ(data.forms.front().word, "-");
  // In Windows-1252 ö is 0xF6, above every ASCII letter, so övrigt would stand last in place of
  // villkor had it been kept.
  EXPECT_EQ(data.forms.back().word, "villkor");
  for (const CompoundForm& form : data.forms) EXPECT_NE(form.word, Cp1252("övrigt"));
}

TEST(CompoundFile, RoundTripsEveryTable) {
  const std::optional<CompoundLexicon> lexicon = FixtureLexicon();
  ASSERT_TRUE(lexicon.has_value());
  EXPECT_TRUE(lexicon->Options().checkRep);
  EXPECT_EQ(lexicon->Reps().size(), 2u);
  EXPECT_EQ(lexicon->Breaks(), (std::vector<std::string>{"-", ":"}));
  EXPECT_EQ(lexicon->Rules(), std::vector<std::string>{"1*-3Y"});
  EXPECT_TRUE(lexicon->IsPhrase("alla fall"));
  EXPECT_TRUE(lexicon->IsForbidden("bilhus"));
  EXPECT_FALSE(lexicon->IsForbidden("bil"));
  EXPECT_EQ(lexicon->RolesOf(Cp1252("nätverk")), kEnd);
  EXPECT_EQ(lexicon->RolesOf(Cp1252("rätts")), kMiddle);
  // The lookup takes whole forms: rätt is only the beginning of the stored rätts, and villkorx
  // runs one letter past the stored villkor, so both give 0, the value for no role.
  EXPECT_EQ(lexicon->RolesOf(Cp1252("rätt")), 0);
  EXPECT_EQ(lexicon->RolesOf("villkorx"), 0);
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
      {8, 2, "a compound data file of another version"},
      {23, 0x7F, "a damaged form graph: the root is no node"},
  };
  // Each case alters one byte of a fresh copy, so that the message can come from that byte alone;
  // the three offsets reach three different checks.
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
    // The masks change the lowest bit, the highest bit and all eight, so each byte is tried with a
    // near value, a distant one and its complement.
    for (const int mask : {0x01, 0x80, 0xFF}) {
      std::string bad = good;
      bad[at] = static_cast<char>(static_cast<unsigned char>(bad[at]) ^ mask);
      const std::optional<CompoundLexicon> lexicon = DecodeCompoundFile(bad, error);
      // An altered byte may still give a well-formed lexicon with other contents, so the answers
      // are not compared. The two calls only make the lookups walk the altered graph.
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
