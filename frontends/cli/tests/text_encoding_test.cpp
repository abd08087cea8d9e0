#include "text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace stavkoll::cli {
namespace {

TEST(TextEncoding, Latin1RoundTripsAndRefusesWhatItLacks) {
  EXPECT_EQ(Latin1ToUtf8("k\xF6p"), "k\xC3\xB6p");
  std::string latin1;
  EXPECT_TRUE(Utf8ToLatin1("k\xC3\xB6p", latin1));
  EXPECT_EQ(latin1, "k\xF6p");
  EXPECT_FALSE(Utf8ToLatin1("\xE2\x82\xAC", latin1));  // the euro sign
  EXPECT_FALSE(Utf8ToLatin1("\xC5\x81", latin1));      // Ł
  EXPECT_FALSE(Utf8ToLatin1("\xFF", latin1));          // not UTF-8
}

TEST(TextEncoding, Windows1252HasWhatLatin1LacksAt0x80To0x9F) {
  EXPECT_EQ(ToUtf8("\x80 k\xF6p \x93", Encoding::kWindows1252), "\xE2\x82\xAC k\xC3\xB6p \xE2\x80\x9C");
  EXPECT_EQ(ToUtf8("\x80", Encoding::kLatin1), "\xC2\x80");
  std::string out;
  EXPECT_TRUE(FromUtf8("\xE2\x82\xAC", Encoding::kWindows1252, out));  // the euro sign
  EXPECT_EQ(out, "\x80");
  EXPECT_FALSE(FromUtf8("\xC5\x81", Encoding::kWindows1252, out));  // Ł
  EXPECT_FALSE(FromUtf8("\xFF", Encoding::kUtf8, out));
}

TEST(TextEncoding, FindsAUtf8CharacterThatAReadCut) {
  const struct {
    const char* bytes;
    std::size_t tail;
  } kCases[] = {
      {"k\xC3", 1},          // ö without its second byte
      {"k\xC3\xB6", 0},
      {"\xE2\x82", 2},      // € without its third
      {"\xF0\x9F\x98", 3},  // an emoji without its fourth
      {"\xF0\x9F\x98\x80", 0},
      {"k\xB6", 0},          // a stray continuation byte is no beginning
      {"", 0},
  };
  for (const auto& c : kCases) EXPECT_EQ(UnfinishedUtf8Tail(c.bytes), c.tail) << c.bytes;
}

TEST(TextEncoding, Utf16DecoderTakesBytesInAnyPieces) {
  // "hå😀" little-endian, fed a byte at a time.
  const std::string bytes("h\0\xE5\0\x3D\xD8\x00\xDE", 8);
  Utf16Decoder decoder(ByteOrder::kLittleEndian);
  std::string utf8;
  for (char c : bytes) decoder.Feed(std::string(1, c), utf8);
  decoder.Finish(utf8);
  EXPECT_EQ(utf8, "h\xC3\xA5\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace stavkoll::cli
