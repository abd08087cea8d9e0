/*
 * Checks the conversion between UTF-8 and Windows-1252 in both directions: a table of strings with
 * the expected bytes or problem, then each single byte from 1 to 255 taken to UTF-8 and back.
 */
#include "windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace stavkoll::text {
namespace {

TEST(Windows1252, ConvertsBothWaysAndRefusesWhatItLacks) {
  struct Case {
    std::string utf8;
    ConversionProblem problem;
    std::string bytes;
  } const kCases[] = {
      {"hus", ConversionProblem::kNone, "hus"},
      {"åäö ÅÄÖ é ü", ConversionProblem::kNone, "\xE5\xE4\xF6 \xC5\xC4\xD6 \xE9 \xFC"},
      {"€ š œ Ÿ", ConversionProblem::kNone, "\x80 \x9A \x9C \x9F"},
      {"a\u030A", ConversionProblem::kNone, "\xE5"},  // decomposed: a and a ring above
      {"Łódź", ConversionProblem::kNotInWindows1252, ""},
      {"\xC3", ConversionProblem::kNotUtf8, ""},       // cut short
      {"\xC0\xAF", ConversionProblem::kNotUtf8, ""},   // overlong
      {"\xED\xA0\x80", ConversionProblem::kNotUtf8, ""},  // a surrogate
  };
  for (const Case& c : kCases) {
    std::string out;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8, out), c.problem) << c.utf8;
    if (c.problem == ConversionProblem::kNone) {
      EXPECT_EQ(out, c.bytes) << c.utf8;
      // The decomposed input is stored as the one byte E5, which comes back as a composed letter,
      // so it cannot equal what went in.
      if (c.utf8 != "a\u030A") {
        EXPECT_EQ(Windows1252ToUtf8(out), c.utf8);
      }
    }
  }
}

TEST(Windows1252, EveryByteButNulRoundTrips) {
  // NUL ends a string for the library, so it is never converted to one.
  std::string nul;
  EXPECT_NE(Utf8ToWindows1252(std::string(1, '\0'), nul), ConversionProblem::kNone);
  // Takes in 81, 8D, 8F, 90 and 9D hex, which Windows-1252 leaves unassigned: both directions must
  // agree on them too.
  for (int b = 1; b < 256; ++b) {
    const std::string bytes(1, static_cast<char>(b));
    std::string back;
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(bytes), back), ConversionProblem::kNone) << b;
    EXPECT_EQ(back, bytes) << b;
  }
}

}  // namespace
}  // namespace stavkoll::text
