// The answers of a list's latest lookups, so that the words a text repeats
// (most of its tokens) cost a hash and a comparison instead of a search.
// Two-way: a word hashes to a pair of slots holding the two words last used
// there, the more recent first; a word longer than kMaxWord bytes is never
// kept. (On the benchmark text, 8192 slots answer about 81 % of the asks;
// one slot a word, 79 %.)
// The lists that use it never change after loading, so a kept answer stays
// exact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace stavkoll::dictionary {

class LookupCache {
 public:
  // 32 bytes a slot: from 8 KiB up to 256 KiB.
  static constexpr std::size_t kMinSlots = 256;
  static constexpr std::size_t kMaxSlots = 8192;
  static constexpr std::size_t kMaxWord = 30;

  // What Find knows of a word.
  enum class Answer : unsigned char { Unknown, Present, Absent };

  LookupCache() = default;
  LookupCache(const LookupCache&) = delete;
  LookupCache& operator=(const LookupCache&) = delete;

  // Allocates about wanted slots (a power of two from kMinSlots to
  // kMaxSlots), all empty; false when memory runs out (the cache then keeps
  // nothing, and every Find gives Unknown).
  bool Reset(std::size_t wanted);
  void Clear() {
    slots_.reset();
    count_ = 0;
  }

  // The kept answer for word (NUL-terminated), which becomes the pair's more
  // recent word; Unknown when neither slot of its pair holds it. Sets *pair
  // to what Keep needs afterwards.
  Answer Find(const unsigned char* word, std::size_t* pair);
  // Keeps the answer for word as the more recent of the pair Find gave it,
  // in place of the less recent.
  void Keep(std::size_t pair, const unsigned char* word, bool present);

  std::size_t Bytes() const { return count_ * sizeof(Slot); }

 private:
  struct Slot {
    unsigned char length;  // kEmpty when the slot holds no word
    unsigned char present;
    unsigned char bytes[kMaxWord];
  };
  static_assert(sizeof(Slot) == 32);
  static constexpr unsigned char kEmpty = 0xFF;

  std::unique_ptr<Slot[]> slots_;
  std::size_t count_ = 0;  // a power of two, or 0
};

}  // namespace stavkoll::dictionary
