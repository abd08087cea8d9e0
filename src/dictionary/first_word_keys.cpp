/*
 * Turns ascending first words into integer keys, then notes where each first byte's keys begin,
 * which bounds the header's counting searches.
 */
#include "dictionary/first_word_keys.h"

#include <new>

#include "dictionary/entry_comparison.h"
#include "dictionary/prefix_key.h"

namespace stavkoll::dictionary {

bool FirstWordKeys::Build(const unsigned char* const* words, std::size_t count) {
  Clear();
  if (count == 0) return true;
  for (std::size_t i = 1; i < count; ++i) {
    if (CompareStrings(words[i - 1], words[i]) > 0) return false;
  }
  keys_.reset(new (std::nothrow) std::uint64_t[count]);
  if (keys_ == nullptr) return false;
  for (std::size_t i = 0; i < count; ++i) keys_[i] = PrefixKey(words[i]);
  count_ = count;
  std::size_t k = 0;
  // Ascending keys let k only move forward; first bytes 97, 97, 99 give starts 0, 2, 2, 3 for 97
  // to 100. Entry 256 bounds byte 255.
  for (unsigned c = 0; c < 257; ++c) {
    while (k < count && (keys_[k] >> kByteShift) < c) ++k;
    byteStarts_[c] = static_cast<std::uint32_t>(k);
  }
  return true;
}

void FirstWordKeys::Clear() {
  keys_.reset();
  count_ = 0;
  // Stale starts would send a count into freed keys.
  for (std::uint32_t& start : byteStarts_) start = 0;
}

}  // namespace stavkoll::dictionary
