#include <gtest/gtest.h>

#include <sstream>

#include "ending_grouper.h"
#include "word_reader.h"

namespace stavkoll::mkdict {
namespace {

TEST(WordReader, SkipsLinesItCannotStoreAndSaysWhere) {
  std::istringstream in(
      "bil\n"
      "\n"                        // 2: empty, ignored
      "b\xC3\xA5t\r\n"            // 3: båt, CRLF
      "\xC3\x28\n"                // 4: not UTF-8
      "\xE2\x82\xAC" "uro\n"      // 5: €uro, Windows-1252 0x80
      "\xC5\x81" "\xC3\xB3" "d\xC5\xBA\n"  // 6: Łódź, no Windows-1252
      "a\tb\n"                    // 7: control character
      "bil\n"                     // 8: duplicate, kept once
      "\xEF\xAC\x81\n");          // 9: the ligature ﬁ, no Windows-1252
  std::ostringstream diagnostics;
  const WordSet set = ReadWords(in, "list.txt", InputEncoding::Utf8, TextCharset::Windows1252, diagnostics);
  EXPECT_EQ(set.words, (std::vector<std::string>{"bil", "b\xE5t", "\x80uro"}));
  EXPECT_EQ(set.skipped, 4u);
  EXPECT_FALSE(set.hasCapital);
  const std::string report = diagnostics.str();
  for (const char* where : {"list.txt:4:", "list.txt:6:", "list.txt:7:", "list.txt:9:"}) {
    EXPECT_NE(report.find(where), std::string::npos) << where;
  }
  EXPECT_EQ(report.find("list.txt:2:"), std::string::npos);
}

TEST(WordReader, ReadsWindows1252AndConvertsToMacRoman) {
  std::istringstream in("\xD6l\n" "\x81x\n" "\xA6\n" "\xE5sna\n");  // Öl, unassigned, ¦, åsna
  std::ostringstream diagnostics;
  const WordSet set = ReadWords(in, "w", InputEncoding::Windows1252, TextCharset::MacRoman, diagnostics);
  // Ö is 0x85 and å 0x8C in Mac Roman; ¦ has no Mac Roman counterpart.
  EXPECT_EQ(set.words, (std::vector<std::string>{"\x85l", "\x8Csna"}));
  EXPECT_EQ(set.skipped, 2u);
  EXPECT_TRUE(set.hasCapital);
}

TEST(EndingGrouper, GroupsRunsUnderTheirFirstWord) {
  const std::vector<std::string> words = {"bil", "bilar", "bilarna", "bilbana", "bilbanans",
                                          "bilen", "bo", "bok", "boken"};
  // "bilbana" is an ending under "bil"; "bilbanans" would need a six-letter
  // one and so opens an entry, which ends the run: "bilen" stands alone, and
  // the entries stay sorted.
  EXPECT_EQ(GroupEndings(words),
            (std::vector<std::string>{"bil\x01" "ar\x01" "arna\x01" "bana", "bilbanans",
                                      "bilen", "bo\x01k\x01ken"}));
  EXPECT_EQ(ExpandEntry("bo\x01k\x01ken"), (std::vector<std::string>{"bo", "bok", "boken"}));
}

}  // namespace
}  // namespace stavkoll::mkdict
