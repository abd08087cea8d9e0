#include "compact_word_set.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace stavkoll::speller {
namespace {

// A shared prefix is stored in one byte.
constexpr std::size_t kMaxShared = 255;

}  // namespace

CompactWordSet CompactWordSet::FromEntries(const char* data, std::size_t size) {
  CompactWordSet set;
  std::string_view previous;
  for (std::size_t pos = 0; pos < size;) {
    const void* nul = std::memchr(data + pos, '\0', size - pos);
    const std::size_t end = nul != nullptr ? static_cast<const char*>(nul) - data : size;
    const std::string_view entry(data + pos, end - pos);
    pos = end + 1;
    if (entry.empty()) continue;
    // Offsets are 32-bit; the library's blocks are smaller than that.
    if (set.bytes_.size() + entry.size() + 2 > UINT32_MAX) break;
    std::size_t shared = 0;
    if (set.words_ % kBlockWords == 0) {
      set.blocks_.push_back(static_cast<std::uint32_t>(set.bytes_.size()));
    } else {
      const std::size_t most = std::min({entry.size(), previous.size(), kMaxShared});
      while (shared < most && entry[shared] == previous[shared]) ++shared;
    }
    set.bytes_.push_back(static_cast<char>(shared));
    set.bytes_.append(entry.substr(shared));
    set.bytes_.push_back('\0');
    previous = entry;
    ++set.words_;
  }
  set.bytes_.shrink_to_fit();
  set.blocks_.shrink_to_fit();
  return set;
}

bool CompactWordSet::Contains(std::string_view word) const {
  if (blocks_.empty() || word.empty()) return false;
  const char* bytes = bytes_.data();
  // A block's first entry: its shared count 0, then the word.
  const auto firstOf = [&](std::uint32_t start) { return std::string_view(bytes + start + 1); };
  // The last block whose first word is not behind the word.
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), word,
                                      [&](std::string_view w, std::uint32_t start) {
                                        return w < firstOf(start);
                                      });
  if (after == blocks_.begin()) return false;
  std::size_t pos = *(after - 1);
  const std::size_t end = after == blocks_.end() ? bytes_.size() : *after;
  std::string current;
  while (pos < end) {
    const std::size_t shared = static_cast<unsigned char>(bytes[pos]);
    const std::string_view rest(bytes + pos + 1);
    current.resize(std::min(shared, current.size()));
    current.append(rest);
    if (current == word) return true;
    if (std::string_view(current) > word) return false;
    pos += 1 + rest.size() + 1;
  }
  return false;
}

}  // namespace stavkoll::speller
