// The second half of a lookup in a compressed list: the search of the one
// block that can hold the word (block_choice.h chose it). Three searches, one
// for each way a block can be read:
//   FindIndexedWord  stream-coded, with an entry index (entry_index.h): the
//                    keys, then a few neighbouring entries;
//   FindStreamWord   stream-coded, without one: bisection over code
//                    positions, each probe walking back to its entry;
//   FindCodedWord    word-coded: the word coded as the block's entries are,
//                    then bisection comparing codes.
// Each takes a BlockSearch made for that one lookup, so that searches share
// nothing but the list's data, which no search changes. Each ends without
// reading a code outside its block, however damaged the data.
#pragma once

#include <cstdint>

#include "dictionary/code_expansions.h"
#include "dictionary/entry_index.h"

namespace stavkoll::dictionary {

// One block as one lookup reads it: codes[first..last] (first <= last) of
// the locked word data, the block's pair table and NUL positions, and its
// codes' expansions (empty for a block that has none, or a word-coded one).
struct BlockSearch {
  const unsigned char* codes;
  std::uint32_t first;
  std::uint32_t last;
  const unsigned char* pairs;
  const unsigned char* nulPositions;
  CodeExpansions::Block expansions;
  bool withEndings;
};

// entries is the block's index (Indexed()); key is the word's PrefixKey.
bool FindIndexedWord(const BlockSearch& block, const EntryIndex::Block& entries,
                     const unsigned char* word, std::uint64_t key);
bool FindStreamWord(const BlockSearch& block, const unsigned char* word);
// False also for the empty word, a word with a byte the block's table
// does not hold as a literal, and when memory for coding a word of over 255
// bytes runs out.
bool FindCodedWord(const BlockSearch& block, const unsigned char* word);

}  // namespace stavkoll::dictionary
