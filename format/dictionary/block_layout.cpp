/*
 * Splits one block of compressed word data into its pair table, optional first word and code
 * bytes, and puts the faults it can meet into sentences. A cursor moves through the block part by
 * part, and each length is tested against the bytes that remain before the cursor passes it.
 */
#include "dictionary/block_layout.h"

#include <cstring>

#include "dictionary/file_format.h"
#include "dictionary/pair_table.h"

namespace stavkoll::dictionary::format {

BlockFault ReadBlockLayout(const unsigned char* data, std::uint32_t length, std::uint32_t at,
                           bool swapped, bool wordCoded, unsigned char* table,
                           BlockLayout* layout) {
  std::uint32_t read = at;
  const std::uint32_t described = pairs::ReadPairTable(data + read, length - read, table);
  // Zero cannot be a real size: one group covers at most 128 codes, so describing all 256 takes at
  // least two bytes.
  if (described == 0) return BlockFault::kBadDescription;
  read += described;
  if (length - read < 4) return BlockFault::kLengthCutShort;
  std::uint32_t n = ReadLE32(data + read);
  // In a big-endian file the bytes 00 00 01 00 first read as 65536 and swap to 256.
  if (swapped) n = SwapLong(n);
  read += 4;
  if (!pairs::CompleteNulPositions(table)) return BlockFault::kUnusableTable;

  *layout = BlockLayout{};
  if (wordCoded) {
    const void* nul = std::memchr(data + read, 0, length - read);
    if (nul == nullptr) return BlockFault::kFirstWordCutShort;
    layout->firstWordAt = read;
    layout->firstWordLength =
        static_cast<std::uint32_t>(static_cast<const unsigned char*>(nul) - (data + read));
    read += layout->firstWordLength + 1;
  }
  // Comparing with the remainder avoids read + n, which could wrap round for a huge n and pass.
  if (n > length - read) return BlockFault::kCodesPastEnd;
  layout->codesAt = read;
  layout->codeCount = n;
  layout->end = read + n;
  return BlockFault::kNone;
}

const char* DescribeBlockFault(BlockFault fault) {
  switch (fault) {
    case BlockFault::kNone:
      return "no fault";
    case BlockFault::kBadDescription:
      return "the pair description ends early or passes code 255";
    case BlockFault::kLengthCutShort:
      return "the word data ends inside the code length";
    case BlockFault::kUnusableTable:
      return "the pair table cannot be searched (a cycle, a too deep or too long expansion, "
             "or misplaced NULs)";
    case BlockFault::kFirstWordCutShort:
      return "the word data ends inside the first word";
    case BlockFault::kCodesPastEnd:
      return "the codes reach behind the end of the word data";
  }
  return "unknown fault";
}

}  // namespace stavkoll::dictionary::format
