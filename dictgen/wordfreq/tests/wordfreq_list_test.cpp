/*
 * Checks the list parser on small lists put together byte by byte. One well-formed list must give
 * its words in order with their bins, and a table of faulty inputs must each be refused with a
 * message. Both tests share the helpers that write the short forms and the header, so a case
 * spells out only the bytes that matter to it.
 */
#include "wordfreq_list.h"

#include <gtest/gtest.h>

namespace stavkoll::dictgen {
namespace {

// An array of n elements (n < 16) and a string of fewer than 32 bytes, in
// their shortest forms, as wordfreq writes them.
std::string Array(int n) { return std::string(1, static_cast<char>(0x90 + n)); }
// Str("bil") is 0xA3 followed by the three letters.
std::string Str(const std::string& s) {
  return std::string(1, static_cast<char>(0xA0 + s.size())) + s;
}

// {"format": format, "version": 1}
std::string Header(const std::string& format) {
  // 0x82 opens a map of two pairs, and the closing 0x01 is the integer 1 in its one-byte form.
  return "\x82" + Str("format") + Str(format) + Str("version") + "\x01";
}
const std::string kHeader = Header("cB");

// The bin is the array's place in the outer list, so the empty bin 1 still counts and the first
// word gets 2.
TEST(WordfreqList, GivesEachWordItsBin) {
  // Bin 1 empty, bin 2 with two words, bin 3 with one written as a str8.
  const std::string bytes = Array(4) + kHeader + Array(0) + Array(2) + Str("\xC3\xA4r") +
                            Str("och") + Array(1) +
                            std::string(
                                "\xD9\x03"
                                "bil",
                                5);
  std::string error;
  const auto words = ParseWordfreqList(bytes, error);
  ASSERT_TRUE(words.has_value()) << error;
  ASSERT_EQ(words->size(), 3u);
  EXPECT_EQ((*words)[0].utf8, "\xC3\xA4r");
  EXPECT_EQ((*words)[0].centibels, 2);
  EXPECT_EQ((*words)[2].utf8, "bil");
  EXPECT_EQ((*words)[2].centibels, 3);
}

TEST(WordfreqList, RefusesOtherData) {
  // A list that would parse: the cases that drop its last byte or add one behind it differ from it
  // in that alone.
  const std::string good = Array(2) + kHeader + Array(1) + Str("bil");
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"nothing", ""},
      {"a map, not an array", "\x80"},
      {"another format", Array(2) + Header("zB") + Array(0)},
      {"a string cut short", good.substr(0, good.size() - 1)},
      {"an array longer than the data", Array(2) + kHeader + Array(3) + Str("bil")},
      {"a str32 claiming 4 GB", Array(2) + kHeader + Array(1) +
                                    std::string("\xDB\xFF\xFF\xFF\xFF"
                                                "bil",
                                                8)},
      {"a number among the words", Array(2) + kHeader + Array(1) + "\x05"},
      {"bytes after the list", good + "\x90"},
  };
  for (const auto& c : kCases) {
    // Fresh for each case, so a message left by one cannot satisfy the check of the next.
    std::string error;
    EXPECT_FALSE(ParseWordfreqList(c.bytes, error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace stavkoll::dictgen
