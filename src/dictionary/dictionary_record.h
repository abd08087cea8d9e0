// One open dictionary: where it came from, what its header says, its words.
#pragma once

#include <cstdint>
#include <memory>

#include "dictionary/word_list.h"
#include "platform/file.h"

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
  // The file as it was when its words were loaded: a save of the user
  // dictionary tells from it whether another process has written the file
  // since, and then merges that file's words too.
  platform::FileStamp loadedStamp;
};

}  // namespace stavkoll::dictionary
