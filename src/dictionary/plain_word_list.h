// The word list of plain dictionaries: entries as text, each followed by a
// NUL, in ascending unsigned byte order, held as one block and searched by
// bisection over byte positions, without any index.
#pragma once

#include <cstdint>

#include "dictionary/word_list.h"

namespace stavkoll::dictionary {

// Bisection over positions 0 to length of block. block may be null (nothing
// is present); it must hold a NUL at position length or later, so that no
// entry runs past the block.
bool FindPlainWord(const char* word, const unsigned char* block, std::uint32_t length);

class PlainWordList final : public WordList {
 public:
  PlainWordList() = default;

  bool Contains(const char* word) override;
  // block comes from the loader: at least length + 16 bytes. The data moves
  // up by one byte so that a NUL stands in front of the first entry.
  // Damaged when the block has no room behind length bytes.
  [[nodiscard]] LoadResult Load(platform::MemoryBlock block, std::uint32_t length,
                                bool swapped) override;
  platform::MemoryHandle DataBlock() const override { return block_.Get(); }
  std::uint32_t DataLength() const override { return length_; }
  // Afterwards the block holds exactly the bytes given, with no NUL in front.
  [[nodiscard]] bool SetData(const char* bytes, std::uint32_t length) override;

 private:
  platform::MemoryBlock block_;
  std::uint32_t length_ = 0;
};

}  // namespace stavkoll::dictionary
