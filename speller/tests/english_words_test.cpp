// The English list held in parts: a word is found in whichever part holds
// it, whether the parts are ranges of one sorted list (as installed, where
// only the part whose range takes the word is searched) or overlap.
#include "english_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture_files.h"

namespace stavkoll::speller {
namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::TempDir;

struct Lookup {
  std::string_view word;
  bool english;
};

void ExpectAnswers(const std::vector<std::vector<std::string>>& parts,
                   const std::vector<Lookup>& lookups) {
  TempDir dir;
  std::vector<std::string> paths;
  for (std::vector<std::string> words : parts) {
    std::sort(words.begin(), words.end());
    paths.push_back(dir.Write("english-" + std::to_string(paths.size() + 1) + ".dic",
                              LibraryFileBytes(PlainWordData(words), "English")));
  }
  const EnglishWords english(paths);
  for (const Lookup& l : lookups) EXPECT_EQ(english.Contains(l.word), l.english) << l.word;
  EXPECT_TRUE(english.LoadError().empty()) << english.LoadError();
}

TEST(EnglishWords, FindsWordsInPartsThatAreRangesInAnyOrder) {
  // Given neither in the order of their words nor with the first part first.
  ExpectAnswers({{"house", "zoo"}, {"apple", "bird", "cat"}, {"dog", "egg"}},
                {{"apple", true}, {"cat", true}, {"dog", true}, {"egg", true}, {"house", true},
                 {"zoo", true},
                 {"ant", false},    // before every part
                 {"cow", false},    // between two parts' ranges
                 {"fish", false},   // between two parts' ranges
                 {"zoos", false},   // behind the last
                 {"Dog", true},     // in lower case
                 {"BIRD", true},
                 {"egg's", true},   // a possessive of a word
                 {"do", false}});   // a prefix of a part's first word
}

TEST(EnglishWords, FindsWordsInPartsThatOverlap) {
  // The second part's range lies inside the first's: both are searched.
  ExpectAnswers({{"apple", "melon", "zebra"}, {"banana", "kiwi"}, {"kite"}},
                {{"apple", true}, {"banana", true}, {"kiwi", true}, {"kite", true},
                 {"melon", true}, {"zebra", true}, {"cherry", false}, {"pear", false}});
}

}  // namespace
}  // namespace stavkoll::speller
