// How often each word occurs in running Swedish text: the prior of the
// suggestions' ranking. Read from sv_SE.freq beside the dictionary.
//
// This is a stand-in with the interface of the real table: lines of
// "word<TAB>centibels" in UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::speller {

class WordFrequencies {
 public:
  // The table in the file at path (UTF-8). On failure nothing, with error
  // naming the file and what is wrong.
  [[nodiscard]] static std::unique_ptr<WordFrequencies> Load(const std::string& path,
                                                             std::string& error);
  // centibels below one (10^(-cB/100) per running word; "är" about 149) for a
  // lower-case Windows-1252 word; 0 when the word is not in the table.
  [[nodiscard]] int Centibels(std::string_view lowerWindows1252) const;
  [[nodiscard]] std::size_t HeapBytes() const;

 private:
  std::string words_;                  // each word followed by a NUL, sorted
  std::vector<std::uint32_t> starts_;  // where each word begins in words_
  std::vector<std::uint16_t> centibels_;
};

}  // namespace stavkoll::speller
