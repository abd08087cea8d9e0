// Running text as the report modes read it: English passages left alone,
// words broken at a line's end read joined. Small Swedish and English lists
// show each rule; the real lists show that they hold for real words too.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "english_words.h"
#include "running_text.h"
#include "speller.h"
#include "support/default_dictionary.h"
#include "support/fixture_files.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

// The words in Windows-1252, in the library's order.
std::string SortedData(const std::vector<std::string>& utf8) {
  std::vector<std::string> words;
  for (const std::string& word : utf8) {
    std::string bytes;
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // a string.
    EXPECT_EQ(text::Utf8ToWindows1252(word, bytes), text::ConversionProblem::kNone);
    words.push_back(bytes);
  }
  // Sorted after the conversion, so that the order is that of the Windows-1252 bytes: std::string
  // compares them as unsigned, which puts capitals before small letters and ä (0xE4) after z
  // (0x7A).
  std::sort(words.begin(), words.end());
  return PlainWordData(words);
}

// One letter over the 40 that a passage accepts. It stands in the English list, so a report of it
// comes from its length and not from English lacking the word.
const std::string kLong41 = std::string(41, 'x');

// Swedish knows "din" and "is" (English words too); English knows "komer"
// nowhere, and a 41-letter word and one with ä, which no passage may hide.
class RunningTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list has e-post but not epost, which lets the line-end cases tell a kept hyphen from a
    // dropped one: "e-" and "post" pass, while "e" with a soft hyphen and "post" are reported as
    // epost.
    ASSERT_EQ(speller_.OpenDictionary(dir_.Write(
                  "sv.dic", LibraryFileBytes(SortedData({"han", "sa", "och", "gick", "jag", "har",
                                                         "en", "bil", "din", "i", "is", "var",
                                                         "igår", "det", "är", "här", "sammanhanget",
                                                         "e-post", "e", "post", "nu", "in", "ut",
                                                         "skicka"}),
                                             "sv"))),
              TRV_OK);
    // Making the object reads no file yet: Loaded is still false after the first texts of
    // ReadsEnglishOnlyForTwoUnknownWordsInARow.
    english_ = std::make_unique<EnglishWords>(std::vector<std::string>{dir_.Write(
        "english-1.dic",
        LibraryFileBytes(SortedData({"I", "love", "you", "this", "is", "a", "test", "of", "the",
                                     "happy", "din", "user", "guide", "was", "great", "English",
                                     kLong41, "smörgåsbord", "in", "and"}),
                         "English"))});
  }

  // Each reported word as "line:column:word", columns from 0 in characters.
  std::vector<std::string> Reported(const std::vector<std::string>& lines, bool foreign = true) {
    std::vector<std::string> found;
    // A null pointer in place of the English list turns passages off. The callback may run during
    // AddLine or Finish, so found is complete only after both.
    RunningText text(speller_, foreign ? english_.get() : nullptr, [&](const TextWord& word) {
      // Characters and not bytes: in "Det är samm-" the ä takes two bytes, so samm begins at byte
      // 8 but is expected at column 7. Lines count from 0 too.
      found.push_back(std::to_string(word.line) + ":" + std::to_string(word.token.charOffset) +
                      ":" + word.token.text);
    });
    for (const std::string& line : lines) text.AddLine(line);
    text.Finish();
    // Read after Finish, so that a passage running to the last word, as in the "all English" case,
    // is counted.
    passages_ = text.PassagesSkipped();
    return found;
  }

  TempDir dir_;
  Speller speller_;
  // Each test gets a fixture of its own and so starts with an unread list; within a test, a list
  // read during one Reported call stays read for the next.
  std::unique_ptr<EnglishWords> english_;
  std::size_t passages_ = 0;
};

using Lines = std::vector<std::string>;
using Words = std::vector<std::string>;

