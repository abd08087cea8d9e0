#include "tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stavkoll::speller {
namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (const Token& token : Tokenizer::Split(line)) words.push_back(token.text);
  return words;
}

TEST(Tokenizer, KeepsInnerPunctuationAndSkipsNumbersAndAddresses) {
  struct Case {
    std::string_view line;
    std::vector<std::string> words;
  } const kCases[] = {
      {"e-post och d'Arc, TV:n bl.a.", {"e-post", "och", "d'Arc", "TV:n", "bl.a"}},
      {"-och sjuk-", {"och", "sjuk"}},
      {"1800-talet mp3 hus", {"hus"}},
      {"se https://example.se/sida eller ann@example.se", {"se", "eller"}},
      {"(WWW.EXEMPEL.SE) och <mailto:ann> här", {"och", "här"}},
      {"Łódź är", {"Łódź", "är"}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Words(c.line), c.words) << c.line;
}

TEST(Tokenizer, CountsOffsetsInCharacters) {
  const std::vector<Token> tokens = Tokenizer::Split("åäö hus.");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[1].byteOffset, 7u);
  EXPECT_EQ(tokens[1].charOffset, 4u);
  EXPECT_TRUE(tokens[1].followedByPeriod);
  // ASCII letters, a letter of two bytes and a joiner within one word.
  const std::vector<Token> mixed = Tokenizer::Split("xåy-zz ö");
  ASSERT_EQ(mixed.size(), 2u);
  EXPECT_EQ(mixed[0].text, "xåy-zz");
  EXPECT_EQ(mixed[1].byteOffset, 8u);
  EXPECT_EQ(mixed[1].charOffset, 7u);
}

TEST(Tokenizer, InvisibleCharactersAreNoPartOfAWord) {
  struct Case {
    std::string_view line;
    std::vector<std::string> words;
  } const kCases[] = {
      {"hus\uFEFFbil", {"hus", "bil"}},        // a byte-order mark from joined files
      {"\uFEFFhus", {"hus"}},
      {"glad \U0001F600\uFE0F", {"glad"}},    // the emoji's variation selector
      {"och\u200Bhus", {"och", "hus"}},         // zero-width space
      {"a\u2060b", {"a", "b"}},                 // word joiner
  };
  for (const Case& c : kCases) EXPECT_EQ(Words(c.line), c.words) << c.line;
}

TEST(Tokenizer, ForEachGivesSkippedTokensInOrder) {
  // A client that pairs answers with words by their order needs one answer
  // for every token, the skipped ones included.
  std::vector<std::string> texts;
  std::vector<bool> skipped;
  Tokenizer::ForEach("år 1800-talet se www.example.se nu", [&](const Token& t) {
    texts.push_back(t.text);
    skipped.push_back(t.skipped);
  });
  EXPECT_EQ(texts, (std::vector<std::string>{"år", "1800-talet", "se", "www.example.se", "nu"}));
  EXPECT_EQ(skipped, (std::vector<bool>{false, true, false, true, false}));
}

TEST(Tokenizer, LongLineCostsLittleMoreThanItself) {
  // Many megabytes on one line: every word visited once, none held.
  std::string line;
  for (int i = 0; i < 200000; ++i) line += "hus komer ";
  std::size_t count = 0;
  std::size_t lastOffset = 0;
  Tokenizer::ForEach(line, [&](const Token& t) {
    ++count;
    lastOffset = t.charOffset;
  });
  EXPECT_EQ(count, 400000u);
  EXPECT_EQ(lastOffset, line.size() - 6);
}

}  // namespace
}  // namespace stavkoll::speller
