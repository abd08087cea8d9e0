// The ANSI case functions against the case pairs of Windows-1252, for every
// byte value in both directions. The same test runs against our own tables
// (POSIX) and against the real user32 functions (Windows, wine), so the two
// backends cannot drift apart.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/ansi_case.h"

namespace {

using stavkoll::platform::CharLowerA;
using stavkoll::platform::CharLowerBuffA;
using stavkoll::platform::CharLowerCopyA;
using stavkoll::platform::CharUpperA;
using stavkoll::platform::CharUpperBuffA;

// Runs of capitals whose small letters follow at a fixed distance. Every
// byte outside these runs has no case partner, among them the letters
// ƒ 83, ª AA, µ B5, º BA, ß DF (their upper case is not in the code page),
// × D7 and ÷ F7 in the middle of the Latin-1 letters, and the unassigned
// bytes 81, 8D, 8F, 90, 9D.
struct CaseRun {
  int firstCapital;
  int lastCapital;
  int firstSmall;
};
constexpr CaseRun kCaseRuns[] = {
    {'A', 'Z', 'a'},
    {0x8A, 0x8A, 0x9A},  // Š š
    {0x8C, 0x8C, 0x9C},  // Œ œ
    {0x8E, 0x8E, 0x9E},  // Ž ž
    {0x9F, 0x9F, 0xFF},  // Ÿ ÿ
    {0xC0, 0xD6, 0xE0},  // À..Ö à..ö
    {0xD8, 0xDE, 0xF8},  // Ø..Þ ø..þ
};

struct ExpectedCase {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};

ExpectedCase Expected() {
  ExpectedCase e;
  for (int c = 0; c < 256; ++c) e.lower[c] = e.upper[c] = static_cast<unsigned char>(c);
  for (const CaseRun& run : kCaseRuns) {
    for (int capital = run.firstCapital; capital <= run.lastCapital; ++capital) {
      const int small = run.firstSmall + (capital - run.firstCapital);
      e.lower[capital] = static_cast<unsigned char>(small);
      e.upper[small] = static_cast<unsigned char>(capital);
    }
  }
  return e;
}

// Every byte value once, NUL included: the buffer functions go by length.
std::string AllBytes() {
  std::string s(256, '\0');
  for (int c = 0; c < 256; ++c) s[c] = static_cast<char>(c);
  return s;
}

std::string Hex(int c) {
  static const char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[(c >> 4) & 15] + kDigits[c & 15];
}

TEST(AnsiCase, SingleCharactersFollowTheCodePagePairs) {
  const ExpectedCase e = Expected();
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    EXPECT_EQ(CharLowerA(b), e.lower[c]) << "CharLowerA(" << Hex(c) << ")";
    EXPECT_EQ(CharUpperA(b), e.upper[c]) << "CharUpperA(" << Hex(c) << ")";
  }
}

TEST(AnsiCase, BuffersFollowTheCodePagePairs) {
  const ExpectedCase e = Expected();
  std::string lower = AllBytes();
  std::string upper = AllBytes();
  CharLowerBuffA(lower.data(), 256);
  CharUpperBuffA(upper.data(), 256);
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(static_cast<unsigned char>(lower[c]), e.lower[c]) << "CharLowerBuffA at " << Hex(c);
    EXPECT_EQ(static_cast<unsigned char>(upper[c]), e.upper[c]) << "CharUpperBuffA at " << Hex(c);
  }
}

TEST(AnsiCase, LoweredCopiesAreTheBuffersAndTellWhetherAnyByteChanged) {
  const std::string all = AllBytes();
  std::string lowered = all;
  CharLowerBuffA(lowered.data(), 256);
  std::string copy(256, '\0');
  EXPECT_TRUE(CharLowerCopyA(all.data(), copy.data(), 256));
  EXPECT_EQ(copy, lowered);
  // A lower-case word, one capital at either end, a length that stops
  // before the capital.
  struct Case {
    const char* text;
    std::uint32_t length;
    bool changed;
  };
  for (const Case& c : {Case{"\xE5sna", 4, false}, Case{"\xC5sna", 4, true}, Case{"asnA", 4, true},
                        Case{"asnA", 3, false}, Case{"", 0, false}}) {
    char out[8] = {};
    EXPECT_EQ(CharLowerCopyA(c.text, out, c.length), c.changed) << c.text << " " << c.length;
  }
}

TEST(AnsiCase, LoweredCopiesOfLongWordsMatchTheBytewiseLowering) {
  // Words past eight bytes: the capital in the first eight, in the bytes
  // behind them, a letter of the 0x80 row or Latin-1 among ASCII ones, the
  // bytes around A-Z, and a capital as the last of exactly eight.
  for (const std::string text :
       {"Kundtj\xE4nsten", "kundtj\xC4nsten", "arbetsgivareN", "arbetsgivare", "@AZ[`az{",
        "abcdefgH", "\x8A" "abcdefghij", "abcdefgh\xDEij", "STORA BOKST\xC4VER"}) {
    std::string lowered = text;
    CharLowerBuffA(lowered.data(), static_cast<std::uint32_t>(lowered.size()));
    std::string copy(text.size(), '\0');
    EXPECT_EQ(CharLowerCopyA(text.data(), copy.data(), static_cast<std::uint32_t>(text.size())),
              lowered != text)
        << text;
    EXPECT_EQ(copy, lowered) << text;
  }
}

TEST(AnsiCase, SwedishLettersChangeCase) {
  // "ÅÄÖÉ" and "åäöé" in Windows-1252.
  std::string word = "\xC5\xC4\xD6\xC9";
  CharLowerBuffA(word.data(), static_cast<std::uint32_t>(word.size()));
  EXPECT_EQ(word, "\xE5\xE4\xF6\xE9");
  CharUpperBuffA(word.data(), static_cast<std::uint32_t>(word.size()));
  EXPECT_EQ(word, "\xC5\xC4\xD6\xC9");
}

TEST(AnsiCase, BuffersStopAtTheirLength) {
  std::string text = "ABC\xC5\xC4\xD6";
  CharLowerBuffA(text.data(), 4);
  EXPECT_EQ(text, "abc\xE5\xC4\xD6");
  CharUpperBuffA(text.data(), 0);
  EXPECT_EQ(text, "abc\xE5\xC4\xD6");
}

}  // namespace
