#include "line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace stavkoll::cli {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  std::istringstream in(bytes);
  LineReader reader(in);
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) lines.push_back(line);
  return lines;
}

using Strings = std::vector<std::string>;

TEST(LineReader, EndsLinesAtLfCrLfAndCrAlone) {
  struct Case {
    std::string bytes;
    Strings lines;
  } const kCases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\rc", {"a", "b", "c"}},  // old Mac text, no end at the end
      {"a\r\rb", {"a", "", "b"}},
      {"a\rb\nc\r\n", {"a", "b", "c"}},  // a CR alone before a later LF ends the line first
      {"\n\n", {"", ""}},
      {"", {}},
      {"\xEF\xBB\xBFhej\n", {"hej"}},  // the mark is no part of the text
  };
  for (const Case& c : kCases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(LineReader, DecodesUtf16ByItsByteOrderMark) {
  EXPECT_EQ(Lines(std::string("\xFF\xFEh\0\xE5\0\r\0\n\0x\0", 12)), (Strings{"h\xC3\xA5", "x"}));
  EXPECT_EQ(Lines(std::string("\xFE\xFF\0h\0\xE5\0\n", 8)), (Strings{"h\xC3\xA5"}));
  // A pair of surrogates is one character (U+1F600); a lone one and an odd
  // last byte become U+FFFD instead of bytes that are not UTF-8.
  EXPECT_EQ(Lines(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), (Strings{"\xF0\x9F\x98\x80"}));
  EXPECT_EQ(Lines(std::string("\xFF\xFE\x3D\xD8x", 5)), (Strings{"\xEF\xBF\xBD"}));
}

TEST(LineReader, ReadsUtf16WithoutAMarkAndNothingOfABinaryFile) {
  std::string unmarked;
  for (const char c : std::string("hus\nb\xE5t\n")) unmarked += std::string{c, '\0'};
  EXPECT_EQ(Lines(unmarked), (Strings{"hus", "b\xC3\xA5t"}));

  std::istringstream binary(std::string("\x7F" "ELF\x02\x01\0\0hus\nbil\n", 16));
  LineReader reader(binary);
  std::string line;
  EXPECT_FALSE(reader.Next(line));
  EXPECT_TRUE(reader.Binary());
  EXPECT_FALSE(reader.Failed());
}

TEST(LineReader, ReadsLatin1WhenAskedUnlessAMarkSaysOtherwise) {
  std::istringstream latin1("k\xF6p\n");
  LineReader reader(latin1, Encoding::kLatin1);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "k\xC3\xB6p");
  std::istringstream marked("\xEF\xBB\xBFk\xC3\xB6p\n");
  LineReader markedReader(marked, Encoding::kLatin1);
  ASSERT_TRUE(markedReader.Next(line));
  EXPECT_EQ(line, "k\xC3\xB6p");
}

// What a Windows console hands over: UTF-8 when it is, else its code page.
TEST(LineReader, ReadsTheFallbackCodePageOnlyWhenTheTextIsNotUtf8) {
  const auto read = [](const std::string& bytes) {
    std::istringstream in(bytes);
    LineReader reader(in);
    reader.FallBackTo(1252);
    Strings lines;
    for (std::string line; reader.Next(line);) lines.push_back(line);
    return lines;
  };
  EXPECT_EQ(read("G\xF6teborg\n"), Strings{"G\xC3\xB6teborg"});
  EXPECT_EQ(read("G\xC3\xB6teborg\n"), Strings{"G\xC3\xB6teborg"});
  // A character cut by the end of a read is still UTF-8.
  std::string cut(65535, 'a');
  cut += "\xC3\xB6\n";
  EXPECT_EQ(read(cut), Strings{std::string(65535, 'a') + "\xC3\xB6"});
  // The code page from the read that shows it, to the end.
  std::string late(65536, 'a');
  late += "\xF6\n\xC3\xB6\n";
  EXPECT_EQ(read(late), (Strings{std::string(65536, 'a') + "\xC3\xB6", "\xC3\x83\xC2\xB6"}));
  // A byte-order mark says UTF-8, bytes that are not stay as they are.
  EXPECT_EQ(read("\xEF\xBB\xBFG\xF6\n"), Strings{"G\xF6"});
}

TEST(LineReader, CrLfSplitAcrossReadsIsOneLineEnd) {
  // The reader takes the input in chunks of 64 KiB; a CR as the last byte
  // of a chunk must wait for the LF behind it.
  std::string bytes(65535, 'a');
  bytes += "\r\nb";
  const Strings lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 65535u);
  EXPECT_EQ(lines[1], "b");
}

}  // namespace
}  // namespace stavkoll::cli
