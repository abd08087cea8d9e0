// The layout of compressed word data, the one reader of it that the
// library's compressed list and the compiler's --dump and --check share.
//
// Word data, block after block to its end: pair description, 32-bit code
// length n (big-endian in a "WB" file), for word-coded blocks the first entry
// as text with its NUL, then n code bytes.
#pragma once

#include <cstdint>

namespace stavkoll::dictionary::format {

// Where the parts of one block stand, as offsets into the word data.
struct BlockLayout {
  std::uint32_t firstWordAt = 0;      // word-coded only: the first entry's text
  std::uint32_t firstWordLength = 0;  // without its NUL
  std::uint32_t codesAt = 0;
  std::uint32_t codeCount = 0;
  std::uint32_t end = 0;  // where the next block starts
};

enum class BlockFault {
  kNone,
  kBadDescription,     // the pair description ends early or passes code 255
  kLengthCutShort,     // the data ends inside the code length
  kUnusableTable,      // pairs::CompleteNulPositions refuses the table
  kFirstWordCutShort,  // the data ends inside a word-coded block's first word
  kCodesPastEnd,       // the code length reaches behind the data's end
};

// Reads the block that starts at offset at of data[0..length-1] (at below
// length): its pair table into table (pairs::kTableSize bytes, NUL positions
// completed) and its layout into *layout. Looks at no byte outside data.
[[nodiscard]] BlockFault ReadBlockLayout(const unsigned char* data, std::uint32_t length, std::uint32_t at,
                           bool swapped, bool wordCoded, unsigned char* table,
                           BlockLayout* layout);

// A sentence for a fault ("codes reach behind the end of the word data").
const char* DescribeBlockFault(BlockFault fault);

}  // namespace stavkoll::dictionary::format
