// The first half of a lookup in a compressed list: which block can hold the
// word, by the blocks' first words. The search inside the block is
// block_search.h's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dictionary/compressed_block_loader.h"
#include "dictionary/first_word_keys.h"

namespace stavkoll::dictionary {

// The block whose first word is the last one at most the word, and whether
// that first word is the word itself (then no block needs searching).
struct BlockChoice {
  static constexpr std::size_t kNoBlock = ~std::size_t{0};
  // kNoBlock when the word sorts before every block's first word.
  std::size_t block = kNoBlock;
  bool equal = false;
};

// By the keys of the first words (keys built from blocks, not empty); where
// keys tie, the first words' bytes decide.
BlockChoice ChooseBlockByKeys(const FirstWordKeys& keys, const BlockIndex& blocks,
                              const unsigned char* word);
// The same with the word's PrefixKey known already.
BlockChoice ChooseBlockByKeys(const FirstWordKeys& keys, const BlockIndex& blocks,
                              const unsigned char* word, std::uint64_t key);

// By bisection over the first words alone (blocks not empty): the choice for
// blocks out of order, whose path decides the answers, so it must not change.
BlockChoice BisectBlocks(const BlockIndex& blocks, const unsigned char* word);

}  // namespace stavkoll::dictionary
