// The first step of loading a compressed list: the word data read into one
// index entry a block, with the codes moved together in place. What the list
// builds for speed on top of it is compressed_word_list.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "dictionary/word_list.h"

namespace stavkoll::dictionary {

// One block of the list. Its codes are bytes firstOffset to lastOffset of the
// list's data block; a block without codes has lastOffset below firstOffset.
struct BlockIndexEntry {
  std::uint32_t lastOffset = 0;
  std::uint32_t firstOffset = 0;
  std::unique_ptr<unsigned char[]> pairTable;  // pairs::kTableSize bytes
  // The block's first entry: stored text (word-coded), or what the first codes
  // decode to up to the NUL or the first ending mark (stream-coded).
  std::unique_ptr<char[]> firstWord;
};

using BlockIndex = std::vector<std::unique_ptr<BlockIndexEntry>>;

// Reads the blocks of data[0..length-1] into blocks (emptied first) and moves
// their codes together at the front of data, in block order; length is the
// whole word data, swapped reverses the code lengths. NoMemory when memory
// runs out; Damaged when the data is malformed (format::ReadBlockLayout's
// faults). Either way blocks may hold the blocks read before the failure.
// Throws std::bad_alloc when blocks cannot grow.
[[nodiscard]] LoadResult ReadBlocks(unsigned char* data, std::uint32_t length, bool swapped,
                                    bool wordCoded, BlockIndex& blocks);

// Decodes the first entry of a stream-coded block from codes[0..n-1] into
// out (at least kMaxFirstWord + 1 bytes, NUL-terminated): leading NULs are
// dropped, and the word ends at the NUL or ending mark behind its first
// byte. Writes "GSError1" to standard error when the word reaches
// kMaxFirstWord bytes and "GSError2" when its pairs nest more than 1000
// deep; the word is then the bytes decoded so far. Standard output is the
// host's: an ispell pipe or a program's own output.
inline constexpr std::size_t kMaxFirstWord = 1000;
void DecodeFirstWord(const unsigned char* codes, std::uint32_t n, const unsigned char* table,
                     char* out);

}  // namespace stavkoll::dictionary
