#include "dictionary/lookup_cache.h"

#include <cstring>
#include <utility>
#include <new>

namespace stavkoll::dictionary {

bool LookupCache::Reset(std::size_t wanted) {
  Clear();
  std::size_t n = kMinSlots;
  while (n < wanted && n < kMaxSlots) n *= 2;
  slots_.reset(new (std::nothrow) Slot[n]);
  if (slots_ == nullptr) return false;
  for (std::size_t i = 0; i < n; ++i) slots_[i].length = kEmpty;
  count_ = n;
  return true;
}

LookupCache::Answer LookupCache::Find(const unsigned char* word, std::size_t* pair) {
  // FNV-1a over the word, which also gives its length; a word longer than
  // kMaxWord is never kept, so the hash stops there.
  std::uint32_t h = 2166136261u;
  std::size_t n = 0;
  for (; word[n] != 0; ++n) {
    if (n == kMaxWord) {
      *pair = count_;
      return Answer::Unknown;
    }
    h = (h ^ word[n]) * 16777619u;
  }
  if (count_ == 0) {
    *pair = 0;
    return Answer::Unknown;
  }
  *pair = ((h ^ (h >> 15)) & (count_ / 2 - 1)) * 2;
  Slot* s = &slots_[*pair];
  auto holds = [word, n](const Slot& slot) {
    return slot.length == n && std::memcmp(slot.bytes, word, n) == 0;
  };
  if (!holds(s[0])) {
    if (!holds(s[1])) return Answer::Unknown;
    std::swap(s[0], s[1]);
  }
  return s[0].present != 0 ? Answer::Present : Answer::Absent;
}

void LookupCache::Keep(std::size_t pair, const unsigned char* word, bool present) {
  if (pair >= count_) return;
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word));
  if (n > kMaxWord) return;
  Slot* s = &slots_[pair];
  s[1] = s[0];
  s[0].length = static_cast<unsigned char>(n);
  s[0].present = present ? 1 : 0;
  std::memcpy(s[0].bytes, word, n);
}

}  // namespace stavkoll::dictionary
