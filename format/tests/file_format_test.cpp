/*
 * Pins down the byte format of a dictionary with hand-made bytes: the alphabet gathered from a
 * block of words, the header in both byte orders, and the parts of a coded block. The helpers
 * build input of known size, so the expected offsets can be counted from the literals. Coded
 * blocks go through ReadBlockLayout, which either fills a layout or names a fault. The tests share
 * no state and can run in any order.
 */
#include "dictionary/file_format.h"

#include <gtest/gtest.h>

#include "dictionary/block_layout.h"

#include <string>

namespace {

using stavkoll::dictionary::format::CollectAlphabet;

// Takes exactly alphabet.length bytes, so a stray byte, even a NUL, shows up as a difference in
// the comparison.
std::string AlphabetOf(const std::string& block) {
  const auto alphabet = CollectAlphabet(reinterpret_cast<const unsigned char*>(block.data()),
                                        static_cast<std::uint32_t>(block.size()));
  return std::string(reinterpret_cast<const char*>(alphabet.bytes), alphabet.length);
}

TEST(CollectAlphabet, GivesEachNonZeroByteOnceInAscendingOrder) {
  // The explicit 9 keeps the NULs inside the literal (3 + 1 + 4 + 1 bytes); without it the string
  // would end after "bar".
  EXPECT_EQ(AlphabetOf(std::string("bar\0drab\0", 9)), "abdr");
  // The order is by unsigned value: Z (0x5A) comes before a (0x61), and 0xF6 is last, where a
  // signed comparison would put it first.
  EXPECT_EQ(AlphabetOf(std::string("\xF6r\0apa\0Zebra\0", 13)), "Zabepr\xF6");
  EXPECT_EQ(AlphabetOf(std::string(1, '\0')), "");
  EXPECT_EQ(AlphabetOf(""), "");
  // All 255 values fit: the alphabet has no room for more.
  std::string every;
  // The bytes go in from the highest down, and the run is then used twice, so the input is neither
  // sorted nor free of duplicates. The 0 at the end of the run must be left out.
  for (int b = 255; b >= 0; --b) every.push_back(static_cast<char>(b));
  const std::string alphabet = AlphabetOf(every + every);
  ASSERT_EQ(alphabet.size(), 255u);
  EXPECT_EQ(static_cast<unsigned char>(alphabet.front()), 1);
  EXPECT_EQ(static_cast<unsigned char>(alphabet.back()), 255);
}

}  // namespace

