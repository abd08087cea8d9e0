#include "dictionary/lookup_cache.h"

#include <cstring>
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

LookupCache::Answer LookupCache::Find(const unsigned char* word, std::size_t* slot) const {
  // FNV-1a over the word, which also gives its length; a word longer than
  // kMaxWord is never kept, so the hash stops there.
  std::uint32_t h = 2166136261u;
  std::size_t n = 0;
  for (; word[n] != 0; ++n) {
    if (n == kMaxWord) {
      *slot = count_;
      return Answer::Unknown;
    }
    h = (h ^ word[n]) * 16777619u;
  }
  if (count_ == 0) {
    *slot = 0;
    return Answer::Unknown;
  }
  *slot = (h ^ (h >> 15)) & (count_ - 1);
  const Slot& s = slots_[*slot];
  if (s.length != n || std::memcmp(s.bytes, word, n) != 0) return Answer::Unknown;
  return s.present != 0 ? Answer::Present : Answer::Absent;
}

void LookupCache::Keep(std::size_t slot, const unsigned char* word, bool present) {
  if (slot >= count_) return;
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word));
  if (n > kMaxWord) return;
  Slot& s = slots_[slot];
  s.length = static_cast<unsigned char>(n);
  s.present = present ? 1 : 0;
  std::memcpy(s.bytes, word, n);
}

}  // namespace stavkoll::dictionary
