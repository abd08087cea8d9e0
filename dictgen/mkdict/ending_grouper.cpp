/*
 * Packs sorted words into entries of a stem and its endings, each ending behind a 0x01, and
 * unpacks such entries again. Grouping is one forward pass that depends on the sorted order.
 */
#include "ending_grouper.h"

#include "dictionary/file_format.h"

namespace stavkoll::mkdict {

std::vector<std::string> GroupEndings(const std::vector<std::string>& words,
                                      const GroupingLimits& limits) {
  constexpr char kMark = static_cast<char>(dictionary::format::kEndingMark);
  std::vector<std::string> entries;
  std::size_t i = 0;
  while (i < words.size()) {
    const std::string& stem = words[i];
    std::string entry = stem;
    std::size_t j = i + 1;
    for (; j < words.size(); ++j) {
      const std::string& w = words[j];
      if (w.size() <= stem.size() || w.compare(0, stem.size(), stem) != 0) break;
      const std::size_t ending = w.size() - stem.size();
      // Stopping rather than skipping keeps the group a run: after "bil", "bilverkstad" has an
      // ending of 8 bytes, so it starts the next entry and no later word joins "bil".
      if (ending > limits.maxEnding || entry.size() + 1 + ending > limits.maxEntry) break;
      entry.push_back(kMark);
      entry.append(w, stem.size(), ending);
    }
    entries.push_back(std::move(entry));
    i = j;
  }
  return entries;
}

std::vector<std::string> ExpandEntry(const std::string& entry) {
  constexpr char kMark = static_cast<char>(dictionary::format::kEndingMark);
  std::vector<std::string> words;
  const std::size_t mark = entry.find(kMark);
  // Without a mark, find gives npos and the whole entry is the stem.
  const std::string stem = entry.substr(0, mark);
  words.push_back(stem);
  std::size_t at = mark;
  while (at != std::string::npos) {
    const std::size_t end = entry.find(kMark, at + 1);
    const std::size_t stop = end == std::string::npos ? entry.size() : end;
    // Empty endings are passed over, so the stem is not listed twice.
    if (stop > at + 1) words.push_back(stem + entry.substr(at + 1, stop - at - 1));
    at = end;
  }
  return words;
}

}  // namespace stavkoll::mkdict