TEST_F(RunningTextTest, LeavesEnglishPassagesAloneButNotSingleWords) {
  struct Case {
    const char* what;
    Lines lines;
    Words reported;
    // Tells apart two reasons for an empty report: "Jag har din bil" has no passage because
    // Swedish knows each word, "Jag sa this is a test" has one that was skipped.
    std::size_t passages;
  };
  // The last two cases fix how far words known to both languages carry a passage. Between love and
  // you stand only "is" and "in": with eight of them the whole line is one passage, with nine both
  // ends are reported as single words.
  const Case cases[] = {
      {"a quoted sentence", {"Han sa \"I love you\" och gick."}, {}, 1},
      {"one English word among Swedish ones", {"Han var happy igår."}, {"0:8:happy"}, 0},
      {"a misspelling English does not know", {"Jag har komer bil"}, {"0:8:komer"}, 0},
      {"an English word that is Swedish", {"Jag har din bil"}, {}, 0},
      {"a sentence end parts two words", {"Han sa love. You och"}, {"0:7:love", "0:13:You"}, 0},
      {"a quotation mark parts two words", {"love \"you\""}, {"0:0:love", "0:6:you"}, 0},
      {"bridged by a word both languages know", {"Jag sa this is a test"}, {}, 1},
      {"a possessive", {"the user's guide"}, {}, 1},
      {"a passage over a line's end", {"Han sa: this was", "great and i gick"}, {}, 1},
      {"words alternating every word", {"love och you och the och"},
       {"0:0:love", "0:9:you", "0:17:the"}, 0},
      {"a word over 40 letters", {"love " + kLong41}, {"0:0:love", "0:5:" + kLong41}, 0},
      {"a word with ä", {"love smörgåsbord"}, {"0:0:love", "0:5:smörgåsbord"}, 0},
      {"two passages", {"Han sa \"I love you\" och \"the guide\"."}, {}, 2},
      {"all English", {"this is a test of the guide", "the user was great"}, {}, 1},
      {"bridged too far", {"love is in is in is in is in is you"}, {"0:0:love", "0:32:you"}, 0},
      {"bridged as far as it goes", {"love is in is in is in is in you"}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Reported(c.lines), c.reported);
    // Reported sets passages_ anew on each call, so this has to follow the call above.
    EXPECT_EQ(passages_, c.passages);
  }
}

// Most texts never have two unknown words in a row; they never read the
// English list.
TEST_F(RunningTextTest, ReadsEnglishOnlyForTwoUnknownWordsInARow) {
  // Must run before anything else loads the list. A full stop and three Swedish words stand
  // between komer and happy, and the list stays unread.
  EXPECT_EQ(Reported({"Jag har komer bil.", "Han var happy igår."}),
            (Words{"0:8:komer", "1:8:happy"}));
  EXPECT_FALSE(english_->Loaded());
  // No sentence end parts komer from dag here, only the known words bil and i, and a line's end
  // does not count as one. That is enough for the list to be read, although both words are still
  // reported.
  EXPECT_EQ(Reported({"Jag har komer bil", "i dag"}), (Words{"0:8:komer", "1:2:dag"}));
  EXPECT_TRUE(english_->Loaded());
}

TEST_F(RunningTextTest, ReportsEveryWordWithoutEnglish) {
  EXPECT_EQ(Reported({"Han sa \"I love you\" och gick."}, false), (Words{"0:10:love", "0:15:you"}));
}

