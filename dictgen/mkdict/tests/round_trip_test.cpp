#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>

#include "round_trip.h"

namespace stavkoll::mkdict::testing {
namespace {

// Swedish-looking words in Windows-1252: stems of letters with å, ä, ö, é
// and a few capitals, each with some of the usual endings, so that entries
// share stems and endings the way the real list does; plus single letters,
// long words and runs of one letter, which stress the pair coder.
std::vector<std::string> GeneratedWords(std::size_t stems, unsigned seed) {
  static const char kLetters[] = "abcdefghijklmnoprstuvy\xE5\xE4\xF6\xE9";
  static const char* const kEndings[] = {"", "s", "en", "ens", "ar", "arna", "arnas", "er",
                                         "et", "ets", "or", "orna", "ade", "ande", "bana"};
  std::mt19937 random(seed);
  std::set<std::string> words = {"a", "b", "\xF6", "\xC5sa", std::string(300, 'a'), "aaaaaaaa",
                                 "x-y", "e.m."};
  for (std::size_t i = 0; i < stems; ++i) {
    std::string stem;
    const std::size_t length = 1 + random() % 9;
    for (std::size_t k = 0; k < length; ++k) stem += kLetters[random() % (sizeof kLetters - 1)];
    if (random() % 10 == 0) stem[0] = static_cast<char>(stem[0] == 'a' ? 'A' : 'S');
    for (const char* e : kEndings) {
      if (random() % 3 == 0) words.insert(stem + e);
    }
  }
  return {words.begin(), words.end()};
}

struct Variant {
  bool compressed;
  Coding coding;
  bool withEndings;
  TextCharset charset;
  std::size_t blockSize;
};

class MkdictRoundTrip : public ::testing::TestWithParam<Variant> {};

TEST_P(MkdictRoundTrip, EveryWordIsFoundAndDumpedAgain) {
  const Variant v = GetParam();
  DictionaryOptions options;
  options.compressed = v.compressed;
  options.coding = v.coding;
  options.withEndings = v.withEndings;
  options.charset = v.charset;
  options.blockSize = v.blockSize;
  options.caseSensitive = true;
  options.label = "test";
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  // The stamp keeps apart the runs of two build trees at the same time.
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const auto path = std::filesystem::temp_directory_path() /
                    ("stavkoll-mkdict-" + name + "-" + std::to_string(stamp) + ".dic");
  for (unsigned seed : {1u, 2u}) {
    const std::vector<std::string> words = GeneratedWords(seed == 1 ? 3000 : 40, seed);
    CheckRoundTrip(words, NonWordsNear(words, 1), options, path.string());
  }
  std::filesystem::remove(path);
}

constexpr auto kWP = TextCharset::Windows1252;
constexpr auto kWB = TextCharset::MacRoman;
INSTANTIATE_TEST_SUITE_P(
    AllOptions, MkdictRoundTrip,
    ::testing::Values(Variant{false, Coding::Stream, false, kWP, 0},
                      Variant{false, Coding::Stream, true, kWP, 0},
                      Variant{false, Coding::Stream, false, kWB, 0},
                      Variant{true, Coding::Stream, true, kWP, 16384},
                      Variant{true, Coding::Stream, true, kWB, 16384},
                      Variant{true, Coding::Stream, false, kWP, 4096},
                      Variant{true, Coding::Stream, true, kWP, 1},  // one entry a block
                      Variant{true, Coding::Stream, false, kWB, 200},
                      Variant{true, Coding::Word, false, kWP, 16384},
                      Variant{true, Coding::Word, false, kWB, 2000},
                      Variant{true, Coding::Word, false, kWP, 1}));

TEST(MkdictRoundTrip, RefusesEndingsInWordCodedFiles) {
  DictionaryOptions options;
  options.coding = Coding::Word;
  options.withEndings = true;
  EXPECT_THROW(BuildDictionary({"apa", "apan"}, options), std::invalid_argument);
  options.withEndings = false;
  EXPECT_THROW(BuildDictionary({}, options), std::invalid_argument);
}

}  // namespace
}  // namespace stavkoll::mkdict::testing
