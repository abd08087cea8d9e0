// The expander on small hand-written Hunspell files: fixture.aff/.dic use
// every flag and option it reads, in the manner of sv_SE; the inline files
// show one fault each.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "affix_file.h"
#include "compound_text_writer.h"
#include "dic_file.h"
#include "form_expander.h"
#include "form_table.h"

namespace stavkoll::expand {
namespace {

// Binary mode keeps bytes and line ends as they are in the file. A file that does not open gives
// "" instead of an error; for the .dic text ReadDicFile then refuses it, so the test still fails.
std::string FixtureText(const std::string& name) {
  std::ifstream in(std::string(STAVKOLL_EXPAND_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The affix data and the forms stay beside the two written texts, so that a test can write the
// compound text again with other settings.
struct Expansion {
  AffixFile aff;
  std::vector<FormFacts> forms;
  std::string wordList;
  std::string compoundText;
};

// Runs the whole path from two texts to two outputs. The affix file is read first because
// ReadDicFile needs its encoding and flag settings to split the entries. A reader's failure is
// recorded with EXPECT, so the rest still runs on what was read.
Expansion Expand(const std::string& affText, const std::string& dicText) {
  Expansion result;
  std::string error;
  std::istringstream affIn(affText);
  EXPECT_TRUE(ReadAffixFile(affIn, result.aff, error)) << error;
  std::istringstream dicIn(dicText);
  std::vector<DicEntry> entries;
  EXPECT_TRUE(ReadDicFile(dicIn, result.aff, entries, error)) << error;
  const FormExpander expander(result.aff);
  FormTable table;
  for (const DicEntry& entry : entries) {
    const std::optional<Flag>& forbiddenFlag = result.aff.forbiddenWord;
    // The mark is taken from the stem's entry and given to every form made from it. An affix file
    // without FORBIDDENWORD forbids nothing.
    const Forbidden forbidden =
        forbiddenFlag && entry.flags.Has(*forbiddenFlag) ? Forbidden::kYes : Forbidden::kNo;
    expander.Expand(entry, [&](const Form& form) { table.Add(form, forbidden); });
  }
  // The table is closed after the last Add and before its forms are read; both writers below work
  // from that finished list.
  table.Finish();
  result.forms = table.Forms();
  std::ostringstream list;
  WriteWordList(list, result.forms);
  result.wordList = list.str();
  std::ostringstream text;
  WriteCompoundText(text, result.aff, expander, result.forms, "test files");
  result.compoundText = text.str();
  return result;
}

Expansion ExpandFixture() { return Expand(FixtureText("fixture.aff"), FixtureText("fixture.dic")); }

// The form record of word in the compound text, "" when there is none.
std::string FormRecord(const Expansion& e, const std::string& word) {
  // The newline ties the key to the start of a line and the last tab ends the word, so "bil" does
  // not find the record of "bils". The text opens with a comment line, so even the first form has
  // a newline before it.
  const std::string key = "\nform\t" + word + "\t";
  const std::size_t at = e.compoundText.find(key);
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size();
  // For the line "form", "bil", "sbe" this gives "sbe" and the tab after it: the rule flags field
  // is empty but its tab remains.
  return e.compoundText.substr(start, e.compoundText.find('\n', start) - start);
}

bool Listed(const Expansion& e, const std::string& word) {
  // The newline put in front lets the first word of the list match too, and the one behind keeps
  // "bil" from matching "bilen".
  return ("\n" + e.wordList).find("\n" + word + "\n") != std::string::npos;
}

// The role letters are s for standing alone, b, m and e for the begin, middle and end of a
// compound, and u for an end that needs a capital. Digits after the tab are the rule flags of the
// fixture.
struct RoleCase {
  const char* form;
  const char* record;  // ROLES TAB RULEFLAGS; "" for no form record
  const char* why;
};

// The rule flags follow from the rules 12 and 3?4*. An inflected form keeps a flag only where a
// rule can end: "tres" keeps 2, "etts" loses 1, and "hundras" keeps 3 because 4* may match
// nothing.
constexpr RoleCase kRoleCases[] = {
    {"bil", "sbe\t", "a begin and end stem"},
    {"gatan", "se\t", "a suffix without COMPOUNDPERMITFLAG: no begin role"},
    {"gats", "be\t", "SFX v a s/WXZ: begins, never alone; ends as a form of a Y stem"},
    {"bils", "sbe\t", "the genitive and the linking form merge"},
    {"djup", "sb\t", "SFX s 0 0/WX: an empty affix, the stem as a begin form"},
    {"djup0", "", "0 is empty, never a letter"},
    {"gruv", "b\t", "a Z stem: only its linking form has a role"},
    {"gruve", "m\t", "a middle form by its suffix's U"},
    {"arbetsgivar", "bm\t", "a compound-only stem"},
    {"bildare", "e\t", "a Z stem's forms never stand alone"},
    {"bildares", "e\t", "any form of a Y stem may end a compound"},
    {"-tv", "e\t", "an end part with a hyphen, not a word"},
    {"afrika", "eu\t", "FORCEUCASE: a compound ending in it needs a capital"},
    {"Afrika", "sb\t", "capitals kept as written"},
    {"asien", "se\t", "FORCEUCASE only when every stem ending in the form has it"},
    {"husen", "e\t", "a forbidden stem takes the standalone role only"},
    {"efterskotts", "e\t", "a forbidden begin stem takes the begin role"},
    {"antigen", "", "NEEDAFFIX: the bare stem is no form"},
    {"antigens", "s\t", "NEEDAFFIX: its inflected forms are"},
    {"bokna", "", "a suffix with NEEDAFFIX needs a second suffix"},
    {"boknas", "se\t", "the second suffix its continuation allows"},
    {"gick", "s\t", "FULLSTRIP: a suffix strips the whole stem gå"},
    {"slog", "s\t", "a condition of several characters: [fs]lå"},
    {"klog", "", "klå does not fit [fs]lå"},
    {"olyckan", "s\t", "a prefix combined with a suffix"},
    {"olycka", "s\t", "a prefix without COMPOUNDPERMITFLAG cannot end a compound"},
    {"försal", "se\t", "a prefix with it can"},
    {"katt", "s\t", "a morphological field after a blank is no part of the word"},
    {"hund", "s\t", "nor one after a tab"},
    {"km/h", "s\t", "\\/ is a slash of the word"},
    {"ett", "s\t1", "a rule flag used only before the last part"},
    {"etts", "s\t", "an inflected form is only ever the last part of a rule"},
    {"tres", "s\t2", "a rule flag that may end a rule"},
    {"hundras", "s\t3", "3?4*: an optional flag before a starred one may end it too"},
    {"motor", "", "a form that only a rule uses has no role to write"},
    {"Łódź", "s\t", "a form Windows-1252 cannot hold is in the compound text"},
    {"alla fall", "", "a multi-word stem is a phrase, not a form"},
};

// The whole record is compared, so a role too many fails as surely as a missing one.
TEST(Expander, GivesEveryFormOfTheFixtureItsRoles) {
  const Expansion e = ExpandFixture();
  for (const RoleCase& c : kRoleCases) {
    EXPECT_EQ(FormRecord(e, c.form), c.record) << c.form << ": " << c.why;
  }
}

// The exact text also fixes the order, which is that of UTF-8 bytes: capitals come before small
// letters, and "gå" follows "gick" because å starts with a byte above ASCII. Phrases are listed
// although they have no form record.
TEST(Expander, ListsTheStandaloneFormsThatWindows1252CanHold) {
  const Expansion e = ExpandFixture();
  EXPECT_EQ(e.wordList,
            "Afrika\nAfrikas\nalla fall\nantigens\nasien\nbil\nbilen\nbils\nbok\nboknas\n"
            "bästa vän\nbästa väns\ndjup\ndjups\nefterskott\nett\netts\nförsal\ngata\n"
            "gatan\ngick\ngå\nhund\nhundra\nhundras\nhunds\nhus\nhuss\nkatt\nkatts\nklå\n"
            "km/h\nlycka\nlyckan\nolycka\nolyckan\nsal\nslog\nslå\ntre\ntres\ntv\ntvs\n");
  // These all have a form record but are no listed words: "husen" and "efterskotts" are forbidden,
  // "gats" and "arbetsgivar" lack the s role, and Windows-1252 has no Ł.
  for (const char* word : {"husen", "efterskotts", "gats", "arbetsgivar", "Łódź"}) {
    EXPECT_FALSE(Listed(e, word)) << word;
  }
}

TEST(Expander, WritesTheTablesAndOptionsAsTheAffixFileHasThem) {
  const Expansion e = ExpandFixture();
  // Everything before the first form record is compared as one text, so the order of the options
  // and tables is fixed as well as their content.
  const std::string head = e.compoundText.substr(0, e.compoundText.find("form\t"));
  EXPECT_EQ(head,
            "# Compound data made by stavkoll-expand from test files.\n"
            "option\tCOMPOUNDMIN\t1\n"
            "option\tCHECKCOMPOUNDTRIPLE\n"
            "option\tSIMPLIFIEDTRIPLE\n"
            "option\tCHECKCOMPOUNDDUP\n"
            "option\tCHECKCOMPOUNDREP\n"
            "rep\tks\tx\n"
            "rep\t^iaf$\ti_alla_fall\n"
            "break\t-\n"
            "break\t.$\n"
            "rule\t12\n"
            "rule\t3?4*\n"
            "phrase\talla fall\n"
            "phrase\tbästa vän\n"
            "phrase\tbästa väns\n"
            "forbidden\tefterskotts\n"
            "forbidden\thusen\n");
}

TEST(Expander, WritesFormsThatOnlyRulesUseWhenAskedTo) {
  Expansion e = ExpandFixture();
  const FormExpander expander(e.aff);
  std::ostringstream text;
  // The same forms are written a second time, now with those that only a rule uses. The new text
  // replaces the old one so that FormRecord searches it.
  WriteCompoundText(text, e.aff, expander, e.forms, "test files", RuleOnlyForms::kWrite);
  e.compoundText = text.str();
  EXPECT_EQ(FormRecord(e, "motor"), "r\t4");
  EXPECT_EQ(FormRecord(e, "bil"), "sbe\t");
  // "motor" is the only such form in the fixture; another one added there changes this count.
  EXPECT_EQ(CountRuleOnlyForms(e.forms), 1u);
}

TEST(Expander, WritesEachFormOnceInByteOrder) {
  const Expansion e = ExpandFixture();
  std::istringstream in(e.compoundText);
  std::string previous;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("form\t")) continue;
    // The 5 is the length of "form" and its tab; the word runs to the next tab.
    const std::string word = line.substr(5, line.find('\t', 5) - 5);
    // A strict comparison refuses a repeated form as well as a wrong order. std::string compares
    // bytes as unsigned, so the UTF-8 letters sort above ASCII.
    EXPECT_LT(previous, word);
    previous = word;
  }
}

TEST(Expander, StripsAWholeStemOnlyUnderFullStrip) {
  std::string aff = FixtureText("fixture.aff");
  // The 10 covers the nine letters and the newline. Were the option gone from the fixture, find
  // would give npos and erase would throw, so the test cannot pass unnoticed.
  aff.erase(aff.find("FULLSTRIP\n"), 10);
  const Expansion e = Expand(aff, "1\ngå/D\n");
  EXPECT_EQ(FormRecord(e, "gick"), "");
  EXPECT_EQ(FormRecord(e, "gå"), "s\t");
}

TEST(Expander, ReadsLatin1FilesAndTheirByteFlags) {
  // "ä" is one flag byte here; the words come out in UTF-8.
  const Expansion e = Expand("SET ISO8859-1\nSFX \xE4 Y 1\nSFX \xE4 0 s [^\xE5]\n",
                             "2\nb\xE5t/\xE4\ng\xE5/\xE4\n");
  EXPECT_EQ(e.wordList, "båt\nbåts\ngå\n");
}

// With long flags "AaXb" is the suffix Aa and the begin flag Xb; read as single characters it
// would be four flags. With UTF-8 flags "äö" is two flags although it is four bytes, and "bils"
// gets its e from the stem's ö.
TEST(Expander, ReadsLongAndUtf8Flags) {
  const Expansion longFlags =
      Expand("SET UTF-8\nFLAG long\nCOMPOUNDBEGIN Xb\nSFX Aa Y 1\nSFX Aa 0 s .\n",
             "1\nbil/AaXb\n");
  EXPECT_EQ(FormRecord(longFlags, "bil"), "sb\t");
  EXPECT_EQ(FormRecord(longFlags, "bils"), "s\t");
  const Expansion utf8Flags =
      Expand("SET UTF-8\nFLAG UTF-8\nCOMPOUNDEND ö\nSFX ä Y 1\nSFX ä 0 s .\n", "1\nbil/äö\n");
  EXPECT_EQ(FormRecord(utf8Flags, "bils"), "se\t");
}

// The error is only a part of the expected message, mostly with the number of the line at fault in
// front.
struct BadAffix {
  const char* text;
  const char* error;
};

constexpr BadAffix kBadAffixes[] = {
    {"REP ks x\n", "1: REP table must start with a count line"},
    {"REP 2\nREP ks x\n", "1: REP table has 1 lines fewer than its count"},
    {"BREAK 1\nBREAK -\nBREAK :\n", "3: BREAK table has more lines than its count on line 1"},
    {"COMPOUNDRULE 1\nCOMPOUNDRULE (aa)(bb)\n", "2: COMPOUNDRULE with flags of more than one"},
    {"COMPOUNDRULE 1\nCOMPOUNDRULE *1\n", "2: COMPOUNDRULE has a quantifier without a flag"},
    {"SFX A Y 2\nSFX A 0 s .\n", "an affix class has 1 rules fewer than its count"},
    {"SFX A X 1\n", "1: SFX class must start with a line"},
    {"SFX A Y 1\nSFX A 0 s [ab\n", "2: SFX has a malformed condition [ab"},
    {"SFX A Y 1\nSFX A\n", "2: SFX line has too few fields"},
    {"SET KOI8-R\n", "1: unsupported encoding KOI8-R"},
    {"FLAG num\nSFX x Y 1\n", "2: SFX has a malformed flag"},
    {"SET UTF-8\nREP 1\nREP \xC3 x\n", "3: not valid UTF-8"},
    {"AF 1\nAF AB\n", "1: AF is not supported"},
    {"IGNORE a\n", "1: IGNORE is not supported"},
    {"FORBIDDENWORD\n", "1: FORBIDDENWORD needs a flag"},
};

TEST(AffixFile, RefusesWhatItCannotReadExactly) {
  for (const BadAffix& c : kBadAffixes) {
    AffixFile aff;
    std::string error;
    std::istringstream in(c.text);
    EXPECT_FALSE(ReadAffixFile(in, aff, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(DicFile, RefusesAFileWithoutItsCountOrWithBrokenText) {
  AffixFile aff;
  // No affix file is read here, so the encoding is set by hand. The third text is broken only as
  // UTF-8: C3 opens a two-byte character and "l" cannot continue it.
  aff.encoding = FileEncoding::kUtf8;
  for (const char* text : {"", "bil/A\n", "1\nb\xC3l\n"}) {
    std::istringstream in(text);
    std::vector<DicEntry> entries;
    std::string error;
    EXPECT_FALSE(ReadDicFile(in, aff, entries, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(DicFile, TakesTheCountForAHintOnly) {
  AffixFile aff;
  // The count is larger than 64 bits can hold and far from the two entries that follow; the reader
  // must neither refuse it nor rely on it.
  std::istringstream in("99999999999999999999999\nbil\nbåt\n");
  std::vector<DicEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadDicFile(in, aff, entries, error)) << error;
  EXPECT_EQ(entries.size(), 2u);
}

// Each condition is tried at both ends of the word, as a suffix and a prefix would use it.
struct ConditionCase {
  const char* condition;
  const char* word;
  bool end;
  bool start;
};

// "[^fglt]å" covers two characters. At the end of "två" they are v and å, which fit; at its start
// t is excluded. In "slå" the l is excluded.
constexpr ConditionCase kConditions[] = {
    {".", "a", true, true},
    {"[^fglt]å", "två", true, false},
    {"[^fglt]å", "slå", false, false},
    {"[^fglt]å", "gå", false, false},
    {"[^fglt]å", "å", false, false},  // shorter than the condition
    {"[oyäö]", "kö", true, false},
    {"ä.", "ära", false, true},
    {"är.", "är", false, false},
    {"[^ae]", "bil", true, true},
};

TEST(AffixCondition, MatchesCharactersNotBytes) {
  for (const ConditionCase& c : kConditions) {
    const std::optional<AffixCondition> condition = AffixCondition::Parse(c.condition);
    // ASSERT stops before an empty optional is dereferenced below.
    ASSERT_TRUE(condition) << c.condition;
    EXPECT_EQ(condition->MatchesEnd(c.word), c.end) << c.condition << " at the end of " << c.word;
    EXPECT_EQ(condition->MatchesStart(c.word), c.start)
        << c.condition << " at the start of " << c.word;
  }
  EXPECT_FALSE(AffixCondition::Parse("[ab"));
}

}  // namespace
}  // namespace stavkoll::expand
