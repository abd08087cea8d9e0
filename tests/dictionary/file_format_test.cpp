/*
 * Checks that CollectAlphabet reduces a block of bytes to its distinct non-zero values, sorted as
 * unsigned bytes; AlphabetOf turns the result into a string that each case can compare.
 */
#include "dictionary/file_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stavkoll::dictionary::format::CollectAlphabet;

std::string AlphabetOf(const std::string& block) {
  const auto alphabet = CollectAlphabet(reinterpret_cast<const unsigned char*>(block.data()),
                                        static_cast<std::uint32_t>(block.size()));
  return std::string(reinterpret_cast<const char*>(alphabet.bytes), alphabet.length);
}

TEST(CollectAlphabet, GivesEachNonZeroByteOnceInAscendingOrder) {
  // The length 9 counts the embedded and the final zero; without it the string would end at the
  // first zero, and d would be missing.
  EXPECT_EQ(AlphabetOf(std::string("bar\0drab\0", 9)), "abdr");
  EXPECT_EQ(AlphabetOf(std::string("\xF6r\0apa\0Zebra\0", 13)), "Zabepr\xF6");
  EXPECT_EQ(AlphabetOf(std::string(1, '\0')), "");
  EXPECT_EQ(AlphabetOf(""), "");
  // All 255 values fit: the alphabet has no room for more.
  std::string every;
  for (int b = 255; b >= 0; --b) every.push_back(static_cast<char>(b));
  const std::string alphabet = AlphabetOf(every + every);
  ASSERT_EQ(alphabet.size(), 255u);
  EXPECT_EQ(static_cast<unsigned char>(alphabet.front()), 1);
  EXPECT_EQ(static_cast<unsigned char>(alphabet.back()), 255);
}

}  // namespace
