#include "word_frequencies.h"

#include <algorithm>
#include <fstream>

#include "windows1252.h"

namespace stavkoll::speller {

std::unique_ptr<WordFrequencies> WordFrequencies::Load(const std::string& path,
                                                       std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return nullptr;
  }
  std::vector<std::pair<std::string, std::uint16_t>> entries;
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    const std::size_t tab = line.find('\t');
    std::string word;
    int value = 0;
    bool ok = tab != std::string::npos && tab > 0 &&
              text::Utf8ToWindows1252(std::string_view(line).substr(0, tab), word) ==
                  text::ConversionProblem::kNone;
    for (std::size_t i = tab + 1; ok && i < line.size(); ++i) {
      ok = line[i] >= '0' && line[i] <= '9' && value < 10000;
      value = value * 10 + (line[i] - '0');
    }
    if (!ok || value <= 0 || value > 10000 || word.find('\0') != std::string::npos) {
      error = path + ": line " + std::to_string(number) + " is not a word and its centibels";
      return nullptr;
    }
    entries.emplace_back(std::move(word), static_cast<std::uint16_t>(value));
  }
  std::sort(entries.begin(), entries.end());
  auto table = std::make_unique<WordFrequencies>();
  for (const auto& [word, centibels] : entries) {
    if (!table->starts_.empty() &&
        std::string_view(table->words_.data() + table->starts_.back()) == word) {
      continue;
    }
    table->starts_.push_back(static_cast<std::uint32_t>(table->words_.size()));
    table->words_.append(word).push_back('\0');
    table->centibels_.push_back(centibels);
  }
  return table;
}

int WordFrequencies::Centibels(std::string_view lowerWindows1252) const {
  const auto at = std::lower_bound(starts_.begin(), starts_.end(), lowerWindows1252,
                                   [this](std::uint32_t start, std::string_view word) {
                                     return std::string_view(words_.data() + start) < word;
                                   });
  if (at == starts_.end() || std::string_view(words_.data() + *at) != lowerWindows1252) return 0;
  return centibels_[static_cast<std::size_t>(at - starts_.begin())];
}

std::size_t WordFrequencies::HeapBytes() const {
  return words_.capacity() + starts_.capacity() * sizeof(std::uint32_t) +
         centibels_.capacity() * sizeof(std::uint16_t);
}

}  // namespace stavkoll::speller
