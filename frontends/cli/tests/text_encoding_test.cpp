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

// Text as a tool without a byte-order mark writes it in UTF-16.
std::string Utf16(const std::u16string& text, ByteOrder order) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += order == ByteOrder::kLittleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(TextEncoding, SniffsUtf16WithoutAMarkAndBinaryBytes) {
  std::u16string swedish;
  for (int i = 0; i < 50; ++i) swedish += u"Vi \u00E5ker till G\u00F6teborg p\u00E5 fredag. ";
  std::u16string greek;
  for (int i = 0; i < 50; ++i) greek += u"\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1 ";
  std::string executable("\x7F" "ELF\x02\x01\x01", 7);
  for (int i = 0; i < 200; ++i) executable += std::string("\x48\x89\xE5\0\0\0\0\x01\x02mov", 13);
  struct Case {
    const char* what;
    std::string bytes;
    Sniffed sniffed;
  } const kCases[] = {
      {"UTF-8", "Vi \xC3\xA5ker hem.\n", Sniffed::kText},
      {"empty", "", Sniffed::kText},
      {"little-endian", Utf16(swedish, ByteOrder::kLittleEndian), Sniffed::kUtf16LittleEndian},
      {"big-endian", Utf16(swedish, ByteOrder::kBigEndian), Sniffed::kUtf16BigEndian},
      // One pair is no evidence of an order.
      {"a lone NUL", std::string("a\0", 2), Sniffed::kBinary},
      {"an executable", executable, Sniffed::kBinary},
      // Beyond U+00FF the NULs do not fall on one side: refused rather
      // than read as garbage.
      {"UTF-16 of Greek", Utf16(greek, ByteOrder::kLittleEndian), Sniffed::kBinary},
      {"text with one NUL late", std::string(5000, 'a') + '\0', Sniffed::kBinary},
  };
  for (const Case& c : kCases) EXPECT_EQ(SniffUnmarked(c.bytes), c.sniffed) << c.what;
}

}  // namespace
}  // namespace stavkoll::cli
