// How often the words of the language are written, for ranking suggestions:
// the word frequency file beside the dictionary (sv_SE.freq, compiled from
// wordfreq's Swedish list by stavkoll-mkfreq), checked in full when it is
// loaded and held in memory, about 0.6 MB.
//
// The table keeps a hash of each word, not the word, so a word it lacks
// gets another word's frequency once in about 19,000 lookups (see
// format/frequency_file.h); the frequencies are coarse, 21 centibels a
// step. Both are fine for weighing candidates against each other, not for
// telling whether a word exists.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "frequency_file.h"

namespace stavkoll::speller {

class WordFrequencies {
 public:
  // Loads a frequency file; nullptr with error naming the file and what is wrong
  // ("sv_SE.freq: not a word frequency file", "...: damaged at byte N") when it cannot.
  [[nodiscard]] static std::unique_ptr<WordFrequencies> Load(const std::string& path,
                                                             std::string& error);
  // The word's frequency as centibels below one (10^(-cB/100) per running word;
  // "är" about 149), for a lower-case Windows-1252 word; 0 when the word is not in the table.
  [[nodiscard]] int Centibels(std::string_view lowerWindows1252) const;
  // Bytes held, for the benchmarks' heap figure.
  [[nodiscard]] std::size_t HeapBytes() const;

  WordFrequencies(const WordFrequencies&) = delete;
  WordFrequencies& operator=(const WordFrequencies&) = delete;

 private:
  explicit WordFrequencies(format::FrequencyTable table) : table_(std::move(table)) {}

  format::FrequencyTable table_;
};

}  // namespace stavkoll::speller