namespace {

namespace format = stavkoll::dictionary::format;

// The header written in both byte orders is accepted and reads back the
// values given; "WB" fields are stored reversed.
TEST(WriteHeader, WritesWhatCheckHeaderReadsBackInBothByteOrders) {
  for (bool bigEndian : {false, true}) {
    format::HeaderValues v;
    v.bigEndian = bigEndian;
    v.compressed = true;
    v.withEndings = true;
    v.caseSensitive = 1;
    const std::string label(70, 'L');  // longer than the field: 64 bytes taken
    v.label = label.data();
    v.labelLength = label.size();
    v.alphabetLength = 3;
    // Four different bytes, so the first one stored tells the orders apart: 0x04 for
    // little-endian, 0x01 for big-endian.
    v.wordDataLength = 0x01020304;
    unsigned char header[format::kHeaderLength];
    format::WriteHeader(v, header);
    EXPECT_EQ(header[1], bigEndian ? 'B' : 'P');
    EXPECT_EQ(header[format::kWordDataLength], bigEndian ? 0x01 : 0x04);
    EXPECT_EQ(header[format::kLabel + 63], 'L');
    EXPECT_EQ(header[format::kLabelEnd], 0);

    // Starts as the opposite of the expected answer, so the comparison below holds only if
    // CheckHeader sets it.
    bool swapped = !bigEndian;
    ASSERT_TRUE(format::CheckHeader(header, &swapped));
    EXPECT_EQ(swapped, bigEndian);
    // Field is given no byte order, yet has to return the same number in both rounds.
    EXPECT_EQ(format::Field(header, format::kWordDataLength), 0x01020304u);
    // The three alphabet bytes lie between the header and the word data.
    EXPECT_EQ(format::Field(header, format::kWordDataOffset), format::kHeaderLength + 3);
    EXPECT_EQ(format::Field(header, format::kAlphabetOffset), format::kHeaderLength);
    EXPECT_EQ(format::Field(header, format::kCaseSensitive), 1u);
    EXPECT_EQ(header[format::kVersionByte], format::kVersion);
    EXPECT_EQ(header[format::kCompressed], 1);
    EXPECT_EQ(header[format::kWordCoded], 0);
    EXPECT_EQ(header[format::kWithEndings], 1);
  }
}

std::string Le32(std::uint32_t v) {
  unsigned char b[4];
  format::WriteLE32(b, v);
  return std::string(reinterpret_cast<const char*>(b), 4);
}

// One block: a description of 256 literals (two runs of 128), a code
// length, a word-coded block's first word, codes.
std::string Block(std::uint32_t codeLength, const std::string& firstWord, std::size_t codes) {
  // The stated code length and the number of codes appended are separate, so a case can make them
  // disagree. Block(3, "", 3) takes 2 + 4 + 0 + 3 = 9 bytes.
  return std::string("\xFF\xFF", 2) + Le32(codeLength) + firstWord + std::string(codes, 'a');
}

TEST(ReadBlockLayout, GivesEachPartOrTheFaultOfTheFirstDamagedOne) {
  struct Case {
    const char* what;
    std::string data;
    std::uint32_t at;
    bool wordCoded;
    format::BlockFault fault;
  };
  const std::string first = Block(3, "", 3);
  // The second block starts at 9, the size of the first. The code length leaves out the first
  // word: the word-coded case states 2, though "ko" and its NUL also stand before the codes. In
  // the case passing code 255, 128 + 127 literals leave one code free, and 0x05 then announces six
  // pairs.
  const Case cases[] = {
      {"a sound stream block", first, 0, false, format::BlockFault::kNone},
      {"the second of two blocks", first + Block(2, "", 2), 9, false,
       format::BlockFault::kNone},
      {"a sound word-coded block", Block(2, std::string("ko\0", 3), 2), 0, true,
       format::BlockFault::kNone},
      {"a description cut short", std::string("\xFF", 1), 0, false,
       format::BlockFault::kBadDescription},
      {"a description passing code 255", std::string("\xFF\xFE\x05", 3), 0, false,
       format::BlockFault::kBadDescription},
      {"a code length cut short", std::string("\xFF\xFF\x01\x00", 4), 0, false,
       format::BlockFault::kLengthCutShort},
      {"codes reaching behind the end", Block(4, "", 3), 0, false,
       format::BlockFault::kCodesPastEnd},
      {"a first word without its NUL", Block(0, "ko", 0), 0, true,
       format::BlockFault::kFirstWordCutShort},
      // Code 0 the pair of itself and 1: expanding it never ends.
      {"a table with a cycle", std::string("\x00\x01\x00\xFF\xFE", 5) + Le32(0), 0, false,
       format::BlockFault::kUnusableTable},
  };
  for (const Case& c : cases) {
    unsigned char table[768];
    format::BlockLayout layout;
    const auto* data = reinterpret_cast<const unsigned char*>(c.data.data());
    const format::BlockFault fault = format::ReadBlockLayout(
        data, static_cast<std::uint32_t>(c.data.size()), c.at, false, c.wordCoded, table, &layout);
    EXPECT_EQ(fault, c.fault) << c.what;
    if (fault == format::BlockFault::kNone) {
      // The end counts from the start of the data, not of the block: the second block has 8 bytes
      // and ends at 9 + 8 = 17. After a fault the layout is not looked at.
      EXPECT_EQ(layout.end, c.data.size()) << c.what;
      EXPECT_EQ(layout.codesAt + layout.codeCount, layout.end) << c.what;
    }
  }
}

// A "WB" file's code lengths are big-endian.
TEST(ReadBlockLayout, ReadsSwappedCodeLengths) {
  // Read as little-endian, the length would be 0x02000000, far more than the two codes that
  // follow.
  const std::string data = std::string("\xFF\xFF", 2) + std::string("\0\0\0\x02", 4) + "ab";
  unsigned char table[768];
  format::BlockLayout layout;
  ASSERT_EQ(format::ReadBlockLayout(reinterpret_cast<const unsigned char*>(data.data()),
                                    static_cast<std::uint32_t>(data.size()), 0, true, false,
                                    table, &layout),
            format::BlockFault::kNone);
  EXPECT_EQ(layout.codeCount, 2u);
  EXPECT_EQ(layout.codesAt, 6u);
}

}  // namespace