TEST_F(RunningTextTest, ReadsWordsBrokenAtLineEnds) {
  struct Case {
    const char* what;
    Lines lines;
    Words reported;
  };
  // Neither samm nor manhanget is in the Swedish list, so in the cases that must not join, each
  // half is reported at its own place. A joined word would give one report, placed at the first
  // half, as sammanhangen does at 0:7.
  const Case cases[] = {
      {"joined", {"Det är sam-", "manhanget här."}, {}},
      {"joined past blanks", {"Det är sam-  ", "   manhanget"}, {}},
      {"a hyphenated word kept", {"Skicka e-", "post nu."}, {}},
      {"joined and unknown, at the first part",
       {"Det är sam-", "manhangen här."}, {"0:7:sammanhangen"}},
      {"not across a paragraph", {"Det är samm-", "", "manhanget"}, {"0:7:samm", "2:0:manhanget"}},
      {"not with punctuation first", {"Det är samm-", "(manhanget)"},
       {"0:7:samm", "1:1:manhanget"}},
      {"a hyphen inside the line", {"Det är samm- här"}, {"0:7:samm"}},
      {"at the text's end", {"Det är samm-"}, {"0:7:samm"}},
      {"a joined word that ends a passage", {"this is a te-", "st of the guide"}, {}},
      {"a typographic hyphen", {"Det är sam\u2010", "manhanget"}, {}},
      {"a soft hyphen, only joined", {"Skicka e\u00AD", "post nu"}, {"0:7:epost"}},
      // A dash begins with a typographic hyphen's first byte, but breaks no word.
      {"an en dash", {"Det är samm\u2013", "manhanget"}, {"0:7:samm", "1:0:manhanget"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Reported(c.lines), c.reported);
  }
}

TEST_F(RunningTextTest, EnglishListThatCannotBeReadHoldsNothing) {
  EnglishWords missing({dir_.PathOf("none.dic")});
  std::string error;
  EXPECT_FALSE(missing.Load(error));
  EXPECT_NE(error.find("none.dic"), std::string::npos);
  // After a failed load a lookup answers no, so a caller that goes on without the list accepts
  // nothing as English.
  EXPECT_FALSE(missing.Contains("love"));
  // A list with ending lists would be looked up wrongly, so it is refused.
  stavkoll::testing::FixtureHeader header;
  header.withEndings = 1;
  // The literal is split because \x01e would be read as a single hex escape. The length 6 keeps
  // the closing NUL, which a string made from the bare literal would lose.
  EnglishWords endings({dir_.Write(
      "endings.dic", stavkoll::testing::DictionaryFileBytes(std::string("lov\x01" "e\0", 6), header))});
  EXPECT_FALSE(endings.Load(error));
  EXPECT_NE(error.find("ending lists"), std::string::npos);
  // Closed again after the load: English is never Swedish.
  ASSERT_TRUE(english_->Load(error)) << error;
  // The load just above has succeeded and its list holds love, so this would fail if loading
  // English put its words within reach of the Swedish speller.
  EXPECT_FALSE(IsKnown(speller_.Check("love").verdict));
}

// The lists the build makes: English accepted in passages, while real
// misspellings and single English words are still reported.
TEST(RunningTextWithRealLists, LeavesEnglishAloneAndKeepsSwedishMisspellings) {
  const std::string dictionary = stavkoll::testing::DefaultDictionaryPath();
  std::vector<std::string> parts = EnglishWords::PartsBeside(dictionary);
  // Both are products of the build, so their absence skips the test. Compound data that cannot be
  // used fails it further down. The check on parts has to come before they are moved into english.
  if (dictionary.empty() || parts.empty()) {
    GTEST_SKIP() << "the default dictionary or its English list is not built";
  }
  Speller speller;
  ASSERT_EQ(speller.OpenDictionary(dictionary), TRV_OK);
  std::string error;
  ASSERT_TRUE(speller.UseCompoundDataBeside(dictionary, error)) << error;
  EnglishWords english(std::move(parts));
  struct Case {
    const char* text;
    Words reported;
  };
  const Case cases[] = {
      {"Han sa \"I love you\" och gick.", {}},
      {"Välj Save changes and exit i menyn.", {}},
      {"Han var happy igår.", {"happy"}},
      {"Vi komer snart hem.", {"komer"}},
      {"Det är bara ett tset av systemet.", {"tset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Words found;
    // The same english serves each case, so the list read for the first passage stays read for the
    // later cases and for the checks after the loop.
    RunningText text(speller, &english, [&](const TextWord& word) { found.push_back(word.token.text); });
    text.AddLine(c.text);
    text.Finish();
    EXPECT_EQ(found, c.reported);
  }
  ASSERT_TRUE(english.Loaded());
  // Asserted only once the list is known to be loaded, since an unread one might keep under the
  // limit of 819200 bytes without holding a word.
  EXPECT_LT(english.Bytes(), 800u * 1024);
}

}  // namespace
}  // namespace stavkoll::speller
