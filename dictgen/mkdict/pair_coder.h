// The byte-pair coding of one block: repeatedly the most frequent pair of
// neighbouring codes is replaced by a byte value that the block's text does
// not use, from 255 downwards. Because the newest pair always gets the
// lowest number, the library's EncodeWord (which applies pairs from 255 down
// to 0) codes a word exactly as this coder did.
#pragma once

#include <string>
#include <vector>

#include "dictionary/pair_table.h"

namespace stavkoll::mkdict {

struct PairCoderLimits {
  // Expansions stay short so that a probe of the search expands little, and
  // shallow so that the library's expansion stack is never in danger.
  std::size_t maxLength = 96;
  std::size_t maxDepth = 64;
  // A pair must occur this often to pay for its two bytes in the table.
  std::size_t minCount = 3;
};

enum class SequenceKind {
  // One stream: a code may hold the end of one entry, its NUL and the start
  // of the next.
  Stream,
  // One sequence per entry; a pair that would code a whole entry as one
  // code is never made, since the word-coded search cannot find such an
  // entry.
  Separate,
};

struct PairCoding {
  unsigned char table[dictionary::pairs::kTableSize];
  std::vector<std::string> coded;  // the sequences, coded
};

// Codes sequences (text with its NULs). No code gets more than one NUL or a
// NUL at index 255 or later; unused must list the byte values that no
// sequence holds (and that a lookup of a word of this block cannot hold).
// The result's table has its NUL positions filled.
PairCoding CodePairs(const std::vector<std::string>& sequences, SequenceKind kind,
                     const std::vector<unsigned char>& unused, const PairCoderLimits& limits = {});

}  // namespace stavkoll::mkdict
