#include "word_boundaries.h"

#include <gtest/gtest.h>

#include <string>

#include "tokenizer.h"
#include "windows1252.h"

namespace stavkoll::enchant {
namespace {

// Splits a line as an Enchant host does with the provider's answers: a
// word starts at a character allowed first, goes on over characters
// allowed inside, and gives back trailing characters not allowed last.
std::vector<std::string> EnchantWords(std::u32string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (!IsWordCharacterAt(line[i], 0)) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < line.size() && IsWordCharacterAt(line[end], 1)) ++end;
    while (end > i && !IsWordCharacterAt(line[end - 1], 2)) --end;
    std::string word;
    for (std::size_t k = i; k < end; ++k) text::AppendUtf8(line[k], word);
    words.push_back(word);
    i = end;
  }
  return words;
}

std::vector<std::string> TokenizerWords(std::string_view line) {
  std::vector<std::string> words;
  for (const speller::Token& token : speller::Tokenizer::Split(line)) words.push_back(token.text);
  return words;
}

std::string Utf8(std::u32string_view line) {
  std::string out;
  for (char32_t c : line) text::AppendUtf8(c, out);
  return out;
}

// The words a host finds are the tokenizer's. Only a doubled joiner ("x--y")
// stays in the host's word, and checking that word splits it again.
TEST(WordBoundaries, SplitTextAsTheTokenizerDoes) {
  const std::u32string_view kLines[] = {
      U"e-post och d'Arc, TV:n bl.a. hus.",
      U"-och sjuk- 'citat' \u2018ord\u2019 \u2010streck\u2011",
      U"l\u00e4ngs\u2011v\u00e4gen Łódź är na\u0308ra",  // decomposed ä
      U"slut... början:slut -- -x-",
  };
  for (std::u32string_view line : kLines) {
    EXPECT_EQ(EnchantWords(line), TokenizerWords(Utf8(line))) << Utf8(line);
  }
}

// A host hands a word with a soft hyphen or a zero-width character inside
// over whole, for the word policy to join; at a word's edge they are no
// part of it.
TEST(WordBoundaries, KeepInvisibleCharactersInsideAWord) {
  EXPECT_EQ(EnchantWords(U"kund\u00ADtj\u00e4nst sam\u200Bman\u200Dhang \u00ADhus\u00AD"),
            (std::vector<std::string>{"kund\u00ADtjänst", "sam\u200Bman\u200Dhang", "hus"}));
}

TEST(WordBoundaries, NameTheJoinersAsExtraCharacters) {
  EXPECT_EQ(ExtraWordCharacters(), "0123456789-\u2010\u2011'\u2019:.");
  for (char32_t joiner : {U'-', U'\'', U':', U'.', U'\u2019'}) {
    EXPECT_FALSE(IsWordCharacterAt(joiner, 0));
    EXPECT_TRUE(IsWordCharacterAt(joiner, 1));
    EXPECT_FALSE(IsWordCharacterAt(joiner, 2));
  }
  for (char32_t c : {U' ', U',', U'!', U'\u00a0', U'\0', U'\U0001F600'}) {
    EXPECT_FALSE(IsWordCharacterAt(c, 1)) << static_cast<std::uint32_t>(c);
  }
  EXPECT_TRUE(IsWordCharacterAt(U'7', 0));
  EXPECT_FALSE(IsWordCharacterAt(0xFFFFFFFFu, 1));
}

}  // namespace
}  // namespace stavkoll::enchant
