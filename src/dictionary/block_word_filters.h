// For each block of a compressed list that the entry index holds, a Bloom
// filter of the words its entries stand for (each stem alone and with each of
// its endings), so that a lookup of a word the block does not hold, most of
// the words a suggestion request asks about and a good part of a text's
// misspellings and names, usually ends at one 64-bit word of the filter
// instead of the key search, the entries' codes and their expansions.
//
// A block's filter is made the first time a lookup comes to the block, from
// one walk over its entries, so the load stays as it was and a block never
// asked about costs nothing. Two bits a code (about three a word in the
// default dictionary; 0.3 MB when every block has been searched), both bits
// of a word in one 64-bit word, set from one hash: about one word in four
// that a block does not hold still passes and is searched.
//
// The filter holds every word the index search can find in the block: the
// walk reads, in one pass over the codes' expansions from the block's first
// entry, every run of bytes from one NUL to the next (the search reads no
// other entries, and a few more words only cost the filter bits), cut at
// the block's end as the search's reader cuts it, and takes the words as
// the entry comparison matches them. A run the reader would cut at
// kMaxEntry (only in damaged data) leaves the block without a filter. A word
// with a byte 0x01 (the ending mark) is never asked of the filter, since the
// comparison lets such a word run over an ending mark. A walk that reads
// more than kBytesPerCode bytes a code (well-formed blocks read a few) is
// given up, and the block is searched without a filter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dictionary/code_expansions.h"
#include "dictionary/entry_index.h"

namespace stavkoll::dictionary {

class BlockWordFilters {
 public:
  static constexpr std::uint32_t kBitsPerCode = 2;
  static constexpr std::uint32_t kBytesPerCode = 64;

  // The hash of a word for Holds; false for a word the filter cannot
  // answer (empty, or with a byte 0x01).
  static bool Hash(const unsigned char* word, std::uint64_t* hash);

  BlockWordFilters() = default;
  BlockWordFilters(const BlockWordFilters&) = delete;
  BlockWordFilters& operator=(const BlockWordFilters&) = delete;

  // count blocks, none with a filter yet; false when memory runs out (every
  // block is then searched without one).
  [[nodiscard]] bool Reset(std::size_t count);
  void Clear();

  // Whether a first MayHold of block b is still to come (b below the count).
  bool Unmade(std::size_t b) const { return b < count_ && filters_[b].state == State::Unmade; }
  // Whether block b may hold the word of hash; true when the block has no
  // filter and none can be made. The first call for a block walks its
  // entries: the block's codes first to last of codes, its NUL positions and
  // expansions, its first entry at start.
  bool MayHold(std::size_t b, std::uint64_t hash, const unsigned char* codes,
               std::uint32_t first, std::uint32_t last, const unsigned char* nulPositions,
               CodeExpansions::Block expansions, EntryIndex::Start start, bool withEndings);
  // The same for a block whose MayHold has come before (not Unmade), which
  // needs none of the block's data.
  bool MayHoldMade(std::size_t b, std::uint64_t hash) const {
    if (b >= count_) return true;
    const Filter& f = filters_[b];
    if (f.state != State::Made) return true;
    const std::uint64_t bits = BitsOf(hash);
    return (f.bits[WordOf(hash, f.words)] & bits) == bits;
  }

  // Heap bytes of the filters made so far.
  std::size_t Bytes() const;

 private:
  enum class State : unsigned char { Unmade, Made, None };
  struct Filter {
    std::unique_ptr<std::uint64_t[]> bits;
    std::uint32_t words = 0;
    State state = State::Unmade;
  };

  static std::uint32_t WordOf(std::uint64_t hash, std::uint32_t words) {
    return static_cast<std::uint32_t>(((hash & 0xFFFFFFFFu) * words) >> 32);
  }
  static std::uint64_t BitsOf(std::uint64_t hash) {
    return std::uint64_t{1} << ((hash >> 32) & 63) | std::uint64_t{1} << ((hash >> 40) & 63);
  }

  void Make(Filter& f, const unsigned char* codes, std::uint32_t first, std::uint32_t last,
            const unsigned char* nulPositions, CodeExpansions::Block expansions,
            EntryIndex::Start start, bool withEndings);

  std::unique_ptr<Filter[]> filters_;
  std::size_t count_ = 0;
};

}  // namespace stavkoll::dictionary
