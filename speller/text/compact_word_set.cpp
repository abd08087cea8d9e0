#include "compact_word_set.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace stavkoll::speller {
namespace {

// A shared prefix is stored in one byte.
constexpr std::size_t kMaxShared = 255;

// Whether word sorts before the NUL-ended entry, in the order of
// std::string_view (bytes as unsigned values, a prefix first), without
// measuring the entry: the bisection's entries mostly differ from the
// word in their first byte or two. An entry holds no NUL, so its end is
// found where its byte is 0, whatever the word holds there.
bool Before(std::string_view word, const char* entry) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto e = static_cast<unsigned char>(entry[i]);
    if (e == 0) return false;  // the entry is a prefix of the word
    const auto w = static_cast<unsigned char>(word[i]);
    if (w != e) return w < e;
  }
  return entry[word.size()] != '\0';  // the word is a prefix of a longer entry
}

}  // namespace

CompactWordSet CompactWordSet::FromEntries(const char* data, std::size_t size) {
  CompactWordSet set;
  // At most the entries' own bytes and one for each: grown once.
  set.bytes_.reserve(size + size / 4);
  std::string_view previous;
  std::string_view greatest;  // copied into the set once, at the end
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
    if (entry > greatest) greatest = entry;
    previous = entry;
    ++set.words_;
  }
  set.greatest_.assign(greatest);
  set.bytes_.shrink_to_fit();
  set.blocks_.shrink_to_fit();
  return set;
}

bool CompactWordSet::Contains(std::string_view word) const {
  if (blocks_.empty() || word.empty() || word > std::string_view(greatest_)) return false;
  const char* bytes = bytes_.data();
  // Before the first entry: in no block either.
  if (Before(word, bytes + 1)) return false;
  // The last block whose first word (after its shared count, 0) is not
  // behind the word.
  const auto after = std::upper_bound(
      blocks_.begin(), blocks_.end(), word,
      [bytes](std::string_view w, std::uint32_t start) { return Before(w, bytes + start + 1); });
  if (after == blocks_.begin()) return false;
  std::size_t pos = *(after - 1);
  const std::size_t end = after == blocks_.end() ? bytes_.size() : *after;
  // The entries are walked without being put together: matched is how many
  // bytes the entry read last shares with the word, which sorts before it.
  // An entry sharing more than that with the one before differs from the
  // word where that one did, by the same byte, and sorts before it too;
  // one sharing no more is compared from where it shares.
  std::size_t matched = 0;
  while (pos < end) {
    const std::size_t shared = static_cast<unsigned char>(bytes[pos]);
    const char* rest = bytes + pos + 1;
    std::size_t i = 0;
    if (shared <= matched) {
      while (shared + i < word.size() && rest[i] != '\0' && rest[i] == word[shared + i]) ++i;
      const std::size_t at = shared + i;
      if (rest[i] == '\0') {
        if (at == word.size()) return true;
      } else if (at == word.size() || static_cast<unsigned char>(rest[i]) >
                                          static_cast<unsigned char>(word[at])) {
        return false;
      }
      matched = at;
    }
    pos += 1 + i + std::strlen(rest + i) + 1;
  }
  return false;
}

}  // namespace stavkoll::speller
