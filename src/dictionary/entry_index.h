// Where the entries of a compressed list's stream-coded blocks begin, found
// once at load, so that a lookup bisects a block by its entries instead of
// its code positions. A bisection over code positions lands inside an
// entry, walks back to the code where it begins and decodes it, about a
// dozen times a lookup, each time in another part of the block; with the
// index a lookup compares integers that lie together and then reads a few
// neighbouring entries.
//
// The index keeps a block's first entry and, for every kCodeStride-th code,
// the entry behind the first NUL at or after it, each with where it begins
// and the prefix key (prefix_key.h) of its stem, the entry up to its first
// ending mark (the whole entry in a list without endings). So about every
// fourth entry of the default dictionary is kept, and the load reads only
// the few codes up to each kept entry and its first bytes. A lookup finds by
// the keys the last kept entry whose stem sorts at or before the word, then
// compares that entry and the ones behind it up to the next kept one (each
// NUL among them lies in another code below the next kept point, so they
// are kCodeStride at most) until one holds the word or sorts after it.
//
// Every block with flat expansions and at most kMaxCodes codes is indexed;
// the others are searched over their code positions as before. The
// comparison reads an entry as the bisection's reader does, up to the
// block's end and kMaxEntry bytes (flat_entry_reader.h), so a lookup stays
// bounded in any block.
//
// Both searches give the same answer when the entries ascend and each word
// an entry stands for, stem and ending, sorts before the next entry's stem,
// as the dictionary compiler writes them (mkdict's ending_grouper.h): every
// word the entry comparison finds in an entry then lies between that
// entry's stem and the next one's, so the last entry whose stem is at most
// the word is the only one that can hold it, and the comparison says
// "before" for every entry up to it and "after" for every entry behind it,
// which the bisection over code positions follows to that entry whatever
// its path. The load does not check that order: that means decoding every
// entry, which doubled the time of a load (bench/README.md). In blocks out
// of order both searches give wrong answers, not always the same ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dictionary/code_expansions.h"
#include "dictionary/pair_table.h"

namespace stavkoll::dictionary {

class EntryIndex {
 public:
  static constexpr std::uint32_t kCodeStride = 24;
  // Positions are kept in 15 bits; the default dictionary's blocks have
  // about 4400 codes.
  static constexpr std::uint32_t kMaxCodes = 0x8000;

  // Where an entry begins: at byte 0 of the code at pos, or (afterNul) at
  // the byte behind the NUL in the expansion of that code.
  struct Start {
    std::uint32_t pos = 0;
    bool afterNul = false;
  };

  // One block as the build reads it: its codes first to last of the list's
  // codes (last below first for a block without codes), the NUL positions of
  // its pair table and the expansions of its codes.
  struct BlockSource {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    const unsigned char* nulPositions = nullptr;
    CodeExpansions::Block expansions;
  };

  // The kept entries of one block.
  class Block {
   public:
    Block() = default;
    // False for a block that is searched over its code positions.
    bool Indexed() const { return keys_ != nullptr; }
    std::size_t Count() const { return count_; }
    const std::uint64_t* Keys() const { return keys_; }
    Start StartOf(std::size_t i) const {
      const std::uint16_t s = starts_[i];
      return Start{first_ + (s & kPositionMask), (s & kAfterNul) != 0};
    }

   private:
    friend class EntryIndex;
    const std::uint64_t* keys_ = nullptr;
    const std::uint16_t* starts_ = nullptr;
    std::size_t count_ = 0;
    std::uint32_t first_ = 0;
  };

  EntryIndex() = default;
  EntryIndex(const EntryIndex&) = delete;
  EntryIndex& operator=(const EntryIndex&) = delete;

  // Indexes the blocks of blocks[0..count-1] that can be, whose codes lie in
  // codes. Replaces what an earlier Build made. False when memory runs out;
  // the index is then empty, and every block is searched as before.
  [[nodiscard]] bool Build(const unsigned char* codes, const BlockSource* blocks,
                           std::size_t count, bool withEndings);
  void Clear();

  // Block b; not indexed when b is not below the count of the last Build.
  Block At(std::size_t b) const {
    Block out;
    if (b >= count_ || blocks_[b].kept == kNotIndexed) return out;
    out.keys_ = keys_.get() + blocks_[b].firstKept;
    out.starts_ = starts_.get() + blocks_[b].firstKept;
    out.count_ = blocks_[b].kept;
    out.first_ = blocks_[b].firstCode;
    return out;
  }
  std::size_t Bytes() const;

 private:
  static constexpr std::uint16_t kAfterNul = 0x8000;
  static constexpr std::uint16_t kPositionMask = 0x7FFF;
  static constexpr std::uint32_t kNotIndexed = 0xFFFFFFFF;

  struct BlockEntries {
    std::uint32_t firstKept = 0;  // into keys_ and starts_
    std::uint32_t kept = kNotIndexed;
    std::uint32_t firstCode = 0;
  };

  // Build's work; throws std::bad_alloc when memory runs out.
  void BuildOrThrow(const unsigned char* codes, const BlockSource* blocks, std::size_t count,
                    bool withEndings);

  std::unique_ptr<std::uint64_t[]> keys_;
  std::unique_ptr<std::uint16_t[]> starts_;
  std::size_t keptCount_ = 0;
  std::unique_ptr<BlockEntries[]> blocks_;
  std::size_t count_ = 0;
};

// The start of the entry behind the one whose NUL lies in the first code at
// or behind from that holds a NUL; false when the block ends first, or
// with that NUL as the last byte of its last code.
inline bool NextEntryStart(const unsigned char* codes, std::uint32_t from, std::uint32_t last,
                           const unsigned char* nulPositions, CodeExpansions::Block expansions,
                           EntryIndex::Start* next) {
  std::uint32_t q = from;
  while (q <= last && nulPositions[codes[q]] == pairs::kNoNul) ++q;
  if (q > last) return false;
  if (std::uint32_t{nulPositions[codes[q]]} + 1 < expansions.Length(codes[q])) {
    *next = EntryIndex::Start{q, true};
    return true;
  }
  if (q == last) return false;
  *next = EntryIndex::Start{q + 1, false};
  return true;
}

}  // namespace stavkoll::dictionary
