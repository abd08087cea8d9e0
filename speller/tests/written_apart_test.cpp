// Compounds written apart: the finder's rules over a small model of the
// dictionaries, then the speller layer over the default Swedish dictionary
// with real text, and words run together in the suggestions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compound_data.h"
#include "default_speller_fixture.h"
#include "speller.h"
#include "tokenizer.h"
#include "written_apart.h"
#include "written_apart_check.h"

namespace stavkoll::compounds {
namespace {

// A model of what the dictionaries know: each word's standing and roles.
class ModelFacts final : public WordFacts {
 public:
  std::set<std::string, std::less<>> listed;
  std::set<std::string, std::less<>> compounds;  // accepted, not listed
  std::set<std::string, std::less<>> users;
  std::map<std::string, std::uint8_t, std::less<>> roles;

  bool StandsAlone(std::string_view word) const override { return IsAccepted(word); }
  bool IsListed(std::string_view word) const override { return listed.contains(word); }
  // A word known in lower case is also known capitalised, as the checker's.
  bool IsAccepted(std::string_view word) const override {
    for (const std::string& form : {std::string(word), Lower(word)}) {
      if (listed.contains(form) || compounds.contains(form) || users.contains(form)) return true;
    }
    return false;
  }
  bool IsUsersWord(std::string_view word) const override { return users.contains(word); }
  std::uint8_t RolesOf(std::string_view word) const override {
    const auto it = roles.find(word);
    return it == roles.end() ? 0 : it->second;
  }

 private:
  static std::string Lower(std::string_view word) {
    std::string out(word);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] + 32);
    return out;
  }
};

// Words whose first letter is ASCII, so that the model needs no case tables: "skol" may only
// begin a compound, "katt" is a noun ("katten"), "sjuk" an adjective
// ("sjuka", "sjukt"), "med en" makes the listed "meden" by chance.
ModelFacts Model() {
  ModelFacts facts;
  facts.listed = {"garden", "gardar", "katt",  "katten", "mat",  "maten", "sjuk",  "sjuka",
                  "sjukt",  "bil",    "bilen", "med",    "en",   "meden", "allt",  "för",
                  "allt",   "att",    "mycket", "där",   "därför", "alltför", "Anna", "sjukbil", "kurs",
                  "kursen", "Boras",  "polis", "polisen", "1800-talet", "talet"};
  facts.compounds = {"skolgarden", "kattmat", "sjukmat", "annamat", "Boraspolisen"};
  facts.roles = {{"skol", kBegin},        {"katt", kBegin | kEnd}, {"mat", kBegin | kEnd},
                 {"sjuk", kBegin | kEnd}, {"garden", kEnd},        {"Boras", kBegin},
                 {"polisen", kEnd}};
  return facts;
}

std::vector<WrittenApart> Find(std::string_view line, const WordFacts& facts,
                               LikelyPairs likely = LikelyPairs::kReport) {
  std::vector<LineWord> words;
  speller::Tokenizer::ForEach(line, [&](const speller::Token& token) {
    words.push_back({line.substr(token.byteOffset, token.text.size()), token.byteOffset,
                     token.charOffset, token.skipped});
  });
  return FindWrittenApart(line, words, facts, likely);
}

// "written>joined" for each pair found, "!" behind a likely one.
std::string Shown(const std::vector<WrittenApart>& pairs) {
  std::string out;
  for (const WrittenApart& pair : pairs) {
    if (!out.empty()) out += ", ";
    out += pair.written + ">" + pair.joined + (pair.kind == SplitKind::kLikely ? "!" : "");
  }
  return out;
}

TEST(WrittenApart, ReportsOnlyPairsWithStrongEvidence) {
  const ModelFacts facts = Model();
  struct Case {
    std::string_view line;
    std::string_view pairs;
  } const kCases[] = {
      {"i skol garden", "skol garden>skolgarden"},    // a part that cannot stand alone
      {"en katt mat till", "katt mat>kattmat!"},      // a noun before a noun
      {"sjuk mat", ""},                               // an adjective before a noun
      {"med en bil", ""},                             // small words that join by chance
      {"där för", "där för>därför!"},                 // small words often written apart
      {"allt för mycket", "allt för>alltför!"},
      {"allt för att", ""},                           // "allt" is what "för" takes
      {"skol, garden", ""},                           // punctuation between them
      {"skol  garden", ""},                           // markup blanked to spaces
      {"skol\tgarden", ""},
      {"Skol garden", "Skol garden>Skolgarden"},      // a sentence's first word
      {"vi. Katt mat", "Katt mat>Kattmat!"},
      {"vi Katt mat", ""},                            // a name
      {"vi KATT MAT", ""},
      {"Anna mat", ""},                               // a name begins no pair
      {"Boras polisen", "Boras polisen>Boraspolisen!"},  // but a sentence's name and its noun
      {"1800 talet", "1800 talet>1800-talet"},
      {"1800 bilen", ""},
      {"katt mat mat", ""},                           // a list of bare nouns
      {"skol garden katt mat", "skol garden>skolgarden, katt mat>kattmat!"},
      {"--katt mat", ""},                             // an option and its value
      {"1800 katt mat", ""},                          // a measure after a number
  };
  for (const Case& c : kCases) EXPECT_EQ(Shown(Find(c.line, facts)), c.pairs) << c.line;
}

