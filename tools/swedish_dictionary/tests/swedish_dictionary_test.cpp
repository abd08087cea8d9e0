/*
 * Tests a compiled dictionary and the round trip of its source word list. The fixture skips a test
 * when either file is absent, so a build without a dictionary does not fail here. One test reads
 * the words back out of the built file and compares them with the list; the other compiles nothing
 * from that file but passes the list to CheckRoundTrip under three sets of options, one after
 * another on the same temporary path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary_dump.h"
#include "round_trip.h"
#include "word_reader.h"

namespace stavkoll::mkdict::testing {
namespace {

// The paths the build gives: the compiled default dictionary and the list of
// full forms it was compiled from.
std::string FromEnvironment(const char* name) {
  // getenv gives null for an unset variable, and building a std::string from null is undefined.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

WordSet SwedishWords() {
  const std::string list = FromEnvironment("STAVKOLL_SWEDISH_WORD_LIST");
  std::ifstream in(list, std::ios::binary);
  std::ostringstream diagnostics;
  return ReadWords(in, list, InputEncoding::Utf8, TextCharset::Windows1252, diagnostics);
}

class SwedishDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(FromEnvironment("STAVKOLL_SWEDISH_WORD_LIST")) ||
        !std::filesystem::exists(FromEnvironment("STAVKOLL_DEFAULT_DICTIONARY"))) {
      GTEST_SKIP() << "the build made no default dictionary";
    }
  }
};

TEST_F(SwedishDictionary, TheBuiltFileHoldsExactlyTheWordList) {
  const WordSet set = SwedishWords();
  EXPECT_EQ(set.skipped, 0u);
  // Without a lower bound, a truncated list and a dictionary built from it would still compare
  // equal.
  EXPECT_GT(set.words.size(), 800000u);
  const std::string path = FromEnvironment("STAVKOLL_DEFAULT_DICTIONARY");
  std::ifstream in(path, std::ios::binary);
  // The parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DumpedWords dumped;
  std::string error;
  ASSERT_TRUE(ReadDictionaryWords(bytes, dumped, error)) << error;
  // Comparing inside EXPECT_TRUE makes a failure print the two counts instead of words from both
  // sets.
  EXPECT_TRUE(dumped.words == set.words) << dumped.words.size() << " words dumped, "
                                         << set.words.size() << " in the list";
}

TEST_F(SwedishDictionary, RoundTripsInEveryCoding) {
  const WordSet set = SwedishWords();
  const std::vector<std::string> nonWords = NonWordsNear(set.words, 97);
  const auto path = std::filesystem::temp_directory_path() / "stavkoll-swedish-round-trip.dic";
  DictionaryOptions stream;  // the default dictionary's options
  stream.caseSensitive = set.hasCapital;
  CheckRoundTrip(set.words, nonWords, stream, path.string(), 1);
  DictionaryOptions macRoman = stream;
  macRoman.charset = TextCharset::MacRoman;
  std::vector<std::string> representable;
  // Words that ToDictionaryText cannot convert to Mac Roman are left out, as they could not come
  // back from a dictionary in that charset.
  for (const std::string& w : set.words) {
    if (ToDictionaryText(w, TextCharset::MacRoman)) representable.push_back(w);
  }
  CheckRoundTrip(representable, nonWords, macRoman, path.string(), 13);
  // Copied from stream, not from macRoman, so the charset is the default again and the full word
  // list can be used.
  DictionaryOptions word = stream;
  word.coding = Coding::Word;
  word.withEndings = false;
  CheckRoundTrip(set.words, nonWords, word, path.string(), 13);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace stavkoll::mkdict::testing
