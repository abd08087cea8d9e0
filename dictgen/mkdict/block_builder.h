// Cuts the entries of a compressed dictionary into blocks and codes each
// block with a pair table of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/pair_table.h"

namespace stavkoll::mkdict {

enum class Coding { Stream, Word };

struct EncodedBlock {
  unsigned char table[dictionary::pairs::kTableSize];
  std::string firstWord;  // word-coded blocks: the first entry, stored as text
  std::string codes;
};

// Consecutive runs of entries, each run holding about blockSize bytes of text
// (at least one entry).
std::vector<std::pair<std::size_t, std::size_t>> SplitIntoBlocks(
    const std::vector<std::string>& entries, std::size_t blockSize);

// Codes entries[begin..end-1] (ascending, non-empty). Stream-coded blocks are
// one NUL followed by every entry and its NUL, so that even the first entry
// lies behind a NUL and the search finds every word of it. Word-coded blocks
// store their first entry as text; the others follow as coded forms in
// ascending order of their codes.
EncodedBlock EncodeBlock(const std::vector<std::string>& entries, std::size_t begin,
                         std::size_t end, Coding coding);

// Codes every block, on several threads where the platform has them.
// progress, when set, is called with the number of blocks done so far.
std::vector<EncodedBlock> EncodeBlocks(
    const std::vector<std::string>& entries,
    const std::vector<std::pair<std::size_t, std::size_t>>& blocks, Coding coding,
    const std::function<void(std::size_t)>& progress);

}  // namespace stavkoll::mkdict
