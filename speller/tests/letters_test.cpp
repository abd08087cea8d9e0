/*
 * Checks how characters are classed as letters and how a word's case shape and its lower-cased and
 * capitalised forms come out, for UTF-8 words with ASCII and other letters.
 */
#include "letters.h"

#include <gtest/gtest.h>

#include <string>

namespace stavkoll::speller {
namespace {

TEST(Letters, KnowsLettersFromEverythingElse) {
  for (char32_t cp : {U'a', U'Z', U'å', U'Ö', U'é', U'ß', U'š', U'Ł', U'ж'}) {
    // Cast to a number so that a failure shows the code point.
    EXPECT_TRUE(IsLetter(cp)) << static_cast<unsigned>(cp);
  }
  for (char32_t cp : {U'1', U'-', U' ', U'€', U'\u2019', U'\U0001F600', U'\uFEFF', U'\uFE0F',
                      U'\u200D', U'\U000E0101'}) {
    EXPECT_FALSE(IsLetter(cp)) << static_cast<unsigned>(cp);
  }
  EXPECT_TRUE(IsInvisible(U'\uFEFF'));
  EXPECT_FALSE(IsInvisible(U'a'));
}

TEST(Letters, CaseShapesAndForms) {
  // Capitalising raises the first letter and lowers the rest: "bIL" gives "Bil", and "3d-SKRIVARE"
  // gives "3D-skrivare" because the digit is passed over. "123" has no letter and stays as it is.
  // The signs in "@[x]`{Z}" are the ASCII neighbours of A, Z, a and z, so a letter range one too
  // wide would change them.
  struct Case {
    std::string_view word;
    CaseShape shape;
    std::string_view lower;
    std::string_view capitalised;
  } const kCases[] = {
      {"bil", CaseShape::kNoCapitals, "bil", "Bil"},
      {"Åsa", CaseShape::kCapitalised, "åsa", "Åsa"},
      {"STOCKHOLM", CaseShape::kAllCapitals, "stockholm", "Stockholm"},
      {"bIL", CaseShape::kMixed, "bil", "Bil"},
      {"TV:n", CaseShape::kMixed, "tv:n", "Tv:n"},
      {"123", CaseShape::kNoCapitals, "123", "123"},
      // The first letter is the first character that is one: after
      // digits, punctuation and a broken byte; ASCII or not.
      {"3d-SKRIVARE", CaseShape::kMixed, "3d-skrivare", "3D-skrivare"},
      {"'tis", CaseShape::kNoCapitals, "'tis", "'Tis"},
      {"@[x]`{Z}", CaseShape::kMixed, "@[x]`{z}", "@[X]`{z}"},
      {"éMILE", CaseShape::kMixed, "émile", "Émile"},
      {"\xFF" "ab", CaseShape::kNoCapitals, "\xFF" "ab", "\xFF" "Ab"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShapeOf(c.word), c.shape) << c.word;
    EXPECT_EQ(LowerCased(c.word), c.lower) << c.word;
    EXPECT_EQ(Capitalised(c.word), c.capitalised) << c.word;
  }
}

// What stands before the apostrophe becomes lower case and the letter behind it a capital, for the
// ASCII sign and for U+2019 alike. Without an apostrophe nothing is raised, so "HUS" gives "hus".
TEST(Letters, CapitalisesBehindApostrophes) {
  EXPECT_EQ(CapitalisedAfterApostrophes("D'ARC"), "d'Arc");
  EXPECT_EQ(CapitalisedAfterApostrophes("O\u2019NEILL"), "o\u2019Neill");
  EXPECT_EQ(CapitalisedAfterApostrophes("HUS"), "hus");
}

}  // namespace
}  // namespace stavkoll::speller
