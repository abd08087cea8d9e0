// One open dictionary: where it came from, what its header says, its words.
#pragma once

#include <cstdint>
#include <memory>

#include "dictionary/word_list.h"

namespace stavkoll::dictionary {

inline constexpr std::size_t kPathSize = 256;   // 255 bytes and a NUL
inline constexpr std::size_t kLabelSize = 64;   // no NUL when full

struct DictionaryRecord {
  // None until loaded, and none for a file without word data.
  std::unique_ptr<WordList> wordList;
  char label[kLabelSize] = {};
  char path[kPathSize] = {};
  std::uint32_t caseSensitive = 0;
  std::uint32_t editable = 0;
  std::uint32_t compressed = 0;
  std::uint32_t withEndings = 0;
  std::uint32_t macRoman = 0;
};

}  // namespace stavkoll::dictionary
