// A sorted set of words held front-coded, for a list that is looked up
// often but must cost little memory: the English list of 130 000 words
// takes about 0.65 MB here, half of its plain form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

class CompactWordSet {
 public:
  // Words per block: each block's first word is held whole and bisected
  // over; the others are decoded in turn, so a lookup reads at most this
  // many entries after the bisection.
  static constexpr std::size_t kBlockWords = 16;

  CompactWordSet() = default;

  // Builds the set from a word data block: entries separated by NULs, in
  // the library's order of words (bytes as unsigned values). Empty entries
  // are skipped. Entries out of order are not an error, but lookups may
  // then miss them; nothing is read outside data[0..size-1].
  static CompactWordSet FromEntries(const char* data, std::size_t size);

  bool Contains(std::string_view word) const;
  std::size_t Size() const { return words_; }
  // The first entry and the greatest: Contains finds no word before the
  // one or behind the other. Both empty for an empty set.
  std::string_view First() const {
    return blocks_.empty() ? std::string_view() : std::string_view(bytes_.data() + 1);
  }
  std::string_view Greatest() const { return greatest_; }
  // The bytes held, for the memory figures.
  std::size_t Bytes() const {
    return bytes_.size() + blocks_.size() * sizeof(std::uint32_t) + greatest_.size();
  }

 private:
  // Per entry: the count of bytes shared with the entry before it (0 for a
  // block's first), then the rest of its bytes, then a NUL.
  std::string bytes_;
  std::vector<std::uint32_t> blocks_;  // where each block's first entry starts
  // The greatest entry: a word behind it is in no block, which a list
  // held in parts (each a range of the words) answers for all but one
  // part without a bisection.
  std::string greatest_;
  std::size_t words_ = 0;
};

}  // namespace stavkoll::speller
