// The abstract word list of one dictionary, with the alphabet its file carries.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/memory_block.h"

namespace stavkoll::dictionary {

// What became of a Load: the list was built, the data is not what the kind
// reads (a damaged file), or memory to hold it ran out. The loader reports
// the last two differently, so the cause must not be lost on the way.
enum class LoadResult { Built, Damaged, NoMemory };

class WordList {
 public:
  WordList() = default;
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;
  virtual ~WordList() = default;

  // True when word (NUL-terminated, in the list's character set) is held.
  virtual bool Contains(const char* word) = 0;
  // Builds the list from block (length bytes that count), which the list
  // keeps, whatever the result. swapped: the file is big-endian.
  [[nodiscard]] virtual LoadResult Load(platform::MemoryBlock block, std::uint32_t length,
                                        bool swapped) = 0;
  // The data block that can be handed out, or null when the kind has none.
  virtual platform::MemoryHandle DataBlock() const = 0;
  virtual std::uint32_t DataLength() const = 0;
  // Replaces the data by a copy of length bytes; false when refused or when
  // memory runs out (the old data then stays).
  [[nodiscard]] virtual bool SetData(const char* bytes, std::uint32_t length) = 0;

  // Keeps an owned, NUL-terminated copy; false when memory runs out.
  [[nodiscard]] bool SetAlphabet(std::uint32_t length, const char* bytes);
  std::uint32_t AlphabetLength() const { return alphabetLength_; }
  // Never null: an empty string when there is no alphabet.
  const char* Alphabet() const { return alphabet_ != nullptr ? alphabet_.get() : ""; }

 private:
  std::uint32_t alphabetLength_ = 0;
  std::unique_ptr<char[]> alphabet_;
};

}  // namespace stavkoll::dictionary
