// The prefix keys (prefix_key.h) of a compressed list's first words, one
// array in block order, so that choosing a word's block compares integers
// that lie together (2 KiB for the 268 blocks of the default dictionary)
// instead of following a pointer to every first word the bisection meets.
// Only first words in ascending order get keys: for blocks out of order the
// list keeps the bisection whose path decides its answers.
//
// Where the keys of each first byte begin is kept beside them (1 KiB), so
// that a word's bisection runs over the blocks of its own first byte, a
// tenth of them or fewer for most Swedish letters, instead of all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dictionary/prefix_key.h"

namespace stavkoll::dictionary {

class FirstWordKeys {
 public:
  FirstWordKeys() = default;
  FirstWordKeys(const FirstWordKeys&) = delete;
  FirstWordKeys& operator=(const FirstWordKeys&) = delete;

  // Keys of words[0..count-1], NUL-terminated. False, with no keys kept,
  // when the words are not in ascending unsigned byte order (equal
  // neighbours are fine) or memory runs out.
  [[nodiscard]] bool Build(const unsigned char* const* words, std::size_t count);
  void Clear();

  bool Empty() const { return count_ == 0; }
  std::uint64_t At(std::size_t i) const { return keys_[i]; }
  // The number of keys at most key: the index of the first block whose
  // first word has a greater key.
  std::size_t CountAtMost(std::uint64_t key) const {
    const std::size_t lo = byteStarts_[key >> kByteShift];
    const std::size_t hi = byteStarts_[(key >> kByteShift) + 1];
    return lo + CountKeysAtMost(keys_.get() + lo, hi - lo, key);
  }
  // The number of keys below key.
  std::size_t CountBelow(std::uint64_t key) const {
    const std::size_t lo = byteStarts_[key >> kByteShift];
    const std::size_t hi = byteStarts_[(key >> kByteShift) + 1];
    return lo + CountKeysBelow(keys_.get() + lo, hi - lo, key);
  }
  std::size_t Bytes() const { return count_ * sizeof(std::uint64_t) + sizeof byteStarts_; }

 private:
  static constexpr unsigned kByteShift = 8 * (kPrefixKeyBytes - 1);

  std::unique_ptr<std::uint64_t[]> keys_;
  std::size_t count_ = 0;
  // byteStarts_[c]: the number of keys whose first byte is below c. Keys
  // with first byte c sort after all of those and before the keys of any
  // greater first byte, so the keys at most (or below) a key of first byte
  // c are the ones below byteStarts_[c] and some of those up to
  // byteStarts_[c + 1].
  std::uint32_t byteStarts_[257] = {};
};

}  // namespace stavkoll::dictionary