TEST(WrittenApart, LeavesLikelyPairsOutWhenAsked) {
  const ModelFacts facts = Model();
  EXPECT_EQ(Shown(Find("skol garden och katt mat", facts, LikelyPairs::kLeaveOut)),
            "skol garden>skolgarden");
}

TEST(WrittenApart, NeverPairsTheUsersWords) {
  ModelFacts facts = Model();
  facts.users = {"skol", "mat"};
  EXPECT_EQ(Shown(Find("skol garden, katt mat", facts)), "");
}

TEST(WrittenApart, GivesTheSpanOfBothWords) {
  const std::vector<WrittenApart> pairs = Find("Åh, skol garden", Model());
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].byteOffset, 5u);  // "Åh, " is five bytes
  EXPECT_EQ(pairs[0].byteLength, 11u);
  EXPECT_EQ(pairs[0].charOffset, 4u);
  EXPECT_EQ(pairs[0].charLength, 11u);
}

TEST(WrittenApart, BoundedOnLongAndRepetitiveLines) {
  const ModelFacts facts = Model();
  std::string line;
  for (int i = 0; i < 100000; ++i) line += "skol ";
  EXPECT_TRUE(Find(line, facts).empty());
  line.clear();
  for (int i = 0; i < 20000; ++i) line += "skol garden ";
  EXPECT_EQ(Find(line, facts).size(), 20000u);
  EXPECT_TRUE(Find(std::string(100000, ','), facts).empty());
  EXPECT_TRUE(Find(std::string(300, 'a') + " mat", facts).empty());  // too long to pair
}

}  // namespace
}  // namespace stavkoll::compounds

namespace stavkoll::speller {
namespace {

// The speller layer over the default Swedish dictionary and its compound
// data; skipped when the build has not made them.
class SwedishText : public DefaultSpellerTest {
 protected:
  void SetUp() override {
    DefaultSpellerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(speller_.HasCompoundData());
  }

  std::string Pairs(std::string_view line) const {
    std::string out;
    for (const WrittenApart& pair : FindWrittenApart(speller_, line)) {
      if (!out.empty()) out += ", ";
      out += pair.written + ">" + pair.joined + (pair.kind == SplitKind::kLikely ? "!" : "");
    }
    return out;
  }
};

TEST_F(SwedishText, FindsCompoundsWrittenApartInProse) {
  struct Case {
    std::string_view line;
    std::string_view pairs;
  } const kCases[] = {
      {"Läs käll koden och skol gården.", "käll koden>källkoden, skol gården>skolgården"},
      {"Han köpte katt mat i går.", "katt mat>kattmat!"},
      {"Hon är sjuk sköterska.", "sjuk sköterska>sjuksköterska!"},
      {"Det var allt för mycket.", "allt för>alltför!"},
      {"Vi gör allt för att hjälpa.", ""},
      {"Han kom i från stan, där för var han trött.", "i från>ifrån!, där för>därför!"},
      {"Det var jätte roligt på 1800 talet.", "jätte roligt>jätteroligt!, 1800 talet>1800-talet"},
      {"Läs käll, koden.", ""},                 // across a comma
      {"Han åkte med en bil i den staden.", ""},  // small words that join by chance
      {"Det var en gammal bil.", ""},           // an adjective before its noun
      {"Vi såg Kaffe bryggare.", ""},           // a name
  };
  for (const Case& c : kCases) EXPECT_EQ(Pairs(c.line), c.pairs) << c.line;
}

TEST_F(SwedishText, TheUsersWordsAndIgnoredPairsAreLeftAlone) {
  speller_.AcceptForSession("käll");
  speller_.AcceptForSession("katt mat");
  EXPECT_EQ(Pairs("Läs käll koden och skol gården."), "skol gården>skolgården");
  EXPECT_EQ(Pairs("Han köpte katt mat."), "");
}

TEST_F(SwedishText, WordsRunTogetherGetTheirPhraseFirst) {
  struct Case {
    std::string_view word;
    std::string_view phrase;
  } const kCases[] = {
      {"föratt", "för att"}, {"påväg", "på väg"},          {"endel", "en del"},
      {"Föratt", "För att"}, {"tillexempel", "till exempel"},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> suggestions = speller_.Suggest(c.word);
    ASSERT_FALSE(suggestions.empty()) << c.word;
    EXPECT_EQ(suggestions.front(), c.phrase) << c.word;
  }
  // A plain misspelling is mended as before: "ochså" is "också", not "och så".
  EXPECT_TRUE(speller_.RunTogetherSplits("ochså").empty());
  EXPECT_TRUE(speller_.RunTogetherSplits("för").empty());  // a known word
}

}  // namespace
}  // namespace stavkoll::speller
