/*
 * Checks how Tokenizer::Split cuts a UTF-8 line into words, and the offsets and period flag that
 * each token carries.
 */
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

// A digit rules out the whole token: 1800-talet is not cut down to talet.
TEST(Tokenizer, KeepsInnerPunctuationAndSkipsNumbersAndAddresses) {
  struct Case {
    std::string_view line;
    std::vector<std::string> words;
  } const kCases[] = {
      {"e-post och d'Arc, TV:n bl.a.", {"e-post", "och", "d'Arc", "TV:n", "bl.a"}},
      {"-och sjuk-", {"och", "sjuk"}},
      {"1800-talet mp3 hus", {"hus"}},
      {"se https://example.se/sida eller ann@example.se", {"se", "eller"}},
      {"Łódź är", {"Łódź", "är"}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Words(c.line), c.words) << c.line;
}

TEST(Tokenizer, CountsOffsetsInCharacters) {
  const std::vector<Token> tokens = Tokenizer::Split("åäö hus.");
  ASSERT_EQ(tokens.size(), 2u);
  // å, ä and ö take two bytes each, so hus begins at byte 3 * 2 + 1 = 7 but at character 3 + 1 =
  // 4.
  EXPECT_EQ(tokens[1].byteOffset, 7u);
  EXPECT_EQ(tokens[1].charOffset, 4u);
  EXPECT_TRUE(tokens[1].followedByPeriod);
}

}  // namespace
}  // namespace stavkoll::speller
