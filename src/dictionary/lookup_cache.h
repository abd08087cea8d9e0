// The answers of a list's latest lookups, so that the words a text repeats
// (most of its tokens) cost a hash and a comparison instead of a search.
// Four-way: a word hashes to a set of four slots (one cache line); a hit
// moves the word one slot up, and a new word takes the set's last slot, so
// that the words asked often stay in the upper slots and a word asked once
// goes first. A word longer than kMaxWord bytes is never kept. (On the
// benchmark text, 16384 slots of 14 bytes in fours answer about 83.5 % of
// the asks; 8192 slots of 30 bytes, the same memory, 82 % in fours and 81 %
// in pairs. Words of over 14 bytes are 2.6 % of the asks.)
//
// A slot holds its word as two 64-bit numbers (bytes 0-7, and 8-13 with the
// length and the answer above them), so a word is compared and hashed as two
// numbers instead of byte by byte; they are read from the word by whole
// loads, never past its NUL.
//
// The lists that use it never change after loading, so a kept answer stays
// exact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace stavkoll::dictionary {

class LookupCache {
 public:
  // 16 bytes a slot: from 8 KiB up to 256 KiB.
  static constexpr std::size_t kMinSlots = 512;
  static constexpr std::size_t kMaxSlots = 16384;
  static constexpr std::size_t kWays = 4;
  static constexpr std::size_t kMaxWord = 14;

  // What Find knows of a word.
  enum class Answer : unsigned char { Unknown, Present, Absent };

  // A word as the slots hold it, made by Find and used again by Keep.
  struct Probe {
    std::uint64_t image[2];  // as Slot::image, the answer bits 0
    std::size_t set;         // the first slot of its set; kNoSet when not kept
    // Whether image holds the word: its bytes 0-7 are then image[0].
    bool Imaged() const { return set != kNoSet; }
  };

  LookupCache() = default;
  LookupCache(const LookupCache&) = delete;
  LookupCache& operator=(const LookupCache&) = delete;

  // Allocates about wanted slots (a power of two from kMinSlots to
  // kMaxSlots), all empty; false when memory runs out (the cache then keeps
  // nothing, and every Find gives Unknown).
  [[nodiscard]] bool Reset(std::size_t wanted);
  void Clear() {
    storage_.reset();
    slots_ = nullptr;
    count_ = 0;
  }

  // The kept answer for word (NUL-terminated), Unknown when its set does not
  // hold it; then *probe is what Keep needs.
  Answer Find(const unsigned char* word, Probe* probe);
  // Keeps the answer for the word of probe in the last slot of its set.
  void Keep(const Probe& probe, bool present);

  std::size_t Bytes() const { return count_ * sizeof(Slot); }

 private:
  struct Slot {
    // Byte i of the word in bits 8 (i % 8) of image[i / 8], zeros behind
    // it; the length in bits 48-55 of image[1] (kEmpty when the slot holds
    // no word), the answer in bits 56-63.
    std::uint64_t image[2];
  };
  static_assert(sizeof(Slot) == 16);
  static constexpr std::size_t kNoSet = ~std::size_t{0};
  static constexpr std::uint64_t kEmpty = 0xFF;
  static constexpr unsigned kLengthShift = 48;
  static constexpr unsigned kAnswerShift = 56;

  std::unique_ptr<unsigned char[]> storage_;
  Slot* slots_ = nullptr;  // storage_ aligned to a cache line
  std::size_t count_ = 0;  // a power of two, or 0
};

}  // namespace stavkoll::dictionary
