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
