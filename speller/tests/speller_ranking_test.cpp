// The ranked suggestions of the default dictionary, with its compound data
// and word frequencies: the rank the intended word must reach for the
// kinds of error Swedish writers make, and the capitals of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "default_speller_fixture.h"
#include "letters.h"
#include "speller.h"
#include "support/fixture_files.h"
#include "windows1252.h"

namespace stavkoll::speller {
namespace {

// Where intended stands in list, 1 for first; 0 when it is not there.
std::size_t RankOf(const std::vector<std::string>& list, const std::string& intended) {
  const auto at = std::find(list.begin(), list.end(), intended);
  return at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin()) + 1;
}

class SpellerRanking : public DefaultSpellerTest {
 protected:
  void SetUp() override {
    DefaultSpellerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::string error;
    ASSERT_TRUE(speller_.UseFrequenciesBeside(path_, error)) << error;
  }
};

// Which part of the noisy channel a case leans on: some errors are as
// likely for several words, and only how often each is written tells them
// apart ("fran": "från" or "fram").
enum class Needs { kErrorModel, kFrequencies };

struct RankCase {
  const char* typed;
  const char* intended;
  std::size_t worstRank;
  Needs needs;
};

constexpr RankCase kRankCases[] = {
    // Common words before rare ones, names and foreign words.
    {"fran", "från", 1, Needs::kFrequencies},
    {"der", "det", 3, Needs::kFrequencies},
    {"kna", "kan", 2, Needs::kFrequencies},
    {"mste", "måste", 1, Needs::kFrequencies},
    {"darför", "därför", 1, Needs::kErrorModel},
    {"britisk", "brittisk", 1, Needs::kErrorModel},
    {"allstå", "alltså", 1, Needs::kErrorModel},
    {"kafe", "kafé", 2, Needs::kErrorModel},
    // Two and three edits away, which the engine's single edits miss.
    {"abbonemang", "abonnemang", 1, Needs::kErrorModel},
    {"disskution", "diskussion", 1, Needs::kErrorModel},
    {"interesant", "intressant", 1, Needs::kErrorModel},
    {"prottokol", "protokoll", 1, Needs::kErrorModel},
    {"tillräktligt", "tillräckligt", 1, Needs::kErrorModel},
    {"huvedpersson", "huvudperson", 1, Needs::kErrorModel},
    // -ell written as it sounds, and loanwords spelled as in English.
    {"speciält", "speciellt", 1, Needs::kErrorModel},
    {"generält", "generellt", 1, Needs::kErrorModel},
    {"club", "klubb", 1, Needs::kErrorModel},
    {"reference", "referens", 1, Needs::kErrorModel},
    {"informasjon", "information", 1, Needs::kErrorModel},
    {"komplecks", "komplex", 1, Needs::kErrorModel},
    // Listed words before compounds made up of other parts.
    {"andledning", "anledning", 1, Needs::kFrequencies},
    {"lagenheter", "lägenheter", 1, Needs::kErrorModel},
    {"atomatisk", "automatisk", 1, Needs::kFrequencies},
    {"sexuält", "sexuellt", 1, Needs::kErrorModel},
    {"bidlrutan", "bildrutan", 1, Needs::kErrorModel},
    // Swapped letters, capitals.
    {"hsuet", "huset", 1, Needs::kErrorModel},
    {"TETS", "TEST", 1, Needs::kFrequencies},
    {"stockholm", "Stockholm", 1, Needs::kErrorModel},
    {"Komer", "Kommer", 1, Needs::kErrorModel},
    // Too short for the engine.
    {"fr", "för", 3, Needs::kFrequencies},
    {"at", "att", 3, Needs::kFrequencies},
};

TEST_F(SpellerRanking, IntendedWordsReachTheirRank) {
  for (const RankCase& c : kRankCases) {
    if (c.needs == Needs::kFrequencies && !speller_.HasFrequencies()) continue;
    const std::vector<std::string> list = speller_.Suggest(c.typed);
    const std::size_t rank = RankOf(list, c.intended);
    EXPECT_TRUE(rank >= 1 && rank <= c.worstRank)
        << c.typed << " -> " << c.intended << ": rank " << rank << ", wanted at most "
        << c.worstRank;
  }
  if (!speller_.HasFrequencies()) GTEST_SKIP() << "no sv_SE.freq beside the default dictionary";
}

TEST_F(SpellerRanking, ListedWordsComeBeforeMadeUpCompounds) {
  const struct {
    const char* typed;
    const char* listed;
    const char* compound;  // a compound of the data no dictionary lists
  } kCases[] = {{"andledning", "anledning", "andeledning"},
                {"lagenheter", "lägenheter", "laxenheter"},
                {"sexuält", "sexuellt", "sexfält"},
                {"bidlrutan", "bildrutan", "Lidlrutan"}};
  for (const auto& c : kCases) {
    const std::vector<std::string> list = speller_.Suggest(c.typed);
    const std::size_t listed = RankOf(list, c.listed);
    const std::size_t compound = RankOf(list, c.compound);
    ASSERT_NE(listed, 0u) << c.typed;
    EXPECT_TRUE(compound == 0 || listed < compound) << c.typed;
  }
}

TEST_F(SpellerRanking, SuggestionsTakeTheTypedCapitalsEachOnce) {
  for (const char* typed : {"TETS", "KOMER", "Komer", "Tets", "ABBONEMANG"}) {
    const std::vector<std::string> list = speller_.Suggest(typed);
    ASSERT_FALSE(list.empty()) << typed;
    const CaseShape shape = ShapeOf(typed);
    std::set<std::string> seen;
    for (const std::string& s : list) {
      EXPECT_TRUE(seen.insert(s).second) << typed << ": " << s << " twice";
      if (shape == CaseShape::kAllCapitals) {
        EXPECT_EQ(ShapeOf(s), CaseShape::kAllCapitals) << typed << ": " << s;
      } else {
        EXPECT_EQ(ShapeOf(s), CaseShape::kCapitalised) << typed << ": " << s;
      }
    }
  }
  // A name keeps its capital, a known word with refused capitals gets its
  // case forms.
  EXPECT_EQ(speller_.Suggest("stockholm").at(0), "Stockholm");
  const std::vector<std::string> mixed = speller_.Suggest("bIL");
  EXPECT_NE(std::find(mixed.begin(), mixed.end(), "bil"), mixed.end());
}

TEST_F(SpellerRanking, TheEngineOrderStaysReachable) {
  if (!speller_.HasFrequencies()) GTEST_SKIP() << "no sv_SE.freq beside the default dictionary";
  // The engine offers "från" far down, behind rarer words one edit away.
  const std::vector<std::string> engine = speller_.EngineSuggest("fran");
  const std::vector<std::string> ranked = speller_.Suggest("fran");
  ASSERT_NE(RankOf(engine, "från"), 0u);
  EXPECT_GT(RankOf(engine, "från"), 1u);
  EXPECT_EQ(RankOf(ranked, "från"), 1u);
}

TEST_F(SpellerRanking, HostileWordsGetAnAnswer) {
  // Each within the search's caps; a word too long to cost gets no search.
  const std::string run(1000, 'a');
  std::string codePage;
  for (int c = 0x20; c < 0x100; ++c) text::AppendUtf8(static_cast<char32_t>(c), codePage);
  for (const std::string& typed : {run, std::string(40, 'k'), std::string(25, '-'), codePage,
                                   std::string("skskskskskskskskskskskskskskskskskskskks")}) {
    const std::vector<std::string> list = speller_.Suggest(typed);
    const std::set<std::string> once(list.begin(), list.end());
    EXPECT_EQ(once.size(), list.size()) << typed.substr(0, 20);
  }
}

TEST(SpellerFrequencies, AMissingFileRanksWithoutADamagedOneIsAnError) {
  const testing::TempDir dir;
  const std::string dictionary = dir.PathOf("sv_SE.dic");
  Speller speller;
  std::string error;
  EXPECT_TRUE(speller.UseFrequenciesBeside(dictionary, error));
  EXPECT_FALSE(speller.HasFrequencies());
  const std::string damaged = dir.Write("sv_SE.freq", std::string("\x01\x02not a table\n\xff", 16));
  EXPECT_FALSE(speller.UseFrequenciesBeside(dictionary, error));
  EXPECT_NE(error.find("sv_SE.freq"), std::string::npos) << error;
  EXPECT_FALSE(speller.HasFrequencies());
}

}  // namespace
}  // namespace stavkoll::speller
