/*
 * Picks the block of a compressed list whose first word is the last one not above the word sought.
 * ChooseBlockByKeys narrows by integer prefix keys and compares bytes just among equal keys, while
 * BisectBlocks compares bytes at each step. Both stop early when a first word turns out to be the
 * word itself.
 */
#include "dictionary/block_choice.h"

#include "dictionary/entry_comparison.h"
#include "dictionary/prefix_key.h"

namespace stavkoll::dictionary {
namespace {

int CompareFirstWord(const unsigned char* word, const BlockIndexEntry& block) {
  return CompareStrings(word, reinterpret_cast<const unsigned char*>(block.firstWord.get()));
}

}  // namespace

BlockChoice ChooseBlockByKeys(const FirstWordKeys& keys, const BlockIndex& blocks,
                              const unsigned char* word) {
  return ChooseBlockByKeys(keys, blocks, word, PrefixKey(word));
}

BlockChoice ChooseBlockByKeys(const FirstWordKeys& keys, const BlockIndex& blocks,
                              const unsigned char* word, std::uint64_t key) {
  std::size_t b = keys.CountAtMost(key);
  // With keys 5, 8, 8, 12 and key 8, b is 3 and the bytes decide between blocks 1 and 2; a word
  // below both ends with b = 1, which gives block 0.
  if (b > 0 && keys.At(b - 1) == key) {
    // First words that begin as the word does: their bytes decide.
    std::size_t lo = keys.CountBelow(key);
    std::size_t hi = b;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      const int c = CompareFirstWord(word, *blocks[mid]);
      if (c == 0) return BlockChoice{mid, true};
      if (c < 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    b = lo;
  }
  return BlockChoice{b == 0 ? BlockChoice::kNoBlock : b - 1, false};
}

BlockChoice BisectBlocks(const BlockIndex& blocks, const unsigned char* word) {
  std::size_t lo = 0;
  std::size_t hi = blocks.size() - 1;
  std::size_t mid = blocks.size() / 2;
  if (hi > 0) {
    do {
      const int c = CompareFirstWord(word, *blocks[mid]);
      if (c == 0) return BlockChoice{mid, true};
      if (c < 0) {
        hi = mid - 1;
      } else {
        lo = mid;
      }
      // Rounds up because lo = mid keeps mid in range: with lo 0 and hi 1, rounding down would
      // give mid 0 again and the loop would not end.
      mid = (lo + hi + 1) / 2;
    } while (lo < hi);
  }
  // The loop can close in on a block it has not compared, such as block 0, and a single block
  // skips the loop, so the last candidate is tested here.
  const int c = CompareFirstWord(word, *blocks[mid]);
  if (c < 0) return BlockChoice{};
  return BlockChoice{mid, c == 0};
}

}  // namespace stavkoll::dictionary
