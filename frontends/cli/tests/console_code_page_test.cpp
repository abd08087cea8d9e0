#include "console_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace stavkoll::cli {
namespace {

TEST(ConsoleCodePage, DecodesTheCodePagesOfWindowsConsoles) {
  const struct {
    unsigned codePage;
    const char* bytes;
    const char* utf8;
  } kCases[] = {
      {1252, "G\xF6teborg \x80", "G\xC3\xB6teborg \xE2\x82\xAC"},
      {28591, "G\xF6teborg \x80", "G\xC3\xB6teborg \xC2\x80"},
#if defined(_WIN32)
      // A Swedish console's code page, and the American one: "ö" is 0x94 in
      // both, and 0x86 is "å" in 850 only.
      {850, "G\x94teborg \x86", "G\xC3\xB6teborg \xC3\xA5"},
      {437, "G\x94teborg", "G\xC3\xB6teborg"},
      {65001, "G\xC3\xB6teborg", "G\xC3\xB6teborg"},
#else
      // Elsewhere no console hands over such bytes; they stay as they are.
      {850, "G\x94teborg", "G\x94teborg"},
#endif
      {1252, "", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CodePageToUtf8(c.bytes, c.codePage), c.utf8) << c.codePage << ": " << c.bytes;
  }
  // Longer than any one chunk of the reader's, each byte two of UTF-8.
#if defined(_WIN32)
  const unsigned codePage = 850;  // through the system's conversion
#else
  const unsigned codePage = 1252;
#endif
  const std::string long_(70000, codePage == 850 ? '\x94' : '\xF6');
  std::string wanted;
  for (std::size_t i = 0; i < long_.size(); ++i) wanted += "\xC3\xB6";
  EXPECT_EQ(CodePageToUtf8(long_, codePage), wanted);
}

}  // namespace
}  // namespace stavkoll::cli
